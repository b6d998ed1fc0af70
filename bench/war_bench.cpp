// A game year of war from a new game, stepped as the sleep loop steps it, must
// run under 20 s; the fleet speeds, measured every 101st space tick with both
// ship tables full of fleet ships, must stay under 0.5 ms.
#include <benchmark/benchmark.h>

#include <chrono>
#include <utility>

#include "fleets/fleetcreation.h"
#include "fleets/war.h"
#include "loops/worldstep.h"
#include "platform/random.h"
#include "platform/runstate.h"
#include "shell/gamedriver.h"
#include "shell/gamereset.h"
#include "world/clock.h"
#include "world/fleetrecords.h"
#include "world/ships.h"
#include "world/starmap.h"
#include "spacebench.h"
#include "testenv.h"
#include "warbench.h"

namespace {

constexpr int HoursInAYear = 365 * 24;
constexpr int SleepStepsPerHour = 60 * 6000 / 100;  // a sleep sub-step is 100 ticks
double MsPerGameHour = 0;

void RunAYearOfWar() {
    static TestFolder folder;  // the name lists of new fleets and market events
    ResetGameState();  // a game starts from the reset
    StartGameState();
    OnBase = true;
    SeedRandom(2671);
    // Until a new game has its fixed starting fleets, the factions found fleets
    // at their own bases, so that the year has a war to run.
    if (FleetCount == 0) {
        for (auto [faction, base] : {std::pair{3, 1}, {3, 39}, {1, 11}, {1, 21}, {1, 37}})
            CreateRandomFleet(static_cast<uint8_t>(faction), static_cast<uint8_t>(base));
    }
    auto start = std::chrono::steady_clock::now();
    for (int hour = 0; hour < HoursInAYear; hour++)
        for (int i = 0; i < SleepStepsPerHour; i++) WorldSubStep(SleepStep);
    std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
    MsPerGameHour = spent.count() / HoursInAYear;
}

void CountWar(benchmark::State& state) {
    int fleets = 0, ships = 0, battles = 0;
    for (uint16_t f = 0; f < FleetCount; f++) {
        if (Fleets[f].System == 0) continue;
        fleets++;
        for (const ShipRecord& ship : Fleets[f].Ships) ships += ship.Exists;
    }
    for (uint16_t b = 0; b < FleetBattleCount; b++) battles += FleetBattles[b].System != 0;
    state.counters["ms_per_game_hour"] = MsPerGameHour;
    state.counters["fleets"] = fleets;
    state.counters["ships"] = ships;
    state.counters["battles"] = battles;
}

void BM_AYearOfWar(benchmark::State& state) {
    for (auto _ : state) RunAYearOfWar();
    CountWar(state);
}

// Live fleets in the player's system whose ships fill both tables.
void FillTablesWithFleetShips() {
    FillShipTables(20000, 20000, 600);
    ClearFleetTables();
    CurrentSystem = 2;
    OnBase = false;
    uint16_t slot = 1;
    for (int f = 0; f < 50; f++) {
        uint16_t fleet = CreateFleetAtNavPoint(2, 1, 3);
        for (int s = 0; s < 20; s++, slot++) {
            AddShipToFleet(fleet, 61, 0, 7, 1, "");
            Fighters[slot].FleetIndex = fleet;
            Fighters[slot].FleetShipIndex = static_cast<uint16_t>(s);
        }
        for (int s = 0; s < 10; s++) {
            uint16_t capital = static_cast<uint16_t>(f * 10 + s + 1);
            AddShipToFleet(fleet, 201, 0, 1, 1, "");
            Capitals[capital].FleetIndex = fleet;
            Capitals[capital].FleetShipIndex = static_cast<uint16_t>(20 + s);
        }
    }
}

void BM_UpdateFleetSpeedsTablesFull(benchmark::State& state) {
    FillTablesWithFleetShips();
    for (auto _ : state) UpdateFleetSpeeds();
}

}  // namespace

void PlayAYearOfWar() {
    static bool played = false;
    if (played) return;
    RunAYearOfWar();
    played = true;
}

BENCHMARK(BM_AYearOfWar)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_UpdateFleetSpeedsTablesFull)->Unit(benchmark::kMicrosecond);
