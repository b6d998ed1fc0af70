// The handheld's SAVE and LOAD pages: the slots as read from their saves, the
// refusals, the save made from a slot and the load handed to the base loop.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "handheld/handheld.h"
#include "handheld/savefile.h"
#include "handheld/savegame.h"
#include "handheld/savepages.h"
#include "inputscript.h"
#include "loops/savedgamestate.h"
#include "gamestatedigest.h"
#include "onfoot/combat.h"
#include "platform/folders.h"
#include "platform/input.h"
#include "platform/random.h"
#include "platform/runstate.h"
#include "platform/scrambler.h"
#include "platform/screen.h"
#include "platform/stagedfiles.h"
#include "platform/timing.h"
#include "platform/video.h"
#include "savefixtures.h"
#include "savetextfixtures.h"
#include "testenv.h"
#include "testwindow.h"
#include "trade/market.h"
#include "world/characters.h"
#include "world/gamestate.h"
#include "world/playerstate.h"
#include "world/textlines.h"

namespace fs = std::filesystem;

namespace {

// Each test starts on a base, out of combat, with no load pending and no game loaded, and ends the
// same way. A load chosen during a test is dropped at the end, since no base loop runs to take it.
struct SavePages : ::testing::Test {
    TestFolder Folder;
    HandheldStateRecord State;
    void SetUp() override {
        CreateUserFolders();
        OnBase = true;
        CombatMode = false;
        PendingLoadSlot = 0;
        HandheldGameLoaded = false;
    }
    void TearDown() override {
        OnBase = false;
        CombatMode = false;
        PendingLoadSlot = 0;
        HandheldGameLoaded = false;
        DropChosenGame();  // a load chosen here is made by no base loop
    }
    // Slot n sits on screen row 3 * n + 9, so slot 1 is row 12 and slot 2 is row 15; column 20 is
    // inside the slot's line.
    void PointAtSlot(int slot) {
        MouseX = 20;
        MouseY = 3 * slot + 9;
    }
    // Any page other than PageSave draws the load page, so State.Page must be set before drawing.
    void Draw() {
        ClearScreen();
        if (State.Page == PageSave)
            DrawSavePage(State);
        else
            DrawLoadPage(State);
    }
};

// The first time the condition is asked, it notes the script's poll count. It turns true once that
// many more polls have passed: first asked at poll 10 with polls 3, it holds from poll 13 on. The
// start sits in a shared_ptr so that every copy of the lambda sees the same start.
std::function<bool()> AfterPollCount(int polls) {
    auto start = std::make_shared<int>(-1);
    return [=] {
        if (*start < 0) *start = InputScriptPolls();
        return InputScriptPolls() - *start >= polls;
    };
}

// The text must contain "Jonathan\n". Only the 8 letters of the name are replaced, so the newline
// after it stays.
std::string WithFirstName(std::string text, const std::string& first) {
    return text.replace(text.find("Jonathan\n"), 8, first);
}

// Slots 2 to 7 each get one kind of save; slot 1 is left with none.
TEST_F(SavePages, TheLoadPageShowsWhoWhereHowRichAndWhenOrWhyNot) {
    WriteSave(2, SaveText("Current", VersionText));
    WriteSave(3, SaveText("From the future", "99.1"));
    // The header lines alone, with nothing after them; the page shows this slot as damaged.
    WriteSave(4, "Short\nJonathan\nQuill\n2\n4\n3500\n2671.011.10:25:00\n1\n[GAME VERSION]\n");
    WriteSave(5, WithFirstName(SaveText("Long name", VersionText), "Maximilian-Theodore"));
    WriteSave(6, SaveText("Rich", VersionText, "1", "7", "16777217"));
    // A directory at the save's path cannot be read as a file, and the page shows it as damaged.
    fs::create_directory("saves/7.sav");  // cannot be read
    // Whatever the listing writes to stderr is captured and dropped, so it stays out of the test
    // output.
    testing::internal::CaptureStderr();
    State.Page = PageLoad;
    BuildSaveSlotList(State);
    testing::internal::GetCapturedStderr();
    // Row is the screen row whose text from column 51 on must contain Shows.
    struct {
        int Slot;
        int Row;
        std::string Shows;
    } cases[] = {
        {2, 22, "Jonathan Quill"},
        {2, 28, "Guamao, New Beijing"},
        {2, 34, "3,500.00"},
        {2, 40, "2671.015.08:30:12"},
        {3, 26, "This savegame requires"},
        {3, 28, "v99.1 or later. Please"},
        {3, 34, DownloadAddress},
        {4, 26, "This savegame is damaged"},
        {4, 28, "and cannot be loaded."},
        {5, 22, "Maximilian-Theodore..."},
        {6, 34, "16,777,217.00"},
        {7, 26, "This savegame is damaged"},
    };
    // Each case points at its slot and redraws. The heading stays the same, the slot's details
    // appear on the right, and the slot's label at column 8 takes colour 10.
    for (const auto& c : cases) {
        PointAtSlot(c.Slot);
        Draw();
        EXPECT_EQ("SELECT GAME TO LOAD", ScreenRowText(8, 15, 33));
        EXPECT_NE(std::string::npos, ScreenRowText(c.Row, 51).find(c.Shows)) << "slot " << c.Slot << ": " << c.Shows
                                                                            << "\n" << ScreenRowText(c.Row);
        EXPECT_EQ(10, ScreenBuffer[8][3 * c.Slot + 9].Colour) << "the slot under the pointer is lit";
    }
    // Slot 1 has no save, so columns 8 to 39 of its row are 32 dashes.
    EXPECT_EQ(std::string(32, '-'), ScreenRowText(12, 8, 39)) << "slot 1 is empty";
    PointAtSlot(1);
    Draw();
    EXPECT_EQ(2, ScreenBuffer[8][12].Colour) << "an empty slot is not lit";
    EXPECT_EQ(' ', ScreenBuffer[51][20].Glyph) << "and has no details";
    // A list line starts with the save's own name and is padded to 32 characters, even when the
    // details show a cut name.
    EXPECT_EQ("Long name", ListLines[5].substr(0, 9));
    EXPECT_EQ(32u, ListLines[5].size());
}

// In space or in combat the refusal text takes the place of the heading, a click saves nothing,
// and the existing save in slot 2 is left byte for byte as it was.
TEST_F(SavePages, SavingIsRefusedInSpaceAndInCombat) {
    WriteSave(2, SaveText("Current", VersionText));
    std::string before = ReadWholeFile("saves/2.sav");
    State.Page = PageSave;
    BuildSaveSlotList(State);
    PointAtSlot(2);
    struct {
        bool Flying, Combat;
        int Row;
        const char* Text;
    } cases[] = {{true, false, 23, "You cannot save the game in space"}, {false, true, 22, "You cannot save the game"},
                 {false, true, 24, "while in Combat Mode"}};
    for (const auto& c : cases) {
        // Not being on a base is taken as flying.
        OnBase = !c.Flying;
        CombatMode = c.Combat;
        Draw();
        EXPECT_NE(std::string::npos, ScreenRowText(c.Row).find(c.Text)) << c.Text;
        EXPECT_EQ(std::string::npos, ScreenRowText(8).find("SELECT")) << c.Text;
        ClickSaveSlot(State);  // would wait for a name if it saved
        EXPECT_FALSE(State.SaveDone);
    }
    EXPECT_EQ(before, ReadWholeFile("saves/2.sav"));
}

// The load is only handed over once the whole save has passed the check a load
// makes; a save that fails it shows its box and the game goes on untouched.
TEST_F(SavePages, ALoadIsHandedToTheBaseLoopOnlyWhenTheWholeSaveIsSound) {
    // Slot 8 holds a sound save of a new game. The loop picks the first damaged text whose slot
    // still lists as loadable: damage the header check passes and only the full load finds.
    WriteSave(8, SavedGameText(NewGameSavedGame()));
    std::string damaged;
    for (const DamagedCaseRecord& d : DamagedSaveTexts()) {
        WriteSave(9, d.Text);
        if (ReadSaveSlot(9).Status == SlotLoadable) {
            damaged = d.Name;
            break;
        }
    }
    ASSERT_FALSE(damaged.empty()) << "a save damaged past its header";
    WriteSave(3, SaveText("From the future", "99.1"));
    State.Page = PageLoad;
    BuildSaveSlotList(State);
    // Both on a base and in flight, clicking the empty slot, the slot from a later version or the
    // damaged slot hands nothing over and leaves OnBase as it was.
    for (bool flying : {false, true}) {
        for (int slot : {1, 3, 9}) {
            OnBase = !flying;
            PointAtSlot(slot);
            testing::internal::CaptureStderr();
            ClickLoadSlot(State);
            testing::internal::GetCapturedStderr();
            EXPECT_EQ(0, PendingLoadSlot) << slot;
            EXPECT_EQ(!flying, OnBase) << slot;
            EXPECT_FALSE(HandheldGameLoaded || State.Done) << slot;
        }
        // The click on slot 9 found the damage and relabelled the slot as damaged.
        EXPECT_EQ(SlotDamaged, State.Slots[9].Status) << damaged;
        // A sound save is handed over from a base or from flight alike, and the player ends up on
        // a base.
        OnBase = !flying;
        PointAtSlot(8);
        ClickLoadSlot(State);
        EXPECT_EQ(8, PendingLoadSlot);
        EXPECT_TRUE(OnBase && HandheldGameLoaded && State.Done) << "flying " << flying;
        // These are cleared so the in-flight pass starts from nothing loaded.
        PendingLoadSlot = 0;
        HandheldGameLoaded = State.Done = false;
    }
}

// A sound save whose files the play folder does not take (the list of finished
// quests, or a scene of the quest it runs, cannot be written): one box, and the
// player stays where he was, on a base or in flight, with the game untouched.
TEST_F(SavePages, ALoadWhoseFilesCannotBeWrittenIsNotHandedOver) {
    // A running quest makes the load write its files: the finished list and the quest's scenes.
    SavedGameRecord hunting = NewGameSavedGame();
    hunting.Quest.Tables.Running = true;
    hunting.Quest.Tables.Name = "ghunt";
    WriteSave(8, SavedGameText(hunting));
    State.Page = PageLoad;
    BuildSaveSlotList(State);
    // Each case puts a directory where a staged file would be written, and gives the one box
    // expected on stderr.
    const struct {
        std::string InTheWay, Box;
    } cases[] = {
        {DoneListFileName + StagedFileEnding, "Error: done.tmp.staged: File access denied (5)\n"},
        {"quests/2.scn" + StagedFileEnding, "Error: quests/2.scn.staged: File access denied (5)\n"},
    };
    for (const auto& c : cases) {
        fs::create_directory(c.InTheWay);
        for (bool flying : {false, true}) {
            SCOPED_TRACE(c.InTheWay + (flying ? " in flight" : " on a base"));
            OnBase = !flying;
            // The digest taken before the click must match the one taken after, proving the game
            // was left untouched.
            std::string digest = WriteStateDigest();
            PointAtSlot(8);
            testing::internal::CaptureStderr();
            ClickLoadSlot(State);
            std::string boxes = testing::internal::GetCapturedStderr();
            EXPECT_EQ(c.Box, boxes);
            EXPECT_EQ(0, PendingLoadSlot);
            EXPECT_EQ(!flying, OnBase);
            EXPECT_FALSE(HandheldGameLoaded || State.Done);
            EXPECT_EQ("", DigestDifferenceText(CompareStateDigests(digest, WriteStateDigest())));
            // No file of scene 1 is left behind either, staged or final.
            EXPECT_FALSE(fs::exists("quests/1.scn" + StagedFileEnding) || fs::exists("quests/1.scn"));
        }
        // The directory is empty, so remove takes it away before the next case.
        fs::remove(c.InTheWay);
    }
}

// Up to 22 characters stay whole. Anything longer keeps 19 and gets "...", which is 22 again: 23
// characters become 19 plus the dots.
TEST(SaveTexts, LongTextsAreCutTo22) {
    EXPECT_EQ("Short", CutForHandheld("Short"));
    EXPECT_EQ(std::string(22, 'a'), CutForHandheld(std::string(22, 'a')));
    EXPECT_EQ(std::string(19, 'a').append("..."), CutForHandheld(std::string(23, 'a')));
}

// The whole road of a save from the handheld: SAVE, a slot, a name and Enter;
// then no slot answers until SAVE is clicked twice.
TEST_F(SavePages, AfterGameSavedNoSlotAnswersUntilSaveIsClickedTwice) {
    // OpenHandheld draws to a window, so an offscreen one is opened first.
    ASSERT_TRUE(OpenOffscreenTestWindow()) << SDL_GetError();
    ResetGameToLoadInto();  // every load goes into a game started afresh
    SeedRandom(2671);
    // A no-op pause keeps the market build from waiting; DelayMs is put back at the end.
    MarketBuildPause = [](int16_t) {};
    BuildCommodityMarket(true);
    ApplySavedGame(NewGameSavedGame());
    OnBase = true;
    HasPallix5000 = true;
    auto shows = [](int row, const std::string& text) { return ScreenShows(row, text); };
    // Each step waits for its condition before it acts. Open SAVE once PWR shows, pick slot 1 on
    // row 12, and type x after three polls. Press Enter once x shows, then move onto slot 2 on row
    // 15 once GAME SAVED shows and click it. Click SAVE twice, and press Escape once the slot
    // prompt is back.
    StartInputScript({
        ClickAt(56, 7, shows(47, "PWR")),
        ClickAt(20, 12, shows(8, "SELECT A SAVED GAME SLOT")),
        TapKey(SDLK_x, AfterPollCount(3)),
        TapKey(SDLK_RETURN, shows(12, "x")),
        MoveMouseTo(20, 15, shows(8, "GAME SAVED")),
        ClickAt(20, 15, MouseOn(20, 15)),
        ClickAt(56, 7, AfterPollCount(5)),
        ClickAt(56, 7, shows(47, "PWR")),
        TapKey(SDLK_ESCAPE, shows(8, "SELECT A SAVED GAME SLOT")),
    });
    OpenHandheld();
    ASSERT_TRUE(InputScriptFinished());
    StopInputScript();
    EXPECT_TRUE(fs::exists("saves/1.sav"));
    // Slot 2 was clicked after GAME SAVED, yet only slot 1 has a file.
    EXPECT_FALSE(fs::exists("saves/2.sav")) << "the click after GAME SAVED saved nothing";
    EXPECT_EQ("x", SaveName);
    EXPECT_EQ(1, CurrentSaveSlot);
    MarketBuildPause = DelayMs;
    CloseOffscreenTestWindow();
}

}  // namespace
