// PresentScreen on two screens: a full one, where every cell has a background
// block and a glyph (8000 quads), and a text-like one, two thirds spaces on black
// as on the menus, the lists and the terminals.
#include <benchmark/benchmark.h>

#include "platform/screen.h"
#include "platform/video.h"
#include "testenv.h"
#include "testwindow.h"

static void FillEveryCell() {
    for (int x = 0; x < ScreenColumns; x++)
        for (int y = 0; y < ScreenRows; y++) {
            int fg = (x + y) % 16, bg = 1 + (x * 7 + y) % 15;
            ScreenBuffer[x][y] = {static_cast<uint8_t>(33 + (x * 50 + y) % 200), static_cast<uint8_t>(fg + 16 * bg)};
        }
}

// Words of four letters with eight spaces after each, in grey and white on black.
static void FillTextLike() {
    for (int x = 0; x < ScreenColumns; x++)
        for (int y = 0; y < ScreenRows; y++) {
            bool letter = (x + 5 * y) % 12 < 4;
            uint8_t glyph = letter ? static_cast<uint8_t>('a' + (x * 7 + y) % 26) : ' ';
            ScreenBuffer[x][y] = {glyph, static_cast<uint8_t>(y % 5 == 0 ? 15 : 7)};
        }
}

static void PresentLoop(benchmark::State& state, void (*fill)()) {
    int glyph = static_cast<int>(state.range(0));
    TestFolder folder;
    if (!OpenTestWindow(80 * glyph, 50 * glyph)) {
        state.SkipWithError("no OpenGL window");
        CloseTestWindow();
        return;
    }
    fill();
    for (auto _ : state) PresentScreen();
    state.counters["frames/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    CloseTestWindow();
}

static void BM_PresentScreen(benchmark::State& state) { PresentLoop(state, FillEveryCell); }
static void BM_PresentTextScreen(benchmark::State& state) { PresentLoop(state, FillTextLike); }
BENCHMARK(BM_PresentScreen)->Arg(8)->Arg(16)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PresentTextScreen)->Arg(8)->Arg(16)->Unit(benchmark::kMillisecond)->UseRealTime();
