// The autopilot's clock step: one game minute (1000 space frames, each with the
// navigation map's pass of six world sub-steps) in the real window. The world
// steps should bound it: the map's own share under a tenth, and with both ship
// tables full at least one game minute a wall second, five times normal flight
// at game speed 9 (nine ticks per 8 ms frame).
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <x86intrin.h>

#include <cstring>

#include "platform/options.h"
#include "platform/runstate.h"
#include "platform/video.h"
#include "shell/gamedriver.h"
#include "shell/newpilot.h"
#include "space/autopilotmap.h"
#include "space/flightloops.h"
#include "space/flightstate.h"
#include "space/navmap.h"
#include "space/proximitygrid.h"
#include "space/spaceframe.h"
#include "space/spacescene.h"
#include "space/worldstep.h"
#include "spacebench.h"
#include "testenv.h"
#include "testwindow.h"
#include "world/clock.h"
#include "world/ships.h"
#include "world/starmap.h"

namespace {

// Where the time of a pass goes, by the steps the trace hook hears, counted in
// processor cycles (cheap to read, and only their ratios are reported).
enum Phase { FramePhase, MapPhase, WorldPhase, DrawPhase, PresentPhase, WaitPhase, PhaseCount };
uint64_t PhaseCycles[PhaseCount];
Phase CurrentPhase = FramePhase;
uint64_t PhaseStart;

void EnterPhase(Phase next) {
    uint64_t now = __rdtsc();
    PhaseCycles[CurrentPhase] += now - PhaseStart;
    CurrentPhase = next;
    PhaseStart = now;
}

void HearStep(const char* step, int) {
    static const struct {
        const char* step;
        Phase phase;
    } phases[] = {
        {"RunNavMap", MapPhase},         {"SetUpAutopilot", MapPhase},      {"WorldSubSteps", WorldPhase},
        {"WorldSubStepsDone", MapPhase}, {"RedrawAutopilotMap", DrawPhase}, {"PresentScreen", PresentPhase},
        {"DelayMs", WaitPhase},
    };
    for (const auto& p : phases)
        if (std::strcmp(step, p.step) == 0) return EnterPhase(p.phase);
}

// Engaged as the autopilot command does; engaged again after a stop without the
// whole screen drawn afresh, as the steady state of a long flight.
void Engage(bool first) {
    AutopilotEngaged = true;
    AutopilotRedraw = first;
    AutopilotFrame = 1800;
    AutopilotDelay = 0;
    AutopilotLastDraw = SDL_GetTicks();
    IgnoreNewContacts = true;
}

// One game minute a round, each from where the first began (restart puts the
// player back, outside the time); the autopilot is engaged again whenever
// something stopped it.
void RunGameMinutes(benchmark::State& state, void (*restart)()) {
    AutopilotSpeed = static_cast<uint8_t>(state.range(0));
    PresentSpaceFrame = PresentScreen;
    GameSpeed = 9;
    QuitRequested = false;
    Engage(true);
    for (uint64_t& c : PhaseCycles) c = 0;
    SpaceTraceHook = HearStep;
    int stops = 0;
    for (auto _ : state) {
        state.PauseTiming();
        restart();
        state.ResumeTiming();
        for (int frame = 0; frame < 1000; frame++) {
            if (!AutopilotEngaged) {
                stops++;
                Engage(false);
            }
            CurrentPhase = FramePhase;
            PhaseStart = __rdtsc();
            SpaceFrame();
            EnterPhase(FramePhase);
        }
    }
    SpaceTraceHook = nullptr;
    double total = 0;
    for (uint64_t c : PhaseCycles) total += static_cast<double>(c);
    auto share = [total](Phase p) { return static_cast<double>(PhaseCycles[p]) / total; };
    state.counters["game_min/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["world"] = share(WorldPhase);
    state.counters["frame"] = share(FramePhase);
    state.counters["map"] = share(MapPhase) + share(DrawPhase);
    state.counters["draw"] = share(DrawPhase);
    state.counters["present"] = share(PresentPhase);
    state.counters["wait"] = share(WaitPhase);
    state.counters["stops"] = stops;
    AutopilotEngaged = false;
}

void PutPlayerAt(uint16_t x, uint16_t y) {
    FighterRecord& p = Fighters[0];
    PlayerSpaceX = p.X = x;
    PlayerSpaceY = p.Y = y;
    MoveInProximityGrid(0, true, x, y, p.GridX, p.GridY);
    CentreViewOnPlayer();
}

void BackToTheCrowd() { PutPlayerAt(20000, 20000); }
// Open space in Loye, 2000 cells from its first jump point.
void BackToOpenSpace() { PutPlayerAt(22500, 23800); }

}  // namespace

// Both ship tables full around the player, who flies to a far nav point.
static void BM_AutopilotGameMinuteFullTables(benchmark::State& state) {
    TestFolder folder;
    if (!OpenTestWindow(1280, 800)) {
        state.SkipWithError("no OpenGL window");
        CloseTestWindow();
        return;
    }
    CurrentSystem = 2;
    LookUpUniverse(2, 1);
    FillShipTables(20000, 20000, 2000);
    PutPlayerInSpace(20000, 20000);
    PrepareBenchFrame();
    SelectedNavPoint = 0;
    RunGameMinutes(state, BackToTheCrowd);
    CloseTestWindow();
}
BENCHMARK(BM_AutopilotGameMinuteFullTables)->Arg(9)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// A new game's launch from Basin in Loye, its fleets and traffic, flying to the first jump point.
static void BM_AutopilotGameMinuteAfterLaunch(benchmark::State& state) {
    TestFolder folder;
    if (!OpenTestWindow(1280, 800)) {
        state.SkipWithError("no OpenGL window");
        CloseTestWindow();
        return;
    }
    GameRunning = true;
    PendingLoadSlot = 0;
    StartGameState();
    InitNewGamePlayer();
    CurrentSystem = 2;
    CurrentBase = 4;
    SelectedNavPoint = 1;
    LaunchPlayerShip();
    SelectedNavPoint = 1;
    RunGameMinutes(state, BackToOpenSpace);
    EndGameState();
    CloseTestWindow();
}
BENCHMARK(BM_AutopilotGameMinuteAfterLaunch)->Arg(9)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
