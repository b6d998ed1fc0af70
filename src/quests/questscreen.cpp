/*
 * Runs the QUESTS screen. BuildQuestList reads the head of every listable .qst file in the quests
 * folder into QuestList, marks the finished ones and sorts the entries by title.
 * SettleRunningQuest then offers to abandon a running quest before any list is shown. RunList
 * redraws the frame, the headings and up to ten entries from QuestListTop every frame, and
 * QuestListItemAt maps the mouse cell to an entry, a heading to sort by or a scroll arrow. A
 * chosen entry must pass the version check and the required-quest check before LoadQuest starts
 * it, and QuestList is emptied when the screen closes.
 */
#include "quests/questscreen.h"

#include <algorithm>
#include <filesystem>

#include "platform/dialogs.h"
#include "platform/folders.h"
#include "platform/input.h"
#include "platform/movie.h"
#include "platform/questpicture.h"
#include "platform/screen.h"
#include "platform/timing.h"
#include "platform/video.h"
#include "quests/questcheck.h"
#include "quests/questengine.h"
#include "quests/questfiles.h"
#include "quests/questlexer.h"
#include "quests/questload.h"
#include "world/texthelpers.h"

// Entries are numbered from 1 on screen, so entry n is QuestList[n - 1].
std::vector<QuestRecord> QuestList;
// Sorting and rebuilding put this back to 1, and the arrows move it only while there is more to
// show on that side.
uint16_t QuestListTop = 1;

