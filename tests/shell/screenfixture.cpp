#include "screenfixture.h"

#include <SDL.h>

#include "platform/folders.h"
#include "platform/input.h"
#include "platform/movie.h"
#include "platform/random.h"
#include "platform/startup.h"
#include "shell/gamedriver.h"
#include "shell/mainmenu.h"
#include "testwindow.h"

void ShellScreenTest::SetUp() {
    CreateUserFolders();
    // No global pointer warp here: the windows of tests running side by side
    // overlap, and a warp would send them mouse motion in the middle of a click.
    ASSERT_TRUE(OpenTestWindow(640, 400));
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    ClearKeys();
    SetMouseBounds(0, 0, 79, 49);
    // Every test starts from the generator's state at program start, as when
    // it runs in a process of its own: the title stars, and whatever else is
    // drawn at random, fall where they fall then.
    RestoreRandomGeneratorState(1);
    ScatterTitleStars();
}

void ShellScreenTest::TearDown() {
    StopInputScript();
    StopMovieRecording();
    AskBeforeQuit = false;
    GameRunning = false;
    PendingLoadSlot = 0;
    CloseTestWindow();
}

std::vector<ScriptStepRecord> TypeLetters(const std::string& letters, std::function<bool()> ready) {
    std::vector<ScriptStepRecord> steps;
    for (char c : letters) {
        steps.push_back(TapKey(static_cast<SDL_Keycode>(c), ready));
        ready = {};
    }
    return steps;
}

std::vector<ScriptStepRecord> operator+(std::vector<ScriptStepRecord> a, const std::vector<ScriptStepRecord>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

std::function<bool()> AfterPolls(int polls) {
    return [polls, n = 0]() mutable { return ++n > polls; };
}

// The box of the player's health bar in the walking frame's bottom edge: a page or
// a box over the view covers it.
std::function<bool()> BaseLoopShows() {
    return Both(ScreenShows(47, "\xDA" + std::string(31, '\xC4') + "\xBF"), ScreenShows(49, "\xC1"));
}

// The page is a filled box, so its texts show the fill between their words.
std::function<bool()> WelcomePageShows() { return Both(ScreenShows(4, "QUORVANE"), ScreenShows(46, "continue...")); }

std::vector<ScriptStepRecord> QuitThroughGameMenu(std::function<bool()> ready) {
    return {TapKey(SDLK_ESCAPE, std::move(ready)), TapKey(SDLK_UP, ScreenShows(21, "Quit game?")),
            TapKey(SDLK_RETURN, AfterPolls(1))};
}

std::vector<ScriptStepRecord> NewPilotAlBo() {
    return std::vector<ScriptStepRecord>{ClickAt(39, 23, ScreenShows(27, "L O A D   G A M E"))} +
           TypeLetters("al", ScreenShows(20, "YOUR FIRST NAME:")) +
           std::vector<ScriptStepRecord>{TapKey(SDLK_RETURN, ScreenShows(20, "al"))} +
           TypeLetters("bo", ScreenShows(25, "YOUR LAST NAME:")) +
           std::vector<ScriptStepRecord>{TapKey(SDLK_RETURN, ScreenShows(25, "bo")),
                                         TapKey(SDLK_RETURN, ScreenShows(30, "YOUR GENDER:"))};
}

ScriptStepRecord CloseWelcomePage() { return TapKey(SDLK_SPACE, WelcomePageShows()); }
