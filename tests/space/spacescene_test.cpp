/*
 * Tests the space scene's cell queries, proximity checks and spawn helpers on a scene emptied
 * before each test, with the player's fighter at (1000, 1000) and the random generator back in its
 * start state. The helpers read and write global tables, among them Fighters, Capitals,
 * CargoContainers, EjectedPilots, Stars and ScreenBuffer. Each test therefore sets only the
 * entries it needs and relies on the reset in SetUp for the rest. Cases check edges by their exact
 * numbers: view bounds, distances at which nav points, swarms and bases count, firing arcs by
 * heading, the rear cells a container is dropped on, and the junction glyphs each cockpit panel
 * adds to the view frame.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <tuple>
#include <vector>

#include "dialogue/wingmen.h"
#include "platform/music.h"
#include "platform/random.h"
#include "platform/screen.h"
#include "platform/stars.h"
#include "space/flightstate.h"
#include "space/spacescene.h"
#include "spacefixture.h"
#include "world/bases.h"
#include "world/characters.h"
#include "world/fleetrecords.h"
#include "world/gamestate.h"
#include "world/missionrecords.h"
#include "world/playerstate.h"
#include "world/shiporders.h"
#include "world/ships.h"
#include "world/spaceobjects.h"
#include "world/starmap.h"
#include "world/stars.h"

namespace {

class SpaceSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetSpaceScene(1000, 1000);
        // The generator as the program starts it: what a scene draws (a pilot's
        // wear, a colour) does not hang on what the tests before it drew.
        RestoreRandomGeneratorState(1);
    }
};

// Zeroes the glyph and colour of every cell so a glyph count sees only what the draw call put;
// cells are indexed [x][y].
void ClearScreenBuffer() {
    for (auto& column : ScreenBuffer)
        for (auto& cell : column) cell = {0, 0};
}

}  // namespace

TEST_F(SpaceSceneTest, TheViewShowsCellsOneTo78AndOneTo47FromItsOrigin) {
    // With origin (100, 200) the view spans x 101 to 178 and y 201 to 247; the origin's own row
    // and column are outside it.
    SpaceViewOriginX = 100;
    SpaceViewOriginY = 200;
    struct Case { uint16_t x, y; bool inView; } cases[] = {
        {101, 201, true}, {178, 247, true}, {100, 220, false}, {179, 220, false}, {150, 200, false}, {150, 248, false},
    };
    for (const Case& c : cases) EXPECT_EQ(c.inView, IsCellInSpaceView(c.x, c.y)) << c.x << "," << c.y;
    // The origin is the player's cell less 39 across and 24 down, not below 0: (40, 25) gives (1,
    // 1), (1, 1) gives (0, 0), and (45999, 45999) gives (45960, 45975).
    struct Centre { uint16_t x, y, ox, oy; } centres[] = {{39, 24, 0, 0}, {40, 25, 1, 1}, {1, 1, 0, 0}, {45999, 45999, 45960, 45975}};
    for (const Centre& c : centres) {
        PlayerSpaceX = c.x;
        PlayerSpaceY = c.y;
        CentreViewOnPlayer();
        EXPECT_EQ(c.ox, SpaceViewOriginX) << c.x;
        EXPECT_EQ(c.oy, SpaceViewOriginY) << c.y;
    }
}

TEST_F(SpaceSceneTest, CellQueriesFindWhatStandsOnACell) {
    uint16_t fighter = AddFighter(1010, 1010);
    uint16_t capital = AddCapital(1100, 1100);
    uint16_t exploding = AddFighter(1020, 1020);
    // An exploding fighter is no longer found on its cell and leaves it free.
    Fighters[exploding].ExplosionStage = 3;
    CargoContainers[4] = {.Active = true, .X = 1030, .Y = 1030};
    // A container marked Gone is not found and leaves its cell free.
    CargoContainers[5] = {.Active = true, .Gone = true, .X = 1031, .Y = 1031};
    EjectedPilots[2].Active = true;
    EjectedPilots[2].X = 1040;
    EjectedPilots[2].Y = 1040;
    Asteroids[7] = {.Active = true, .X = 1050, .Y = 1050};
    EXPECT_EQ(fighter, FighterAt(1010, 1010));
    EXPECT_EQ(0, FighterAt(1000, 1000));  // the player's own fighter is slot 0
    EXPECT_EQ(NoShip, FighterAt(1020, 1020));
    // A cell with no ship gives NoShip; the container, pilot and asteroid queries give 0 when they
    // find nothing.
    EXPECT_EQ(NoShip, FighterAt(0, 5));
    EXPECT_EQ(capital, CapitalShipAt(1100, 1100));
    EXPECT_EQ(capital, CapitalShipAt(1099, 1099));  // '(' of " (8) "
    EXPECT_EQ(NoShip, CapitalShipAt(1098, 1098));   // a blank corner
    EXPECT_EQ(4, CargoContainerAt(1030, 1030));
    EXPECT_EQ(0, CargoContainerAt(1031, 1031));
    EXPECT_EQ(2, EjectedPilotAt(1040, 1040));
    EXPECT_EQ(0, AsteroidAt(1050, 1050));  // no field, no asteroid
    CurrentAsteroidSwarm = 1;
    EXPECT_EQ(7, AsteroidAt(1050, 1050));
    // (1101, 1100) is a cell of the capital beside its centre; a cell holding any of these objects
    // is not free.
    for (auto [x, y] : {std::pair{1010, 1010}, {1101, 1100}, {1030, 1030}, {1040, 1040}, {1050, 1050}})
        EXPECT_FALSE(IsSpaceCellFree(x, y)) << x << "," << y;
    EXPECT_TRUE(IsSpaceCellFree(1020, 1020));
    EXPECT_TRUE(IsSpaceCellFree(1031, 1031));
}

TEST_F(SpaceSceneTest, TheSwarmAndTheBaseNearThePlayer) {
    // With size 50, a swarm whose centre is 149 cells across is found and one at 150 is not.
    AsteroidSwarms[2] = {.Active = true, .Size = 50, .X = 1149, .Y = 1000};
    EXPECT_EQ(2, FindAsteroidSwarmAtPlayer());
    AsteroidSwarms[2].X = 1150;
    EXPECT_EQ(0, FindAsteroidSwarmAtPlayer());
    Bases[3] = {.Exists = true, .Name = "Tarn", .X = 1011, .Y = 1011};
    EXPECT_EQ(0, NearbyBase());  // 11 + 11 x 1.414: 15
    Bases[3].X = Bases[3].Y = 1010;
    EXPECT_EQ(3, NearbyBase());  // 14
    // 15 straight across is also too far, while the diagonal of 10 above measured 14 and counted.
    Bases[3].X = 1015;
    Bases[3].Y = 1000;
    EXPECT_EQ(0, NearbyBase());
}

TEST_F(SpaceSceneTest, FiringArcsFollowTheMountsHeading) {
    uint16_t shooter = AddFighter(2000, 2000);
    uint16_t target = AddFighter(2000, 1990);  // straight up
    uint16_t capital = AddCapital(2010, 2000);  // to the right
    // Heading 1 points at the target straight up; heading 2 keeps it in arc only with the last
    // argument false, and heading 3 loses it either way.
    Fighters[shooter].Heading = 1;
    EXPECT_TRUE(IsInFiringArc(shooter, target, 1, true, true, true));
    Fighters[shooter].Heading = 2;
    EXPECT_FALSE(IsInFiringArc(shooter, target, 1, true, true, true));
    EXPECT_TRUE(IsInFiringArc(shooter, target, 1, true, true, false));
    Fighters[shooter].Heading = 3;
    EXPECT_FALSE(IsInFiringArc(shooter, target, 1, true, true, false));
    Fighters[shooter].Heading = 1;
    Fighters[shooter].TurretFacing = 9;  // the turret points right of the nose
    EXPECT_TRUE(IsInFiringArc(shooter, capital, 2, true, false, true));
    Capitals[capital].Heading = 17;
    Capitals[capital].TurretFacing[2] = 9;  // mount 3: right of a nose pointing down is left
    EXPECT_TRUE(IsInFiringArc(capital, shooter, 3, false, true, true));
    EXPECT_FALSE(IsInFiringArc(capital, shooter, 1, false, true, false));
    // An unknown shooter slot of 5000 gives false.
    EXPECT_FALSE(IsInFiringArc(5000, shooter, 1, true, true, false));
}

TEST_F(SpaceSceneTest, ThePlayerFacesAnObjectOnlyExactly) {
    CargoContainers[1] = {.Active = true, .X = 1000, .Y = 990};
    EjectedPilots[1].X = 1010;
    EjectedPilots[1].Y = 1000;
    // A container straight above the player counts as faced only with the last argument true; the
    // pilot to the right is faced once the turret is turned to 9.
    EXPECT_TRUE(IsPlayerFacingObject(1, 1, true));
    EXPECT_FALSE(IsPlayerFacingObject(1, 1, false));
    Fighters[0].TurretFacing = 9;
    EXPECT_TRUE(IsPlayerFacingObject(2, 1, false));
    EXPECT_FALSE(IsPlayerFacingObject(1, 41, true));
}

TEST_F(SpaceSceneTest, ShipFactionReadsEitherTable) {
    uint16_t f = AddFighter(10, 10), c = AddCapital(20, 20);
    Fighters[f].Faction = 3;
    Capitals[c].Faction = 6;
    Fighters[0].Faction = 5;
    EXPECT_EQ(3, ShipFaction(false, f));
    EXPECT_EQ(6, ShipFaction(true, c));
    // The player's slot 0 reads 0 whatever its Faction field holds, and an unknown capital slot
    // also reads 0.
    EXPECT_EQ(0, ShipFaction(false, 0));
    EXPECT_EQ(0, ShipFaction(true, 9999));
}

// Every rule of the autopilot test, each from a state in which it would run.
TEST_F(SpaceSceneTest, CanEngageAutopilotRuleByRule) {
    // Restores a scene in which the autopilot may engage: two far nav points with the second
    // selected and the throttle set, so each case then breaks one rule.
    auto ready = [] {
        ResetSpaceScene(10000, 10000);
        NavPointCount = 2;
        NavPoints[1] = {.X = 20000, .Y = 20000};
        NavPoints[2] = {.X = 30000, .Y = 30000};
        SelectedNavPoint = 2;
        Fighters[0].SetSpeed = 20;
    };
    ready();
    ASSERT_TRUE(CanEngageAutopilot());
    // Stays 0 when no nav point is too close.
    EXPECT_EQ(0, CloseNavPoint);
    struct Case {
        const char* name;
        // The case makers are captureless lambdas stored as plain function pointers.
        void (*make)();
        bool runs;
    } cases[] = {
        {"an other nav point 40 away", [] { NavPoints[1] = {.X = 10040, .Y = 10000}; }, false},
        {"an other nav point 41 away", [] { NavPoints[1] = {.X = 10041, .Y = 10000}; }, true},
        {"the selected nav point 50 away", [] { NavPoints[2] = {.X = 10050, .Y = 10000}; }, false},
        {"the selected nav point 51 away", [] { NavPoints[2] = {.X = 10051, .Y = 10000}; }, true},
        {"an asteroid field's edge", [] { AsteroidSwarms[1] = {.Active = true, .Size = 100, .X = 10119, .Y = 10000}; }, false},
        {"beyond the field's edge", [] { AsteroidSwarms[1] = {.Active = true, .Size = 100, .X = 10120, .Y = 10000}; }, true},
        {"the fleet flown to is near", [] {
             // A capital 100 cells away as the selected fleet's ship blocks engaging; an index of
             // 700 that names no ship does not.
             uint16_t s = AddCapital(10100, 10000);
             FleetMarkers.push_back({.ShipSlot = s, .IsFighter = false});
             SelectedFleetMarker = 0;
             FleetIsNavTarget = true;
         }, false},
        {"the fleet's ship index names no ship", [] {
             FleetMarkers.push_back({.ShipSlot = 700, .IsFighter = false});
             SelectedFleetMarker = 0;
             FleetIsNavTarget = true;
         }, true},
        {"a hostile attacker in radar range", [] {
             // 500 cells away and attacking the player is inside radar range; the case at 11000 is
             // 1000 away and outside it.
             uint16_t s = AddFighter(10500, 10000);
             Fighters[s].Attitude = -20;
             Fighters[s].Order = AttackOrder;
             Fighters[s].Target = 0;
         }, false},
        {"a hostile that attacks another ship", [] {
             // Hostile, but its tactical target is 4 and not the player.
             uint16_t s = AddFighter(10500, 10000);
             Fighters[s].Attitude = -20;
             Fighters[s].TacticalOrder = BreakOffOrder;
             Fighters[s].TacticalTarget = 4;
         }, true},
        {"a hostile capital ship attacking", [] {
             // A capital breaking off against the player blocks like a fighter attacking it.
             uint16_t s = AddCapital(10500, 10000);
             Capitals[s].Attitude = -50;
             Capitals[s].TacticalOrder = BreakOffOrder;
             Capitals[s].TacticalTarget = 0;
         }, false},
        {"an attacker without its pilot", [] {
             uint16_t s = AddFighter(10500, 10000);
             Fighters[s].Attitude = -20;
             Fighters[s].Order = AttackOrder;
             Fighters[s].Target = 0;
             // Without its pilot aboard the attacker no longer blocks.
             Fighters[s].PilotAboard = false;
         }, true},
        {"an attacker out of radar range", [] {
             uint16_t s = AddFighter(11000, 10000);
             Fighters[s].Attitude = -20;
             Fighters[s].Order = AttackOrder;
             Fighters[s].Target = 0;
         }, true},
        {"the ship spins", [] { Fighters[0].Spin = 9; }, false},
        {"the throttle is at 0", [] { Fighters[0].SetSpeed = 0; }, false},
        {"the jets are destroyed", [] { Fighters[0].ComponentDamage[4] = 100; }, false},
        {"the thrusters are destroyed", [] { Fighters[0].ComponentDamage[8] = 100; }, false},
        {"a patrol holds the ship", [] { ContrabandSearchTimer = 1; }, false},
        {"no destination", [] { SelectedNavPoint = 0; }, false},
    };
    // The edges: another nav point blocks at 40 but not 41, the selected one at 50 but not 51, and
    // a field of size 100 at 119 but not 120.
    for (const Case& c : cases) {
        // Rebuilt before each case so only that case's change differs from a passing state.
        ready();
        c.make();
        EXPECT_EQ(c.runs, CanEngageAutopilot()) << c.name;
    }
}

TEST_F(SpaceSceneTest, CanEngageAutopilotMarksHostileFactionsAndThePiratesMusic) {
    // No flight track playing yet: a pirate near marks his music only while neither
    // his nor the combat track plays, which an earlier case may have left started.
    ClearMusicState();
    // The selected nav point at (10, 10) is far from the player, so only the pirate can matter.
    NavPointCount = 1;
    NavPoints[1] = {.X = 10, .Y = 10};
    SelectedNavPoint = 1;
    Fighters[0].SetSpeed = 10;
    uint16_t pirate = AddFighter(1100, 1000);
    // A faction-1 ship at attitude -30 marks faction 1 hostile and sets the pirates' music
    // pending.
    Fighters[pirate].Attitude = -30;
    Fighters[pirate].Faction = 1;
    EXPECT_TRUE(CanEngageAutopilot());
    EXPECT_TRUE(HostileFactionNear[1]);
    EXPECT_TRUE(PiratesMusicPending);
    // A disabled pirate no longer marks his faction.
    Fighters[pirate].Disabled = true;
    EXPECT_TRUE(CanEngageAutopilot());
    EXPECT_FALSE(HostileFactionNear[1]);
    EXPECT_TRUE(PiratesMusicPending);  // cleared only when no pirate was near the frame before
    // A second call with no pirate near clears the pending music.
    EXPECT_TRUE(CanEngageAutopilot());
    EXPECT_FALSE(PiratesMusicPending);
    // A close nav point is named for the refusal, the last one found.
    NavPoints[1] = {.X = 1000, .Y = 1030};
    EXPECT_FALSE(CanEngageAutopilot());
    EXPECT_EQ(1, CloseNavPoint);
    // Without a working radar the range is 150.
    RadarRange = 1000;
    // Radar damage of 100 sets RadarRange to 150 whatever it held before.
    Fighters[0].ComponentDamage[7] = 100;
    CanEngageAutopilot();
    EXPECT_EQ(150, RadarRange);
}

TEST_F(SpaceSceneTest, ACargoContainerGoesOnItsCellOrBehindTheShip) {
    // Seeded so the colour draw repeats; the colour lands in 1 to 7 and is never 6.
    SeedRandom(5);
    EXPECT_EQ(1, SpawnCargoContainer(1200, 1300, 7, 12, 0, false, false));
    const CargoContainerRecord& c = CargoContainers[1];
    EXPECT_TRUE(c.Active);
    EXPECT_EQ(1200, c.X);
    EXPECT_EQ(1300, c.Y);
    EXPECT_EQ(7, c.Commodity);
    EXPECT_EQ(12, c.Amount);
    EXPECT_GE(c.Colour, 1);
    EXPECT_LE(c.Colour, 7);
    EXPECT_NE(6, c.Colour);
    // A mission slot of 4 makes the commodity 250 whatever was asked.
    EXPECT_EQ(2, SpawnCargoContainer(1, 1, 7, 3, 4, false, false));
    EXPECT_EQ(250, CargoContainers[2].Commodity);  // mission cargo
    // Behind a fighter flying up: the cell below it.
    Fighters[0].Course = 1;
    // With the sixth argument true the container goes behind the ship and not on the given cell.
    uint8_t slot = SpawnCargoContainer(1000, 1000, 3, 1, 0, true, false);
    EXPECT_EQ(1000, CargoContainers[slot].X);
    EXPECT_EQ(1001, CargoContainers[slot].Y);
    // That cell taken: the rings around the ship's cell, rear side only.
    slot = SpawnCargoContainer(1000, 1000, 3, 1, 0, true, false);
    EXPECT_EQ(1, std::abs(CargoContainers[slot].X - 1000));
    EXPECT_EQ(1001, CargoContainers[slot].Y);
    // Flying right, the rear is the left.
    Fighters[0].Course = 9;
    slot = SpawnCargoContainer(1000, 1000, 3, 1, 0, true, false);
    EXPECT_EQ(999, CargoContainers[slot].X);
    EXPECT_EQ(1000, CargoContainers[slot].Y);
}

TEST_F(SpaceSceneTest, BehindACapitalShipTheNearestFreeRearCellIsTaken) {
    MakePlayerCapital();
    Capitals[0].Course = 1;  // flying up: the rear is down; the picture's V sits at (1000, 1001)
    // (1000, 1001) holds part of the ship's picture, so the scan takes (999, 1001) to its left.
    uint8_t slot = SpawnCargoContainer(1000, 1000, 3, 1, 0, true, false);
    EXPECT_EQ(999, CargoContainers[slot].X);  // ring 1's bottom row, scanned left to right
    EXPECT_EQ(1001, CargoContainers[slot].Y);
    Capitals[0].Course = 9;  // flying right: the rear is left, the top row of a ring wins it
    slot = SpawnCargoContainer(1000, 1000, 3, 1, 0, true, false);
    EXPECT_EQ(999, CargoContainers[slot].X);
    EXPECT_EQ(999, CargoContainers[slot].Y);
}

TEST_F(SpaceSceneTest, WhenEveryContainerIsTiedToAMissionNothingIsDropped) {
    // Every slot is active and tied to mission slot 2 with commodity 250, so none may be
    // overwritten: 0 comes back and no container moves.
    for (auto& c : CargoContainers) c = {.Active = true, .Commodity = 250, .MissionSlot = 2, .X = 5, .Y = 5};
    EXPECT_EQ(0, SpawnCargoContainer(100, 100, 1, 1, 0, false, false));
    for (const auto& c : CargoContainers) EXPECT_EQ(5, c.X);
    CargoContainers[17].MissionSlot = 0;  // an ordinary one is overwritten
    EXPECT_EQ(17, SpawnCargoContainer(100, 100, 1, 1, 0, false, false));
    EXPECT_EQ(100, CargoContainers[17].X);
}

TEST_F(SpaceSceneTest, AnEjectedPilotLooksTheSameForHisIdAndLeavesTheGeneratorGoingOn) {
    PlayerMissions[3].Id = 4242;
    // Draws once from seed 77 to learn the next value, then reseeds and spawns; the same draw
    // after the spawn shows the pilot's seeded draws left the game's generator where it was.
    SeedRandom(77);
    int before = Random(1000000);
    SeedRandom(77);
    // Mission slot 3 gives the pilot that mission's id, 4242, and pilots of the same id look the
    // same, so the two spawns share a colour.
    uint8_t first = SpawnEjectedPilot(2, 0, 3, 500, 600, "Ana Vey", 0, 4);
    int after = Random(1000000);
    EXPECT_EQ(before, after);  // the seeded draws did not reset the game's generator
    uint8_t second = SpawnEjectedPilot(2, 0, 3, 500, 601, "Ana Vey", 0, 4);
    EXPECT_EQ(1, first);
    EXPECT_EQ(2, second);
    EXPECT_EQ(4242, EjectedPilots[first].Id);
    EXPECT_EQ(EjectedPilots[first].Colour, EjectedPilots[second].Colour);
    // Colours the pilot is never given.
    std::set<int> bad = {1, 2, 8, 9, 10};
    EXPECT_FALSE(bad.count(EjectedPilots[first].Colour));
    HiredWingmanId = 99;
    // A mission slot of 250 takes the hired wingman's id.
    EXPECT_EQ(99, EjectedPilots[SpawnEjectedPilot(1, 0, 250, 1, 1, "W", 0, 3)].Id);
    // With every slot active and tied to a mission, the spawn returns 0.
    for (auto& p : EjectedPilots) {
        p.Active = true;
        p.MissionSlot = 1;
    }
    EXPECT_EQ(0, SpawnEjectedPilot(1, 0, 0, 1, 1, "X", 0, 3));
}

TEST_F(SpaceSceneTest, FreeShotSlotTakesTheFirstFreeOrARandomOne) {
    Shots[1].Active = Shots[2].Active = true;
    // Slots 1 and 2 are taken, so the first free one is 3.
    EXPECT_EQ(3, FreeShotSlot());
    // With all slots taken, a random slot from 1 to 500 is reused.
    for (auto& s : Shots) s.Active = true;
    for (int i = 0; i < 200; i++) {
        uint16_t slot = FreeShotSlot();
        EXPECT_GE(slot, 1);
        EXPECT_LE(slot, 500);
    }
}

TEST(ScatterStars, NeverPutsTwoStarsSideBySide) {
    // In flight the stars fall in 78 columns by 47 rows, on foot in 88 by 130.
    for (bool onFoot : {false, true}) {
        PlayerOnFoot = onFoot;
        SeedRandom(onFoot ? 3 : 4);
        ScatterStars();
        int columns = onFoot ? 88 : 78, rows = onFoot ? 130 : 47;
        std::set<std::pair<int, int>> cells;
        for (int l = 1; l <= StarLayers; l++)
            for (int i = 1; i <= StarsPerLayer; i++) {
                const StarRecord& s = Stars[l][i];
                EXPECT_GE(s.X, 1);
                EXPECT_LE(s.X, columns);
                EXPECT_GE(s.Y, 1);
                EXPECT_LE(s.Y, rows);
                cells.insert({s.X, s.Y});
            }
        // Checking only each star's right and lower neighbour covers every pair that sits side by
        // side.
        for (auto [x, y] : cells) {
            EXPECT_FALSE(cells.count({x + 1, y})) << x << "," << y;
            EXPECT_FALSE(cells.count({x, y + 1})) << x << "," << y;
        }
    }
    // Put back because PlayerOnFoot is global.
    PlayerOnFoot = false;
}

TEST_F(SpaceSceneTest, SetShipFactionGivesPeaceAttitudeAndColour) {
    uint16_t s = AddFighter(10, 10);
    FactionStanding[1] = -40;
    FactionStanding[4] = 12;
    Fighters[s].PeacefulTo[0] = true;
    // As a fighter in faction 1: attitude from FactionStanding[1], colour 4, and peace only with
    // faction 1; entry 0, toward the player, is left as it was.
    SetShipFaction(s, 1, true);
    EXPECT_EQ(-40, Fighters[s].Attitude);
    EXPECT_EQ(4, Fighters[s].Colour);
    for (int f = 1; f <= 7; f++) EXPECT_EQ(f == 1, Fighters[s].PeacefulTo[f]) << f;
    EXPECT_TRUE(Fighters[s].PeacefulTo[0]);  // toward the player untouched
    uint16_t c = AddCapital(50, 50);
    // As a capital in faction 4: attitude 12, colour 7, and not peaceful to factions 1, 2 and 5.
    SetShipFaction(c, 4, false);
    EXPECT_EQ(12, Capitals[c].Attitude);
    EXPECT_EQ(7, Capitals[c].Colour);
    for (int f = 1; f <= 7; f++) EXPECT_EQ(f != 1 && f != 2 && f != 5, Capitals[c].PeacefulTo[f]) << f;
    Capitals[c].Colour = 11;
    SetShipFaction(c, 9, false);  // no standing: neutral, peaceful to all, colour kept
    EXPECT_EQ(0, Capitals[c].Attitude);
    EXPECT_EQ(11, Capitals[c].Colour);
    for (int f = 1; f <= 7; f++) EXPECT_TRUE(Capitals[c].PeacefulTo[f]);
}

TEST_F(SpaceSceneTest, TheViewFrameCarriesTheJunctionsOfTheShownPanels) {
    struct Case {
        int panel;
        uint8_t seat;
        bool capacitor;
        std::vector<std::tuple<int, int, uint8_t>> junctions;
    } cases[] = {
        {1, 1, false, {{0, 11, 195}, {11, 0, 194}}},
        {2, 1, false, {{23, 0, 194}, {55, 0, 194}}},
        {2, 2, true, {{23, 0, 194}, {55, 0, 194}, {17, 48, 193}, {49, 48, 193}}},
        {3, 1, false, {{79, 11, 180}, {68, 0, 194}}},
        {4, 1, false, {{0, 18, 195}, {0, 29, 195}}},
        {5, 1, false, {{79, 18, 180}, {79, 29, 180}}},
        {6, 1, false, {}},
        {7, 1, false, {{43, 48, 193}, {35, 48, 193}}},
        {7, 3, true, {{62, 48, 193}, {54, 48, 193}}},
        {8, 1, false, {{0, 37, 195}, {11, 48, 193}, {79, 37, 180}, {68, 48, 193}}},
        {9, 1, false, {{19, 48, 193}, {27, 48, 193}}},
        {10, 1, false, {{51, 48, 193}, {59, 48, 193}}},
    };
    // Counts the cells that hold the glyph across the whole buffer.
    auto count = [](uint8_t glyph) {
        int n = 0;
        for (auto& column : ScreenBuffer)
            for (auto& cell : column) n += cell.Glyph == glyph;
        return n;
    };
    // Each case shows one panel for a seat and turret capacitor state; the four junction glyphs
    // must add up to the length of the case's list, so no extra junction may appear.
    for (const Case& c : cases) {
        ClearScreenBuffer();
        CockpitPanelShown.Fill(false);
        CockpitPanelShown[c.panel] = true;
        PlayerSeat = c.seat;
        TurretCapacitor.Fill(c.capacitor);
        DrawSpaceViewFrame();
        for (auto [x, y, glyph] : c.junctions) EXPECT_EQ(glyph, ScreenBuffer[x][y].Glyph) << "panel " << c.panel;
        int junctions = count(193) + count(194) + count(195) + count(180);
        EXPECT_EQ(static_cast<int>(c.junctions.size()), junctions) << "panel " << c.panel;
        // These cells of the frame hold the same glyph in every case.
        EXPECT_EQ(196, ScreenBuffer[40][0].Glyph);
        EXPECT_EQ(179, ScreenBuffer[79][40].Glyph);
        EXPECT_EQ(32, ScreenBuffer[0][49].Glyph);
    }
    ClearScreenBuffer();
    CockpitPanelShown.Fill(true);
    DeathFrame = 5;
    DrawSpaceViewFrame();
    EXPECT_EQ(196, ScreenBuffer[11][0].Glyph);  // while the ship dies, no junctions
}

TEST_F(SpaceSceneTest, AnEjectedPilotWearsHisSourcesKitWornByTheWreck) {
    // Resets the characters to the player alone, so AllocCharacter returns a fresh source.
    ResetCharactersToPlayer();
    uint8_t source = AllocCharacter();
    Characters[source].Equipment[1] = {11, 100};
    Characters[source].Equipment[2] = {1, 30};
    Characters[source].Equipment[8] = {99, 40};
    // The pilot copies the source's kit, and worn items lose 25 to 74 of their load.
    uint8_t slot = SpawnEjectedPilot(1, 0, 0, 10, 10, "Kit", source, 4);
    const auto& kit = EjectedPilots[slot].Equipment;
    EXPECT_EQ(11, kit[1].Item);
    EXPECT_GE(kit[1].Load, 100 - 74);
    EXPECT_LE(kit[1].Load, 100 - 25);
    EXPECT_EQ(0, kit[2].Load);  // 30 less at least 25, not below 0
    EXPECT_EQ(99, kit[8].Item);
    EXPECT_EQ(40, kit[8].Load);  // only helmet and armour are worn
    // Without a source a person is made for the faction and taken away again; the
    // wanted man of a bounty job is tough and armed.
    size_t people = Characters.size();
    // Mission kind 57 on slot 6 makes the spawn for that mission the tough, armed wanted man.
    PlayerMissions[6].Kind = 57;
    slot = SpawnEjectedPilot(1, 0, 6, 10, 11, "Wanted", 0, 1);
    // The character made for the pilot is freed again, so both counts are back where they were.
    EXPECT_EQ(people, Characters.size());
    EXPECT_EQ(people, CharacterCount);
    const auto& tough = EjectedPilots[slot].Equipment;
    EXPECT_TRUE(tough[7].Item != 0 || tough[8].Item != 0);
    EXPECT_EQ(11, tough[1].Item);
    EXPECT_EQ(1, tough[2].Item);
}
