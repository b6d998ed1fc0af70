/*
 * Times each frame of the running game by wrapping PresentScreen and DelayMs at link time. The
 * wrapped PresentScreen ends a frame only after glFinish, records its interval less what DelayMs
 * waited, and resets the wait totals for the next frame. Nothing is recorded unless a script step
 * has set FrameClock.Measuring. PlayMeasuredGame resets the clock and the optional step tracing,
 * runs the script through MainMenuFrame until it finishes, and then ReportFrameWork turns the
 * collected vectors into benchmark counters. The script steps for starting the pilot "al bo" and
 * for quitting to the main menu live here as well.
 */
#include "frameclock.h"

#include <SDL.h>
#include <SDL_opengl.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <map>
#include <string>

#include "platform/folders.h"
#include "platform/framecache.h"
#include "platform/options.h"
#include "platform/random.h"
#include "platform/runstate.h"
#include "platform/screen.h"
#include "shell/gamehooks.h"
#include "shell/mainmenu.h"
#include "testenv.h"
#include "testwindow.h"
#include "world/loophooks.h"

namespace {

using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// End of the previous presentation. The first frame recorded measures from the last presentation
// before Measuring was set.
Clock::time_point LastFrameEnd;

// A frame that changes this many cells or more repaints most of a view.
constexpr int ManyChangedCells = 800;

// The main thread's processor time in ms: the game's work as the machine's load
// does not stretch it (a frame preempted by another program's job costs no more).
double ThreadCpuMs() {
    // Reads this thread's CPU clock and converts seconds and nanoseconds to milliseconds.
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_nsec) / 1e6;
}

// The processor-time counterparts of LastFrameEnd and FrameClock.Waited.
double LastFrameEndCpu = 0, WaitedCpu = 0;

// With QV_FRAME_STEPS=ms set, the main thread's processor time between two traced
// steps of the game goes to the earlier step, so that the slow frames (more than
// ms of it besides the presentation) can be told apart by what ran in them: each
// step's total over all measured frames and over the slow ones.
struct StepTimesRecord {
    // Set only when QV_FRAME_STEPS exists in the environment. Every tracing path checks it first.
    bool On = false;
    // A frame whose processor time, presentation excluded, exceeds this many ms counts as slow.
    double Limit = 0;
    // The step that is charged until the next trace point.
    const char* Current = "frame start";
    // Thread processor time at which Current began to be charged.
    double Since = 0;
    std::map<std::string, double> Frame;            // this frame's ms per step
    std::map<std::string, double> All, Slow;        // totals over the measured frames
    std::map<std::string, int> AllCount, SlowCount;  // frames in which each step ran
    int SlowFrames = 0;
};
StepTimesRecord StepTimes;

// Adds the processor time since Since to the current step's share of this frame, then moves Since
// up to nowCpu so that no interval is counted twice.
void ChargeCurrentStep(double nowCpu) {
    StepTimes.Frame[StepTimes.Current] += nowCpu - StepTimes.Since;
    StepTimes.Since = nowCpu;
}

// Has the signature SpaceTraceHook expects, and the int is ignored. The time so far goes to the
// previous step, and then `step` becomes the one charged.
void TraceStepTime(const char* step, int) {
    ChargeCurrentStep(ThreadCpuMs());
    StepTimes.Current = step;
}

// `work` here is the frame's processor time less waits and presentation. The per-frame map is
// cleared on every frame, measured or not, so unmeasured frames never leak into the totals. Time
// after this point goes to "after presentation" until the next trace.
void CloseStepFrame(double nowCpu, double work) {
    if (!StepTimes.On) return;
    ChargeCurrentStep(nowCpu);
    if (FrameClock.Measuring) {
        bool slow = work > StepTimes.Limit;
        StepTimes.SlowFrames += slow;
        // A step's time is added once per frame it ran in. For slow frames it is also added to
        // Slow, so each step gets a total over all frames and one over slow frames only.
        for (const auto& [name, ms] : StepTimes.Frame) {
            StepTimes.All[name] += ms;
            StepTimes.AllCount[name]++;
            if (!slow) continue;
            StepTimes.Slow[name] += ms;
            StepTimes.SlowCount[name]++;
        }
    }
    StepTimes.Frame.clear();
    StepTimes.Current = "after presentation";
}