namespace {

// The checks against QuestListTop + 9 elsewhere are this count less one.
constexpr int ListRows = 10;

// A version part as a whole number: its digits without leading zeros; false
// when it is not one.
bool VersionPart(const std::string& part, std::string& digits) {
    // Only plain digits count, so an empty part, a sign or a letter makes the whole version
    // refuse.
    if (part.empty() || part.find_first_not_of("0123456789") != std::string::npos) return false;
    // Leading zeros are dropped so that CompareWhole can go by length: "007" gives "7", and a part
    // made only of zeros gives "0".
    size_t first = part.find_first_not_of('0');
    digits = first == std::string::npos ? "0" : part.substr(first);
    return true;
}

// -1, 0 or 1 as the first whole number is below, equal to or above the second.
int CompareWhole(const std::string& a, const std::string& b) {
    // Without leading zeros, a longer digit string is the larger number, so "10" is above "9". At
    // equal length, string order is numeric order.
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    return a < b ? -1 : a > b ? 1 : 0;
}

std::vector<std::string> VersionWords(const std::string& version) {
    std::vector<std::string> parts;
    size_t start = 0;
    // Splits at every dot and keeps empty parts: "1..2" gives "1", "" and "2", and the empty part
    // then refuses in VersionPart.
    for (size_t dot; (dot = version.find('.', start)) != std::string::npos; start = dot + 1)
        parts.push_back(version.substr(start, dot - start));
    parts.push_back(version.substr(start));
    return parts;
}

// A name the game can start: the file name before ".qst", 1 to 8 characters,
// no blank or dot.
bool ListableName(const std::filesystem::path& path, std::string& name) {
    // The extension is compared exactly, so an upper-case ".QST" is not listed.
    if (path.extension() != ".qst") return false;
    name = path.stem().string();
    return !name.empty() && name.size() <= 8 && name.find_first_of(" .") == std::string::npos;
}

// Keys compared upper-cased over at most 40 characters; a beginning of the
// other is the smaller.
bool KeyBefore(const std::string& a, const std::string& b) {
    // The text is cut before it is upper-cased, so only the first 40 characters decide. Because of
    // std::string order, "ABC" comes before "ABCD".
    return UpperCaseLetters(CutQuestText(a, 40)) < UpperCaseLetters(CutQuestText(b, 40));
}

void WaitForContinue() {
    // Keys are cleared before the wait so a key still held from the previous screen does not end
    // it at once. They are cleared again afterwards so the key that ended the wait does not act on
    // the next screen.
    ClearKeys();
    while (!KeyHeld[KeySpace] && !KeyHeld[KeyEsc] && !KeyHeld[KeyEnter]) {
        PollInput();
        FinishRecordedFrame();
    }
    ClearKeys();
}

// A message box's text centred on the box's middle, never off the screen.
void WriteCentredInBox(int row, uint8_t colour, const std::string& text) {
    // The width is counted after the 78-character cut. A 20-character text starts at 18 + 12 = 30,
    // and a 78-character one starts at 18 - 17 = 1.
    int length = static_cast<int>(std::min<size_t>(text.size(), 78));
    WriteText(std::max(1, 18 + (44 - length) / 2), row, colour, CutQuestText(text, 78));
}

void DrawQuestsFrame() {
    DrawBox(6, 10, 73, 37, White);
    WriteText(37, 12, White, "QUESTS");
}

void ShowLoadingBox(const QuestRecord& quest) {
    DrawBox(17, 20, 62, 27, White);
    WriteCentredInBox(22, LightGrey, "\"" + quest.Title + "\"");
    WriteText(30, 23, LightGrey, "will now be loaded.");
    WriteText(27, 25, White, "Press SPACE to continue...");
    WaitForContinue();
}

void ShowRequiredBox(const QuestRecord& quest) {
    std::string required = "\"" + quest.RequiredTitle + "\" by " + quest.RequiredAuthor;
    int length = static_cast<int>(required.size());
    // The box widens only for a line of 43 characters or more. Its right side is 79 - x, so it
    // stays symmetric: a 53-character line gives x = 12 and a box from 12 to 67.
    int x = length >= 43 ? std::max(1, (77 - length) / 2) : 17;
    DrawBox(x, 19, 79 - x, 28, White);
    WriteText(28, 21, Red, "You must have completed");
    WriteCentredInBox(22, Red, required);
    WriteText(20, 23, Red, "to play this quest. Please download the");
    WriteText(21, 24, Red, "required quest first.");
    WriteText(27, 26, White, "Press SPACE to continue...");
    WaitForContinue();
}

void ShowVersionBox(const QuestRecord& quest) {
    DrawBox(17, 19, 62, 29, White);
    WriteText(29, 21, Red, "Unable to load quest!");
    WriteCentredInBox(23, Red, "You need at least v" + quest.Version + " of the game");
    WriteText(20, 24, Red, "to play this quest. Please download the");
    WriteText(21, 25, Red, "latest version of the game.");
    WriteText(27, 27, White, "Press SPACE to continue...");
    WaitForContinue();
}

void DrawAbandonChoice(bool yes) {
    DrawBox(36, 30, 44, 34, 0);
    WriteText(39, 31, Green, "Yes");
    WriteText(39, 33, Green, "No");
    // The frame spans three rows around the chosen word: rows 30 to 32 around Yes on row 31, or
    // rows 32 to 34 around No on row 33. The chosen word is then rewritten in white.
    int top = yes ? 30 : 32;
    std::string gap(yes ? 5 : 4, ' ');
    WriteText(37, top, White, "\xDA" + gap + "\xBF");
    WriteText(36, top + 1, White, "\xC4\xB4" + gap + "\xC3\xC4");
    WriteText(37, top + 2, White, "\xC0" + gap + "\xD9");
    WriteText(39, top + 1, White, yes ? "Yes" : "No");
}

// The question over the running quest; true when the player abandons it.
bool AskAbandon(const QuestRecord& quest) {
    DrawQuestsFrame();
    WriteText(27, 18, White, "You are currently playing:");
    std::string playing = "\"" + quest.Title + "\" by " + quest.Author;
    // Centres the line in the frame, never left of column 1: a 30-character line starts at (66 -
    // 30) / 2 + 7 = 25.
    WriteText(std::max(1, (66 - static_cast<int>(playing.size())) / 2 + 7), 20, LightGrey, CutQuestText(playing, 78));
    WriteText(12, 22, White, "If you abandon the current quest, you will have to start");
    WriteText(15, 23, White, "from the beginning, if you decide to play it again.");
    WriteText(29, 28, Green, "Abandon current quest?");
    // The choice starts on No, so pressing Enter or Space at once keeps the quest, and Esc always
    // keeps it.
    bool yes = false;
    ClearKeys();
    for (bool done = false; !done;) {
        PollInput();
        HandleMovieKey();
        // Up and Down count only on a fresh press, so holding them does not repeat each frame.
        // Enter and Space are read as held.
        if (KeyFreshPress(KeyUp)) yes = true;
        if (KeyFreshPress(KeyDown)) yes = false;
        if (KeyHeld[KeyEnter] || KeyHeld[KeySpace]) done = true;
        if (KeyHeld[KeyEsc]) yes = false, done = true;
        DrawAbandonChoice(yes);
        FinishRecordedFrame();
    }
    return yes;
}

void AbandonQuest() {
    QuestRunning = false;
    ClearSceneTables();
    ClearQuestTables();
    CurrentQuestName.clear();
    DeleteExtractedQuestFiles();
    ClearKeys();
}

// The running quest first: false when the player keeps it (the screen ends).
bool SettleRunningQuest() {
    // With no quest running, the list goes on without a question.
    if (!QuestRunning) return true;
    // The quest is matched by file name, so the question shows the title and author read from its
    // file.
    auto running = std::find_if(QuestList.begin(), QuestList.end(),
                                [](const QuestRecord& q) { return q.FileName == CurrentQuestName; });
    if (running == QuestList.end()) {
        QuestRunning = false;  // its file is gone: nothing to ask about
        return true;
    }
    // Keeping the quest returns false with nothing cleared, and the caller then shows no list.
    if (!AskAbandon(*running)) return false;
    AbandonQuest();
    return true;
}

// Acts on the entry or heading under the mouse; true when a quest started.
bool ActOnItem(uint16_t item) {
    // Entry numbers and the QuestItem codes (65001 and up) cannot overlap, because at most
    // MaxListedQuests (50000) entries are listed.
    if (item >= 1 && item <= QuestList.size()) {
        // Takes a copy of the entry, not a reference into QuestList.
        QuestRecord quest = QuestList[item - 1];
        // The version check comes first, so a quest from a newer game shows the version box even
        // if its required quest is also missing.
        if (!QuestVersionPlayable(quest.Version)) {
            ShowVersionBox(quest);
        } else if (!RequiredQuestDone(quest)) {
            ShowRequiredBox(quest);
        } else {
            ShowLoadingBox(quest);
            LoadQuest(true, quest.FileName);  // clears the earlier quest's tables once its files are written
            return true;
        }
    } else if (item == QuestItemTitle || item == QuestItemAuthor) {
        SortQuestList(item == QuestItemTitle);
    } else if (item == QuestItemUp) {
        // QuestListItemAt returns the up and down codes only while there is something to scroll
        // to, which keeps QuestListTop between 1 and count - 9.
        QuestListTop--;
    } else if (item == QuestItemDown) {
        QuestListTop++;
    }
    return false;
}

void RunList() {
    // Keeps the mouse on the cells inside the border drawn by DrawQuestsFrame.
    SetMouseBounds(7, 11, 72, 36);
    ClearKeys();
    for (;;) {
        PollInput();
        HandleMovieKey();
        ReadMouse();
        DrawQuestsFrame();
        // The item is read once here for the headings; DrawQuestList asks again for the entries
        // and arrows.
        uint16_t item = QuestListItemAt();
        WriteText(8, 14, item == QuestItemTitle ? White : LightGrey, "Title");
        WriteText(50, 14, item == QuestItemAuthor ? White : LightGrey, "Author");
        DrawQuestList();
        DrawMouseCursor(1);
        MoveMouseByKeys(true);
        // An item key over nothing, or over an entry that cannot start, keeps the loop going. Only
        // a started quest leaves here without finishing the frame.
        if (ItemKeyPressed(false) && ActOnItem(item)) return;
        FinishRecordedFrame();
        // Q or Esc leaves the list without starting a quest.
        if (KeyHeld[LetterKey('q')] || KeyHeld[KeyEsc]) return;
    }
}

void ShowNoQuests() {
    DrawQuestsFrame();
    WriteText(32, 24, DarkGrey, "No quests found...");
    ClearKeys();
    // With no entries, only Q or Esc leaves; no other key acts.
    while (!KeyHeld[LetterKey('q')] && !KeyHeld[KeyEsc]) {
        PollInput();
        HandleMovieKey();
        FinishRecordedFrame();
    }
}

}  // namespace

