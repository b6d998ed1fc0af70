// The throttles of computer ships: coasting, cruise and boost, the speed each
// order wishes for, the caps of mission groups, turning before speeding up,
// the acceleration rhythm and the arrivals that stop a ship.
#include <gtest/gtest.h>

#include "platform/random.h"
#include "space/computerships.h"
#include "spacefixture.h"
#include "world/fleetrecords.h"
#include "world/missionrecords.h"
#include "world/shiporders.h"
#include "world/ships.h"
#include "world/spaceweapons.h"
#include "world/starmap.h"

namespace {

// Seeding with 4 in SetUp makes the random parts of the throttle repeat from run to run. TearDown
// clears the fleets and missions and reseeds from the clock, because these tables are global and
// would otherwise carry into later tests.
class Throttles : public ::testing::Test {
protected:
    void SetUp() override {
        ResetSpaceScene(20000, 20000);
        InitSpaceWeaponTables();
        SeedRandom(4);
        ClearFleetTables();
    }
    void TearDown() override {
        ClearFleetTables();
        PlayerMissions.Fill({});
        SeedRandomFromClock();
    }
    // A fighter cruising at 40 with an afterburner to 60, no acceleration delay.
    static uint16_t Fighter(uint16_t x, uint16_t y, uint8_t order) {
        // The waypoint is set to the ship's own position, so a ship given a waypoint order starts
        // on its destination unless a test moves the waypoint. The guard radius of 65500 keeps it
        // from being pulled home.
        uint16_t f = AddFighter(x, y);
        FighterRecord& s = Fighters[f];
        s.Order = order;
        s.MaxSpeed = 40;
        s.AfterburnerSpeed = 60;
        s.AiLevel = 3;
        s.WaypointX = x;
        s.WaypointY = y;
        s.GuardRadius = 65500;
        return f;
    }
    static void AddNavPoint(uint16_t x, uint16_t y) {
        // Nav points are numbered from 1, so the new point's number equals the updated count, and
        // a later Target of 1 names the first one added.
        NavPointCount++;
        NavPoints[NavPointCount].X = x;
        NavPoints[NavPointCount].Y = y;
    }
    // Calls of the throttle until the speed settles; the speed then.
    static uint8_t Settle(uint16_t f, int calls = 200) {
        // Two hundred calls give more than enough steps for a ship with no acceleration delay to
        // reach any speed up to its boost of 60.
        for (int i = 0; i < calls; i++) RunFighterThrottle(f);
        return Fighters[f].Speed;
    }
};

}  // namespace

TEST_F(Throttles, ADisabledOrIdleShipCoastsToAStopKeepingItsOrders) {
    uint16_t f = Fighter(20100, 20100, 4);
    FighterRecord& s = Fighters[f];
    s.Disabled = true;
    s.Speed = 10;
    int calls = 0;
    while (s.Speed > 0 && calls < 100) {
        RunFighterThrottle(f);
        calls++;
    }
    // Going from 10 to 0 takes 30 calls, so a disabled ship loses one unit every third call. Order
    // 4 is MoveToOrder, and the test shows it is left in place.
    EXPECT_EQ(30, calls);
    EXPECT_EQ(MoveToOrder, s.Order);
    // A ship without a pilot keeps its speed.
    uint16_t g = Fighter(20200, 20100, 4);
    // A ship without a pilot is left out of the throttle: after ten calls its speed is still 10.
    Fighters[g].PilotAboard = false;
    Fighters[g].Speed = 10;
    Settle(g, 10);
    EXPECT_EQ(10, Fighters[g].Speed);
}

TEST_F(Throttles, CruiseAndBoostFallWithThrusterAndAfterburnerDamage) {
    struct Case {
        const char* name;
        uint8_t thrusters, afterburner;
        uint8_t boosted;
    };
    // Component 8 is thruster damage and component 1 is afterburner damage. Thrusters at 50 halve
    // the boost from 60 to 30. A destroyed afterburner leaves only the cruise of 40, and destroyed
    // thrusters still leave a floor of 1.
    const Case cases[] = {
        {"whole", 0, 0, 60},
        {"thrusters at half", 50, 0, 30},
        {"afterburner gone", 0, 100, 40},
        {"thrusters gone", 100, 0, 1},
    };
    for (const Case& k : cases) {
        // SetUp runs per case, so the fighter table starts fresh and the target and attacker land
        // in the same slots each time.
        SetUp();
        uint16_t target = Fighter(21000, 20100, 0);
        uint16_t f = Fighter(20100, 20100, 3);  // far out of gun reach: full boost
        Fighters[f].Target = target;
        Fighters[f].TargetIsFighter = true;
        Fighters[f].GunType[1] = GunLas;
        Fighters[f].ComponentDamage[8] = k.thrusters;
        Fighters[f].ComponentDamage[1] = k.afterburner;
        EXPECT_EQ(k.boosted, Settle(f)) << k.name;
    }
}

