// PresentScreen on the screens a player sees, and the running game's on-foot frames.
// The screens: a full one, where every cell has a background block and a glyph
// (8000 quads); the same with every cell changed each frame; a text-like one, two
// thirds spaces on black as on the menus, the lists and the terminals; and base 4's
// view with five people walking about. The running game: a new pilot on base 4
// walking for 20 seconds at game speed 9, each frame's own work (its interval less
// its wait) taken from the swaps and the waits.
#include <SDL.h>
#include <SDL_opengl.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <ctime>
#include <functional>
#include <vector>

#include "frameclock.h"
#include "inputscript.h"
#include "onfoot/basemap.h"
#include "onfoot/onfootview.h"
#include "onfoot/onfootworld.h"
#include "onfoot/sight.h"
#include "platform/folders.h"
#include "platform/framecache.h"
#include "platform/options.h"
#include "platform/random.h"
#include "platform/runstate.h"
#include "platform/screen.h"
#include "platform/video.h"
#include "shell/gamehooks.h"
#include "shell/mainmenu.h"
#include "testenv.h"
#include "testwindow.h"
#include "world/characters.h"
#include "world/starmap.h"
#include "world/walkingmap.h"

namespace {

using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The processor time of the whole program, the renderer's threads included, in ms:
// the work itself, which a loaded machine stretches less than the time on the clock.
double ProcessCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_nsec) / 1e6;
}

// Every cell a glyph over a background; shift makes a screen whose every cell differs.
void FillEveryCell(int shift) {
    for (int x = 0; x < ScreenColumns; x++)
        for (int y = 0; y < ScreenRows; y++) {
            int fg = (x + y + shift) % 16, bg = 1 + (x * 7 + y + shift) % 15;
            ScreenBuffer[x][y] = {static_cast<uint8_t>(33 + (x * 50 + y + shift) % 200), static_cast<uint8_t>(fg + 16 * bg)};
        }
}

// Words of four letters with eight spaces after each, in grey and white on black.
void FillTextLike() {
    for (int x = 0; x < ScreenColumns; x++)
        for (int y = 0; y < ScreenRows; y++) {
            bool letter = (x + 5 * y) % 12 < 4;
            uint8_t glyph = letter ? static_cast<uint8_t>('a' + (x * 7 + y) % 26) : ' ';
            ScreenBuffer[x][y] = {glyph, static_cast<uint8_t>(y % 5 == 0 ? 15 : 7)};
        }
}

bool OpenBenchWindow(benchmark::State& state, int width, int height) {
    if (OpenTestWindow(width, height)) return true;
    state.SkipWithError("no OpenGL window");
    CloseTestWindow();
    return false;
}

// Each round draws the screen (outside the time) and presents it, until the renderer
// has finished. The counters give the cells and quads a frame sends, and the rectangles
// copied into the window where its back buffer keeps the picture.
template <typename Draw, typename Present = void (*)()>
void PresentLoop(benchmark::State& state, Draw draw, Present present = PresentScreen) {
    int glyph = static_cast<int>(state.range(0));
    TestFolder folder;
    if (!OpenBenchWindow(state, 80 * glyph, 50 * glyph)) return;
    int frame = 0;
    // The renderer compiles its code for each new kind of drawing in the first frames.
    for (; frame < 4; frame++) {
        draw(frame);
        present();
    }
    double cells = 0, quads = 0, copies = 0, cpu = 0;
    std::vector<double> times;
    for (auto _ : state) {
        draw(frame++);
        Clock::time_point start = Clock::now();
        double cpuStart = ProcessCpuMs();
        present();
        glFinish();  // a frame shown by copies may leave the renderer's work pending
        cpu += ProcessCpuMs() - cpuStart;
        times.push_back(MsSince(start));
        state.SetIterationTime(times.back() / 1000.0);
        cells += LastPresentCount.Cells;
        quads += LastPresentCount.Quads;
        copies += LastPresentCount.Copies;
    }
    // A frame late now and then, the renderer's threads waiting for cores, shows in
    // the tail and not in the mean.
    state.counters["p99_ms"] = Percentile(times, 0.99);
    state.counters["max_ms"] = Percentile(times, 1.0);
    state.counters["cpu_ms"] = benchmark::Counter(cpu, benchmark::Counter::kAvgIterations);
    state.counters["cells"] = benchmark::Counter(cells, benchmark::Counter::kAvgIterations);
    state.counters["quads"] = benchmark::Counter(quads, benchmark::Counter::kAvgIterations);
    state.counters["copies"] = benchmark::Counter(copies, benchmark::Counter::kAvgIterations);
    CloseTestWindow();
}

