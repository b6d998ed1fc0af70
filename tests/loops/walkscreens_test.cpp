// The screens a frame on foot opens from its keys, on a base and aboard alike: each
// key opens its screen once and is forgotten, and the loop hears what it must put back.
#include <gtest/gtest.h>

#include <vector>

#include "inputscript.h"
#include "loops/walkscreens.h"
#include "onfoot/walkkeys.h"
#include "platform/folders.h"
#include "platform/input.h"
#include "platform/movie.h"
#include "platform/runstate.h"
#include "platform/screen.h"
#include "platform/stars.h"
#include "testenv.h"
#include "testwindow.h"

namespace {

int StatusLines = 0, MenuQuits = 0, HandheldsClosed = 0;

const WalkScreenHooksRecord Recorder = {
    [] { StatusLines++; },
    [] { MenuQuits++; },
    [] { HandheldsClosed++; },
    true,
};

class WalkScreens : public ::testing::Test {
protected:
    TestFolder Folder;
    void SetUp() override {
        ASSERT_TRUE(OpenOffscreenTestWindow()) << SDL_GetError();
        CreateUserFolders();
        HideMenuStars();
        StartFrame();
    }
    void TearDown() override {
        StartFrame();
        CloseOffscreenTestWindow();
    }
    // The pages these keys open draw the menu stars under their texts, and a star left
    // where an earlier game scattered them may stand in the gap of a label a step waits for.
    static void HideMenuStars() {
        for (auto& layer : Stars)
            for (StarRecord& s : layer) s = {ScreenColumns, ScreenRows};
    }
    // No screen open, no key held, no movie recorded, nothing heard yet.
    static void StartFrame() {
        StopInputScript();
        StopMovieRecording();
        ClearScreen();
        ClearKeys();
        ResetWalkCommands();
        StatusLines = MenuQuits = HandheldsClosed = 0;
        QuitRequested = false;
    }
};

// Keys go down in this frame's poll, as the walking keys' latch leaves them.
void PressKeys(const std::vector<int>& keys) {
    for (int k : keys) {
        KeyHeld[k] = true;
        KeyRepeat[k] = 25;
    }
}

ScriptStepRecord KeyWhenShown(SDL_Keycode key, int row, const char* text) { return TapKey(key, ScreenShows(row, text)); }

TEST_F(WalkScreens, EachKeyOpensItsScreenOnceAndIsForgotten) {
    struct Case {
        const char* name;
        std::vector<int> keys;    // held in the frame
        int command;              // latched walk command, -1 none
        std::vector<ScriptStepRecord> script;
        int statusLines, handheldsClosed;
        bool quit, recording;
    } cases[] = {
        {"Shift+O: the options", {KeyLeftShift, LetterKey('o')}, -1,
         {KeyWhenShown(SDLK_ESCAPE, 5, "MUSIC VOLUME:")}, 0, 0, false, false},
        {"Shift+Q answered yes: the game ends", {KeyLeftShift, LetterKey('q')}, -1,
         {KeyWhenShown(SDLK_UP, 21, "Really quit game?"), TapKey(SDLK_RETURN)}, 0, 0, true, false},
        {"Shift+Q answered no", {KeyRightShift, LetterKey('q')}, -1,
         {KeyWhenShown(SDLK_RETURN, 21, "Really quit game?")}, 0, 0, false, false},
        {"c: the handheld", {}, WalkCmdHandheld, {KeyWhenShown(SDLK_ESCAPE, 47, "PWR")}, 0, 1, false, false},
        {"p: the pause", {}, WalkCmdPause, {KeyWhenShown(SDLK_p, 23, "PAUSED")}, 1, 0, false, false},
        {"F6: the movie", {KeyF1 + 5}, -1, {}, 1, 0, false, true},
    };
    for (Case& c : cases) {
        StartFrame();
        PressKeys(c.keys);
        if (c.command >= 0) WalkCommands[c.command] = true;
        bool scripted = !c.script.empty();
        if (scripted) StartInputScript(c.script);
        ActOnWalkScreenCommands(Recorder);
        if (scripted) {
            EXPECT_TRUE(InputScriptFinished()) << c.name;
        }
        EXPECT_EQ(c.statusLines, StatusLines) << c.name;
        EXPECT_EQ(c.handheldsClosed, HandheldsClosed) << c.name;
        EXPECT_EQ(0, MenuQuits) << c.name;
        EXPECT_EQ(c.quit, QuitRequested) << c.name;
        EXPECT_EQ(c.recording, MovieRecording) << c.name;
        if (c.command >= 0) {
            EXPECT_FALSE(WalkCommands[c.command]) << c.name;
            EXPECT_EQ(0, WalkCommandDelay[c.command]) << c.name << ": the guard waits anew";
        }
        // The next frame's poll finds the keys gone or no longer fresh: nothing opens again.
        StopInputScript();
        PollInput();
        ActOnWalkScreenCommands(Recorder);
        EXPECT_EQ(c.statusLines, StatusLines) << c.name << ", again";
        EXPECT_EQ(c.handheldsClosed, HandheldsClosed) << c.name << ", again";
        EXPECT_EQ(c.recording, MovieRecording) << c.name << ", again";
    }
}

}  // namespace