TEST_F(Throttles, AFleetShipKeepsItsFleetsPaceUnlessItFights) {
    Fleets.resize(1);
    FleetCount = 1;
    Fleets[0].Speed = 30;
    uint16_t target = Fighter(20130, 20100, 0);
    Fighters[target].Speed = 50;
    Fighters[target].Heading = 9;
    struct Case {
        const char* name;
        uint8_t order, tactical;
        uint8_t fleetSpeed;
        uint8_t settled;
    };
    // A travelling fleet ship settles just under its fleet's pace, 27 for a pace of 30, and still
    // moves at 1 when the pace is 2. With tactical order 3 against a nearby target it ignores the
    // pace and cruises at 40.
    const Case cases[] = {
        {"travelling", 4, 0, 30, 27},
        {"a slow fleet still moves", 4, 0, 2, 1},
        {"attacking", 4, 3, 30, 40},
    };
    for (const Case& k : cases) {
        Fleets[0].Speed = k.fleetSpeed;
        // There is no SetUp between these cases, so earlier ships remain in the table. Each case
        // checks only the ship it has just added.
        uint16_t f = Fighter(20100, 20100, k.order);
        FighterRecord& s = Fighters[f];
        s.FleetIndex = 0;
        s.AfterburnerSpeed = 40;
        s.WaypointX = 25000;
        s.Heading = s.Course = 9;
        s.TacticalOrder = k.tactical;
        s.TacticalTarget = target;
        s.TacticalTargetIsFighter = true;
        s.GunType[1] = GunLas;
        EXPECT_EQ(k.settled, Settle(f)) << k.name;
    }
}

TEST_F(Throttles, AccelerationWaitsItsDelayUnlessBoosting) {
    uint16_t f = Fighter(20100, 20100, 4);
    FighterRecord& s = Fighters[f];
    // A delay of 3 means each unit of speed waits three calls before the next, and 8 calls give 2
    // units. The escort below shows that boosting ignores the delay.
    s.AccelerationDelay = 3;
    s.WaypointX = 25000;
    s.Heading = s.Course = 9;
    for (int i = 0; i < 8; i++) RunFighterThrottle(f);
    EXPECT_EQ(2, s.Speed);  // one unit every fourth call
    // A formation escort far from its slot boosts: a unit every call.
    uint16_t leader = Fighter(25000, 20100, 0);
    // Order 9 is an escort holding a slot on a leader almost 4900 cells east, far enough to boost,
    // so its speed rises by one unit on every one of the 8 calls.
    uint16_t e = Fighter(20100, 20200, 9);
    Fighters[e].Target = leader;
    Fighters[e].TargetIsFighter = true;
    Fighters[e].AccelerationDelay = 3;
    for (int i = 0; i < 8; i++) RunFighterThrottle(e);
    EXPECT_EQ(8, Fighters[e].Speed);
}

TEST_F(Throttles, AShipTurnsBeforeItSpeedsUpNearItsDestination) {
    uint16_t f = Fighter(20100, 20100, 4);
    FighterRecord& s = Fighters[f];
    s.WaypointX = 20105;  // east, nose north
    s.Heading = s.Course = 1;
    s.Speed = 3;
    // With the waypoint only 5 cells away and the nose pointing elsewhere, the throttle cuts speed
    // from 3 to 2 so that the ship can turn first.
    RunFighterThrottle(f);
    EXPECT_EQ(2, s.Speed);
    // Pointing there it closes in at up to half its wish.
    s.Heading = s.Course = 9;
    // Once on course it settles at 20, half its cruise of 40, because the waypoint is so close.
    EXPECT_EQ(20, Settle(f));
}