void PrintStepTimes() {
    if (!StepTimes.On) return;
    // ms/frame divides by all measured frames, not by the frames in which the step ran. The max
    // with 1 keeps a run with no frames from dividing by zero.
    size_t frames = std::max<size_t>(FrameClock.Work.size(), 1);
    int slow = std::max(StepTimes.SlowFrames, 1);
    std::fprintf(stderr, "%-28s %10s %8s %10s %8s\n", "step", "ms/frame", "frames", "ms/slow", "slow");
    for (const auto& [name, ms] : StepTimes.All)
        std::fprintf(stderr, "%-28s %10.3f %8d %10.3f %8d\n", name.c_str(), ms / static_cast<double>(frames),
                     StepTimes.AllCount[name], StepTimes.Slow[name] / slow, StepTimes.SlowCount[name]);
    std::fprintf(stderr, "%d slow frames of %zu\n", StepTimes.SlowFrames, FrameClock.Work.size());
    // Unhooks TraceStepTime once the table is printed.
    SpaceTraceHook = nullptr;
}

}  // namespace

FrameClockRecord FrameClock;

extern "C" {
// With the linker's --wrap, the __real_ names reach the original DelayMs(short) and
// PresentScreen(). The game's own calls reach the __wrap_ functions below.
void __real__Z7DelayMss(int16_t ms);
void __real__Z13PresentScreenv();

// A frame ends when PresentScreen has put it in the window (by a swap, or by copies of
// what changed), the renderer's work finished. Its presentation runs from
// PresentScreen's start to that end.
void __wrap__Z13PresentScreenv() {
    Clock::time_point presentStart = Clock::now();
    double presentStartCpu = ThreadCpuMs();
    // Charges the work before presentation to the traced step, and then charges the presentation
    // itself to "(presentation)".
    if (StepTimes.On) TraceStepTime("(presentation)", 0);
    __real__Z13PresentScreenv();
    // Blocks until OpenGL has finished every queued command, so the frame's end includes the
    // renderer's work and not just its submission.
    glFinish();
    Clock::time_point now = Clock::now();
    double nowCpu = ThreadCpuMs();
    // Example: 12 ms since the last frame ended, of which 5 ms were spent in DelayMs, gives 7 ms
    // of work.
    double work = std::chrono::duration<double, std::milli>(now - LastFrameEnd).count() - FrameClock.Waited;
    double presented = std::chrono::duration<double, std::milli>(now - presentStart).count();
    // Processor time since the last frame ended, less the processor time inside DelayMs and the
    // processor time of this presentation.
    double cpu = nowCpu - LastFrameEndCpu - WaitedCpu - (nowCpu - presentStartCpu);
    if (FrameClock.Measuring) {
        FrameClock.Work.push_back(work);
        FrameClock.GameWork.push_back(work - presented);
        FrameClock.GameCpu.push_back(cpu);
        FrameClock.Changed.push_back(LastPresentCount.Changed);
        FrameClock.Presented.push_back(presented);
        FrameClock.Copied.push_back(LastPresentCount.CopiedPixels / 1000.0);
        if (LastPresentCount.Whole) FrameClock.WholeWork.push_back(work);
        if (LastPresentCount.Changed >= ManyChangedCells) FrameClock.ManyWork.push_back(work);
        // The mask keeps the index within the four counters.
        FrameClock.WholeBecause[static_cast<int>(LastPresentCount.WholeBecause) & 3]++;
    }
    // Runs even when not measuring, so that each frame's step map is cleared.
    CloseStepFrame(nowCpu, cpu);
    LastFrameEnd = now;
    LastFrameEndCpu = nowCpu;
    // The next frame starts here, so the wait totals start again from zero.
    FrameClock.Waited = 0;
    WaitedCpu = 0;
}

void __wrap__Z7DelayMss(int16_t ms) {
    Clock::time_point start = Clock::now();
    double startCpu = ThreadCpuMs();
    // Closes the running step's share before the wait. Setting Since after the wait keeps the
    // waited time out of every step.
    if (StepTimes.On) ChargeCurrentStep(startCpu);
    __real__Z7DelayMss(ms);
    FrameClock.Waited += MsSince(start);
    double endCpu = ThreadCpuMs();
    WaitedCpu += endCpu - startCpu;
    StepTimes.Since = endCpu;  // the wait is no step's
}
}

