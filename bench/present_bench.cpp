// PresentScreen on a full screen: every cell with a background block and a glyph (8000 quads).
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

static void BM_PresentScreen(benchmark::State& state) {
    int glyph = static_cast<int>(state.range(0));
    TestFolder folder;
    if (!OpenTestWindow(80 * glyph, 50 * glyph)) {
        state.SkipWithError("no OpenGL window");
        CloseTestWindow();
        return;
    }
    FillEveryCell();
    for (auto _ : state) PresentScreen();
    state.counters["frames/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    CloseTestWindow();
}
BENCHMARK(BM_PresentScreen)->Arg(8)->Arg(16)->Unit(benchmark::kMillisecond)->UseRealTime();