TEST_F(Throttles, AnAttackerWithDamagedJetsSlowsToTurn) {
    uint16_t target = Fighter(20120, 20100, 0);
    Fighters[target].Speed = 30;
    Fighters[target].Heading = 9;
    uint16_t f = Fighter(20100, 20100, 3);
    FighterRecord& s = Fighters[f];
    s.Target = target;
    s.TargetIsFighter = true;
    s.GunType[1] = GunLas;
    // Component 4 damaged to 50, together with a speed of 25 (above 20, half the cruise of 40),
    // makes an attacker that is 8 steps off its aim drop one unit. Pointing at the target lets it
    // gain one unit again.
    s.ComponentDamage[4] = 50;
    s.Speed = 25;  // above half its cruise
    s.Heading = s.Course = 1;  // 8 steps off the aim
    RunFighterThrottle(f);
    EXPECT_EQ(24, s.Speed);
    s.Heading = s.Course = 9;  // on the aim: it closes in
    RunFighterThrottle(f);
    EXPECT_EQ(25, s.Speed);
}

TEST_F(Throttles, EachOrderWishesItsOwnSpeed) {
    struct Case {
        const char* name;
        uint8_t order;
        uint16_t distance;  // east of the ship, to its waypoint, point or leader
        uint8_t settled;
    };
    // At 200 cells a patroller boosts to 60, while at 100 it only cruises at 40. Waypoint and jump
    // point orders cruise at 100, and a fleet attack cruises at 40.
    const Case cases[] = {
        {"patrol far from home", 1, 200, 60},
        {"patrol out there", 1, 100, 40},
        {"waypoint far", 4, 100, 40},
        {"order 21 creeps in", 21, 20, 0},
        {"jump point far", 5, 100, 40},
        {"fleet attack", 30, 0, 40},
    };
    for (const Case& k : cases) {
        SetUp();
        AddNavPoint(static_cast<uint16_t>(20100 + k.distance), 20100);
        uint16_t f = Fighter(20100, 20100, k.order);
        FighterRecord& s = Fighters[f];
        // Target 1 is the nav point added above for the orders that head to a point. The fleet
        // attack case finds its enemy by fleet instead.
        s.Target = 1;
        s.WaypointX = static_cast<uint16_t>(20100 + k.distance);
        s.Heading = s.Course = 9;
        if (k.order == 30) {
            // A fleet attack needs an enemy in another fleet, so a second fleet is created with a
            // ship 200 cells east as its only member.
            Fleets.resize(2);
            FleetCount = 2;
            uint16_t enemy = Fighter(20300, 20100, 0);
            Fighters[enemy].FleetIndex = 1;
            Fighters[enemy].FleetShipIndex = 0;
        }
        uint8_t speed = Settle(f);
        // Order 21 creeps onto its waypoint: it moves no more once there.
        if (k.order == 21) {
            s.X = s.WaypointX;
            // Three more calls after being placed on the waypoint must bring its speed to 0.
            speed = Settle(f, 3);
        }
        EXPECT_EQ(k.settled, speed) << k.name;
    }
}

TEST_F(Throttles, ArrivalsStopTheShip) {
    // Order 31 ends on its waypoint.
    uint16_t f = Fighter(20100, 20100, 31);
    // Order 31 arriving on its waypoint drops from 12 straight to 0 in a single call and turns
    // into StopOrder.
    Fighters[f].Speed = 12;
    RunFighterThrottle(f);
    EXPECT_EQ(0, Fighters[f].Speed);
    EXPECT_EQ(StopOrder, Fighters[f].Order);
    // A lone ship on its base starts landing.
    AddNavPoint(20200, 20200);
    // Order 6 with the ship sitting on nav point 1 switches on Landing and zeroes the speed at
    // once.
    uint16_t g = Fighter(20200, 20200, 6);
    Fighters[g].Target = 1;
    Fighters[g].Speed = 5;
    RunFighterThrottle(g);
    EXPECT_TRUE(Fighters[g].Landing);
    EXPECT_EQ(0, Fighters[g].Speed);
    // On the jump point the ship stops for its jump.
    uint16_t j = Fighter(20200, 20200, 5);
    Fighters[j].Target = 1;
    Fighters[j].Speed = 5;
    RunFighterThrottle(j);
    EXPECT_EQ(0, Fighters[j].Speed);
}