bool ReadQuestPreview(const std::string& plain, QuestRecord& quest) {
    // The record is reset first so that no field from an earlier entry remains when a keyword is
    // missing.
    quest = {};
    // The lexer's position is saved here and restored at the end, so a caller that was reading
    // another source with the lexer can carry on afterwards.
    QuestLexerStateRecord outer = SaveQuestLexer();
    OpenQuestSourceText(plain);
    QuestErrorFound = false;
    QuestLineErrorsShown = false;
    // The first line must be exactly QUEST; otherwise nothing more is read and the entry stays
    // empty.
    bool listed = ReadQuestSourceLine() && QuestLine == "QUEST";
    if (listed) {
        // The second line holds the version of the game that compiled the quest.
        ReadQuestSourceLine();
        quest.Version = CutQuestText(QuestLine, 10);
        // The third line is passed over without being read into the entry.
        ReadQuestSourceLine();
        // Header lines are read until the first SCENE word or the end of the text, whichever comes
        // first.
        while (ReadQuestSourceLine()) {
            std::string word = UpperCaseLetters(ReadWord());
            if (word == "SCENE") break;
            // OFFICIALQUEST is tested before the separator, so it counts with or without a value
            // after it.
            if (word == "OFFICIALQUEST") quest.Official = true;
            // The keywords that carry a value need their separator; a line without one is passed
            // over.
            if (!SkipToSeparator()) continue;
            if (word == "AUTHOR") quest.Author = CutQuestText(ReadRestOfLine(), AuthorLength);
            if (word == "TITLE") quest.Title = CutQuestText(ReadRestOfLine(), TitleLength);
            if (word == "REQUIRED") {
                quest.RequiredTitle = CutQuestText(ReadValueText(), TitleLength);
                // The author is read only when a second separator follows the title; otherwise it
                // stays empty.
                if (SkipToSeparator()) quest.RequiredAuthor = CutQuestText(ReadValueText(), 40);
            }
        }
    }
    RestoreQuestLexer(outer);
    return listed;
}

