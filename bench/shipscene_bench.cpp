// Building the player's ship as a scene happens inside a flight frame (leaving the
// controls): the largest ship expanded, its hold full, three pods, a full crew,
// every stain and a thousand things aboard, the layout unscrambled from its file
// each time. It must stay under 4 ms, half the 8 ms flight frame; taking the
// controls again in flight under 0.5 ms.
#include <benchmark/benchmark.h>

#include "onfoot/shipscene.h"
#include "onfoot/takeoff.h"
#include "platform/runstate.h"
#include "space/flightstate.h"
#include "testenv.h"
#include "world/characters.h"
#include "world/credits.h"
#include "world/gamestate.h"
#include "world/onfootobjects.h"
#include "world/playerstate.h"

namespace {

// Everybody and everything aboard in interior coordinates, spread over the decks.
void FillShip() {
    PlayerShipType = 202;
    CargoExpansion = true;
    for (int q = 2; q <= 4; q++) TurretMounted[q] = true;
    CargoUnits[1] = 2025;
    ResetCharactersToPlayer();
    Characters[0].Present = true;
    for (int n = 1; n < MaxCharacters; n++) {
        uint8_t i = AllocCharacter();
        Characters[i].ShipIndex = 0;
        Characters[i].X = static_cast<uint8_t>(5 + n % 30);
        Characters[i].Y = static_cast<uint8_t>(15 + n % 50);
    }
    Blood.clear();
    for (int n = 0; n < MaxBloodStains; n++)
        Blood.push_back({static_cast<uint8_t>(5 + n % 30), static_cast<uint8_t>(10 + n % 60), 0, NoShipTag, false});
    BloodCount = static_cast<uint8_t>(Blood.size());
    GroundObjects.clear();
    for (int n = 0; n < 1000; n++)
        GroundObjects.push_back({101, 0, static_cast<uint8_t>(n % 39), static_cast<uint8_t>(n % 72), 0, NoShipTag, false});
    GroundObjectCount = static_cast<uint16_t>(GroundObjects.size());
    OnBase = false;
    PlayerSeat = 1;
}

void BM_BuildTheLargestShip(benchmark::State& state) {
    TestFolder folder;
    FillShip();
    for (auto _ : state) {
        BuildScene(0, OwnShipAlone, 0, 0, 0);
        state.PauseTiming();
        TakeShipControls();  // back to interior coordinates for the next build
        state.ResumeTiming();
    }
    PlayerOnFoot = false;
}
BENCHMARK(BM_BuildTheLargestShip)->Unit(benchmark::kMillisecond);

void BM_TakeTheControlsInFlight(benchmark::State& state) {
    TestFolder folder;
    FillShip();
    for (auto _ : state) {
        state.PauseTiming();
        BuildScene(0, OwnShipAlone, 0, 0, 0);
        state.ResumeTiming();
        TakeShipControls();
    }
    PlayerOnFoot = false;
}
BENCHMARK(BM_TakeTheControlsInFlight)->Unit(benchmark::kMillisecond);

}  // namespace