TEST_F(Throttles, ALandingShipNearItsBaseLandsOneTimeInTwentyFive) {
    AddNavPoint(20200, 20200);
    int landed = 0;
    // Each trial adds a ship 5 cells from the base and then frees its slot and count, so the
    // fighter table does not fill over 2500 trials. The expected 100 landings is one in 25, with a
    // margin of 30.
    for (int i = 0; i < 2500; i++) {
        uint16_t g = Fighter(20205, 20200, 6);
        Fighters[g].Target = 1;
        Fighters[g].Heading = Fighters[g].Course = 25;
        RunFighterThrottle(g);
        landed += Fighters[g].Landing;
        Fighters[g].Active = false;
        FighterCount--;
    }
    EXPECT_NEAR(100, landed, 30);
}

TEST_F(Throttles, AFleetDockingAtItsBaseArrives) {
    AddNavPoint(20200, 20200);
    Fleets.resize(1);
    FleetCount = 1;
    // The fleet is in system 1 with orders to dock, and its record of this ship carries LandOrder.
    Fleets[0].System = 1;
    Fleets[0].Order = FleetDockAtBase;
    Fleets[0].Ships.resize(1);
    Fleets[0].Ships[0].Exists = true;
    Fleets[0].Ships[0].Order = LandOrder;
    Fleets[0].ShipCount = 1;
    uint16_t f = Fighter(20220, 20200, 6);
    FighterRecord& s = Fighters[f];
    s.Target = 1;
    s.FleetIndex = 0;
    s.FleetShipIndex = 0;
    s.Speed = 20;
    // The loop stops once the order changes or after 500 calls. Instead of landing, the ship stops
    // on its base, and the fleet's record of it is updated to StopOrder with OrderTarget 1.
    for (int i = 0; i < 500 && s.Order == 6; i++) RunFighterThrottle(f);
    EXPECT_EQ(StopOrder, s.Order);
    EXPECT_EQ(1, s.Target);
    EXPECT_EQ(0, s.Speed);
    EXPECT_EQ(StopOrder, Fleets[0].Ships[0].Order);
    EXPECT_EQ(1, Fleets[0].Ships[0].OrderTarget);
    EXPECT_FALSE(s.Landing);
}

TEST_F(Throttles, AConvoyShipNeverOutrunsItsConvoy) {
    AddNavPoint(25000, 20100);
    // Mission kind 7 ties the fighter to a convoy through mission tag 1. The convoy's capital
    // ship, with a top speed of 22, caps the fighter below its cruise of 40.
    PlayerMissions[1].Kind = 7;
    Fighters[0].MaxSpeed = 50;
    uint16_t slow = AddCapital(20000, 20300);
    Capitals[slow].MissionTag = 1;
    Capitals[slow].Faction = 4;
    Capitals[slow].MaxSpeed = 22;
    uint16_t f = Fighter(20100, 20100, 6);
    FighterRecord& s = Fighters[f];
    s.Target = 1;
    s.MissionTag = 1;
    s.Heading = s.Course = 9;
    EXPECT_EQ(22, Settle(f));
    Capitals[slow].Disabled = true;
    // Once the convoy ship is disabled, the fighter stops instead of going on alone.
    EXPECT_EQ(0, Settle(f));
}

TEST_F(Throttles, AnEscortMissionShipKeepsThePlayersPace) {
    AddNavPoint(25000, 20100);
    // Mission kind 55 caps the ship at the player's top speed of 28, below its own cruise of 40.
    PlayerMissions[2].Kind = 55;
    Fighters[0].MaxSpeed = 28;
    uint16_t f = Fighter(20100, 20100, 5);
    FighterRecord& s = Fighters[f];
    s.Target = 1;
    s.MissionTag = 2;
    s.Heading = s.Course = 9;
    EXPECT_EQ(28, Settle(f));
}