bool QuestVersionPlayableOn(const std::string& version, const std::string& game) {
    std::vector<std::string> quest = VersionWords(version), ours = VersionWords(game);
    // Parts are compared from the left and the first unequal pair decides. For "1.10" against
    // "1.9", 1 equals 1, then "10" is longer than "9", so the quest is newer and is refused.
    for (size_t i = 0; i < quest.size(); i++) {
        std::string q, g;
        if (!VersionPart(quest[i], q)) return false;
        if (i >= ours.size()) return false;  // the quest's version goes on past ours
        // The game's own part must be a number too; otherwise every quest that reaches that part
        // is refused.
        if (!VersionPart(ours[i], g)) return false;
        if (int order = CompareWhole(q, g); order != 0) return order < 0;
    }
    // Every quest part has matched here. A shorter quest version such as "1.2" plays on "1.2.3",
    // but "1.2.0" does not play on "1.2", because of the length check above.
    return true;
}

bool QuestVersionPlayable(const std::string& version) { return QuestVersionPlayableOn(version, VersionText); }

bool RequiredQuestDone(const QuestRecord& quest) {
    // An empty required title means there is no requirement, whatever the author field holds.
    if (quest.RequiredTitle.empty()) return true;
    std::vector<std::string> done;
    // A done list that cannot be read counts as not done.
    return ReadDoneList(done) && DoneListHolds(done, quest.RequiredTitle, quest.RequiredAuthor, true);
}

void SortQuestList(bool byTitle) {
    QuestListTop = 1;
    // The sort is stable, so entries with equal keys keep their earlier order: sorting by author
    // after sorting by title leaves each author's quests in title order.
    std::stable_sort(QuestList.begin(), QuestList.end(), [byTitle](const QuestRecord& a, const QuestRecord& b) {
        return byTitle ? KeyBefore(a.Title, b.Title) : KeyBefore(a.Author, b.Author);
    });
}

