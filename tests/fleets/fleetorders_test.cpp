// Fleet orders passed on to the ships, the fleet's speed and damage, and the
// fleets a faction sends.
#include <gtest/gtest.h>

#include "fleetfixture.h"
#include "fleets/fleetorders.h"
#include "fleets/fleetsinspace.h"
#include "platform/random.h"
#include "platform/runstate.h"
#include "world/fleetrecords.h"
#include "world/routing.h"
#include "world/ships.h"
#include "world/starmap.h"

namespace {

using FleetOrders = FleetFixture;

// Each case gives a fleet order, its target and base, the leader's expected ship order and target,
// and the fleet order stored afterwards. An order that cannot be kept falls back to free with
// target 1, as "attack a freed fleet" with target 4000 and "own system" show.
TEST_F(FleetOrders, EachFleetOrderBecomesAShipOrderForTheShipsOutsideFormations) {
    // Fleet "other" is in the fleet's own system 2 and "away" is in system 5. An attack therefore
    // either strikes directly or jumps out through NextJumpPoint(2, 5).
    uint16_t other = MakeFleet(2, 1, 23000, 23000, 1, {{21, 1, 1}});
    uint16_t away = MakeFleet(5, 1, 23000, 23000, 1, {{21, 1, 1}});
    uint8_t towardFive = NextJumpPoint(2, 5);
    ASSERT_GT(towardFive, 0);
    struct {
        const char* Name;
        uint8_t Order;
        uint16_t Target, Base;
        uint8_t ShipOrder;
        uint16_t ShipTarget;
        uint8_t StoredOrder;
        uint16_t StoredTarget;
    } cases[] = {
        {"stop", 0, 9, 0, StopOrder, 1, 0, 9},
        {"free", 1, 1, 0, FreeFlightOrder, 1, 1, 1},
        {"attack here", 3, other, 0, AttackFleetOrder, other, 3, other},
        {"attack away", 3, away, 0, JumpOutOrder, towardFive, 3, away},
        {"attack a freed fleet", 3, 4000, 0, FreeFlightOrder, 1, 1, 1},
        {"system", 4, 5, 0, JumpOutOrder, towardFive, 4, 5},
        {"own system", 4, 2, 0, FreeFlightOrder, 1, 1, 1},
        {"hold", 5, 3, 0, MoveToOrder, 3, 5, 3},
        {"dock elsewhere", 6, 5, 2, JumpOutOrder, towardFive, 6, 5},
        {"dock here", 6, 2, 2, LandOrder, 2, 6, 2},
    };
    for (const auto& c : cases) {
        // A new two-ship fleet is made in each case. The fighter in slot 7 must keep following
        // ship 0 whatever the fleet order is.
        uint16_t f = MakeFleet(2, 3, 22000, 22000, 1, {{201, 1, 1}, {62, 7, 1}});
        SetFleetOrder(f, c.Order, c.Target, c.Base, false);
        const FleetRecord& fleet = Fleets[f];
        EXPECT_EQ(c.StoredOrder, fleet.Order) << c.Name;
        EXPECT_EQ(c.StoredTarget, fleet.OrderTarget) << c.Name;
        EXPECT_EQ(c.ShipOrder, fleet.Ships[0].Order) << c.Name;
        EXPECT_EQ(c.ShipTarget, fleet.Ships[0].OrderTarget) << c.Name;
        EXPECT_EQ(7, fleet.Ships[1].Order) << c.Name;  // the wing follows its leader
        EXPECT_EQ(1, fleet.Ships[1].OrderTarget) << c.Name;
    }
}

TEST_F(FleetOrders, DockingInItsOwnSystemWithoutABaseIsAnArrival) {
    uint16_t f = MakeFleet(2, 3, 22000, 22000, 1, {{201, 1, 1}});
    // Docking in system 2 while already there, with base 0, has nothing to reach. The fleet stops
    // and so does its leader.
    SetFleetOrder(f, 6, 2, 0, false);
    EXPECT_EQ(FleetStop, Fleets[f].Order);
    EXPECT_EQ(StopOrder, Fleets[f].Ships[0].Order);
}

TEST_F(FleetOrders, AFleetOrderOfAShipChasingAnotherFleetKeepsTheWholeIndex) {
    // A fleet index past 255 stays whole in the ship's target.
    Fleets.resize(300);
    FleetCount = 300;
    for (uint16_t i = 0; i < 300; i++) Fleets[i].System = 9;
    Fleets[299].System = 2;
    uint16_t f = MakeFleet(2, 3, 22000, 22000, 1, {{62, 1, 1}});
    PlaceFleetsInSpace(2);
    // Fleet index 299 narrowed to 8 bits would read 43, a different fleet. Both the stored ship's
    // target and the live fighter's target must keep 299.
    SetFleetOrder(f, 3, 299, 0, true);
    EXPECT_EQ(299, Fleets[f].Ships[0].OrderTarget);
    EXPECT_EQ(299, Fighters[LiveSlotOf(f, 0, true)].Target);
}

TEST_F(FleetOrders, LiveShipsTakeTheOrderWithAWaypointAndTheFleetItsSlowestSpeed) {
    uint16_t f = MakeFleet(2, 3, 22000, 22000, 1, {{201, 1, 1}, {62, 7, 1}, {62, 1, 1}});
    PlaceFleetsInSpace(2);
    uint16_t cap = LiveSlotOf(f, 0, false), wing = LiveSlotOf(f, 1, true), free = LiveSlotOf(f, 2, true);
    SetFleetOrder(f, 5, 3, 0, true);
    LookUpUniverse(2, 3);
    EXPECT_EQ(MoveToOrder, Capitals[cap].Order);
    EXPECT_EQ(3, Capitals[cap].Target);
    // The waypoint must fall on an arc north of nav point 3: 52 to 60 cells up and -30 to 29 cells
    // across.
    int dx = Capitals[cap].WaypointX - UniverseNavX, north = UniverseNavY - Capitals[cap].WaypointY;
    EXPECT_GE(dx, -30);
    EXPECT_LE(dx, 29);
    EXPECT_GE(north, 52);
    EXPECT_LE(north, 60);
    EXPECT_EQ(7, Fighters[wing].Order);
    SetFleetOrder(f, 1, 1, 0, true);
    // A free order gives the free fighter its own position as its waypoint.
    EXPECT_EQ(Fighters[free].X, Fighters[free].WaypointX);
    // Speed: the slowest ship, thrusters damage counted; a disabled ship stops the fleet.
    int slowest = std::min<int>(Capitals[cap].MaxSpeed, Fighters[wing].MaxSpeed);
    EXPECT_EQ(slowest, Fleets[f].Speed);
    Capitals[cap].ComponentDamage[ThrustersComponent] = 100;
    ComputeFleetSpeed(f, true);
    // Full thruster damage leaves the fleet at speed 1 rather than 0, while one disabled ship
    // brings it to 0.
    EXPECT_EQ(1, Fleets[f].Speed);
    Fighters[free].Disabled = true;
    ComputeFleetSpeed(f, true);
    EXPECT_EQ(0, Fleets[f].Speed);
    // Measured from copies of the stored ships the same as live.
    Capitals[cap].ComponentDamage[ThrustersComponent] = 0;
    Fighters[free].Disabled = false;
    ComputeFleetSpeed(f, true);
    uint8_t live = Fleets[f].Speed;
    // The counts are saved to check that measuring copies of the stored ships leaves nothing
    // behind in the live tables.
    uint16_t counts[2] = {FighterCount, CapitalCount};
    ComputeFleetSpeed(f, false);
    EXPECT_EQ(live, Fleets[f].Speed);
    EXPECT_EQ(counts[0], FighterCount);
    EXPECT_EQ(counts[1], CapitalCount);
    // A fleet in another system: nothing live changes, the speed waits at 250.
    uint16_t away = MakeFleet(5, 1, 22000, 22000, 1, {{21, 1, 1}});
    SetFleetOrder(away, 4, 2, 0, true);
    EXPECT_EQ(250, Fleets[away].Speed);
}

TEST_F(FleetOrders, DamagePercentCountsLostShipsAndHullDamage) {
    uint16_t none = MakeFleet(2, 3, 22000, 22000, 1, {});
    // Both an empty fleet and NoFleet give 0.
    EXPECT_EQ(0, FleetDamagePercent(none));
    EXPECT_EQ(0, FleetDamagePercent(NoFleet));
    uint16_t f = MakeFleet(2, 3, 22000, 22000, 1, {{62, 1, 1}, {62, 1, 1}, {62, 1, 1}});
    Fleets[f].Ships[0].Damage = {{3, 10}};  // shields only
    Fleets[f].Ships[0].DamageCount = 1;
    EXPECT_EQ(0, FleetDamagePercent(f));
    Fleets[f].Ships[1].Damage = {{5, 10}};
    Fleets[f].Ships[1].DamageCount = 1;
    // Part 3 on ship 0 does not count, but part 5 on ship 1 does. That makes 1 damaged ship of 3,
    // or 33 percent.
    EXPECT_EQ(33, FleetDamagePercent(f));
    Fleets[f].Ships[2].Exists = false;
    // A lost ship counts as damaged as well, so 2 of 3 gives 200 / 3 = 66 after truncation.
    EXPECT_EQ(66, FleetDamagePercent(f));
}

TEST_F(FleetOrders, ADamagedFleetIsSentToItsNearestOwnBase) {
    uint8_t naval = NavPointWithBase(2, 6);
    ASSERT_GT(naval, 0);
    uint16_t f = MakeFleet(2, 3, 22000, 22000, 1, {{62, 1, 1}});
    // The faction-3 fleet in system 2 is sent to dock at system 2's nav point with a base of kind
    // 6.
    SendFleetToNearestBase(f);
    EXPECT_EQ(FleetDockAtBase, Fleets[f].Order);
    EXPECT_EQ(2, Fleets[f].OrderTarget);
    EXPECT_EQ(naval, Fleets[f].OrderBase);
    // The Grathuun have no base of their own kind and hold no system: they stay.
    uint16_t g = MakeFleet(2, 2, 22000, 22000, 1, {{41, 1, 1}});
    SendFleetToNearestBase(g);
    EXPECT_EQ(FleetFree, Fleets[g].Order);
    // A system they hold alone without a base of theirs takes them.
    SystemControl[7][1] = 2;
    SendFleetToNearestBase(g);
    EXPECT_EQ(FleetDockAtBase, Fleets[g].Order);
    EXPECT_EQ(7, Fleets[g].OrderTarget);
}

TEST_F(FleetOrders, TheNearestFleetThatIsNotFightingAtHomeIsSent) {
    // The fleet in system 1 is fewer jumps from system 2 than the one in 28, as the assertion
    // checks, so it is chosen first.
    uint16_t far = MakeFleet(28, 3, 22000, 22000, 1, {{62, 1, 1}});
    uint16_t near = MakeFleet(1, 3, 22000, 22000, 1, {{62, 1, 1}});
    MakeFleet(2, 1, 22000, 22000, 1, {{21, 1, 1}});
    uint8_t dNear = JumpCount(1, 2), dFar = JumpCount(28, 2);
    ASSERT_LT(dNear, dFar);
    EXPECT_EQ(near, FindFleetToSend(3, 2, 0));
    // Once the near fleet is listed in a battle it is passed over and the far fleet is sent.
    // Faction 5 has no fleets, so NoFleet comes back.
    FleetBattles = {FleetBattleRecord{1, {near, 2}, 2, 0}};
    FleetBattleCount = 1;
    EXPECT_EQ(far, FindFleetToSend(3, 2, 0));
    EXPECT_EQ(NoFleet, FindFleetToSend(5, 2, 0));
    // Against an enemy far stronger, the weak fleet passes the test only now and then.
    int sent = 0;
    // Each seed makes one draw against an enemy four times the far fleet's combat value. Between
    // 20 and 90 of the 200 draws may pass.
    for (uint32_t seed = 1; seed <= 200; seed++) {
        SeedRandom(seed);
        sent += FindFleetToSend(3, 2, static_cast<uint16_t>(Fleets[far].Ships[0].CombatValue * 4)) == far;
    }
    EXPECT_GT(sent, 20);
    EXPECT_LT(sent, 90);
}

}  // namespace
