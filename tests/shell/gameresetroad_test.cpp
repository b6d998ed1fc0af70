// A game's end, and the start of every game, new or loaded (at the main menu or
// on the handheld during a game), leave nothing of the game before: the whole
// state of the game then is what a fresh process of the program holds, or holds
// after the same start. The fresh process is a child started anew (a death test
// of the "threadsafe" style), which writes its state down and ends. The program's
// own globals are changed too, but what one game hands on to the next as it is:
// a game's state filed among them reads otherwise than in the fresh process.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "gamestatedigest.h"
#include "handheld/savefile.h"
#include "handheld/savegame.h"
#include "inputscript.h"
#include "loops/baseloop.h"
#include "platform/input.h"
#include "platform/runstate.h"
#include "platform/scrambler.h"
#include "savefixtures.h"
#include "savetextfixtures.h"
#include "screenfixture.h"
#include "shell/gamedriver.h"
#include "shell/newgame.h"
#include "testenv.h"
#include "world/gamestate.h"

namespace {

constexpr int LoadedSlot = 3;
const char* const FreshStateFile = "fresh-state.txt";

struct GameReset : ShellScreenTest {
    void SetUp() override {
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        ShellScreenTest::SetUp();
        if (HasFatalFailure()) return;
        // The program's own state, which no game sets, alike in both processes.
        MouseX = MouseY = 0;
        QuitRequested = false;
        WriteSave(LoadedSlot, SavedGameText(KnownSavedGame()));
    }
    void TearDown() override {
        QuitRequested = false;
        ShellScreenTest::TearDown();
    }
};

// The whole state once the base of a started game shows, written down as the
// game's own steps reach it; the game is then left through its menu.
std::string StateOnceTheBaseShows(const std::function<void()>& play, std::vector<ScriptStepRecord> before = {}) {
    std::string state;
    StartInputScript(before + std::vector<ScriptStepRecord>{{"the base shows", [&state, shows = BaseLoopShows()] {
                                                                 if (!shows()) return false;
                                                                 state = DescribeGameState();
                                                                 return true;
                                                             }, {}}} +
                     QuitThroughGameMenu({}));
    play();
    EXPECT_TRUE(InputScriptFinished());
    StopInputScript();
    return state;
}

std::string LoadAtTheMenu() {
    return StateOnceTheBaseShows([] {
        PendingLoadSlot = LoadedSlot;
        PlayGame();
    });
}

// The fresh process's state after `start`, run in a child started anew, which
// writes it to a file and ends.
std::string FreshProcessState(const std::function<std::string()>& start) {
    EXPECT_EXIT(
        {
            WriteWholeFile(FreshStateFile, start());
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(0), "");
    return ReadWholeFile(FreshStateFile);
}

void ExpectTheSameState(const std::string& fresh, const std::string& after) {
    ASSERT_FALSE(fresh.empty());
    EXPECT_TRUE(fresh == after) << FirstDifferences(fresh, after, 40);
}

TEST_F(GameReset, AGamesEndLeavesWhatAFreshStartHolds) {
    std::string fresh = FreshProcessState(DescribeGameState);
    UnsettleGameState();
    EndGameState();
    ExpectTheSameState(fresh, DescribeGameState());
}

TEST_F(GameReset, ALoadAtTheMenuLoadsAsInAFreshStart) {
    std::string fresh = FreshProcessState(LoadAtTheMenu);
    UnsettleGameState();
    ExpectTheSameState(fresh, LoadAtTheMenu());
}

// The handheld has staged the save and ended the stay it was chosen in; the
// game starts over from it as the game driver does between two stays.
TEST_F(GameReset, AHandheldLoadDuringAGameLoadsAsAtTheMenuOfAFreshStart) {
    std::string fresh = FreshProcessState(LoadAtTheMenu);
    UnsettleGameState();
    GameRunning = true;
    ASSERT_TRUE(ChooseSavedGame(LoadedSlot));
    PendingLoadSlot = LoadedSlot;
    HandheldGameLoaded = true;
    OnBase = true;
    std::string loaded = StateOnceTheBaseShows([] {
        StartChosenGame();
        RunBaseLoop();
        EndGameState();
    });
    ExpectTheSameState(fresh, loaded);
}

std::string NewGameOnTheMenu() {
    return StateOnceTheBaseShows(RunNewGameScreen, TypeLetters("al", ScreenShows(20, "YOUR FIRST NAME:")) +
                                                       std::vector<ScriptStepRecord>{
                                                           TapKey(SDLK_RETURN, ScreenShows(20, "al"))} +
                                                       TypeLetters("bo", ScreenShows(25, "YOUR LAST NAME:")) +
                                                       std::vector<ScriptStepRecord>{
                                                           TapKey(SDLK_RETURN, ScreenShows(25, "bo")),
                                                           TapKey(SDLK_RETURN, ScreenShows(30, "YOUR GENDER:")),
                                                           CloseWelcomePage()});
}

TEST_F(GameReset, ANewGameStartsAsInAFreshStart) {
    std::string fresh = FreshProcessState(NewGameOnTheMenu);
    UnsettleGameState();
    ExpectTheSameState(fresh, NewGameOnTheMenu());
}

}  // namespace