void BM_PresentScreen(benchmark::State& state) {
    FillEveryCell(0);
    PresentLoop(state, [](int) {});
}
void BM_PresentEveryCellChanged(benchmark::State& state) {
    PresentLoop(state, [](int frame) { FillEveryCell(frame % 2); });
}
// The same frames drawn whole straight into the window as where there is no kept
// picture: what a frame of every cell changed is held against.
void BM_FullDrawEveryCellChanged(benchmark::State& state) {
    PresentLoop(state, [](int frame) { FillEveryCell(frame % 2); }, [] {
        LastPresentCount = {};
        DrawEveryCell();
        SDL_GL_SwapWindow(MainWindow);
    });
}
// The same quads sent with every pixel cut away (an empty scissor): the calls that send
// them and the renderer's work on their corners, without rasterizing any. A full
// draw's time less this is its rasterization.
void BM_FullDrawEveryCellChangedNothingRasterized(benchmark::State& state) {
    PresentLoop(state, [](int frame) { FillEveryCell(frame % 2); }, [] {
        LastPresentCount = {};
        glEnable(GL_SCISSOR_TEST);
        glScissor(0, 0, 0, 0);
        DrawEveryCell();
        SDL_GL_SwapWindow(MainWindow);
        glDisable(GL_SCISSOR_TEST);
    });
}
void BM_PresentTextScreen(benchmark::State& state) {
    FillTextLike();
    PresentLoop(state, [](int) {});
}

// Five people pace to and fro over eight cells of base 4, one cell a frame, where the
// player sees them in the view the base opens with; the map, the people and the
// darkness are drawn as on every on-foot frame.
struct WalkerRecord {
    uint8_t Index, X, Y;
};

// Nine cells in a row that the player sees and may walk on.
bool IsOpenStretch(int x, int y) {
    for (int i = 0; i < 9; i++)
        if (!IsOnWalkingMap(x + i, y) || !WalkingMap[x + i][y].Walkable || !IsCellVisible(x + i, y)) return false;
    return true;
}

std::vector<WalkerRecord> PlaceFiveWalkers() {
    ResetCharactersToPlayer();
    Characters[0].Present = true;
    // The player on the walkable cell nearest the view's middle along its row.
    PlayerX = static_cast<uint8_t>(ViewOriginX + 40);
    PlayerY = static_cast<uint8_t>(ViewOriginY + 25);
    for (int dx = 0; dx < 40 && !WalkingMap[PlayerX][PlayerY].Walkable; dx++) PlayerX = static_cast<uint8_t>(ViewOriginX + 40 + dx);
    Characters[0].X = PlayerX;
    Characters[0].Y = PlayerY;
    UpdateSightAndDoors();
    std::vector<WalkerRecord> walkers;
    for (int y = ViewOriginY + 1; y < ViewOriginY + 48 && walkers.size() < 5; y += 2) {
        if (y == PlayerY) continue;
        for (int x = ViewOriginX + 1; x < ViewOriginX + 70; x++) {
            if (!IsOpenStretch(x, y)) continue;
            uint8_t index = AllocCharacter();
            Characters[index].Colour = static_cast<uint8_t>(9 + walkers.size());
            walkers.push_back({index, static_cast<uint8_t>(x), static_cast<uint8_t>(y)});
            break;
        }
    }
    return walkers;
}

void BM_PresentBaseViewFiveWalkers(benchmark::State& state) {
    CurrentBase = 4;
    OnBase = true;
    std::vector<WalkerRecord> walkers;
    bool loaded = false;
    PresentLoop(state, [&](int frame) {
        if (!loaded) {
            CreateUserFolders();
            LoadWalkingMap(4);
            RebuildWalkFlags();
            BuildDoorList();
            SetBaseViewOrigin();
            walkers = PlaceFiveWalkers();
            loaded = true;
        }
        int step = frame % 16 < 8 ? frame % 8 : 8 - frame % 8;
        for (const WalkerRecord& w : walkers) {
            Characters[w.Index].X = static_cast<uint8_t>(w.X + step);
            Characters[w.Index].Y = w.Y;
        }
        UpdateSightAndDoors();
        DrawOnFootView(false);
        DrawDarkness();
    });
    state.counters["walkers"] = static_cast<double>(walkers.size());
    ResetCharactersToPlayer();
    OnBase = false;
}

