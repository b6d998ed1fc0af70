// The end of a quest: its completion, recorded in the list of finished quests
// and the achievement log, and the countdown after which it is cleared away.
#pragma once
#include <cstdint>
#include <string>

extern uint16_t QuestDoneCountdown;  // frames until the finished quest ends; 0 none
extern std::string AchievementText;  // the achievement of the quest being finished, at most 255 characters

constexpr uint16_t QuestDoneFrames = 80;  // the countdown a completion starts

// What a completion reads of its quest's header: the title, the author and
// the achievement chosen by its number.
struct QuestCompletionRecord {
    bool Read = false;  // the header began with its "QUEST" line
    std::string Title;
    std::string Author;
    std::string Achievement;
};
// Reads them from the plain beginning of a compiled quest, up to its first
// SCENE line. Achievement 0 takes the first unnumbered ACHIEVEMENT line; a
// number n the text of the line numbered n. No such line: no achievement.
QuestCompletionRecord ReadQuestCompletion(const std::string& plain, uint16_t achievement);

// The running quest is done: recorded in "done.tmp" unless a pair of the same
// title and author (in any case) is there, its achievement added to the log on
// that first completion, and the countdown started in every case. A quest
// whose file cannot be read, or is no compiled quest, records nothing: it has
// no title or author to be told apart by.
void MarkQuestDone(uint16_t achievement);
// Ends the running quest once its countdown has run down: its tables cleared,
// no quest running, its extracted files deleted.
void FinishQuest();
