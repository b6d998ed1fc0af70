// Quest characters' scripted conversations played with keys in the offscreen
// window: speech joined and flushed, the reply menu (rows, colours, frame,
// wrapping, grey replies), blocks and Accept/Reject, and the statements that
// end the conversation.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "dialogue/dialoguebox.h"
#include "dialogue/questdialogue.h"
#include "platform/folders.h"
#include "platform/scrambler.h"
#include "platform/screen.h"
#include "quests/dialoguesteps.h"
#include "quests/questclock.h"
#include "quests/questengine.h"
#include "quests/questtables.h"
#include "questscenes.h"
#include "talkscript.h"
#include "testenv.h"
#include "world/characters.h"
#include "world/credits.h"
#include "world/gamestate.h"
#include "world/questrecords.h"
#include "world/records.h"

namespace {

// Character 0's colour for each test; the speech test reads it back from the character box, so the
// box has to take the speaker's colour and not a fixed one.
constexpr uint8_t HisColour = 11;

// Each test starts and ends with the quest tables filled empty, so no dialogue, variable, timer or
// ship from one test reaches the next. Characters and PlayerCredits are shared globals, hence the
// save and restore.
struct QuestTalk : TalkTest {
    uint8_t SavedColour = 0;
    void SetUp() override {
        TalkTest::SetUp();
        QuestCharacterDialogues.Fill({});
        QuestVariables.Fill({});
        QuestTimers.Fill({});
        QuestShips.Fill({});
        QuestDoneCountdown = 0;
        // 100 credits keep REPLY IF CREDITS > 5000 hidden and make IF CREDITS > 1 hold.
        PlayerCredits = 100;
        SavedColour = Characters[0].Colour;
        Characters[0].Colour = HisColour;
    }
    void TearDown() override {
        Characters[0].Colour = SavedColour;
        QuestCharacterDialogues.Fill({});
        QuestVariables.Fill({});
        QuestTimers.Fill({});
        QuestShips.Fill({});
        QuestDoneCountdown = 0;
        PlayerCredits = 0;
        TalkTest::TearDown();
    }
    // Dialogue 1 with these lines, its steps indexed as a scene's load indexes them.
    static void Lines(std::vector<std::string> lines) {
        // Always dialogue slot 1, the one Talk runs; LineCount is taken from the vector so the two
        // agree.
        QuestCharacterDialogueRecord& d = QuestCharacterDialogues[1];
        d.CharacterName = "Orla Venn";
        d.Lines = std::move(lines);
        d.LineCount = static_cast<uint16_t>(d.Lines.size());
        // Re-indexes every dialogue's steps from the new lines, as a scene load does; the Steps
        // and RepliesChosen that the reply tests read come from this index.
        IndexDialogueSteps();
    }
    void Talk(std::vector<ScriptStepRecord> steps, const std::string& label = "") {
        // Plays the key steps while RunQuestDialogue runs dialogue 1; the label names the run when
        // one test plays several.
        Play(std::move(steps), [] { RunQuestDialogue(1, 0); }, label);
    }
};

// Reply i of k as the menu draws it.
int ReplyRow(int i, int k) { return 41 - k + 2 * i; }
// Replies stand two rows apart and the list ends on row 41 + k, so five replies sit on rows 38,
// 40, 42, 44 and 46. The column centres the text in 79 columns: "Goodbye." (8 characters) starts
// at (79 - 8) / 2 + 1 = 36.
int ReplyColumn(const std::string& text) { return (79 - static_cast<int>(text.size())) / 2 + 1; }

// The menu shows these replies with reply `selected` highlighted.
std::function<bool()> MenuShows(std::vector<std::string> replies, int selected) {
    // Polled by the script until true. Every reply must stand at its row and centred column, and
    // only the selected one may carry a highlight colour; only each reply's first character is
    // read for colour.
    return [replies, selected] {
        int k = static_cast<int>(replies.size());
        for (int i = 1; i <= k; i++) {
            const std::string& r = replies[static_cast<size_t>(i - 1)];
            int row = ReplyRow(i, k), column = ReplyColumn(r);
            if (ScreenRowText(row, column, column + static_cast<int>(r.size()) - 1) != r) return false;
            uint8_t colour = ScreenBuffer[column][row].Colour;
            // 10 is the highlight of a reply not chosen before and 7 that of a grey one, as the
            // grey test below shows; any other colour reads as not selected.
            bool on = colour == 10 || colour == 7;
            if (on != (i == selected)) return false;
        }
        return true;
    };
}

// The condition describes the menu before the key goes down: "up from the first" is checked as
// selected 1, and its result, selected 5, is checked by the next Press.
ScriptStepRecord Press(SDL_Keycode key, std::vector<std::string> replies, int selected, const std::string& name) {
    ScriptStepRecord step = TapKey(key, MenuShows(std::move(replies), selected));
    step.Name = name;
    return step;
}

// Both CHARACTER lines, the second with its keyword in lower case, reach the box as one speech
// before the player's line; column 3 of the box row carries character 0's colour.
TEST_F(QuestTalk, SpeechOfOneSpeakerIsJoinedAndShownBeforeTheOthers) {
    Lines({"STEP 1", "CHARACTER: Welcome.", "character: Sit down.", "PLAYER: Thanks.", "/STEP"});
    Talk({HeSays("Welcome. Sit down."), ISay("Thanks.")});
    EXPECT_FALSE(DialogueAborted);
    EXPECT_EQ(HisColour, ScreenBuffer[3][CharacterBoxRow].Colour);
}

// Eleven lines, w1 to w11, for one speaker: the shown speech ends at w10, and w11 appears nowhere
// in the box row.
TEST_F(QuestTalk, OneSpeechKeepsTenLinesAndDropsTheEleventh) {
    std::vector<std::string> lines = {"STEP 1"};
    for (int i = 1; i <= 11; i++) lines.push_back("CHARACTER: w" + std::to_string(i));
    lines.push_back("/STEP");
    Lines(lines);
    Talk({HeSays("w1 w2 w3 w4 w5 w6 w7 w8 w9 w10")});
    EXPECT_EQ(std::string::npos, BoxText(CharacterBoxRow).find("w11"));
}

// Reply texts in REPLY-line order; Six[2] belongs to the reply whose condition fails.
const std::vector<std::string> Six = {"Who are you?", "What do you sell?", "Hidden.", "Any work?", "Goodbye.",
                                      "The sixth."};

// Six replies in step 1, the third hidden by its condition; each leads to a step
// whose words name it.
std::vector<std::string> SixReplies() {
    // Replies 1 and 6 both lead to step 2, so the tests choose replies whose steps differ: the
    // second shown leads to step 3 and "Any work?" to step 4.
    return {"STEP 1",
            "CHARACTER: What is it?",
            "REPLY: 2: " + Six[0],
            "REPLY: 3: " + Six[1],
            "REPLY IF CREDITS > 5000: 2: " + Six[2],
            "REPLY: 4: " + Six[3],
            "REPLY IF TIMER 2 <1: 5: " + Six[4],
            "REPLY: 2: " + Six[5],
            "/STEP",
            "STEP 2", "CHARACTER: Step two.", "/STEP",
            "STEP 3", "CHARACTER: Step three.", "/STEP",
            "STEP 4", "CHARACTER: Step four.", "/STEP",
            "STEP 5", "CHARACTER: Step five.", "/STEP"};
}

// What the menu offers: Six without index 2, so the third reply shown is the fourth REPLY line.
const std::vector<std::string> Shown = {Six[0], Six[1], Six[3], Six[4], Six[5]};

// Up from the first wraps to the fifth, down from the fifth wraps to the first, one more down
// reaches "What do you sell?", and Return takes it to step 3.
TEST_F(QuestTalk, TheMenuOffersTheFirstFiveRepliesThatHoldWrappingUpAndDown) {
    Lines(SixReplies());
    // Timer 2 at 0 lets "Goodbye." through; the sixth is the fifth shown.
    Talk({Press(SDLK_UP, Shown, 1, "up from the first"), Press(SDLK_DOWN, Shown, 5, "down from the last"),
          Press(SDLK_DOWN, Shown, 1, "down to the second"), Press(SDLK_RETURN, Shown, 2, "the second chosen"),
          HeSays("Step three.")});
}

// Only the highlighted reply is framed. Its corners sit two columns before the text and one column
// past its end, on the rows above and below. Joining pieces stand at those columns on the reply's
// own row, with a line running one column further out on each side.
TEST_F(QuestTalk, TheMenuDrawsItsRowsColoursAndFrame) {
    Lines(SixReplies());
    bool seen = false;
    // Returns false until the menu is drawn, so the step waits; seen proves that the checks inside
    // really ran.
    auto check = [&seen] {
        if (!MenuShows(Shown, 1)()) return false;
        seen = true;
        for (int i = 1; i <= 5; i++) {
            const std::string& r = Shown[static_cast<size_t>(i - 1)];
            int row = ReplyRow(i, 5), column = ReplyColumn(r), end = column + static_cast<int>(r.size());
            // The selected reply is colour 10 and every other reply colour 2.
            EXPECT_EQ(i == 1 ? 10 : 2, ScreenBuffer[column][row].Colour) << r;
            if (i != 1) continue;
            EXPECT_EQ(0xDA, ScreenBuffer[column - 2][row - 1].Glyph);
            EXPECT_EQ(0xC4, ScreenBuffer[column - 3][row].Glyph);
            EXPECT_EQ(0xB4, ScreenBuffer[column - 2][row].Glyph);
            EXPECT_EQ(0xC0, ScreenBuffer[column - 2][row + 1].Glyph);
            EXPECT_EQ(0xBF, ScreenBuffer[end + 1][row - 1].Glyph);
            EXPECT_EQ(0xC3, ScreenBuffer[end + 1][row].Glyph);
            EXPECT_EQ(0xC4, ScreenBuffer[end + 2][row].Glyph);
            EXPECT_EQ(0xD9, ScreenBuffer[end + 1][row + 1].Glyph);
            EXPECT_EQ(15, ScreenBuffer[end + 1][row].Colour);
        }
        // The character's words stay above the menu.
        EXPECT_NE(std::string::npos, BoxText(CharacterBoxRow).find("What is it?"));
        return true;
    };
    // The first step only waits for check to pass; Escape then leaves the menu, and the talk ends
    // aborted.
    Talk({{"the menu drawn", check, {}}, TapKey(SDLK_ESCAPE)});
    EXPECT_TRUE(seen);
    EXPECT_TRUE(DialogueAborted);
}

TEST_F(QuestTalk, ARepliesChosenBeforeIsGreyAlsoWhenItsPlaceFollowsAHiddenOne) {
    Lines(SixReplies());
    Talk({Press(SDLK_DOWN, Shown, 1, "down"), Press(SDLK_DOWN, Shown, 2, "down"),
          Press(SDLK_RETURN, Shown, 3, "Any work? chosen"), HeSays("Step four.")});
    // "Any work?" is the fourth REPLY line of its step, the hidden one counted.
    const StepRecord& step = QuestCharacterDialogues[1].Steps[0];
    // One flag per REPLY line of step 1, the hidden one included, so choosing the third reply
    // shown sets index 3. IsReplyChosen takes the step, the reply counted from 1, and the
    // dialogue.
    EXPECT_EQ((std::vector<bool>{false, false, false, true, false, false}), step.RepliesChosen);
    EXPECT_TRUE(IsReplyChosen(1, 4, 1));
    bool grey = false;
    auto check = [&grey] {
        if (!MenuShows(Shown, 1)()) return false;
        int row = ReplyRow(3, 5), column = ReplyColumn(Six[3]);
        // Unselected, the chosen reply is grey (8), while the first reply, still highlighted,
        // keeps 10.
        grey = ScreenBuffer[column][row].Colour == 8 && ScreenBuffer[ReplyColumn(Six[0])][ReplyRow(1, 5)].Colour == 10;
        return true;
    };
    // Lines is not called again, so this second talk opens step 1 with the flag from the first
    // talk still set. Two downs put the highlight on the grey reply, which then shows 7.
    Talk({{"grey unselected", check, {}}, Press(SDLK_DOWN, Shown, 1, "down"),
          Press(SDLK_DOWN, Shown, 2, "down"),
          {"grey selected", [] { return MenuShows(Shown, 3)() && ScreenBuffer[ReplyColumn(Six[3])][ReplyRow(3, 5)].Colour == 7; },
           {}},
          TapKey(SDLK_ESCAPE)});
    EXPECT_TRUE(grey);
}

// Dialogue 2 has a REPLY line before any STEP, counted as reply 1 of step 0, and step 300 has
// replies 1 and 2. The cases run in order and their marks stay. Marking reply 3 or reply 0 of step
// 300, or any reply of step 44, which has no STEP line, sets nothing that reads true.
TEST(ReplyFlags, AFlagPastItsStepsListReadsFalseAndIsNotSet) {
    QuestCharacterDialogues.Fill({});
    QuestCharacterDialogueRecord& d = QuestCharacterDialogues[2];
    d.CharacterName = "X";
    d.Lines = {"REPLY: 1: zero", "STEP 300", "REPLY: 1: a", "REPLY: 1: b"};
    d.LineCount = 4;
    IndexDialogueSteps();
    struct Case {
        uint16_t step, reply;
        bool marks;
    } cases[] = {{300, 2, true}, {300, 3, false}, {300, 0, false}, {44, 1, false}, {0, 1, true}, {0, 2, false}};
    for (const Case& c : cases) {
        MarkReplyChosen(c.step, c.reply, 2);
        EXPECT_EQ(c.marks, IsReplyChosen(c.step, c.reply, 2)) << c.step << " " << c.reply;
    }
    // Only reply 2 of step 300 was marked, and dialogue 11 has no lines, so both calls read false.
    EXPECT_FALSE(IsReplyChosen(300, 1, 2));
    EXPECT_FALSE(IsReplyChosen(300, 1, 11));
    // Dialogue 0 holds no lines; marking in it must simply return.
    MarkReplyChosen(300, 1, 0);
    // A plain TEST has no fixture TearDown, so the table is emptied here.
    QuestCharacterDialogues.Fill({});
}

TEST_F(QuestTalk, RepliesWithoutAClosingLineAreNeverOffered) {
    Lines({"STEP 1", "CHARACTER: Bye then.", "REPLY: 2: Wait!"});
    // Typed without a wait before the replies, and nothing is left to say.
    Talk({});
    EXPECT_FALSE(DialogueAborted);
    // The talk ends normally, and the character's last words stay in the box.
    EXPECT_EQ("Bye then.", BoxText(CharacterBoxRow));
}

TEST_F(QuestTalk, AReplyIsCutToSixtyCharactersAndAJumpToNoStepAborts) {
    // The reply line holds 70 characters; the menu shows only the first 60, and step 9 does not
    // exist, so choosing the reply aborts.
    std::string longReply(70, 'x');
    Lines({"STEP 1", "CHARACTER: Hm.", "REPLY: 9: " + longReply, "/STEP"});
    Talk({Press(SDLK_RETURN, {std::string(60, 'x')}, 1, "the cut reply")});
    EXPECT_TRUE(DialogueAborted);
}

TEST_F(QuestTalk, AcceptRunsTheBlockRejectItsElsePartOrWhatFollowsItsEnd) {
    const std::vector<std::string> withElse = {"STEP 1", "CHARACTER: Deal?", "IF ACCEPT", "CHARACTER: Good.", "ELSE",
                                               "CHARACTER: Pity.", "/ELSE", "CHARACTER: Bye.", "/STEP"};
    // Each run loads the lines again before playing. The words after /ELSE or /IF join the chosen
    // part's words into one speech.
    Lines(withElse);
    Talk(Script({{HeOffers("Deal?")}, Accept(), {HeSays("Good. Bye.")}}), "accept");
    Lines(withElse);
    Talk(Script({{HeOffers("Deal?")}, Reject(), {HeSays("Pity. Bye.")}}), "reject");
    Lines({"STEP 1", "CHARACTER: Deal?", "IF ACCEPT", "CHARACTER: Good.", "/IF", "CHARACTER: Bye.", "/STEP"});
    Talk(Script({{HeOffers("Deal?")}, Reject(), {HeSays("Bye.")}}), "reject without else");
}

TEST_F(QuestTalk, NestedBlocksInASkippedPartAreSkippedWhole) {
    QuestVariables[1].Name = "Trust";
    QuestVariables[1].Value = 3;
    // Trust is 3, so the first IF fails and everything up to its ELSE is skipped, including the
    // nested IF, ELSE, /ELSE, IF ACCEPT and /IF, without those closers ending the skip. In the
    // ELSE part, the lower-case, unspaced "trust =3" holds, and TIMER 1 >0 fails on a cleared
    // timer. The unknown NOSUCH makes its own test fail.
    Lines({"STEP 1",
           "IF TRUST > 5",
           "IF CREDITS > 1",
           "CHARACTER: no1",
           "ELSE",
           "CHARACTER: no2",
           "/ELSE",
           "IF ACCEPT",
           "CHARACTER: no3",
           "/IF",
           "ELSE",
           "CHARACTER: Low trust.",
           "IF trust =3",
           "CHARACTER: Exactly three.",
           "/IF",
           "IF TIMER 1 >0",
           "CHARACTER: no4",
           "ELSE",
           "CHARACTER: Timer idle.",
           "/ELSE",
           "/ELSE",
           "IF NOSUCH = 0",
           "CHARACTER: no5",
           "/IF",
           "CHARACTER: End.",
           "/STEP"});
    Talk({HeSays("Low trust. Exactly three. Timer idle. End.")});
    EXPECT_FALSE(DialogueAborted);
}

TEST_F(QuestTalk, QuestDoneEndsTheQuestAndTheTalk) {
    TestFolder folder{false};
    CreateUserFolders();
    const std::string quest = "QUEST\n0.7.2\n1\nTITLE : Talk\nACHIEVEMENT : Talked\nSCENE 1\n/SCENE\n";
    // Written scrambled with QuestFileKind.
    WriteWholeFile(std::filesystem::path("quests") / "talk.qst", ScrambleFileText(QuestFileKind, quest));
    WriteWholeFile(ScratchFolder + DoneListFileName, "");  // a new pilot starts with an empty list
    CurrentQuestName = "talk";
    struct Case {
        const char* line;
    } cases[] = {{"QUESTDONE"}, {"QUESTDONE: 4"}, {"questdone: showmessage"}};
    for (const Case& c : cases) {
        // Reset for each case, so the 80 read below comes from that case's statement.
        QuestDoneCountdown = 0;
        // No /STEP follows: the statement ends the talk before "never" could be said.
        Lines({"STEP 1", "CHARACTER: It is done.", c.line, "CHARACTER: never"});
        Talk({HeSays("It is done.")}, c.line);
        EXPECT_TRUE(DialogueAborted) << c.line;
        EXPECT_EQ(80, QuestDoneCountdown) << c.line;
    }
    // Clears the quest name and achievement list that this test's QUESTDONE lines may have set.
    CurrentQuestName.clear();
    AchievementList.clear();
}

TEST_F(QuestTalk, ChangeSceneLoadsTheSceneInLowerCaseAfterThePendingWords) {
    StoreQuestScene("harbour", {"SHIP", "NAME : Marker", "/SHIP"});
    // The player's pending words are shown before the scene changes; "never" is not reached.
    Lines({"STEP 1", "PLAYER: Take me there.", "CHANGESCENE: HARBOUR", "CHARACTER: never"});
    Talk({ISay("Take me there.")});
    EXPECT_TRUE(DialogueAborted);
    // The scene stored under the lower-case name filled QuestShips, and loading it emptied
    // dialogue 1.
    EXPECT_EQ("Marker", QuestShips[1].ShipName);
    EXPECT_TRUE(QuestCharacterDialogues[1].CharacterName.empty());
}

TEST_F(QuestTalk, VariablesAndTimersChangeAndJumpsFindTheirSteps) {
    // Debt starts at 50 and is lowered by 20 through its lower-case name, giving 30.
    QuestVariables[2].Name = "Debt";
    QuestVariables[2].Value = 50;
    // GOTO 5 skips "CHARACTER: skipped"; step 5's GOTO 6 then names a step that no STEP line
    // defines.
    Lines({"STEP 1", "VARIABLE: debt: -20", "TIMER: 3: START", "TIMER: 4: SET: =7", "TIMER: 6: START",
           "GOTO: 5", "CHARACTER: skipped", "/STEP", "STEP 5", "CHARACTER: Paid.", "GOTO: 6"});
    Talk({});
    EXPECT_EQ(30, QuestVariables[2].Value);
    EXPECT_TRUE(QuestTimers[3].Running);
    EXPECT_EQ(7, QuestTimers[4].Value);
    // Step 6 does not exist: the talk is aborted, and a jump leaves the words
    // pending unsaid.
    EXPECT_TRUE(DialogueAborted);
}

TEST_F(QuestTalk, AJumpRoundWithoutWordsEndsTheTalk) {
    // The step jumps to itself with nothing to say; the talk has to end aborted rather than go
    // round.
    Lines({"STEP 1", "GOTO: 1"});
    Talk({});
    EXPECT_TRUE(DialogueAborted);
}

TEST_F(QuestTalk, TheHandheldOpenedAtTheMenuEndsTheTalkWhenAGameIsLoaded) {
    // The handheld hook is replaced by one that only marks a game loaded; the old hook is put back
    // at the end, and the flag is cleared.
    auto saved = DialogueOpenHandheld;
    DialogueOpenHandheld = [] { HandheldGameLoaded = true; };
    Lines(SixReplies());
    // Key c, pressed once the menu is up, opens the handheld.
    Talk({TapKey(SDLK_c, MenuShows(Shown, 1))});
    EXPECT_TRUE(DialogueAborted);
    DialogueOpenHandheld = saved;
    HandheldGameLoaded = false;
}

}  // namespace
