// Drawing the space view must leave the flight frame its time: every layer,
// with every table of the scene full and in view and the hit flash running,
// gets an eighth of the shortest frame (8 ms at game speed 9), 1 ms. Populating
// the busiest system happens once per arrival, but in one frame.
#include <benchmark/benchmark.h>

#include "dialogue/messageline.h"
#include "platform/random.h"
#include "quests/questengine.h"
#include "space/asteroidfields.h"
#include "space/flightstate.h"
#include "space/navpointmemory.h"
#include "space/navpopulation.h"
#include "space/proximitygrid.h"
#include "space/spacescene.h"
#include "space/spacescenery.h"
#include "space/spaceview.h"
#include "space/systementry.h"
#include "testenv.h"
#include "world/credits.h"
#include "world/fleetrecords.h"
#include "world/playerstate.h"
#include "world/spaceobjects.h"
#include "world/starmap.h"
#include "world/stars.h"

namespace {

constexpr uint16_t CentreX = 23600, CentreY = 22000;  // Basin in Loye

uint16_t InView(int span, int middle) { return static_cast<uint16_t>(middle - span / 2 + Random(span)); }
uint16_t ViewX() { return InView(76, CentreX); }
uint16_t ViewY() { return InView(45, CentreY); }

template <typename Ship>
void MakeShip(Ship& s, uint16_t slot, bool isFighter) {
    s = Ship{};
    s.Active = true;
    s.X = ViewX();
    s.Y = ViewY();
    s.Heading = static_cast<uint8_t>(Random(32) + 1);
    s.Attitude = static_cast<int8_t>(Random(60) - 30);
    s.Colour = static_cast<uint8_t>(Random(15) + 1);
    s.Target = NoShip;
    s.GridX = GridSquareOf(s.X);
    s.GridY = GridSquareOf(s.Y);
    AddToProximityGrid(slot, s.GridX, s.GridY, isFighter);
}

// Loye entered afresh, the player's fighter alone in the ship tables.
void EnterLoye() {
    ClearProximityGrid();
    Fighters.Fill({});
    Capitals.Fill({});
    PlayerShipType = 1;
    FighterCount = CapitalCount = 1;
    ResetSpaceObjects();
    EnterSystem(2);
    PlayerSpaceX = CentreX;
    PlayerSpaceY = CentreY;
}

// Loye with its bases, every ship, shot, missile, asteroid, container and pilot
// slot in use and inside the view round Basin.
void FillTheView() {
    EnterLoye();
    SeedRandom(3);
    CentreViewOnPlayer();
    for (uint16_t i = 0; i < FighterSlots; i++) {
        MakeShip(Fighters[i], i, true);
        Fighters[i].Glyph = 'E';
    }
    for (uint16_t i = 1; i < CapitalSlots; i++) {
        MakeShip(Capitals[i], i, false);
        Capitals[i].Shape[2] = " (8) ";
        Capitals[i].Shape[3] = " 8X8 ";
        Capitals[i].Shape[4] = " (8) ";
    }
    FighterCount = FighterSlots;
    CapitalCount = CapitalSlots;
    Fighters[0].Target = 5;
    Fighters[0].TargetIsFighter = true;
    MessageSpeakerShip = 7;
    for (ShotRecord& s : Shots) s = {true, static_cast<uint8_t>(Random(32) + 1), 1, static_cast<uint8_t>(Random(9) + 1),
                                     20, 1, true, false, false, 0, 0, ViewX(), ViewY()};
    for (MissileRecord& m : Missiles) {
        m = MissileRecord{};
        m.Active = true;
        m.Type = static_cast<uint8_t>(Random(6) + 1);
        m.X = ViewX();
        m.Y = ViewY();
    }
    AsteroidSwarms[1] = {true, 0, true, 600, CentreX, CentreY};
    CurrentAsteroidSwarm = 1;
    for (AsteroidRecord& a : Asteroids) a = {true, 30, 0, ViewX(), ViewY()};
    for (CargoContainerRecord& c : CargoContainers) {
        c = CargoContainerRecord{};
        c.Active = true;
        c.Colour = 3;
        c.X = ViewX();
        c.Y = ViewY();
    }
    for (EjectedPilotRecord& p : EjectedPilots) {
        p = EjectedPilotRecord{};
        p.Active = true;
        p.Colour = 5;
        p.X = ViewX();
        p.Y = ViewY();
    }
    RadarModel = 9;
}

void DrawEveryLayer() {
    DrawStarfield();
    DrawJumpPointVortices();
    DrawBases();
    DrawBaseLights();
    DrawTargetBrackets();
    DrawSpeakerBrackets();
    DrawShots();
    DrawMissiles();
    DrawAsteroids();
    DrawCargoContainers();
    DrawEjectedPilots();
    DrawFighters();
    DrawCapitalShips();
    DrawFighter(0);
    DrawHitFlash();
    DrawJumpFlash();
}

}  // namespace

static void BM_DrawSpaceViewEveryTableFull(benchmark::State& state) {
    TestFolder folder;
    FillTheView();
    ScatterStars();
    for (auto _ : state) {
        // The flash kept in its drawn frames.
        HitFlashFrames = 8;
        HitFlashSeed = 1234;
        JumpFlashFrames = 0;
        DrawEveryLayer();
    }
    state.counters["ships"] = FighterCount + CapitalCount - 1;
}
BENCHMARK(BM_DrawSpaceViewEveryTableFull)->Unit(benchmark::kMicrosecond);

// Loye with nobody in control anywhere, the busiest system of the map (about 47
// ships an arrival): merchants crowd its bases and lanes, raiders its jump
// points. The emptying of the scene between rounds is left out.
static void BM_PopulateNavPointsBusiestSystem(benchmark::State& state) {
    TestFolder folder;
    for (uint8_t s = 1; s <= SystemCount; s++) {
        ClearSystemControl(s);
    }
    QuestRunning = false;
    ForgetNavPointShips();
    SeedRandom(5);
    int ships = 0;
    for (auto _ : state) {
        state.PauseTiming();
        EnterLoye();
        state.ResumeTiming();
        PopulateNavPoints(2);
        ships = FighterCount + CapitalCount - 2;
    }
    state.counters["ships"] = ships;
}
BENCHMARK(BM_PopulateNavPointsBusiestSystem)->Unit(benchmark::kMicrosecond);