uint16_t QuestListItemAt() {
    size_t count = QuestList.size();
    // Row r covers screen rows 2r + 13 and 2r + 14 and shows entry QuestListTop + r - 1. Row 1
    // therefore covers rows 15 and 16, and DrawQuestList writes the first entry on row 16.
    for (int r = 1; r <= ListRows; r++) {
        size_t entry = QuestListTop + r - 1;
        if (entry > count) break;
        // Entries are tested before the arrows, so an entry wins the cells at column 70 where an
        // arrow's area meets an entry row.
        if (MouseIn(7, 2 * r + 13, 70, 2 * r + 14)) return static_cast<uint16_t>(entry);
    }
    if (MouseIn(7, 13, 13, 14)) return QuestItemTitle;
    if (MouseIn(49, 13, 56, 14)) return QuestItemAuthor;
    if (QuestListTop > 1 && MouseIn(70, 14, 72, 16)) return QuestItemUp;
    // Down is offered only when an entry exists past the last visible one. With 12 entries, top 1
    // shows entries 1 to 10 and 10 < 12 holds; top 3 shows entries 3 to 12 and the test fails.
    if (QuestListTop + 9u < count && MouseIn(70, 34, 72, 36)) return QuestItemDown;
    return 0;
}

void DrawQuestList() {
    uint16_t item = QuestListItemAt();
    size_t count = QuestList.size();
    if (QuestListTop > 1) PutCell(71, 15, item == QuestItemUp ? White : LightGrey, 24);
    if (QuestListTop + 9u < count) PutCell(71, 35, item == QuestItemDown ? White : LightGrey, 25);
    // Draws at most ten entries from QuestListTop, stopping at the end of the list.
    for (size_t k = QuestListTop; k <= count && k < QuestListTop + 10u; k++) {
        const QuestRecord& quest = QuestList[k - 1];
        // Picks one of four colours by whether the quest is official and whether it is done; the
        // entry under the mouse is drawn white instead.
        uint8_t colour = quest.Official ? (quest.Done ? 5 : 13) : (quest.Done ? 2 : 10);
        if (item == k) colour = White;
        int row = 16 + 2 * static_cast<int>(k - QuestListTop);
        WriteText(8, row, colour, quest.Title);
        WriteText(50, row, colour, quest.Author);
    }
}

void BuildQuestList() {
    QuestList.clear();
    QuestListTop = 1;
    std::vector<std::filesystem::directory_entry> files;
    std::error_code ec;
    // The error_code constructor makes a missing folder give no entries rather than throw. All
    // entries are gathered before any file is read.
    for (const auto& entry : std::filesystem::directory_iterator(QuestFolderPath(""), ec)) files.push_back(entry);
    for (const auto& entry : files) {
        std::string name;
        // The cap counts listed quests only, so files that are passed over do not use it up.
        if (QuestList.size() >= MaxListedQuests) break;
        if (!entry.is_regular_file(ec) || !ListableName(entry.path(), name)) continue;
        QuestRecord quest;
        // Only the head of the file, QuestPreviewBytes of it, is unscrambled and read. A file
        // whose head does not begin with QUEST is left out.
        if (!ReadQuestPreview(UnscrambleQuestHead(name + ".qst", QuestPreviewBytes), quest)) continue;
        quest.FileName = name;
        QuestList.push_back(quest);
    }
    std::vector<std::string> done;
    // The done list holds titles and authors in pairs, and an odd last line is ignored. Matching
    // here is exact, case included.
    if (!QuestList.empty() && ReadDoneList(done))
        for (size_t i = 0; i + 1 < done.size(); i += 2)
            for (QuestRecord& quest : QuestList)
                if (quest.Title == done[i] && quest.Author == done[i + 1]) {
                    quest.Done = true;
                    // Only the first matching entry is marked, so of two files with the same title
                    // and author only one shows as done.
                    break;
                }
    if (QuestList.size() > 1) SortQuestList(true);
}

void RunQuestSelectionScreen() {
    SaveScreen();
    QuestPictureScreenSaved = true;
    BuildQuestList();
    // The list is built first because SettleRunningQuest looks up the running quest in it. When
    // the player keeps that quest, no list is shown.
    if (SettleRunningQuest()) {
        if (QuestList.empty())
            ShowNoQuests();
        else
            RunList();
    }
    ClearKeys();
    // The list is emptied on leaving, also after a quest has started.
    QuestList.clear();
}
