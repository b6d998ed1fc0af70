// Building the player's ship as a scene happens inside a flight frame (leaving the
// controls): the largest ship expanded, its hold full, three pods, a full crew,
// every stain and a thousand things aboard, the layout unscrambled from its file
// each time. It must stay under 4 ms, half the 8 ms flight frame; taking the
// controls again in flight under 0.5 ms. The first boarding of a craft (the casino
// ship with its 53 people, a freighter of type 203 with eleven crew) builds the two
// ships, the tube and the people in under 4 ms too, the tube standing; a pilot taken
// aboard while the player is at the controls under 2 ms, a quarter of the frame.
#include <benchmark/benchmark.h>

#include "casino/casinoship.h"
#include "onfoot/arrival.h"
#include "onfoot/shipscene.h"
#include "platform/random.h"
#include "world/questrecords.h"
#include "world/ships.h"
#include "world/spaceobjects.h"
#include "world/starmap.h"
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

// A stay's first boarding, again and again: every round empties what the last
// one made. The tube stands (DockedBesideShip set), so no frame is shown.
void FirstBoardings(benchmark::State& state, uint16_t slot, uint8_t shipClass, const char* name) {
    TestFolder folder;
    PlayerShipType = 1;
    CargoExpansion = false;
    OnBase = false;
    CurrentSystem = CasinoSystem;
    CasinoShipAfloat = true;
    uint8_t tag = Capitals[slot].MissionTag;
    Capitals[slot] = CapitalRecord{};
    Capitals[slot].MissionTag = tag;
    Capitals[slot].Active = true;
    Capitals[slot].ShipClass = shipClass;
    Capitals[slot].Faction = 4;
    Capitals[slot].Name = name;
    for (auto _ : state) {
        state.PauseTiming();
        ResetCharactersToPlayer();
        Characters[0].Present = true;
        ClearOnFootLists();
        PlayerSeat = 1;
        DockedBesideShip = slot;
        DockedBesideShipKind = 0;
        SeedRandom(5);
        state.ResumeTiming();
        BuildScene(slot, 0, 0, 0, 0);
    }
    PlayerOnFoot = false;
    DockedBesideShip = 0;
    CasinoShipAfloat = false;
}

void BM_FirstBoardingOfTheCasino(benchmark::State& state) { FirstBoardings(state, 1, 202, CasinoShipName); }
BENCHMARK(BM_FirstBoardingOfTheCasino)->Unit(benchmark::kMillisecond);

void BM_FirstBoardingOfAFreighter(benchmark::State& state) {
    // Eleven crew, fixed as a quest ship's: the freighter's ten and the one in six.
    QuestShips[1].SpawnCharacters = 11;
    Capitals[7].MissionTag = 201;
    FirstBoardings(state, 7, 203, "Dray Endurance");
    QuestShips[1].SpawnCharacters = QuestValueNotGiven;
}
BENCHMARK(BM_FirstBoardingOfAFreighter)->Unit(benchmark::kMillisecond);

void BM_APilotTakenAboardAtTheControls(benchmark::State& state) {
    TestFolder folder;
    FillShip();
    Characters.resize(200);
    CharacterCount = 200;
    EjectedPilots[1] = EjectedPilotRecord{};
    EjectedPilots[1].Id = 321;
    Passengers.assign(1, PassengerRecord{true, 204, "Ilse/Varro/1/3/3"});
    PlayerOnFoot = false;
    for (auto _ : state) {
        AddCrewCharacter(1, 0);
        state.PauseTiming();
        Characters[CharacterCount - 1].Present = false;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_APilotTakenAboardAtTheControls)->Unit(benchmark::kMillisecond);

}  // namespace