// A flight frame's changes: twenty ships over a starfield in the view's frame, each a
// cell on a frame (so forty cells change: where each was and where it is).
void DrawTwentyShipsMoving(int frame) {
    ClearScreen();
    DrawBox(0, 0, ScreenColumns - 1, ScreenRows - 2, 7);
    for (int i = 0; i < 150; i++) PutCell(1 + i * 37 % 78, 1 + i * 23 % 47, static_cast<uint8_t>(7 + i % 2 * 8), 250);
    for (int i = 0; i < 20; i++) {
        int x = 1 + (i * 53 + frame) % 78, y = 1 + (i * 29 + frame / 78) % 47;
        PutCell(x, y, static_cast<uint8_t>(9 + i % 6), 'F');
    }
    WriteTextOpaque(2, ScreenRows - 1, 0x1F, "SHIELDS 100  ARMOUR 150");
}
void BM_PresentTwentyShipsMoving(benchmark::State& state) { PresentLoop(state, DrawTwentyShipsMoving); }

// The floor under every frame: the window cleared and its buffers swapped, no cell and
// no quad. What PresentScreen takes beyond it is the drawing.
void BM_ClearAndSwapOnly(benchmark::State& state) {
    PresentLoop(state, [](int) {}, [] {
        LastPresentCount = {};
        glClear(GL_COLOR_BUFFER_BIT);
        SDL_GL_SwapWindow(MainWindow);
    });
}

BENCHMARK(BM_ClearAndSwapOnly)->Arg(8)->Arg(16)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(BM_PresentScreen)->Arg(8)->Arg(16)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(BM_PresentEveryCellChanged)->Arg(8)->Arg(16)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(BM_FullDrawEveryCellChanged)->Arg(8)->Arg(16)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(BM_FullDrawEveryCellChangedNothingRasterized)->Arg(8)->Arg(16)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(BM_PresentTextScreen)->Arg(8)->Arg(16)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(BM_PresentTwentyShipsMoving)->Arg(8)->Arg(16)->MinTime(3)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(BM_PresentBaseViewFiveWalkers)->Arg(8)->Arg(16)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace

namespace {

bool OnFoot() { return GameRunning && OnBase && !ScreenShows(46, "continue...")(); }

// A new pilot "al bo" on base 4, who lands beside his ship near the map's east edge.
// For 20 seconds, in turns of a second, he walks up and back down (never left, into
// his ship, which would ask about the take-off) and scrolls the view left and back.
// Then the quit (QuitTheGameSteps).
std::vector<ScriptStepRecord> NewPilotWalks(int seconds) {
    std::vector<ScriptStepRecord> steps = NewPilotAlBoSteps();
    const SDL_Keycode turns[] = {SDLK_UP, SDLK_DOWN, SDLK_LEFT, SDLK_RIGHT};
    for (int s = 0; s < seconds; s++) {
        int turn = s % 4;
        std::vector<SDL_Event> events;
        if (s > 0) events.push_back(KeyUpEvent(turns[(s - 1) % 4]));
        if (turn == 0 && s > 0) events.push_back(KeyUpEvent('m'));
        if (turn == 2) events.push_back(KeyDownEvent('m'));  // held with the arrow: the view scrolls
        events.push_back(KeyDownEvent(turns[turn]));
        std::function<bool()> ready = After(1000);
        if (s == 0)
            ready = [] {
                if (!OnFoot()) return false;
                FrameClock.Measuring = true;
                return true;
            };
        steps.push_back({"walking", ready, events});
    }
    steps.push_back({"the clock stops",
                     [ready = After(1000)]() mutable {
                         if (!ready()) return false;
                         FrameClock.Measuring = false;
                         return true;
                     },
                     {KeyUpEvent(turns[(seconds - 1) % 4]), KeyUpEvent('m')}});
    for (const ScriptStepRecord& step : QuitTheGameSteps()) steps.push_back(step);
    return steps;
}

void BM_OnFootGameFrames(benchmark::State& state) {
    PlayMeasuredGame(state, [] { return NewPilotWalks(20); }, 6);
}
BENCHMARK(BM_OnFootGameFrames)->Args({640, 400})->Args({1280, 800})->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
