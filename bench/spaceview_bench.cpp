// Drawing the space view must leave the flight frame its time: every layer,
// with every table of the scene full and in view and the hit flash running,
// gets an eighth of the shortest frame (8 ms at game speed 9), 1 ms. Populating
// the busiest system happens once per arrival, but in one frame: with fifteen
// missions' groups and thirty quest ships on top of the traffic it must still
// fit a launch's frame, 8 ms.
#include <benchmark/benchmark.h>

#include <initializer_list>
#include <string>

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
#include "world/missionrecords.h"
#include "world/questrecords.h"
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

namespace {

PlayerMissionRecord Job(uint8_t kind, std::initializer_list<uint16_t> params, std::initializer_list<int32_t> amounts = {}) {
    PlayerMissionRecord m;
    m.Kind = kind;
    int p = 1;
    for (uint16_t v : params) m.Params[p++] = v;
    int a = 1;
    for (int32_t v : amounts) m.Amounts[a++] = v;
    m.Name1 = "Kestrel Dawn";
    m.Name2 = "Orsa/Venn/0";
    m.Id = static_cast<uint16_t>(100 + kind);
    return m;
}

// Fifteen running missions with their ships, groups and ambushes spread over
// Loye's nav points, every group as large as the boards make it.
void HoldFifteenMissions() {
    PlayerMissionRecord jobs[MissionSlots] = {
        Job(7, {2, 1, 0, 0, 2, 0, 81, 0, 82, 0, 83, 0, 1}, {0, 0, 202}),
        Job(59, {2, 3, 1, 4, 5, 6, 21, 21}, {0, 121, 202}),
        Job(60, {2, 4, 5, 1, 0, 21, 21, 141, 141, 121, 121, 122, 4}),
        Job(53, {2, 6, 1, 100}),
        Job(54, {2, 7, 2, 100}),
        Job(57, {0, 0, 0, 0, 0, 21, 1, 5}, {1000, 2, 8}),
        Job(105, {0, 0, 0, 0, 0, 0, 0, 201, 0, 5}, {1000, 2, 1}),
        Job(56, {2, 2, 3, 0, 0, 202, 0, 83}),
        Job(3, {2, 1, 0, 0, 0, 82}),
        Job(5, {2, 3, 0, 0, 0, 0, 0, 0, 202}),
        Job(102, {0, 0, 2, 5, 0, 83}),
        Job(113, {0, 0, 2, 6, 7, 0, 0, 82}),
        Job(55, {2, 0, 8, 0, 141}),
        Job(51, {2, 5, 1, 2, 3, 4, 5, 6, 7, 8}),
        Job(52, {2, 8, 2}),
    };
    for (int m = 1; m <= MissionSlots; m++) PlayerMissions[m] = jobs[m - 1];
}

// Thirty quest ships placed in Loye by its nav points, each ordered against a
// ship no one flies, so that each searches both tables whole.
void HoldThirtyQuestShips() {
    for (uint8_t n = 1; n <= QuestShipSlots; n++) {
        QuestShipRecord q;
        q.Active = true;
        q.System = 2;
        q.NavPoint = static_cast<uint8_t>(1 + n % 8);
        q.ClassName = n % 5 == 0 ? "TOVALLIS" : "SKERRIT";
        q.ShipName = "Quest " + std::to_string(n);
        q.Order = AttackOrder;
        q.OrderTarget = "NOBODY";
        QuestShips[n] = q;
    }
}

}  // namespace

static void BM_PopulateNavPointsWithMissionsAndQuestShips(benchmark::State& state) {
    TestFolder folder;
    for (uint8_t s = 1; s <= SystemCount; s++) ClearSystemControl(s);
    QuestRunning = false;
    ForgetNavPointShips();
    SeedRandom(5);
    int ships = 0;
    for (auto _ : state) {
        state.PauseTiming();
        EnterLoye();
        HoldFifteenMissions();
        HoldThirtyQuestShips();
        state.ResumeTiming();
        PopulateNavPoints(2);
        ships = FighterCount + CapitalCount - 2;
    }
    PlayerMissions.Fill({});
    QuestShips.Fill({});
    state.counters["ships"] = ships;
}
BENCHMARK(BM_PopulateNavPointsWithMissionsAndQuestShips)->Unit(benchmark::kMicrosecond);
