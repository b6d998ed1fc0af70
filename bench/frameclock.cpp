#include "frameclock.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <string>

#include "platform/folders.h"
#include "platform/options.h"
#include "platform/random.h"
#include "platform/runstate.h"
#include "platform/screen.h"
#include "shell/gamehooks.h"
#include "shell/mainmenu.h"
#include "testenv.h"
#include "testwindow.h"

namespace {

using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

Clock::time_point LastSwap;

}  // namespace

FrameClockRecord FrameClock;

extern "C" {
void __real_SDL_GL_SwapWindow(SDL_Window* window);
void __real__Z7DelayMss(int16_t ms);

void __wrap_SDL_GL_SwapWindow(SDL_Window* window) {
    __real_SDL_GL_SwapWindow(window);
    Clock::time_point now = Clock::now();
    if (FrameClock.Measuring)
        FrameClock.Work.push_back(std::chrono::duration<double, std::milli>(now - LastSwap).count() - FrameClock.Waited);
    LastSwap = now;
    FrameClock.Waited = 0;
}

void __wrap__Z7DelayMss(int16_t ms) {
    Clock::time_point start = Clock::now();
    __real__Z7DelayMss(ms);
    FrameClock.Waited += MsSince(start);
}
}

std::function<bool()> After(double ms) {
    return [ms, start = Clock::time_point{}]() mutable {
        if (start == Clock::time_point{}) start = Clock::now();
        return MsSince(start) >= ms;
    };
}

double Percentile(std::vector<double> values, double share) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    size_t i = std::min(values.size() - 1, static_cast<size_t>(share * static_cast<double>(values.size())));
    return values[i];
}

void ReportFrameWork(benchmark::State& state, double limit) {
    const std::vector<double>& work = FrameClock.Work;
    double over = static_cast<double>(std::count_if(work.begin(), work.end(), [limit](double w) { return w > limit; }));
    state.counters["frames"] = static_cast<double>(work.size());
    state.counters["p50_ms"] = Percentile(work, 0.50);
    state.counters["p99_ms"] = Percentile(work, 0.99);
    state.counters["max_ms"] = Percentile(work, 1.0);
    state.counters["over_" + std::to_string(static_cast<int>(limit)) + "ms_%"] =
        100.0 * over / static_cast<double>(std::max<size_t>(work.size(), 1));
}

std::vector<ScriptStepRecord> NewPilotAlBoSteps() {
    return {
        ClickAt(39, 23, ScreenShows(27, "L O A D   G A M E")),
        TapKey('a', ScreenShows(20, "YOUR FIRST NAME:")),
        TapKey('l'),
        TapKey(SDLK_RETURN, ScreenShows(20, "al")),
        TapKey('b', ScreenShows(25, "YOUR LAST NAME:")),
        TapKey('o'),
        TapKey(SDLK_RETURN, ScreenShows(25, "bo")),
        TapKey(SDLK_RETURN, ScreenShows(30, "YOUR GENDER:")),
        TapKey(SDLK_SPACE, Both(ScreenShows(4, "QUORVANE"), ScreenShows(46, "continue..."))),
    };
}

namespace {

void Tap(SDL_Keycode key) {
    SDL_Event down = KeyDownEvent(key), up = KeyUpEvent(key);
    SDL_PushEvent(&down);
    SDL_PushEvent(&up);
}

}  // namespace

std::vector<ScriptStepRecord> QuitTheGameSteps() {
    return {{"quit to the main menu",
             [polls = 0, yes = false]() mutable {
                 if (ScreenShows(27, "L O A D   G A M E")()) return true;
                 if (polls++ % 20 != 0) return false;
                 if (ScreenShows(21, "Quit game?")()) {
                     Tap(yes ? SDLK_RETURN : SDLK_UP);
                     yes = true;
                 } else if (ScreenShows(22, "Continue Game")()) {
                     bool quitChosen = ScreenBuffer[33][26].Glyph == 0xB4 && ScreenShows(26, "Quit Game")();
                     Tap(quitChosen ? SDLK_RETURN : ScreenShows(28, "Leave Ship Controls")() ? SDLK_UP : SDLK_DOWN);
                 } else {
                     Tap(SDLK_ESCAPE);
                 }
                 return false;
             },
             {}}};
}

void PlayMeasuredGame(benchmark::State& state, const std::function<std::vector<ScriptStepRecord>()>& script,
                      double limit) {
    int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
    TestFolder folder;
    CreateUserFolders();
    if (!OpenTestWindow(width, height)) {
        state.SkipWithError("no OpenGL window");
        CloseTestWindow();
        return;
    }
    SettleTestWindow();
    InstallGameHooks();
    RestoreRandomGeneratorState(1);
    ScatterTitleStars();
    ResumeSlot = 0;
    GameSpeed = 9;
    FrameClock = {};
    for (auto _ : state) {
        StartInputScript(script(), 20000);
        while (!InputScriptFinished()) MainMenuFrame();
        StopInputScript();
    }
    ReportFrameWork(state, limit);
    GameRunning = false;
    CloseTestWindow();
}