TEST_F(Throttles, CapitalShipsOfClass202NeverBoost) {
    uint16_t leader = Fighter(25000, 20100, 0);
    // Both classes are given the same cruise of 20 and afterburner of 30, far from their escort
    // slot. Class 201 reaches 30, while class 202 stays at 20.
    for (uint8_t cls : {201, 202}) {
        uint16_t c = AddCapital(20100, 20100);
        CapitalRecord& s = Capitals[c];
        s.ShipClass = cls;
        s.MaxSpeed = 20;
        s.AfterburnerSpeed = 30;
        s.Order = EscortEastOrder;  // far from its slot: up and boost
        s.Target = leader;
        s.TargetIsFighter = true;
        s.GuardRadius = 65500;
        for (int i = 0; i < 100; i++) RunCapitalThrottle(c);
        EXPECT_EQ(cls == 202 ? 20 : 30, s.Speed) << int(cls);
    }
}

TEST_F(Throttles, FormationBreakOffAndDockingWishes) {
    struct Case {
        const char* name;
        uint8_t order;
        uint8_t aiLevel;
        uint16_t dx;         // the target east of the ship
        uint8_t heading;
        uint8_t settled;
    };
    const Case cases[] = {
        // In formation: twice the distance to the slot plus the leader's speed.
        {"escort 10 cells behind its slot", 13, 3, 24, 9, 20 + 0},
        {"escort far from its slot", 13, 3, 200, 9, 60},
        {"fleeing, nose away", 15, 3, 50, 25, 60},
        {"fleeing, nose toward the target", 15, 3, 50, 9, 0},
        {"docking far off", 20, 3, 200, 9, 40},
        {"docking close", 20, 3, 21, 9, 20},
    };
    for (const Case& k : cases) {
        SetUp();
        // SetUp runs per case, so the target and the ship get the same slots every time.
        uint16_t target = Fighter(static_cast<uint16_t>(20100 + k.dx), 20100, 0);
        Fighters[target].Speed = 0;
        uint16_t f = Fighter(20100, 20100, k.order);
        FighterRecord& s = Fighters[f];
        s.Target = target;
        s.TargetIsFighter = true;
        s.AiLevel = k.aiLevel;
        s.Heading = s.Course = k.heading;
        uint8_t speed = Settle(f, 100);
        EXPECT_EQ(k.settled, speed) << k.name;
    }
}

TEST_F(Throttles, ACapitalAttackerKeepsToItsTargetsPaceWithinReach) {
    uint16_t target = Fighter(20110, 20100, 0);
    Fighters[target].Speed = 18;
    Fighters[target].Heading = 9;
    uint16_t c = AddCapital(20100, 20100);
    CapitalRecord& s = Capitals[c];
    s.MaxSpeed = 30;
    s.AfterburnerSpeed = 30;
    // A gun in this slot gives the capital ship its reach. Ten cells from the target it is within
    // reach and matches the target's speed of 18.
    s.GunType[1][3] = GunLas;  // a forward gun: the reach
    s.Order = AttackOrder;
    s.Target = target;
    s.TargetIsFighter = true;
    s.Heading = s.Course = 9;
    s.GuardRadius = 65500;
    for (int i = 0; i < 100; i++) RunCapitalThrottle(c);
    EXPECT_EQ(18, s.Speed);
    // Out of reach it closes at full speed.
    Fighters[target].X = 21000;
    for (int i = 0; i < 100; i++) RunCapitalThrottle(c);
    EXPECT_EQ(30, s.Speed);
}

TEST_F(Throttles, MissionCapsHoldRaidersAndEscortsToThePlayersPace) {
    struct Case {
        const char* name;
        uint8_t kind, order;
        uint8_t settled;
    };
    // Kinds 59 and 56 hold the ship to the player's top speed of 25. Kind 58, which is also a raid
    // to a waypoint, is not capped and cruises at 40.
    const Case cases[] = {
        {"raid to a waypoint", 59, 4, 25},
        {"raid to a waypoint, other kind", 58, 4, 40},
        {"escort docking far off", 56, 20, 25},
    };
    for (const Case& k : cases) {
        SetUp();
        // Mission slot 5 links the ship, through its MissionTag, to the kind under test.
        PlayerMissions[5].Kind = k.kind;
        Fighters[0].MaxSpeed = 25;
        uint16_t target = Fighter(25000, 20100, 0);
        uint16_t f = Fighter(20100, 20100, k.order);
        FighterRecord& s = Fighters[f];
        s.MissionTag = 5;
        s.Target = target;
        s.TargetIsFighter = true;
        s.WaypointX = 25000;
        s.Heading = s.Course = 9;
        EXPECT_EQ(k.settled, Settle(f)) << k.name;
    }
}
