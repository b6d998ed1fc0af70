// A flight frame must fit well inside the shortest frame (8 ms at game speed 9):
// the space frame itself, without presenting or waiting, gets a tenth of it with
// both ship tables full. The grid queries sit inside every pilot, gun and move.
#include <benchmark/benchmark.h>

#include "space/flightcommands.h"
#include "space/proximitygrid.h"
#include "space/spaceframe.h"
#include "spacebench.h"
#include "world/ships.h"

// One frame in normal flight among 1000 fighters and 500 capital ships spread
// over 4000 by 4000 cells around the player; the wait and the presentation left out.
static void BM_SpaceFrameFullTables(benchmark::State& state) {
    FillShipTables(20000, 20000, 2000);
    PutPlayerInSpace(20000, 20000);
    PrepareBenchFrame();
    for (auto _ : state) {
        ClearFlightCommands();
        FlightCommands[CmdTurnRight] = true;
        SpaceFrame();
    }
}
BENCHMARK(BM_SpaceFrameFullTables)->Unit(benchmark::kMicrosecond);

// All 1500 ships crowded into the squares a radius-6 query reads (13 by 13 squares).
static void BM_CollectShipsNearRadius6InACrowd(benchmark::State& state) {
    FillShipTables(20000, 20000, 250);
    for (auto _ : state) {
        CollectShipsNear(GridSquareOf(20000), GridSquareOf(20000), 6, true, true, true);
        benchmark::DoNotOptimize(NearbyShipCount);
    }
    state.counters["ships_found"] = NearbyShipCount + NearbyCapitalCount;
}
BENCHMARK(BM_CollectShipsNearRadius6InACrowd)->Unit(benchmark::kMicrosecond);

// Clearing the grid with both tables registered, as a jump does; registering them
// again each round is left out of the time.
static void BM_ClearProximityGrid(benchmark::State& state) {
    FillShipTables(20000, 20000, 20000);
    for (auto _ : state) {
        ClearProximityGrid();
        state.PauseTiming();
        for (uint16_t i = 1; i < FighterSlots; i++) AddToProximityGrid(i, Fighters[i].GridX, Fighters[i].GridY, true);
        for (uint16_t i = 1; i < CapitalSlots; i++) AddToProximityGrid(i, Capitals[i].GridX, Capitals[i].GridY, false);
        state.ResumeTiming();
    }
    state.counters["grid_bytes"] = static_cast<double>(ProximityGridBytes());
}
BENCHMARK(BM_ClearProximityGrid)->Unit(benchmark::kMicrosecond);