// The clock starts at the first call and not at creation, so a condition built in advance waits
// `ms` from its first poll.
std::function<bool()> After(double ms) {
    return [ms, start = Clock::time_point{}]() mutable {
        if (start == Clock::time_point{}) start = Clock::now();
        return MsSince(start) >= ms;
    };
}

// Takes the values by copy so it can sort them. The index is floor(share × n), clamped to n − 1,
// so share 1.0 gives the maximum. Example: 200 values at 0.99 give index 198. Empty input gives 0.
double Percentile(std::vector<double> values, double share) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    size_t i = std::min(values.size() - 1, static_cast<size_t>(share * static_cast<double>(values.size())));
    return values[i];
}

namespace {

// How much of the screen the frames change, and which of them drew every cell and why:
// the share of frames in each band of changed cells, in per cent.
void ReportChangedCells(benchmark::State& state) {
    const std::vector<double>& changed = FrameClock.Changed;
    // The max with 1 keeps the band shares at zero, not NaN, when no frame was measured.
    double frames = static_cast<double>(std::max<size_t>(changed.size(), 1));
    state.counters["changed_p50"] = Percentile(changed, 0.50);
    state.counters["changed_p99"] = Percentile(changed, 0.99);
    struct BandRecord {
        const char* Name;
        double Low, High;
    };
    // Each band includes both of its bounds. A frame counts in a band when Low ≤ changed ≤ High.
    static constexpr BandRecord bands[] = {{"changed_0_%", 0, 0},          {"changed_1-49_%", 1, 49},
                                           {"changed_50-199_%", 50, 199},  {"changed_200-799_%", 200, 799},
                                           {"changed_800-1999_%", 800, 1999}, {"changed_2000+_%", 2000, 4000}};
    for (const BandRecord& b : bands) {
        double in = static_cast<double>(
            std::count_if(changed.begin(), changed.end(), [&b](double c) { return c >= b.Low && c <= b.High; }));
        state.counters[b.Name] = 100.0 * in / frames;
    }
    // Counts of measured frames that drew every cell, indexed by the reason recorded at
    // presentation.
    state.counters["whole_stale"] = FrameClock.WholeBecause[static_cast<int>(WholeDrawReason::Stale)];
    state.counters["whole_most_changed"] = FrameClock.WholeBecause[static_cast<int>(WholeDrawReason::MostChanged)];
    state.counters["whole_no_picture"] = FrameClock.WholeBecause[static_cast<int>(WholeDrawReason::NoPicture)];
    state.counters["whole_p50_ms"] = Percentile(FrameClock.WholeWork, 0.50);
    // A new screen, a hull hit's flash or a jump's: how long such a frame takes, however it was drawn.
    state.counters["changed_800+_frames"] = static_cast<double>(FrameClock.ManyWork.size());
    state.counters["changed_800+_p50_ms"] = Percentile(FrameClock.ManyWork, 0.50);
    state.counters["changed_800+_max_ms"] = Percentile(FrameClock.ManyWork, 1.0);
    state.counters["presented_p50_ms"] = Percentile(FrameClock.Presented, 0.50);
    state.counters["presented_p99_ms"] = Percentile(FrameClock.Presented, 0.99);
    state.counters["copied_kpixels_p50"] = Percentile(FrameClock.Copied, 0.50);
    state.counters["copied_kpixels_p99"] = Percentile(FrameClock.Copied, 0.99);
}

}  // namespace

