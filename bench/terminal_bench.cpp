// The commodity exchange against the frame: loading a full market (the index
// lines, this base's block and the snapshot) and writing the stocks back each
// fit in half a terminal frame (12 ms of its 25 ms wait); the exchange page
// with every hotspot test it makes is drawn well inside the wait (0.5 ms).
#include <benchmark/benchmark.h>

#include "platform/input.h"
#include "platform/random.h"
#include "platform/screen.h"
#include "testenv.h"
#include "trade/exchange.h"
#include "trade/exchangefile.h"
#include "trade/market.h"
#include "trade/terminalscreen.h"
#include "trade/terminalstate.h"
#include "world/credits.h"
#include "world/starmap.h"

namespace {

void NoPause(int16_t) {}

// A fresh market in a folder of its own; the player on the last base, whose
// block ends the file.
struct ExchangeBenchFolder {
    TestFolder Folder{false};
    ExchangeBenchFolder() {
        MarketBuildPause = NoPause;
        SeedRandom(2671);
        BuildCommodityMarket(true);
        CurrentBase = 46;
        MarketHoursPending = 0;
    }
};

void BM_ExchangeLoad(benchmark::State& state) {
    ExchangeBenchFolder folder;
    for (auto _ : state) benchmark::DoNotOptimize(LoadExchange());
}

void BM_ExchangeWriteBack(benchmark::State& state) {
    ExchangeBenchFolder folder;
    LoadExchange();
    for (auto _ : state) {
        ExchangeLoaded = true;
        ExchangeStock[1]++;
        WriteBackExchange();
    }
}

// A full cargo list (every commodity, most of them with units to sell) and the
// mouse over a cargo row, so that every row and button asks the hotspot test.
void BM_ExchangePage(benchmark::State& state) {
    CurrentBase = 4;
    PlayerShipType = 202;
    PlayerCredits = 1234567;
    for (int c = 1; c <= CommodityCount; c++) {
        CargoUnits[c] = static_cast<uint16_t>(c);
        CargoPurchasePrice[c] = 50;
        IndexPrice[c] = 100 + c;
        YesterdayIndexPrice[c] = 100;
        ExchangeStock[c] = 500;
    }
    OpenTerminalState();
    TerminalPage = 1;
    TerminalSelection = 3;
    CargoFirstRow = CargoSelectedRow = 1;
    BuildExchangeRows();
    MouseX = 20;
    MouseY = 37;
    for (auto _ : state) {
        DrawTerminalScreen(ExchangeTerminal, 1, "", false);
        benchmark::DoNotOptimize(ScreenBuffer[4][10].Glyph);
    }
}

}  // namespace

BENCHMARK(BM_ExchangeLoad)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExchangeWriteBack)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExchangePage)->Unit(benchmark::kMicrosecond);
