// A flight frame must fit well inside the shortest frame (8 ms at game speed 9):
// the space frame itself, without presenting or waiting, gets a tenth of it with
// both ship tables full. The grid queries sit inside every pilot, gun and move.
#include <benchmark/benchmark.h>

#include "platform/options.h"
#include "platform/random.h"
#include "platform/runstate.h"
#include "space/flightcommands.h"
#include "space/flightstate.h"
#include "space/proximitygrid.h"
#include "space/spaceframe.h"
#include "space/spacescene.h"
#include "world/credits.h"
#include "world/playerstate.h"
#include "world/ships.h"
#include "world/spaceobjects.h"

namespace {

void NoPresent() {}

template <typename Ship>
void MakeLive(Ship& s, uint16_t slot, bool isFighter, uint16_t x, uint16_t y) {
    s = Ship{};
    s.Active = true;
    s.PilotAboard = true;
    s.X = x;
    s.Y = y;
    s.Heading = s.Course = static_cast<uint8_t>(Random(32) + 1);
    s.Spin = -100;
    s.Speed = s.SetSpeed = static_cast<uint8_t>(Random(60));
    s.Attitude = static_cast<int8_t>(Random(60) - 30);
    s.Faction = static_cast<uint8_t>(Random(7) + 1);
    s.Target = s.TacticalTarget = NoShip;
    s.GridX = GridSquareOf(x);
    s.GridY = GridSquareOf(y);
    AddToProximityGrid(slot, s.GridX, s.GridY, isFighter);
}

// Fills both ship tables with live ships within `spread` cells of (cx, cy), all registered.
void FillShipTables(uint16_t cx, uint16_t cy, int spread) {
    ClearProximityGrid();
    SeedRandom(11);
    auto near = [spread](uint16_t c) { return static_cast<uint16_t>(c - spread + Random(2 * spread + 1)); };
    for (uint16_t i = 1; i < FighterSlots; i++) MakeLive(Fighters[i], i, true, near(cx), near(cy));
    for (uint16_t i = 1; i < CapitalSlots; i++) {
        MakeLive(Capitals[i], i, false, near(cx), near(cy));
        Capitals[i].Shape[2] = " (8) ";
        Capitals[i].Shape[3] = " 8X8 ";
        Capitals[i].Shape[4] = " (8) ";
    }
    FighterCount = FighterSlots;
    CapitalCount = CapitalSlots;
}

void PutPlayerInSpace(uint16_t x, uint16_t y) {
    PlayerShipType = 1;
    PlayerSpaceX = x;
    PlayerSpaceY = y;
    CentreViewOnPlayer();
    FighterRecord& p = Fighters[0];
    p = FighterRecord{};
    p.Active = true;
    p.PilotAboard = true;
    p.X = x;
    p.Y = y;
    p.Heading = p.Course = 9;
    p.Spin = -100;
    p.MaxSpeed = p.Speed = p.SetSpeed = 50;
    p.AfterburnerSpeed = 80;
    p.TurnDelay = 3;
    p.AccelerationDelay = 2;
    p.Target = NoShip;
    p.GridX = GridSquareOf(x);
    p.GridY = GridSquareOf(y);
    AddToProximityGrid(0, p.GridX, p.GridY, true);
    ThrottleSetting = 50;
}

}  // namespace

// One frame in normal flight among 1000 fighters and 500 capital ships spread
// over 4000 by 4000 cells around the player; the wait and the presentation left out.
static void BM_SpaceFrameFullTables(benchmark::State& state) {
    FillShipTables(20000, 20000, 2000);
    PutPlayerInSpace(20000, 20000);
    PresentSpaceFrame = NoPresent;
    GameSpeed = 0;
    QuitRequested = false;
    RadarModel = 3;
    RadarRange = 1500;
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
