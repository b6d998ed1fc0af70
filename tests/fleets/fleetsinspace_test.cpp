// Fleet ships put into space, folded back into their fleets, and the fleets'
// markers on the maps.
#include <gtest/gtest.h>

#include "fleetfixture.h"
#include "fleets/fleetships.h"
#include "fleets/fleetsinspace.h"
#include "fleets/war.h"
#include "platform/random.h"
#include "platform/runstate.h"
#include "spacefixture.h"
#include "world/fleetmarkers.h"
#include "world/fleetrecords.h"
#include "world/playerstate.h"
#include "world/ships.h"
#include "world/starmap.h"

namespace {

using FleetShipsInSpace = FleetFixture;

TEST_F(FleetShipsInSpace, FormationSlotsSitAroundTheirLeader) {
    struct {
        uint8_t Order;
        int Dx, Dy;
    } cases[] = {{7, 0, -14},  {8, 10, -10},  {9, 14, 0},   {10, 10, 10},  {11, 0, 14},   {12, -10, 10},
                 {13, -14, 0}, {14, -10, -10}, {22, 0, -50}, {23, 35, -35}, {24, 50, 0},   {25, 35, 35},
                 {26, 0, 50},  {27, -35, 35}, {28, -50, 0}, {29, -35, -35}, {1, 0, 0},     {30, 0, 0}};
    for (const auto& c : cases) {
        // Slots 7 to 14 ring the leader at 14 cells, with 10 on each axis at the diagonals. Slots
        // 22 to 29 do the same at 50 and 35. Both rings go clockwise from north, and orders
        // outside them, such as 1 and 30, give no offset.
        FormationOffset o = FormationSlotOffset(c.Order);
        EXPECT_EQ(c.Dx, o.Dx) << int(c.Order);
        EXPECT_EQ(c.Dy, o.Dy) << int(c.Order);
    }
}

TEST_F(FleetShipsInSpace, AFollowerTakesItsLeadersPlaceHeadingSpeedAndAttitude) {
    uint16_t f = MakeFleet(2, 3, 21000, 21000, 1, {{201, 1, 1}, {62, 9, 1}, {62, 0, 1}});
    uint16_t leader = SpawnFleetShip(f, 0, 21000, 21000);
    ASSERT_NE(NoShip, leader);
    Capitals[leader].Heading = 5;
    Capitals[leader].Speed = 12;
    Capitals[leader].Attitude = 7;
    // Passing (0, 0) asks for the formation place. Order 9 puts the wing 14 cells east of the
    // leader, at 21014.
    uint16_t wing = SpawnFleetShip(f, 1, 0, 0);
    ASSERT_NE(NoShip, wing);
    const FighterRecord& w = Fighters[wing];
    EXPECT_EQ(21014, w.X);
    EXPECT_EQ(21000, w.Y);
    EXPECT_EQ(5, w.Heading);
    EXPECT_EQ(5, w.Course);
    EXPECT_EQ(12, w.Speed);
    EXPECT_EQ(7, w.Attitude);
    // The target is the leader's capital slot, hence TargetIsFighter is false.
    EXPECT_EQ(leader, w.Target);
    EXPECT_FALSE(w.TargetIsFighter);
    EXPECT_EQ(9, w.Order);
    EXPECT_EQ(f, w.FleetIndex);
    EXPECT_EQ(1, w.FleetShipIndex);
    EXPECT_EQ(3, w.Faction);
    // At an explicit place it is built there, still taking the leader's heading.
    uint16_t placed = SpawnFleetShip(f, 1, 21100, 21100);
    EXPECT_EQ(21100, Fighters[placed].X);
    EXPECT_EQ(5, Fighters[placed].Heading);
    // A ship with order 0 stands still; no leader, no target.
    uint16_t still = SpawnFleetShip(f, 2, 21200, 21200);
    EXPECT_EQ(0, Fighters[still].Speed);
    EXPECT_EQ(NoShip, Fighters[still].Target);
}

TEST_F(FleetShipsInSpace, AHostileFactionsShipComesIntoSpaceAtMinus19UnlessItsLeaderLendsAnother) {
    FactionStanding[1] = -60;
    uint16_t f = MakeFleet(2, 1, 21000, 21000, 1, {{205, 1, 1}, {21, 9, 1}});
    uint16_t leader = SpawnFleetShip(f, 0, 21000, 21000);
    // With the standing at -60, the leader comes in at -19 and its wing takes -19 from it.
    EXPECT_EQ(-19, Capitals[leader].Attitude);
    uint16_t wing = SpawnFleetShip(f, 1, 0, 0);
    EXPECT_EQ(-19, Fighters[wing].Attitude);
    Capitals[leader].Attitude = -40;  // turned hostile in the fight
    // A wing spawned after the leader's attitude changed takes the leader's new value, -40.
    uint16_t late = SpawnFleetShip(f, 1, 0, 0);
    EXPECT_EQ(-40, Fighters[late].Attitude);
}

TEST_F(FleetShipsInSpace, AFollowerWhoseLeaderIsNotInSpaceIsPlacedByItsFleet) {
    uint16_t stopped = MakeFleet(2, 3, 22000, 23000, 0, {{201, 1, 1}, {62, 9, 1}});
    // The fleet has order 0 and its leader is not in space, so the wing is put exactly on the
    // fleet's spot with no target.
    uint16_t a = SpawnFleetShip(stopped, 1, 0, 0);
    ASSERT_NE(NoShip, a);
    EXPECT_EQ(22000, Fighters[a].X);
    EXPECT_EQ(23000, Fighters[a].Y);
    EXPECT_EQ(NoShip, Fighters[a].Target);
    uint16_t moving = MakeFleet(2, 3, 24000, 24000, 1, {{201, 1, 1}, {62, 9, 1}});
    // For a moving fleet the wing lands within -14 to +15 cells of the fleet's spot.
    uint16_t b = SpawnFleetShip(moving, 1, 0, 0);
    EXPECT_GE(Fighters[b].X, 24000 - 14);
    EXPECT_LE(Fighters[b].X, 24000 + 15);
    EXPECT_GE(Fighters[b].Y, 24000 - 14);
    EXPECT_LE(Fighters[b].Y, 24000 + 15);
}

TEST_F(FleetShipsInSpace, WithNoSlotFreeNothingIsBuilt) {
    uint16_t f = MakeFleet(2, 3, 21000, 21000, 1, {{62, 1, 1}});
    // Each fighter slot is taken by a ship outside any fleet, so the fighter table is full.
    for (uint16_t s = 1; s < FighterSlots; s++) Fighters[s].Active = true, Fighters[s].FleetIndex = NoShip;
    FighterCount = FighterSlots;
    EXPECT_EQ(NoShip, SpawnFleetShip(f, 0, 0, 0));
    // The fleet has no ship 7, so nothing is built even with a place given.
    EXPECT_EQ(NoShip, SpawnFleetShip(f, 7, 21000, 21000));  // no such ship
}

TEST_F(FleetShipsInSpace, AJumpInFlashBringsItsShipAtTheEleventhFrameAndEndsAtTheThirteenth) {
    uint16_t f = MakeFleet(2, 3, 21000, 21000, 1, {{62, 1, 1}});
    // The first flash is at counter 10 for ship 0 of fleet f. The second has no fleet.
    JumpInFlashes = {{10, f, 0, 21500, 21600}, {0, NoFleet, 0, 21000, 21000}};
    JumpInFlashCount = 2;
    AdvanceJumpInArrivals();
    // Advancing to counter 11 builds the ship at the flash's place, with a free-flight order.
    EXPECT_EQ(11, JumpInFlashes[0].Counter);
    uint16_t slot = LiveSlotOf(f, 0, true);
    ASSERT_NE(NoShip, slot);
    EXPECT_EQ(21500, Fighters[slot].X);
    EXPECT_EQ(FreeFlightOrder, Fighters[slot].Order);
    // Its waypoint is on the northern arc of radius 60 around its arrival.
    int dx = Fighters[slot].WaypointX - 21500, north = 21600 - Fighters[slot].WaypointY;
    EXPECT_GE(dx, -30);
    EXPECT_LE(dx, 29);
    EXPECT_GE(north, 52);
    EXPECT_LE(north, 60);
    AdvanceJumpInArrivals();
    AdvanceJumpInArrivals();
    // Two more advances reach 13, and the flash is marked finished with 255.
    EXPECT_EQ(255, JumpInFlashes[0].Counter);
    for (int i = 0; i < 20; i++) AdvanceJumpInArrivals();
    EXPECT_EQ(255, JumpInFlashes[1].Counter);  // ran its frames without a ship
    EXPECT_EQ(2, FighterCount);                // the one ship of the first flash only
}

// The first sync stores no damage for undamaged ships. After that, shield 2 at 5 below its maximum
// is stored as part 2, value 5. Component 4 becomes part 12 and GunDamage[2][3] becomes part 26,
// in ascending order.
TEST_F(FleetShipsInSpace, LiveDamageIsStoredByPart) {
    uint16_t f = MakeFleet(2, 3, 21000, 21000, 1, {{201, 1, 1}, {62, 7, 1}});
    PlaceFleetsInSpace(2);
    uint16_t cap = LiveSlotOf(f, 0, false), fighter = LiveSlotOf(f, 1, true);
    ASSERT_NE(NoShip, cap);
    ASSERT_NE(NoShip, fighter);
    SyncFleetsFromSpace(2, false);
    EXPECT_EQ(0, Fleets[f].Ships[0].DamageCount);  // undamaged: an empty list
    CapitalRecord& c = Capitals[cap];
    c.Shield[2] = static_cast<uint16_t>(c.MaxShield - 5);
    c.GunType[2][3] = 1;
    c.GunDamage[2][3] = 40;
    c.ComponentDamage[4] = 30;
    FighterRecord& w = Fighters[fighter];
    // The fighter's gun 1 has type 0 and damage 100, and it is still stored, as part 19.
    // GunDamage[2] at 0 adds nothing.
    w.GunType[1] = 0;
    w.GunDamage[1] = 100;  // gone, and still stored
    w.GunDamage[2] = 0;
    SyncFleetsFromSpace(2, false);
    const ShipRecord& stored = Fleets[f].Ships[0];
    ASSERT_EQ(3, stored.DamageCount);
    EXPECT_EQ(2, stored.Damage[0].Part);
    EXPECT_EQ(5, stored.Damage[0].Value);
    EXPECT_EQ(12, stored.Damage[1].Part);
    EXPECT_EQ(30, stored.Damage[1].Value);
    EXPECT_EQ(26, stored.Damage[2].Part);
    EXPECT_EQ(40, stored.Damage[2].Value);
    const ShipRecord& wing = Fleets[f].Ships[1];
    ASSERT_EQ(1, wing.DamageCount);
    EXPECT_EQ(19, wing.Damage[0].Part);
    EXPECT_EQ(100, wing.Damage[0].Value);
}

TEST_F(FleetShipsInSpace, AFleetStandsWhereItsShipsAreOnAverageOrWhereItsFreeShipStopped) {
    uint16_t moving = MakeFleet(2, 3, 21000, 21000, 1, {{62, 1, 1}, {62, 1, 1}, {62, 1, 1}});
    uint16_t stopped = MakeFleet(2, 1, 23000, 23000, 0, {{21, 1, 1}, {21, 9, 1}});
    PlaceFleetsInSpace(2);
    // The moving fleet's position is a running mean, truncated at each step. Its third step is
    // 21150 + (21401 - 21150) / 3 = 21150 + 83 = 21233.
    const int xs[3] = {21100, 21200, 21401}, ys[3] = {21000, 21010, 21020};
    for (uint16_t i = 0; i < 3; i++) {
        uint16_t s = LiveSlotOf(moving, i, true);
        Fighters[s].X = static_cast<uint16_t>(xs[i]);
        Fighters[s].Y = static_cast<uint16_t>(ys[i]);
    }
    uint16_t free = LiveSlotOf(stopped, 0, true), wing = LiveSlotOf(stopped, 1, true);
    Fighters[free].X = 23300;
    Fighters[free].Y = 23400;
    // The stopped fleet takes the place of its free ship, 23300, 23400. The wing far off at 29000
    // does not move the fleet.
    Fighters[wing].X = 29000;
    SyncFleetsFromSpace(2, true);
    // Running averages, each step truncated: 21100, 21150, 21233; 21000, 21005, 21010.
    EXPECT_EQ(21233, Fleets[moving].X);
    EXPECT_EQ(21010, Fleets[moving].Y);
    EXPECT_EQ(23300, Fleets[stopped].X);
    EXPECT_EQ(23400, Fleets[stopped].Y);
    EXPECT_GT(Fleets[moving].Ships[0].CombatValue, 0);
}

TEST_F(FleetShipsInSpace, MarkersSitOnTheMapGrid) {
    struct {
        uint16_t V;
        uint8_t Column;
    } columns[] = {{0, 2}, {21049, 2}, {21050, 2}, {21150, 3}, {25250, 44}, {25251, 44}, {65535, 44}};
    for (const auto& c : columns) EXPECT_EQ(c.Column, FleetMarkerColumn(c.V)) << c.V;
    struct {
        uint16_t V;
        uint8_t Row;
    } rows[] = {{20949, 2}, {20950, 2}, {21050, 3}, {24950, 42}, {24951, 42}};
    for (const auto& r : rows) EXPECT_EQ(r.Row, FleetMarkerRow(r.V)) << r.V;
}

TEST_F(FleetShipsInSpace, AFleetIsMarkedAtItsFirstShipOrElseAtItsFirstLiveShip) {
    uint16_t f = MakeFleet(2, 3, 22000, 22000, 1, {{201, 1, 1}, {62, 7, 1}});
    uint16_t g = MakeFleet(2, 1, 23000, 23000, 1, {{21, 1, 1}});
    PlaceFleetsInSpace(2);
    RebuildFleetMarkers();
    ASSERT_EQ(2, FleetMarkerCount);
    // The fighters come first in the walk; the first ship moves the marker onto itself.
    EXPECT_EQ(f, FleetMarkers[0].Fleet);
    // Although the fighters are walked first, f's marker ends up on its capital, ship 0.
    EXPECT_EQ(LiveSlotOf(f, 0, false), FleetMarkers[0].ShipSlot);
    EXPECT_FALSE(FleetMarkers[0].IsFighter);
    EXPECT_EQ(9, FleetMarkers[0].Colour);
    EXPECT_EQ(g, FleetMarkers[1].Fleet);
    EXPECT_EQ(4, FleetMarkers[1].Colour);
    // The flagship lost: the marker moves to the wing.
    Capitals[LiveSlotOf(f, 0, false)].Active = false;
    SelectedFleetMarker = 1;
    RefreshFleetMarkers();
    EXPECT_TRUE(FleetMarkers[0].IsFighter);
    EXPECT_EQ(1, SelectedFleetMarker);  // still fleet g
    // On a base the fleets are marked at their stored positions, in table order.
    OnBase = true;
    // Fleet g is in system 5, so on a base only f is marked. It is marked at its stored 22000 with
    // no ship slot, and the selection is cleared.
    Fleets[g].System = 5;  // gone
    RefreshFleetMarkers();
    ASSERT_EQ(1, FleetMarkerCount);
    EXPECT_EQ(NoShip, FleetMarkers[0].ShipSlot);
    EXPECT_EQ(FleetMarkerColumn(22000), FleetMarkers[0].Column);
    EXPECT_EQ(NoShip, SelectedFleetMarker);  // its fleet has left
}

TEST_F(FleetShipsInSpace, FleetsArePlacedStoppedOnTheirSpotMovingAroundItAndCapitalsOnFreeGround) {
    uint16_t stopped = MakeFleet(2, 3, 22000, 22000, 0, {{201, 1, 1}, {62, 7, 1}, {62, 1, 1}});
    uint16_t moving = MakeFleet(2, 1, 23000, 23000, 1, {{205, 1, 1}, {205, 1, 1}, {21, 1, 1}, {21, 1, 1}});
    uint16_t empty = MakeFleet(2, 1, 24000, 24000, 1, {});
    uint16_t elsewhere = MakeFleet(5, 1, 24000, 24000, 1, {{21, 1, 1}});
    Fleets[stopped].Ships[2].Exists = false;  // lost: stays out of space
    Fleets[empty].Speed = 77;
    PlaceFleetsInSpace(2);
    uint16_t flag = LiveSlotOf(stopped, 0, false);
    // The stopped fleet's flagship is put exactly on the fleet's spot with a stop order. Its
    // slot-7 wing sits 14 cells north.
    EXPECT_EQ(22000, Capitals[flag].X);
    EXPECT_EQ(22000, Capitals[flag].Y);
    EXPECT_EQ(StopOrder, Capitals[flag].Order);
    EXPECT_EQ(22000 - 14, Fighters[LiveSlotOf(stopped, 1, true)].Y);
    EXPECT_EQ(NoShip, LiveSlotOf(stopped, 2, true));
    // Each ship of the moving fleet lands within -14 to +15 cells of 23000, capitals and fighters
    // alike.
    for (uint16_t i = 0; i < 4; i++) {
        bool fighter = i >= 2;
        uint16_t s = LiveSlotOf(moving, i, fighter);
        ASSERT_NE(NoShip, s) << i;
        int x = fighter ? Fighters[s].X : Capitals[s].X, y = fighter ? Fighters[s].Y : Capitals[s].Y;
        EXPECT_GE(x, 23000 - 14);
        EXPECT_LE(x, 23000 + 15);
        EXPECT_GE(y, 23000 - 14);
        EXPECT_LE(y, 23000 + 15);
    }
    // The two capital ships keep their 5 by 5 blocks apart.
    const CapitalRecord& a = Capitals[LiveSlotOf(moving, 0, false)];
    const CapitalRecord& b = Capitals[LiveSlotOf(moving, 1, false)];
    // The two capitals must differ by more than 2 on at least one axis.
    EXPECT_TRUE(std::abs(a.X - b.X) > 2 || std::abs(a.Y - b.Y) > 2);
    EXPECT_EQ(77, Fleets[empty].Speed);  // no ships: no order, no speed
    EXPECT_EQ(NoShip, LiveSlotOf(elsewhere, 0, true));
    EXPECT_LT(Fleets[stopped].Speed, 250);  // its ships were measured live
}

TEST_F(FleetShipsInSpace, AFleetJumpingInWhenThePlayerLeavesHasArrivedAtItsJumpPoint) {
    uint16_t f = MakeFleet(5, 1, 24000, 24000, 1, {{21, 1, 1}});
    JumpingFleets = {{3, f, 0, 1}};
    JumpingFleetCount = 1;
    // The entry's fleet lands in system 2 on nav point 1, the point the test reads back. The entry
    // is freed, and a line naming the fleet's arrival is added to the news feed.
    CompleteFleetJumpsInto(2);
    EXPECT_EQ(2, Fleets[f].System);
    LookUpUniverse(2, 1);
    EXPECT_EQ(UniverseNavX, Fleets[f].X);
    EXPECT_EQ(UniverseNavY, Fleets[f].Y);
    EXPECT_EQ(NoFleet, JumpingFleets[0].Fleet);
    EXPECT_NE(std::string::npos, FeedText().find("Pirate fleet enters")) << FeedText();
}

}  // namespace

namespace {

TEST_F(FleetShipsInSpace, AFleetWithNoFreePlaceAroundItPutsItsShipsOnItsOwnPosition) {
    // Every cell within reach lies outside the world: the search gives up.
    uint16_t f = MakeFleet(2, 3, 60000, 60000, 1, {{62, 1, 1}});
    for (bool fighter : {true, false}) {
        uint16_t x = 0, y = 0;
        // x and y start at 0, so a result of 60000 shows that both the fighter and the capital
        // search fall back to the fleet's own coordinates.
        FindFleetShipPlace(f, fighter, x, y);
        EXPECT_EQ(60000, x);
        EXPECT_EQ(60000, y);
    }
}

}  // namespace
