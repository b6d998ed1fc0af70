// The autopilot's clock step: one game minute (1000 space frames, each with the
// navigation map's pass of six world sub-steps) in the real window. The world
// steps should bound it: the map's own share under a tenth, and with both ship
// tables full at least one game minute a wall second, five times normal flight
// at game speed 9 (nine ticks per 8 ms frame).
//
// Counters: game_min/s; the shares of the wall time of the world steps (world:
// the space frame's own work, frame, and the six sub-steps of each pass,
// substeps), of the map pass (map: its steps of every frame and the redraws once
// every 100 frames at most every 50 ms, of which draw is the drawing), of
// presenting the window (present) and of the waits once every 100 frames
// (wait); presents/min and ms/present; stops: how often something stopped the
// autopilot (each stop is a frame of normal flight, presented and paced).
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <x86intrin.h>

#include <chrono>
#include <cstring>

#include "platform/options.h"
#include "platform/random.h"
#include "platform/runstate.h"
#include "platform/video.h"
#include "shell/gamedriver.h"
#include "shell/gamereset.h"
#include "shell/newpilot.h"
#include "space/autopilotmap.h"
#include "loops/flightloops.h"
#include "world/gamestate.h"
#include "world/loophooks.h"
#include "space/flightstate.h"
#include "space/navmap.h"
#include "space/proximitygrid.h"
#include "space/spaceframe.h"
#include "space/spacescene.h"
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
int Presents = 0;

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
        if (std::strcmp(step, p.step) == 0) {
            if (p.phase == PresentPhase) Presents++;
            return EnterPhase(p.phase);
        }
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
    Presents = 0;
    SpaceTraceHook = HearStep;
    int stops = 0;
    std::chrono::steady_clock::duration flown{};
    for (auto _ : state) {
        state.PauseTiming();
        restart();
        state.ResumeTiming();
        auto start = std::chrono::steady_clock::now();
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
        flown += std::chrono::steady_clock::now() - start;
    }
    SpaceTraceHook = nullptr;
    double total = 0;
    for (uint64_t c : PhaseCycles) total += static_cast<double>(c);
    auto share = [total](Phase p) { return static_cast<double>(PhaseCycles[p]) / total; };
    double minutes = static_cast<double>(state.iterations());
    double seconds = std::chrono::duration<double>(flown).count();
    state.counters["game_min/s"] = benchmark::Counter(minutes, benchmark::Counter::kIsRate);
    state.counters["world"] = share(FramePhase) + share(WorldPhase);
    state.counters["frame"] = share(FramePhase);
    state.counters["substeps"] = share(WorldPhase);
    state.counters["map"] = share(MapPhase) + share(DrawPhase);
    state.counters["draw"] = share(DrawPhase);
    state.counters["present"] = share(PresentPhase);
    state.counters["wait"] = share(WaitPhase);
    state.counters["presents/min"] = Presents / minutes;
    state.counters["ms/present"] = Presents > 0 ? share(PresentPhase) * seconds * 1000 / Presents : 0;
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

constexpr uint32_t LaunchSeed = 1;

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
BENCHMARK(BM_AutopilotGameMinuteFullTables)->Arg(9)->Arg(1)->Iterations(10)->Unit(benchmark::kMillisecond)->UseRealTime();

// A new game's launch from Basin in Loye, its fleets and traffic, flying to the first jump point.
static void BM_AutopilotGameMinuteAfterLaunch(benchmark::State& state) {
    TestFolder folder;
    if (!OpenTestWindow(1280, 800)) {
        state.SkipWithError("no OpenGL window");
        CloseTestWindow();
        return;
    }
    ResetGameState();  // a game starts from the reset
    GameRunning = true;
    // The same new game every run: another could put a battle at the open space.
    SeedRandom(LaunchSeed);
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
BENCHMARK(BM_AutopilotGameMinuteAfterLaunch)->Arg(9)->Arg(1)->Iterations(10)->Unit(benchmark::kMillisecond)->UseRealTime();
