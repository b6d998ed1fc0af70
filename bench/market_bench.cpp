// The commodity market's operations against the frame: one owed hour and the
// noon hour (with the daily step) run inside a walking frame (6 ms at game
// speed 9, 8 ms in flight), each with its unscramble and scramble; 240 owed
// hours are what a landing after ten days of flight pays; the build is shown
// without its pauses for the progress bar.
#include <benchmark/benchmark.h>

#include "testenv.h"
#include "trade/market.h"
#include "world/clock.h"
#include "platform/random.h"

namespace {

void NoPause(int16_t) {}

// A fresh market in a folder of its own.
struct MarketBenchFolder {
    TestFolder Folder{false};
    MarketBenchFolder() {
        MarketBuildPause = NoPause;
        SeedRandom(2671);
        BuildCommodityMarket(true);
    }
};

void RunOwedHours(benchmark::State& state, uint8_t hour, uint8_t owed) {
    MarketBenchFolder folder;
    for (auto _ : state) {
        GameHour = hour;
        MarketHoursPending = owed;
        CatchUpMarket();
    }
}

void BM_OneOwedHour(benchmark::State& state) { RunOwedHours(state, 10, 1); }
void BM_NoonHour(benchmark::State& state) { RunOwedHours(state, 12, 1); }
void BM_TenDaysOwed(benchmark::State& state) { RunOwedHours(state, 10, MaxMarketHoursPending); }

void BM_BuildWithoutPauses(benchmark::State& state) {
    MarketBenchFolder folder;
    for (auto _ : state) BuildCommodityMarket(true);
}

}  // namespace

BENCHMARK(BM_OneOwedHour)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NoonHour)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TenDaysOwed)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildWithoutPauses)->Unit(benchmark::kMillisecond);
