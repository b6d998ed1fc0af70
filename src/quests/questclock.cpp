/*
 * Reads a finished quest's title, author and chosen achievement from the plain start of its
 * compiled file, records the completion, and clears the quest away. MarkQuestDone unscrambles the
 * quest's head and hands it to ReadQuestCompletion. ReadQuestCompletion borrows the shared quest
 * lexer, saving its state first and restoring it after, so a reading already under way carries on
 * unharmed. MarkQuestDone then stores AchievementText and starts QuestDoneCountdown. FinishQuest
 * clears the scene and quest tables, marks no quest running and deletes the extracted files.
 */
#include "quests/questclock.h"

#include <algorithm>

#include "quests/questengine.h"
#include "quests/questfiles.h"
#include "quests/questlexer.h"
#include "world/records.h"
#include "world/texthelpers.h"

uint16_t QuestDoneCountdown = 0;
std::string AchievementText;

namespace {

constexpr size_t AchievementTextLength = 255;

// Whether a text is an unsigned decimal number equal to n.
bool IsNumber(const std::string& text, uint16_t n) {
    // Allowing at most five digits keeps std::stoul within range. Leading zeros pass, so "007"
    // equals 7.
    if (text.empty() || text.size() > 5 || text.find_first_not_of("0123456789") != std::string::npos) return false;
    return std::stoul(text) == n;
}

// One ACHIEVEMENT line after its keyword: true when it is the one wanted.
bool ReadAchievement(uint16_t achievement, std::string& text) {
    if (!SkipToSeparator()) return false;
    std::string value = ReadValueText();
    bool numbered = SkipToSeparator();
    // Achievement 0 takes only a line with no second separator. A number n takes a line whose
    // value is n; its text is the rest after the second separator, or empty when there is none.
    if (achievement == 0) {
        if (numbered) return false;  // a numbered one waits for its number
        text = value;
        return true;
    }
    if (!IsNumber(value, achievement)) return false;
    text = numbered ? ReadRestOfLine() : "";
    return true;
}

}  // namespace

QuestCompletionRecord ReadQuestCompletion(const std::string& plain, uint16_t achievement) {
    QuestCompletionRecord done;
    QuestLexerStateRecord outer = SaveQuestLexer();
    OpenQuestSourceText(plain);
    QuestErrorFound = false;
    QuestLineErrorsShown = false;
    if (ReadQuestSourceLine() && QuestLine == "QUEST") {
        done.Read = true;
        // The two lines after QUEST, which CompileQuestText writes as the version and the scene
        // count, are skipped unread.
        ReadQuestSourceLine();
        ReadQuestSourceLine();
        while (ReadQuestSourceLine()) {
            std::string word = UpperCaseLetters(ReadWord());
            if (word == "SCENE") break;
            if ((word == "AUTHOR" || word == "TITLE") && SkipToSeparator())
                (word == "AUTHOR" ? done.Author : done.Title) = ReadRestOfLine();
            if (word == "ACHIEVEMENT" && ReadAchievement(achievement, done.Achievement)) break;
        }
    }
    // Cut to AchievementTextLength, 255 characters.
    done.Achievement.resize(std::min(done.Achievement.size(), AchievementTextLength));
    RestoreQuestLexer(outer);
    return done;
}

void MarkQuestDone(uint16_t achievement) {
    QuestCompletionRecord done =
        ReadQuestCompletion(UnscrambleQuestHead(CurrentQuestName + ".qst", QuestHeaderBytes), achievement);
    AchievementText = done.Achievement;
    // The countdown starts before the read result is tested, so even a quest whose header could
    // not be read still ends.
    QuestDoneCountdown = QuestDoneFrames;
    if (!done.Read) return;
    // A list that cannot be read holds no pair.
    if (AppendDoneList(done.Title, done.Author) && !AchievementText.empty()) AddAchievementToLog(AchievementText);
}

void FinishQuest() {
    ClearSceneTables();
    ClearQuestTables();
    QuestRunning = false;
    CurrentQuestName.clear();
    DeleteExtractedQuestFiles();
}
