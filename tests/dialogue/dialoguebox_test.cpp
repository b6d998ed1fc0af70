// The dialogue text box in SDL's offscreen window: wrapping, pages, typing speed,
// the keys that skip, end and abort, the Accept/Reject prompt and the handheld.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "dialogue/dialoguebox.h"
#include "handheld/handheld.h"
#include "inputscript.h"
#include "platform/options.h"
#include "platform/screen.h"
#include "testenv.h"
#include "testwindow.h"

namespace {

// DialogueTypingWait is replaced with this in SetUp. Each per-character wait is then recorded
// rather than slept, so counts and delays can be checked.
std::vector<uint16_t> TypingWaits;
void RecordTypingWait(uint16_t ms) { TypingWaits.push_back(ms); }

int HandheldOpened = 0;
bool HandheldLoadsGame = false;
// Counts each opening and writes "PALLIX" on row 0. It then reports a loaded game only if
// HandheldLoadsGame is set.
void FakeHandheld() {
    HandheldOpened++;
    ClearScreen();
    WriteText(0, 0, 15, "PALLIX");
    HandheldGameLoaded = HandheldLoadsGame;
}

// Dialogue lines are 1-based, so the first line goes into index 1.
void SetLines(std::initializer_list<std::string> lines) {
    ClearDialogueLines();
    int l = 1;
    for (const std::string& line : lines) DialogueLines[l++] = line;
}

// Builds count words of length letters each, 'a', 'b', … and so on, separated by single spaces.
// Words(7, 9) is 63 letters plus 6 spaces, 69 characters.
std::string Words(int count, int length) {
    std::string text;
    for (int i = 0; i < count; i++) text += (i ? " " : "") + std::string(static_cast<size_t>(length), static_cast<char>('a' + i % 26));
    return text;
}

std::vector<std::string> RowTexts() {
    std::vector<std::string> texts;
    for (const DialogueRowRecord& r : WrapDialogueText()) texts.push_back(r.Text);
    return texts;
}

// Every line from 1 to DialogueLineCount must be empty.
bool LinesEmpty() {
    for (int l = 1; l <= DialogueLineCount; l++)
        if (!DialogueLines[l].empty()) return false;
    return true;
}

TEST(DialogueWrap, BreaksAtWordsWithinSeventyFourColumns) {
    std::string full = Words(7, 9) + " abcd";  // 74 characters
    ASSERT_EQ(74u, full.size());
    std::string longWord(80, 'w');
    struct {
        const char* name;
        std::vector<std::string> lines;
        std::vector<std::string> rows;
    } cases[] = {
        {"exactly 74 fill one row", {full}, {full}},
        {"one more word moves on, its space dropped", {full + " next"}, {full, "next"}},
        {"a continuation line carries its own space",
         {"I sure hope it doesn't take too long to get there. I'm a busy", " man, you know."},
         {"I sure hope it doesn't take too long to get there. I'm a busy man, you", "know."}},
        {"without it the words run together",
         {"I sure hope it doesn't take too long to get there. I'm a busy", "man, you know."},
         {"I sure hope it doesn't take too long to get there. I'm a busyman, you", "know."}},
        {"an empty line hides the rest", {"one", " two", "", "hidden"}, {"one two"}},
        {"a word longer than the row is not split", {"go " + longWord + " on"}, {"go", longWord, "on"}},
        {"a final space within the row stays", {"end "}, {"end "}},
        {"no text, no row", {}, {}},
    };
    for (const auto& c : cases) {
        ClearDialogueLines();
        for (size_t l = 0; l < c.lines.size(); l++) DialogueLines[static_cast<int>(l) + 1] = c.lines[l];
        EXPECT_EQ(c.rows, RowTexts()) << c.name;
    }
}

// Two 70-character pieces cannot share a 74-column row, so each line takes a row of its own. Row
// index 4 ends a page and index 5 is the last.
TEST(DialogueWrap, PagesOfFiveRowsAndAFinalSpaceThatStartsNoRow) {
    std::string row(70, 'r');
    // Six rows: the fifth is a full page, the sixth the end.
    SetLines({row, " " + row, " " + row, " " + row, " " + row, " " + row});
    std::vector<DialogueRowRecord> rows = WrapDialogueText();
    ASSERT_EQ(6u, rows.size());
    for (size_t i = 0; i < 6; i++) {
        EXPECT_EQ(i == 4, rows[i].PageFull) << i;
        EXPECT_EQ(i == 5, rows[i].Last) << i;
    }
    // Ten lines are read, the eleventh would not be.
    SetLines({"1", " 2", " 3", " 4", " 5", " 6", " 7", " 8", " 9", " 10"});
    EXPECT_EQ(std::vector<std::string>{"1 2 3 4 5 6 7 8 9 10"}, RowTexts());
    // A text ending in a space just as the fifth row fills opens no empty page.
    std::string full(74, 'f');
    SetLines({full, " " + full, " " + full, " " + full, " " + full, " "});
    rows = WrapDialogueText();
    ASSERT_EQ(5u, rows.size());
    EXPECT_TRUE(rows[4].PageFull);
    EXPECT_FALSE(rows[4].Last);
}

// Speeds 1 to 8 fall from 60 ms to 5 ms per character. Speed 0 and speeds 9 and 10 give 0 ms.
TEST(DialogueWrap, DelayPerCharacterBySpeed) {
    const uint16_t expected[] = {0, 60, 50, 40, 30, 20, 15, 10, 5, 0, 0};
    for (uint8_t speed = 0; speed <= 10; speed++) EXPECT_EQ(expected[speed], DialogueCharacterDelay(speed)) << int(speed);
}

class DialogueBox : public ::testing::Test {
protected:
    TestFolder Folder;
    uint8_t SavedSpeed = 0;
    void (*SavedWait)(uint16_t) = nullptr;
    void (*SavedHandheld)() = nullptr;
    // The hooks and speed are saved before being replaced, and TearDown restores them. Speed 9
    // makes every recorded wait 0.
    void SetUp() override {
        SavedWait = DialogueTypingWait;
        SavedHandheld = DialogueOpenHandheld;
        ASSERT_TRUE(OpenOffscreenTestWindow()) << SDL_GetError();
        ClearScreen();
        SavedSpeed = DialogueSpeed;
        DialogueSpeed = 9;
        DialogueTypingWait = RecordTypingWait;
        DialogueOpenHandheld = FakeHandheld;
        TypingWaits.clear();
        HandheldOpened = 0;
        HandheldLoadsGame = false;
        DialogueAborted = false;
        ClearDialogueLines();
    }
    void TearDown() override {
        StopInputScript();
        DialogueSpeed = SavedSpeed;
        DialogueTypingWait = SavedWait;
        DialogueOpenHandheld = SavedHandheld;
        ClearDialogueLines();
        DialogueAborted = false;
        CloseOffscreenTestWindow();
    }
};

// Each row of a page, as typed: 60 letters and a row number.
std::vector<std::string> PageRows(int count) {
    std::vector<std::string> rows;
    for (int i = 1; i <= count; i++) rows.push_back(std::string(60, static_cast<char>('a' + i)) + std::to_string(i));
    return rows;
}

// A leading space on every row after the first makes the wrapper join them with a space. At 61
// characters, each one still needs a row of its own.
void SetRows(const std::vector<std::string>& rows) {
    ClearDialogueLines();
    for (size_t i = 0; i < rows.size(); i++) DialogueLines[static_cast<int>(i) + 1] = (i ? " " : "") + rows[i];
}

// Page rows sit on screen rows 3, 5, 7, 9 and 11, with column first in ScreenBuffer[x][y].
// Expected waits: six rows of 61 typed characters, one wait each.
TEST_F(DialogueBox, PagesWaitForAKeyAndTheSixthRowStartsAFreshBox) {
    std::vector<std::string> rows = PageRows(6);
    SetRows(rows);
    bool firstPage = false, secondPage = false;
    StartInputScript({
        TapKey(SDLK_RETURN,
               [&] {
                   firstPage = ScreenShows(3, rows[0])() && ScreenShows(11, rows[4])();
                   return firstPage;
               }),
        TapKey(SDLK_SPACE,
               [&] {
                   // The box was blanked: the sixth row stands alone on row 1.
                   secondPage = ScreenShows(3, rows[5])() && !ScreenShows(5, rows[1])();
                   return secondPage;
               }),
    });
    ShowDialogue(CharacterSpeaks, 14, true);
    EXPECT_TRUE(InputScriptFinished());
    EXPECT_TRUE(firstPage);
    EXPECT_TRUE(secondPage);
    EXPECT_EQ(14, ScreenBuffer[3][3].Colour);
    EXPECT_TRUE(LinesEmpty());
    EXPECT_FALSE(DialogueAborted);
    EXPECT_EQ(rows[0].size() * 6, TypingWaits.size());
}

// The player's text goes on screen row 38 from column 3, in colour 2. Seventeen characters give 17
// waits of 0 ms at speed 9.
TEST_F(DialogueBox, ThePlayerSpeaksInTheLowerBoxAndWithoutWaitNothingIsAwaited) {
    SetLines({"Sure. I want one."});
    StartInputScript({});
    ShowDialogue(PlayerSpeaks, PlayerSpeechColour, false);
    EXPECT_EQ("Sure. I want one.", ScreenRowText(38, 3, 19));
    EXPECT_EQ(2, ScreenBuffer[3][38].Colour);
    EXPECT_EQ(std::vector<uint16_t>(17, 0), TypingWaits);
    // Empty text shows nothing and waits for nothing, even with wait.
    ShowDialogue(CharacterSpeaks, 14, true);
    EXPECT_LT(InputScriptPolls(), 20);
}

// Speed 3 gives 40 ms per letter. Enter arrives while column 5 shows the third letter. Four
// letters are typed before it, then the sixth row's 61: 65 waits in all.
TEST_F(DialogueBox, EnterShowsThePageAtOnceAndTheNextPageTypesAtSpeedAgain) {
    DialogueSpeed = 3;
    std::vector<std::string> rows = PageRows(6);
    SetRows(rows);
    StartInputScript({
        TapKey(SDLK_RETURN, [] { return ScreenBuffer[5][3].Glyph == 'b'; }),  // three letters in
        // The page shows whole, and its wait still wants a key of its own.
        TapKey(SDLK_RETURN, ScreenShows(11, "f5")),
        TapKey(SDLK_RETURN, ScreenShows(3, rows[5])),
    });
    ShowDialogue(CharacterSpeaks, 14, true);
    EXPECT_TRUE(InputScriptFinished());
    // The delays of the letters typed before Enter (the fourth, in whose poll it came,
    // among them), then of the whole sixth row.
    ASSERT_EQ(4 + rows[5].size(), TypingWaits.size());
    for (uint16_t ms : TypingWaits) EXPECT_EQ(40, ms);
}

// Escape is pressed as the second letter appears in column 4. Column 10 and screen row 5 stay
// blank, the aborted flag is set and the lines are emptied.
TEST_F(DialogueBox, EscapeWhileTypingEndsEverythingAndEmptiesTheBuffer) {
    DialogueSpeed = 1;
    SetRows(PageRows(7));
    StartInputScript({TapKey(SDLK_ESCAPE, [] { return ScreenBuffer[4][3].Glyph == 'b'; })});
    ShowDialogue(CharacterSpeaks, 14, true);
    EXPECT_TRUE(DialogueAborted);
    EXPECT_TRUE(LinesEmpty());
    EXPECT_EQ(' ', ScreenBuffer[10][3].Glyph) << "the row stopped";
    EXPECT_EQ(' ', ScreenBuffer[3][5].Glyph) << "nothing further was typed";
    // While it is set, a further text types nothing and waits for nothing.
    size_t waits = TypingWaits.size();
    SetLines({"more"});
    ShowDialogue(CharacterSpeaks, 14, true);
    EXPECT_EQ(waits, TypingWaits.size());
    EXPECT_EQ(' ', ScreenBuffer[6][3].Glyph);
}

TEST_F(DialogueBox, EscapeWhileWaitingAborts) {
    SetLines({"Hello."});
    StartInputScript({TapKey(SDLK_ESCAPE, ScreenShows(3, "Hello."))});
    ShowDialogue(CharacterSpeaks, 14, true);
    EXPECT_TRUE(InputScriptFinished());
    EXPECT_TRUE(DialogueAborted);
}

// Reject is the default choice. Up or keypad 8 moves to Accept. Up and Down in one poll end on
// Reject. Escape returns false and sets the aborted flag. In every case the lines are emptied.
TEST_F(DialogueBox, ThePromptTakesUpAndDownAndEscapeRejects) {
    struct {
        const char* name;
        std::vector<std::vector<SDL_Keycode>> polls;
        bool accept, aborted;
    } cases[] = {
        {"Enter at once rejects", {{SDLK_RETURN}}, false, false},
        {"Up, then Space", {{SDLK_UP}, {SDLK_SPACE}}, true, false},
        {"Up and Down together", {{SDLK_UP, SDLK_DOWN}, {SDLK_RETURN}}, false, false},
        {"keypad 8, then keypad Enter", {{SDLK_KP_8}, {SDLK_KP_ENTER}}, true, false},
        {"Escape after Up", {{SDLK_UP}, {SDLK_ESCAPE}}, false, true},
    };
    for (const auto& c : cases) {
        DialogueAborted = false;
        DialogueLines[1] = "left over";
        std::vector<ScriptStepRecord> steps;
        for (const auto& keys : c.polls) {
            // All key-downs in a step come before all key-ups, so its keys are held together
            // within one poll.
            ScriptStepRecord step{"keys", {}, {}};
            for (SDL_Keycode k : keys) step.Events.push_back(KeyDownEvent(k));
            for (SDL_Keycode k : keys) step.Events.push_back(KeyUpEvent(k));
            steps.push_back(step);
        }
        StartInputScript(steps);
        EXPECT_EQ(c.accept, AskAcceptOrReject()) << c.name;
        EXPECT_EQ(c.aborted, DialogueAborted) << c.name;
        EXPECT_TRUE(LinesEmpty()) << c.name;
        // The selected choice is screen row 41 for Accept and 43 for Reject. It gets the marker at
        // columns 34–35 and colour 15 at column 37, while the other row gets colour 2.
        int row = c.accept ? 41 : 43;
        EXPECT_EQ(std::string("\xC4\xB4"), ScreenRowText(row, 34, 35)) << c.name;
        EXPECT_EQ(15, ScreenBuffer[37][row].Colour) << c.name;
        EXPECT_EQ(2, ScreenBuffer[37][c.accept ? 43 : 41].Colour) << c.name;
    }
}

// Key c opens the handheld from the box. If no game was loaded, the box is redrawn and still waits
// for Enter.
TEST_F(DialogueBox, TheHandheldOpensFromTheBoxAndAGameLoadedThereEndsTheTalk) {
    // Closed again: the box comes back and waits on.
    SetLines({"Hello."});
    StartInputScript({TapKey(SDLK_c, ScreenShows(3, "Hello.")), TapKey(SDLK_RETURN, ScreenShows(3, "Hello."))});
    ShowDialogue(CharacterSpeaks, 14, true);
    EXPECT_EQ(1, HandheldOpened);
    EXPECT_FALSE(DialogueAborted);
    EXPECT_TRUE(InputScriptFinished());
    // A game loaded: the talk is over and the handheld's screen stays.
    HandheldLoadsGame = true;
    SetLines({"Hello."});
    StartInputScript({TapKey(SDLK_c, ScreenShows(3, "Hello."))});
    ShowDialogue(CharacterSpeaks, 14, true);
    EXPECT_EQ(2, HandheldOpened);
    EXPECT_TRUE(DialogueAborted);
    EXPECT_TRUE(ScreenShows(0, "PALLIX")());
    // In the prompt it answers Reject.
    DialogueAborted = false;
    // In the prompt, a game loaded from the handheld makes the result Reject and sets the aborted
    // flag.
    StartInputScript({TapKey(SDLK_UP), TapKey(SDLK_c)});
    EXPECT_FALSE(AskAcceptOrReject());
    EXPECT_TRUE(DialogueAborted);
}

TEST_F(DialogueBox, ABannedPlayerHearsOneOfTheSevenRebuffs) {
    const std::vector<std::string> rebuffs = {
        "We don't like criminals around here.", "If you don't leave, I'll call the cops.",
        "Your kind isn't welcome here.",        "Don't you think you've caused enough trouble?",
        "People like you should be shot.",      "If I were you, I'd get in my ship and take off.",
        "I don't like trouble-makers.",
    };
    auto shown = [] {
        std::string text = ScreenRowText(3, 3, 76);
        // Screen rows are padded with blanks, so trailing spaces are trimmed before comparing. A
        // row of nothing but blanks becomes empty.
        text.erase(text.find_last_not_of(' ') + 1);
        return text;
    };
    auto rebuffShown = [&] { return std::find(rebuffs.begin(), rebuffs.end(), shown()) != rebuffs.end(); };
    StartInputScript({TapKey(SDLK_RETURN, rebuffShown)});
    // The argument shows up as the text colour: 4 at column 3 of row 3.
    SayBannedRebuff(4);
    EXPECT_TRUE(InputScriptFinished()) << shown();
    EXPECT_EQ(4, ScreenBuffer[3][3].Colour);
}

}  // namespace
