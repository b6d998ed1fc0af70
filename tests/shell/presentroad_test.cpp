// The kept picture through the game's own screens: the title with the cursor moving
// over it, a new pilot's name screens, base 4's view with its people walking about and
// the player walking, the map scrolled, and the game menu over it all. At every poll
// the frame, as the game has drawn it so far, is presented and compared with a full
// draw byte for byte; the game's own presents in between draw only what changed.
#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "onfoot/onfootworld.h"
#include "platform/video.h"
#include "screenfixture.h"
#include "shell/mainmenu.h"
#include "testwindow.h"

namespace {

struct WindowCaseRecord {
    const char* Name;
    int Width, Height;
};

class PresentRoad : public ShellScreenTest, public ::testing::WithParamInterface<WindowCaseRecord> {
protected:
    void SetUp() override {
        ShellScreenTest::SetUp();
        if (HasFatalFailure()) return;
        // Sized as the options screen sizes the window.
        WindowWidth = static_cast<uint16_t>(GetParam().Width);
        WindowHeight = static_cast<uint16_t>(GetParam().Height);
        // From the corner, where the window stays whole on the screen to be read back.
        SDL_SetWindowPosition(MainWindow, 0, 0);
        SDL_SetWindowSize(MainWindow, WindowWidth, WindowHeight);
        ASSERT_TRUE(SetUpVideo(true));
    }
};

struct ComparisonsRecord {
    int Count = 0, Wrong = 0;
    std::string First;
};

// Each step's readiness, tested at every poll, compares the picture first.
std::vector<ScriptStepRecord> ComparedAtEveryPoll(std::vector<ScriptStepRecord> steps, ComparisonsRecord& c) {
    for (ScriptStepRecord& step : steps)
        step.Ready = [ready = step.Ready, name = step.Name, &c] {
            std::string why = CompareFrameWithFullDraw();
            c.Count++;
            if (!why.empty() && c.Wrong++ == 0) c.First = "waiting for " + name + ": " + why;
            return !ready || ready();
        };
    return steps;
}

// Keys held for some polls, then let go.
std::vector<ScriptStepRecord> Hold(std::vector<SDL_Keycode> keys, int polls, std::function<bool()> ready = {}) {
    ScriptStepRecord down{"hold", std::move(ready), {}}, up{"let go", AfterPolls(polls), {}};
    for (SDL_Keycode k : keys) {
        down.Events.push_back(KeyDownEvent(k));
        up.Events.push_back(KeyUpEvent(k));
    }
    return {down, up};
}

TEST_P(PresentRoad, EveryFrameOfTheTitleTheBaseAndTheGameMenuShowsWhatAFullDrawShows) {
    int originBefore = 0;
    ComparisonsRecord compared;
    std::vector<ScriptStepRecord> title = {
        MoveMouseTo(10, 10, ScreenShows(27, "L O A D   G A M E")), MoveMouseTo(11, 10, AfterPolls(1)),
        MoveMouseTo(39, 27, AfterPolls(1)), MoveMouseTo(0, 0, AfterPolls(1)),
    };
    std::vector<ScriptStepRecord> scroll = {
        {"note the view", [&] {
             originBefore = ViewOriginX;
             return true;
         }, {}},
    };
    StartInputScript(ComparedAtEveryPoll(title + NewPilotAlBo() + std::vector<ScriptStepRecord>{CloseWelcomePage()} +
                                             Hold({SDLK_UP}, 20, BaseLoopShows()) + Hold({SDLK_DOWN}, 20) + scroll +
                                             Hold({SDLK_m, SDLK_LEFT}, 10) + QuitThroughGameMenu(AfterPolls(2)) +
                                             std::vector<ScriptStepRecord>{{"the menu again", ScreenShows(27, "L O A D   G A M E"), {}}},
                                         compared));
    while (!InputScriptFinished()) ASSERT_FALSE(MainMenuFrame());
    EXPECT_EQ(0, compared.Wrong) << compared.First;
    EXPECT_GT(compared.Count, 60);
    EXPECT_NE(originBefore, ViewOriginX);  // the map did scroll
}

INSTANTIATE_TEST_SUITE_P(Windows, PresentRoad,
                         ::testing::Values(WindowCaseRecord{"8px", 640, 400}, WindowCaseRecord{"16px", 1280, 800},
                                           WindowCaseRecord{"12pxScaledAndLetterboxed", 1024, 768}),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
