// The load-game screen driven as a player would, over saves written through the scrambler.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "handheld/savefile.h"
#include "platform/runstate.h"
#include "platform/scrambler.h"
#include "platform/stagedfiles.h"
#include "platform/startup.h"
#include "savefixtures.h"
#include "savetextfixtures.h"
#include "screenfixture.h"
#include "shell/newgame.h"
#include "world/clock.h"
#include "world/gamestate.h"
#include "world/starmap.h"

namespace fs = std::filesystem;

namespace {

using LoadGameScreen = ShellScreenTest;

// Slots lie three rows apart from row 12: slot 1 is row 12, slot 2 row 15 and slot 5 row 24.
int SlotRow(int slot) { return 3 * slot + 9; }

// Four slots are filled: a current save in 1, one needing a newer version in 2, an empty file in 4
// and a cut-short text in 5. Slot 3 has no file.
TEST_F(LoadGameScreen, OnlyACurrentSaveCanBeChosenAndItsGameIsPlayed) {
    WriteSave(1, SaveText("Before the big run", "0.7.2"));
    WriteSave(2, SaveText("From the future", "0.8"));
    WriteWholeFile("saves/4.sav", "");
    // Only five lines of a save, so the screen calls it damaged instead of loading it.
    WriteSave(5, "Cut short\nJonathan\nQuill\n2\n4\n");
    bool loaded = false, plainSaveLeft = true;
    uint8_t loadedSlot = 0, baseAtLoad = 0;
    uint16_t dayAtLoad = 0;
    StartInputScript(std::vector<ScriptStepRecord>{
        MoveMouseTo(20, SlotRow(2), ScreenShows(8, "SELECT GAME TO LOAD")),
        ClickAt(20, SlotRow(2), ScreenShows(22, "This savegame requires v0.8")),
        MoveMouseTo(20, SlotRow(5), AfterPolls(3)),
        ClickAt(20, SlotRow(5), ScreenShows(22, "This savegame is damaged")),
        ClickAt(20, SlotRow(4), AfterPolls(3)),  // the empty file: a slot like any empty one
        ClickAt(20, SlotRow(3), [] { return ScreenRowText(SlotRow(4), 23, 38) == std::string(16, '-'); }),
        MoveMouseTo(20, SlotRow(1), AfterPolls(3)),
        ClickAt(20, SlotRow(1),
                Both(ScreenShows(17, "Jonathan Quill"),
                     Both(ScreenShows(23, "Guamao, New Beijing"),
                          Both(ScreenShows(29, "3,500.00"), ScreenShows(35, "2671.015.08:30:12"))))),
    } + QuitThroughGameMenu([&] {
        // The state is read on the first frame of the base loop, before quitting through the game
        // menu ends the game.
        if (!BaseLoopShows()()) return false;
        loaded = true;
        // The descrambled plain-text copy must already be gone once the game runs.
        plainSaveLeft = fs::exists(SaveScratchFile);
        loadedSlot = CurrentSaveSlot;
        baseAtLoad = CurrentBase;
        dayAtLoad = GameDay;
        return true;
    }));
    RunLoadGameScreen();
    ASSERT_TRUE(InputScriptFinished());
    EXPECT_TRUE(loaded);
    EXPECT_FALSE(plainSaveLeft);  // the save in plain text goes once read
    EXPECT_EQ(1, loadedSlot);
    EXPECT_EQ(7, baseAtLoad);
    EXPECT_EQ(15, dayAtLoad);
    EXPECT_EQ(0, PendingLoadSlot);
    EXPECT_FALSE(GameRunning);
    // The scrambled save stays after being read and played.
    EXPECT_TRUE(fs::exists("saves/1.sav"));
}

// A save made inside the sample quest whose scene the quests folder does not
// take (a folder where it goes): LOAD GAME shows one box naming the scene and
// returns to the menu with no game played and nothing written.
TEST_F(LoadGameScreen, ASaveWhoseQuestsSceneCannotBeWrittenStaysOnTheMenu) {
    // The save is a new game's state marked as running the quest tables named "ghunt".
    SavedGameRecord hunting = NewGameSavedGame();
    hunting.Header.SaveName = "Inside the hunt";
    hunting.Quest.Tables.Running = true;
    hunting.Quest.Tables.Name = "ghunt";
    WriteSave(1, SavedGameText(hunting));
    auto listing = [] {
        std::vector<std::string> files;
        for (const char* folder : {".", "quests"})
            for (const auto& entry : fs::directory_iterator(folder)) files.push_back(entry.path().string());
        std::sort(files.begin(), files.end());
        return files;
    };
    // The listing covers the working folder and the quests folder. It is compared at the end to
    // show that the refused load wrote nothing.
    std::vector<std::string> before = listing();
    // A folder where the scene's staged file would be written makes that write fail.
    fs::create_directory("quests/3.scn" + StagedFileEnding);
    bool refused = false;
    StartInputScript({
        MoveMouseTo(20, SlotRow(1), ScreenShows(8, "SELECT GAME TO LOAD")),
        ClickAt(20, SlotRow(1), ScreenShows(17, "Ann Lee")),
        TapKey(SDLK_SPACE, [&] {
            // The refusal box names the scene's path on row 20 and says "denied" on row 22.
            return refused = ScreenShows(20, "quests/3.scn")() && ScreenShows(22, "denied")();
        }),
    });
    RunLoadGameScreen();
    EXPECT_TRUE(InputScriptFinished());
    // The blocking folder is removed before the final listing so that it matches the one taken
    // before.
    fs::remove("quests/3.scn" + StagedFileEnding);
    EXPECT_TRUE(refused);
    EXPECT_FALSE(GameRunning);
    EXPECT_FALSE(AskBeforeQuit);
    EXPECT_EQ(0, PendingLoadSlot);
    EXPECT_EQ(before, listing());
}

TEST_F(LoadGameScreen, EscAndTheCloseBoxLeaveWithoutAGame) {
    WriteSave(1, SaveText("Before the big run", "0.7.2"));
    StartInputScript({TapKey(SDLK_ESCAPE, ScreenShows(8, "SELECT GAME TO LOAD"))});
    RunLoadGameScreen();
    ASSERT_TRUE(InputScriptFinished());
    // The close box sits at column 78 of row 1; like Esc, it leaves with no game pending.
    StartInputScript({ClickAt(78, 1, ScreenShows(8, "SELECT GAME TO LOAD"))});
    RunLoadGameScreen();
    ASSERT_TRUE(InputScriptFinished());
    EXPECT_FALSE(AskBeforeQuit);
    EXPECT_EQ(0, PendingLoadSlot);
}

}  // namespace
