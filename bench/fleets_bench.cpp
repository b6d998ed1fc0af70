// The fleets' share of a landing, jump or launch (8 ms frames at game speed 9):
// folding the live fleet ships back into their fleets with their combat values
// measured anew must stay under a quarter of a frame (2 ms), putting 1000 fleet
// ships into space under half of one (4 ms); the markers, rebuilt at every fleet
// ship lost in space, under 0.05 ms. The ship tables are full of fleet ships:
// 40 fleets of a capital flagship with 24 fighters around and beside it.
#include <benchmark/benchmark.h>

#include "fleets/fleetcreation.h"
#include "fleets/fleetsinspace.h"
#include "fleets/war.h"
#include "platform/random.h"
#include "platform/runstate.h"
#include "space/proximitygrid.h"
#include "world/fleetmarkers.h"
#include "world/fleetrecords.h"
#include "world/credits.h"
#include "world/playerstate.h"
#include "world/ships.h"
#include "world/starmap.h"

namespace {

constexpr int BenchFleets = 40;

void EmptyScene() {
    ClearProximityGrid();
    Fighters.Fill({});
    Capitals.Fill({});
    FighterCount = CapitalCount = 1;
    PlayerShipType = 1;
    Fighters[0].Active = true;
    Fighters[0].X = Fighters[0].Y = 5000;
}

// Fleets of 25 ships: a flagship, eight in close formation and sixteen free
// fighters, spread over the system; 1000 ships in all, half of them moving.
void MakeBenchFleets() {
    ClearFleetTables();
    SeedRandom(45);
    CurrentSystem = 2;
    OnBase = false;
    for (int i = 0; i < BenchFleets; i++) {
        uint16_t f = CreateFleetAtNavPoint(2, 1, static_cast<uint8_t>(i % 2 ? 1 : 3));
        Fleets[f].X = static_cast<uint16_t>(20000 + (i % 8) * 400);
        Fleets[f].Y = static_cast<uint16_t>(20000 + (i / 8) * 400);
        Fleets[f].Order = static_cast<uint8_t>(i % 2);
        AddShipToFleet(f, 201, 0, 1, 1, "Flagship");
        for (uint8_t slot = 7; slot <= 14; slot++) AddShipToFleet(f, 62, 0, slot, 1, "");
        for (int k = 0; k < 16; k++) AddShipToFleet(f, 21, 0, 1, 1, "");
    }
}

void BM_PlaceFleetsInSpace(benchmark::State& state) {
    MakeBenchFleets();
    for (auto _ : state) {
        state.PauseTiming();
        EmptyScene();
        state.ResumeTiming();
        PlaceFleetsInSpace(2);
    }
    state.counters["ships"] = FighterCount + CapitalCount - 2;
}
BENCHMARK(BM_PlaceFleetsInSpace)->Unit(benchmark::kMillisecond);

// The tables filled up with fleet ships: the bench fleets, then lone capital
// ships and a last wing of fighters until both tables are full.
void FillTablesWithFleetShips() {
    MakeBenchFleets();
    int capitals = CapitalSlots - 2 - BenchFleets, fighters = FighterSlots - 3 - BenchFleets * 24;
    for (int i = 0; i < capitals; i++) {
        uint16_t f = CreateFleetAtNavPoint(2, 1, static_cast<uint8_t>(i % 2 ? 1 : 3));
        Fleets[f].X = static_cast<uint16_t>(22000 + (i % 25) * 100);
        Fleets[f].Y = static_cast<uint16_t>(22000 + (i / 25) * 100);
        AddShipToFleet(f, 201, 0, 1, 1, "");
    }
    uint16_t wing = CreateFleetAtNavPoint(2, 1, 3);
    for (int k = 0; k < fighters; k++) AddShipToFleet(wing, 21, 0, 1, 1, "");
    EmptyScene();
    PlaceFleetsInSpace(2);
}

void BM_SyncFleetsFromSpaceWithValues(benchmark::State& state) {
    FillTablesWithFleetShips();
    for (auto _ : state) SyncFleetsFromSpace(2, true);
    state.counters["fighters"] = FighterCount;
    state.counters["capitals"] = CapitalCount;
}
BENCHMARK(BM_SyncFleetsFromSpaceWithValues)->Unit(benchmark::kMillisecond);

void BM_RebuildFleetMarkers(benchmark::State& state) {
    FillTablesWithFleetShips();
    for (auto _ : state) RebuildFleetMarkers();
    state.counters["markers"] = FleetMarkerCount;
}
BENCHMARK(BM_RebuildFleetMarkers)->Unit(benchmark::kMicrosecond);

}  // namespace
