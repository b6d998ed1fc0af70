// The OPTIONS screen in the real window, driven by scripted input.
#include <SDL.h>
#include <gtest/gtest.h>

#include "inputscript.h"
#include "platform/input.h"
#include "platform/music.h"
#include "platform/options.h"
#include "platform/runstate.h"
#include "platform/screen.h"
#include "platform/video.h"
#include "testenv.h"
#include "testwindow.h"

namespace {

TEST(OptionItems, HitBoxesNameEveryControl) {
    struct { int x, y, item; } cases[] = {
        {32, 17, 6},   {34, 16, 6},   {64, 18, 14},  {66, 16, 14},  {35, 17, 0},   {32, 21, 15},  {66, 22, 23},
        {32, 25, 24},  {66, 26, 32},  {28, 37, 37},  {34, 36, 37},  {35, 37, 0},   {36, 38, 38},  {42, 37, 38},
        {45, 37, 39},  {51, 36, 39},  {43, 41, 102}, {47, 42, 102}, {48, 40, 103}, {51, 41, 103}, {28, 33, 100},
        {35, 32, 100}, {36, 34, 101}, {47, 33, 101}, {76, 0, 200},  {79, 3, 200},  {75, 1, 0},    {29, 5, 40},
        {31, 4, 40},   {35, 6, 42},   {59, 5, 50},   {61, 6, 50},   {32, 8, 61},   {61, 10, 70},  {62, 9, 0},
        {40, 12, 0},   {0, 0, 0},
    };
    for (auto c : cases) {
        MouseX = c.x;
        MouseY = c.y;
        EXPECT_EQ(c.item, OptionItemAt()) << c.x << "," << c.y;
    }
}

class OptionsScreen : public ::testing::Test {
protected:
    TestFolder Folder;
    void SetUp() override {
        ASSERT_TRUE(OpenTestWindow(800, 500)) << SDL_GetError();
        SettleTestWindow();
        ClearScreen();
    }
    void TearDown() override {
        StopInputScript();
        GameRunning = false;
        Fullscreen = false;
        KeepAspect = true;
        SetDefaultOptions();
        CloseTestWindow();
    }
    static std::pair<int, int> WindowSize() {
        int w = 0, h = 0;
        SDL_GetWindowSize(MainWindow, &w, &h);
        return {w, h};
    }
};

std::function<bool()> ApplyShown(bool shown) {
    // The button's outer corners, which the mouse cursor on the button leaves alone.
    return [shown] { return (ScreenBuffer[45][36].Glyph == 218 && ScreenBuffer[51][38].Glyph == 217) == shown; };
}

TEST_F(OptionsScreen, SizeFieldsKeepTheirLimitsAndApplyResizesTheWindow) {
    StartInputScript({
        ClickAt(30, 37, ScreenShows(37, "RESOLUTION:")),  // the width field
        TapKey(SDLK_BACKSPACE), TapKey(SDLK_BACKSPACE), TapKey(SDLK_BACKSPACE),
        TapKey(SDLK_RETURN),  // an empty size is refused: the editor stays open
        TapKey(SDLK_3), TapKey(SDLK_0), TapKey(SDLK_0), TapKey(SDLK_RETURN),
        {"a change to apply", ApplyShown(true), {}},
        ClickAt(38, 37),  // the height field, given its own value again
        TapKey(SDLK_BACKSPACE), TapKey(SDLK_BACKSPACE), TapKey(SDLK_BACKSPACE), TapKey(SDLK_5), TapKey(SDLK_0), TapKey(SDLK_0),
        TapKey(SDLK_KP_ENTER),
        ClickAt(48, 37, ApplyShown(true)),
        TapKey(SDLK_ESCAPE, ApplyShown(false)),
    });
    RunOptionsScreen();
    EXPECT_TRUE(InputScriptFinished());
    EXPECT_EQ(640, WindowWidth);
    EXPECT_EQ(500, WindowHeight);
    EXPECT_EQ((std::pair<int, int>{640, 500}), WindowSize());
    EXPECT_EQ(8, GlyphWidth);
}

TEST_F(OptionsScreen, ScreenModeAndAspectSwitchOnlyWhatIsNotInForce) {
    StartInputScript({
        ClickAt(30, 33, ScreenShows(33, "SCREEN MODE:")),  // WINDOW while windowed: nothing
        ClickAt(40, 33, [] { return !Fullscreen; }),       // FULLSCREEN
        ClickAt(40, 33, [] { return Fullscreen; }),        // again: nothing
        ClickAt(49, 41, [] { return Fullscreen; }),        // aspect NO
        ClickAt(45, 41, Both(ApplyShown(true), [] { return !KeepAspect; })),  // YES: the change stays to apply
        // A new width in fullscreen is kept for the window and does not resize the fullscreen picture.
        ClickAt(30, 37, [] { return KeepAspect; }),
        TapKey(SDLK_BACKSPACE), TapKey(SDLK_BACKSPACE), TapKey(SDLK_BACKSPACE), TapKey(SDLK_7), TapKey(SDLK_0), TapKey(SDLK_0),
        TapKey(SDLK_RETURN),
        ClickAt(48, 37, ApplyShown(true)),
        {"applied", ApplyShown(false), {}},
        ClickAt(30, 33),  // back to the window, now 700 wide
        ClickAt(77, 1, [] { return !Fullscreen; }),  // the close box
    });
    RunOptionsScreen();
    EXPECT_TRUE(InputScriptFinished());
    EXPECT_FALSE(Fullscreen);
    EXPECT_TRUE(KeepAspect);
    EXPECT_EQ(700, WindowWidth);
    EXPECT_EQ((std::pair<int, int>{700, 500}), WindowSize());
}

TEST_F(OptionsScreen, VolumesAndSpeedsAreSetAndMusicOffClearsItsState) {
    GameRunning = true;
    OnBase = true;
    for (bool& flag : BaseMusicState) flag = true;
    StartInputScript({
        ClickAt(29, 5, ScreenShows(5, "MUSIC VOLUME:")),     // music 0
        ClickAt(60, 9, [] { return MusicVolume == 0; }),    // sound 10
        ClickAt(65, 21, [] { return SoundVolume == 10; }),  // autopilot 9
        ClickAt(37, 25, [] { return AutopilotSpeed == 9; }),  // dialogue 2
        TapKey(SDLK_ESCAPE, [] { return DialogueSpeed == 2; }),
    });
    RunOptionsScreen();
    EXPECT_TRUE(InputScriptFinished());
    EXPECT_EQ(0, MusicVolume);
    EXPECT_EQ(10, SoundVolume);
    EXPECT_EQ(9, AutopilotSpeed);
    EXPECT_EQ(2, DialogueSpeed);
    for (bool flag : BaseMusicState) EXPECT_FALSE(flag);
    // The current values are bracketed in white.
    EXPECT_EQ("[0]", ScreenRowText(5, 29, 31));
    EXPECT_EQ("[10]", ScreenRowText(9, 59, 62));
    OnBase = false;
}

}  // namespace