void ReportFrameWork(benchmark::State& state, double limit) {
    const std::vector<double>& work = FrameClock.Work;
    // Counts frames strictly over the limit. The counter name uses the limit truncated to an int,
    // so a limit of 8 gives "over_8ms_%".
    double over = static_cast<double>(std::count_if(work.begin(), work.end(), [limit](double w) { return w > limit; }));
    state.counters["frames"] = static_cast<double>(work.size());
    state.counters["p50_ms"] = Percentile(work, 0.50);
    state.counters["p99_ms"] = Percentile(work, 0.99);
    state.counters["max_ms"] = Percentile(work, 1.0);
    state.counters["over_" + std::to_string(static_cast<int>(limit)) + "ms_%"] =
        100.0 * over / static_cast<double>(std::max<size_t>(work.size(), 1));
    state.counters["unpresented_p50_ms"] = Percentile(FrameClock.GameWork, 0.50);
    state.counters["unpresented_p99_ms"] = Percentile(FrameClock.GameWork, 0.99);
    state.counters["unpresented_cpu_p50_ms"] = Percentile(FrameClock.GameCpu, 0.50);
    state.counters["unpresented_cpu_p99_ms"] = Percentile(FrameClock.GameCpu, 0.99);
    ReportChangedCells(state);
}

std::vector<ScriptStepRecord> NewPilotAlBoSteps() {
    // Each key waits for the text it answers, so no input arrives before its screen is shown.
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

// Pushes the press and the release together, so both land in the same poll.
void Tap(SDL_Keycode key) {
    SDL_Event down = KeyDownEvent(key), up = KeyUpEvent(key);
    SDL_PushEvent(&down);
    SDL_PushEvent(&up);
}

}  // namespace

std::vector<ScriptStepRecord> QuitTheGameSteps() {
    return {{"quit to the main menu",
             [polls = 0, yes = false]() mutable {
                 // The step ends as soon as the main menu's title is back.
                 if (ScreenShows(27, "L O A D   G A M E")()) return true;
                 // Acts on one poll in 20 only, so each key's screen has time to appear before the
                 // next key is sent.
                 if (polls++ % 20 != 0) return false;
                 if (ScreenShows(21, "Quit game?")()) {
                     // At the quit question, the first tap is Up and every later one is Return.
                     Tap(yes ? SDLK_RETURN : SDLK_UP);
                     yes = true;
                 } else if (ScreenShows(22, "Continue Game")()) {
                     // Return is sent only when the glyph check and the Quit Game text both hold.
                     // Otherwise the selection moves Up when Leave Ship Controls is listed, and
                     // Down when it is not.
                     bool quitChosen = ScreenBuffer[33][26].Glyph == 0xB4 && ScreenShows(26, "Quit Game")();
                     Tap(quitChosen ? SDLK_RETURN : ScreenShows(28, "Leave Ship Controls")() ? SDLK_UP : SDLK_DOWN);
                 } else {
                     // Any other screen gets Esc, which leads to the quit question or the game
                     // menu.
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
    // Without a window, the run is reported as skipped and nothing is measured.
    if (!OpenTestWindow(width, height)) {
        state.SkipWithError("no OpenGL window");
        CloseTestWindow();
        return;
    }
    SettleTestWindow();
    InstallGameHooks();
    // A fixed random seed makes every run replay the same game.
    RestoreRandomGeneratorState(1);
    ScatterTitleStars();
    ResumeSlot = 0;
    GameSpeed = 9;
    // Both the clock and the step table start empty for each benchmark run.
    FrameClock = {};
    StepTimes = {};
    const char* steps = std::getenv("QV_FRAME_STEPS");
    StepTimes.On = steps != nullptr;
    // A positive QV_FRAME_STEPS value sets the slow-frame threshold. Otherwise the benchmark's own
    // limit is used.
    StepTimes.Limit = steps && std::atof(steps) > 0 ? std::atof(steps) : limit;
    // Starts the first charge from the present moment, not from zero.
    StepTimes.Since = ThreadCpuMs();
    if (StepTimes.On) SpaceTraceHook = TraceStepTime;
    for (auto _ : state) {
        // Each iteration plays the whole script from the main menu to its end.
        StartInputScript(script(), 20000);
        while (!InputScriptFinished()) MainMenuFrame();
        StopInputScript();
    }
    ReportFrameWork(state, limit);
    PrintStepTimes();
    GameRunning = false;
    CloseTestWindow();
}
