// The computer pilots, one behaviour at a time: each case sets up a ship and
// what its orders name, runs its pilot through decision frames and reads the
// nose, the orders and the state the pilot leaves.
#include <gtest/gtest.h>

#include <string>

#include "platform/random.h"
#include "quests/questengine.h"
#include "space/computerships.h"
#include "space/steering.h"
#include "spacefixture.h"
#include "world/fleetrecords.h"
#include "world/missionrecords.h"
#include "world/ships.h"
#include "world/spaceweapons.h"
#include "world/starmap.h"

namespace {

// Headings run clockwise with 1 north, 9 east and 25 west, so one step clockwise from 9 is 10 and
// one step counter-clockwise is 8.
class Pilots : public ::testing::Test {
protected:
    void SetUp() override {
        ResetSpaceScene(20000, 20000);
        InitSpaceWeaponTables();
        SeedRandom(3);
        QuestRunning = false;
        ClearFleetTables();
        // With SpinTick at 1, a spin only advances its counter;
        // ACollisionSpinTurnsTheNoseAndBleedsSpeed sets it to 0 to let the nose turn.
        SpinTick = 1;
    }
    // The quest flag and fleets are global and are cleared so no other test sees them; reseeding
    // from the clock drops the fixed seed.
    void TearDown() override {
        QuestRunning = false;
        ClearFleetTables();
        SeedRandomFromClock();
    }
    // A computer fighter that decides on every frame, at peace, heading north
    // at speed 20, with no limit on how far it strays.
    static uint16_t Fighter(uint16_t x, uint16_t y, uint8_t order = 1) {
        // The waypoint is the starting spot, so a patrol begins at home and a waypoint move has
        // already arrived.
        uint16_t f = AddFighter(x, y);
        FighterRecord& s = Fighters[f];
        s.Order = order;
        s.TurnDelay = 0;
        s.MaxSpeed = 40;
        s.AfterburnerSpeed = 60;
        s.Speed = 20;
        s.GuardRadius = 65500;
        s.AiLevel = 3;
        s.Faction = 4;
        s.WaypointX = x;
        s.WaypointY = y;
        return f;
    }
    // Like Fighter, but slower, with no afterburner, and in the capital table.
    static uint16_t Capital(uint16_t x, uint16_t y, uint8_t order = 1) {
        uint16_t c = AddCapital(x, y);
        CapitalRecord& s = Capitals[c];
        s.Order = order;
        s.TurnDelay = 0;
        s.MaxSpeed = 30;
        s.Speed = 10;
        s.GuardRadius = 65500;
        s.AiLevel = 3;
        s.Faction = 4;
        s.WaypointX = x;
        s.WaypointY = y;
        return c;
    }
    // A tactical attack leaves the standing order in place; a standing attack replaces it.
    template <typename Ship>
    static void Attack(Ship& s, uint16_t target, bool isFighter, bool tactical = false) {
        if (tactical) {
            s.TacticalOrder = AttackOrder;
            s.TacticalTarget = target;
            s.TacticalTargetIsFighter = isFighter;
        } else {
            s.Order = AttackOrder;
            s.Target = target;
            s.TargetIsFighter = isFighter;
        }
    }
    // Every side gets the same shield and armour, with armour also as its maximum, so one side can
    // then be lowered to model damage.
    static void Arm(FighterRecord& s, uint16_t shield, uint16_t armour) {
        s.MaxShield = shield;
        s.Shield.Fill(shield);
        s.Armour.Fill(armour);
        s.MaxArmour.Fill(armour);
    }
    // Nav points count from 1, so the new one takes the slot after the current count.
    static void AddNavPoint(uint16_t x, uint16_t y) {
        NavPointCount++;
        NavPoints[NavPointCount].X = x;
        NavPoints[NavPointCount].Y = y;
    }
};

}  // namespace

// Only an active ship with a pilot aboard and not disabled is flown, and only if it has a standing
// order or a tactical one below the wander states; order 0 with tactical 100 stays still.
TEST_F(Pilots, OnlyAShipWithAPilotAndAnOrderIsFlown) {
    struct Case {
        const char* name;
        bool active, pilot, disabled;
        uint16_t order, tactical;
        bool flown;
    };
    const Case cases[] = {
        {"patrol", true, true, false, 1, 0, true},
        {"no standing order but a tactical one", true, true, false, 0, 3, true},
        {"hold with a wander state", true, true, false, 0, 100, false},
        {"inactive", false, true, false, 1, 0, false},
        {"no pilot", true, false, false, 1, 0, false},
        {"disabled", true, true, true, 1, 0, false},
    };
    for (const Case& k : cases) {
        SetUp();
        uint16_t f = Fighter(20100, 20100);
        FighterRecord& s = Fighters[f];
        s.Active = k.active;
        s.PilotAboard = k.pilot;
        s.Disabled = k.disabled;
        s.Order = k.order;
        s.TacticalOrder = k.tactical;
        s.TacticalTarget = 0;
        s.TacticalTargetIsFighter = true;
        // A turn delay of 5 keeps this frame from being a decision, so only the per-frame work
        // shows: the counter, the spin and the course.
        s.TurnDelay = 5;
        // At speed 0 the course takes the heading at once, so a flown ship ends with course 9.
        s.Speed = 0;
        s.Heading = 9;
        s.Course = 1;
        s.Spin = 2;
        s.SpinStep = 0;
        RunFighterPilots();
        // A flown ship counts its timer, spins and lets its course follow its nose.
        EXPECT_EQ(k.flown, s.TurnCounter == 1) << k.name;
        EXPECT_EQ(k.flown, s.SpinStep != 0) << k.name;
        EXPECT_EQ(k.flown, s.Course == s.Heading) << k.name;
    }
}

// With this damage a decision comes every 7 frames, so 70 frames give 10 decisions, each turning
// the nose one step toward the waypoint.
TEST_F(Pilots, TheTurnTimerWaitsLongerWithDamagedJetsAndStopsWhenTheyAreGone) {
    uint16_t f = Fighter(20100, 20100);
    FighterRecord& s = Fighters[f];
    s.TurnDelay = 3;
    s.ComponentDamage[4] = 20;  // three frames and four more
    s.Order = MoveToOrder;
    s.WaypointX = 20100;       // due south: every decision turns the nose one step
    s.WaypointY = 20300;
    int turns = 0;
    for (int frame = 0; frame < 70; frame++) {
        uint8_t before = s.Heading;
        RunFighterPilot(f);
        if (s.Heading != before) turns++;
    }
    EXPECT_EQ(10, turns);
    // At 100 damage the timer stops: heading and order freeze, while speed 20 keeps the course
    // drifting toward heading 1.
    s.ComponentDamage[4] = 100;
    s.Heading = 1;
    s.Course = 5;
    for (int frame = 0; frame < 300; frame++) RunFighterPilot(f);
    EXPECT_EQ(1, s.Heading);   // never decides again
    EXPECT_EQ(MoveToOrder, s.Order);     // and keeps its orders
    EXPECT_EQ(1, s.Course);    // while its course still drifts after the nose
}

// The player sits at 20000, 20000. Only a patrol in view of him, or an attack on him (target 0),
// may hail.
TEST_F(Pilots, AShipHailsThePlayerSometimesWhenItPatrolsInViewOrAttacksHim) {
    struct Case {
        const char* name;
        uint16_t x;
        uint8_t order;
        uint16_t target;
        uint8_t countdown;
        bool hails;
    };
    const Case cases[] = {
        {"patrol in view", 20010, 1, 0, 0, true},
        {"attack on the player", 20010, 3, 0, 0, true},
        {"attack on another ship", 20010, 3, 1, 0, false},
        {"patrol out of view", 20100, 1, 0, 0, false},
        {"hail still counting down", 20010, 1, 0, 9, false},
    };
    for (const Case& k : cases) {
        SetUp();
        uint16_t f = Fighter(k.x, 20000, k.order);
        FighterRecord& s = Fighters[f];
        s.Target = k.target;
        s.TargetIsFighter = true;
        s.TurnDelay = 250;  // no decisions: only the hail's chance
        s.TurnCounter = 0;
        s.HailCountdown = k.countdown;
        // Hailing is random, so up to 4000 frames run until it happens.
        for (int frame = 0; frame < 4000 && !s.WillHail; frame++) RunFighterPilot(f);
        EXPECT_EQ(k.hails, s.WillHail) << k.name;
        if (k.hails) {
            // A hail sets a countdown from 50 up to 249.
            EXPECT_GE(s.HailCountdown, 50) << k.name;
        }
        if (k.hails) {
            EXPECT_LT(s.HailCountdown, 250) << k.name;
        }
    }
}

// Orders 7 to 14 are the eight compass slots around a fighter leader, 14 cells out or 10 on each
// axis diagonally. Orders 22 to 29 are the same slots around a capital leader at 50 and 35.
TEST_F(Pilots, FormationEscortsFlyToTheirCompassSlotAndThenFaceTheLeadersWay) {
    struct Slot {
        uint8_t order;
        int dx, dy;
    };
    const Slot slots[] = {{7, 0, -14},  {8, 10, -10},  {9, 14, 0},   {10, 10, 10},  {11, 0, 14},   {12, -10, 10},
                          {13, -14, 0}, {14, -10, -10}, {22, 0, -50}, {23, 35, -35}, {24, 50, 0},  {25, 35, 35},
                          {26, 0, 50},  {27, -35, 35},  {28, -50, 0}, {29, -35, -35}};
    for (const Slot& k : slots) {
        SetUp();
        bool capitalLeader = k.order >= 22;
        uint16_t leader = capitalLeader ? Capital(20500, 20500) : Fighter(20500, 20500);
        if (capitalLeader)
            Capitals[leader].Heading = 9;
        else
            Fighters[leader].Heading = 9;
        // On its slot: it turns toward the leader's heading.
        uint16_t on = Fighter(static_cast<uint16_t>(20500 + k.dx), static_cast<uint16_t>(20500 + k.dy), k.order);
        Fighters[on].Target = leader;
        Fighters[on].TargetIsFighter = !capitalLeader;
        Fighters[on].Heading = 1;
        // Twenty cells south of its slot: it turns north toward it.
        uint16_t off = Fighter(static_cast<uint16_t>(20500 + k.dx), static_cast<uint16_t>(20520 + k.dy), k.order);
        Fighters[off].Target = leader;
        Fighters[off].TargetIsFighter = !capitalLeader;
        Fighters[off].Heading = 9;
        Fighters[off].Speed = 0;  // no avoidance
        Fighters[on].Speed = 0;
        RunFighterPilot(on);
        RunFighterPilot(off);
        EXPECT_EQ(2, Fighters[on].Heading) << "slot " << int(k.order);
        EXPECT_EQ(8, Fighters[off].Heading) << "slot " << int(k.order);
    }
}

// Beyond the radius a patrol (order 1) drops a standing or tactical attack and goes back to
// patrolling, while a ship under order 4 keeps its tactical attack.
TEST_F(Pilots, StrayingBeyondTheGuardRadiusEndsAPatrolsAttack) {
    struct Case {
        const char* name;
        uint8_t standing;
        bool tactical;
        uint16_t radius;
        uint8_t orderAfter, tacticalAfter;
    };
    const Case cases[] = {
        {"standing attack beyond", 3, false, 50, 1, 0},
        {"standing attack within", 3, false, 200, 3, 0},
        {"tactical attack of a patrol beyond", 1, true, 50, 1, 0},
        {"tactical attack of a ship bound for its waypoint", 4, true, 50, 4, 3},
    };
    for (const Case& k : cases) {
        SetUp();
        uint16_t target = Fighter(20300, 20100);
        uint16_t f = Fighter(20200, 20100, k.standing);
        FighterRecord& s = Fighters[f];
        Attack(s, target, true, k.tactical);
        // With the ship 100 cells from its waypoint, a radius of 50 is exceeded and one of 200 is
        // not.
        s.WaypointX = 20100;  // 100 cells from the waypoint
        s.GuardRadius = k.radius;
        RunFighterPilot(f);
        EXPECT_EQ(k.orderAfter, OrderCode(s.Order)) << k.name;
        // Any tactical order other than 3 reads as 0.
        EXPECT_EQ(k.tacticalAfter, s.TacticalOrder == 3 ? 3 : 0) << k.name;
    }
}

TEST_F(Pilots, OrdersWithoutAnAnchorAreNotHeldByTheGuardRadius) {
    // A patrol far from its waypoint, sent to a jump point by a tactical order.
    AddNavPoint(20500, 20100);
    uint16_t f = Fighter(20100, 20100, 1);
    FighterRecord& s = Fighters[f];
    s.WaypointX = 20400;
    s.GuardRadius = 10;
    s.TacticalOrder = JumpOutOrder;
    s.TacticalTarget = 1;
    RunFighterPilot(f);
    // The jump keeps going although the ship is 300 cells from its waypoint and the radius is 10.
    EXPECT_EQ(JumpOutOrder, s.TacticalOrder);
    EXPECT_EQ(FreeFlightOrder, s.Order);
}

// A patrol more than 50 cells from its waypoint turns home, and a ship tagged to a mission of kind
// 7 does so past 20.
TEST_F(Pilots, APatrolWandersNearItsWaypointAndTurnsHomeFromAfar) {
    struct Case {
        const char* name;
        uint16_t distance;
        uint8_t missionKind;
        bool turnsHome;
    };
    const Case cases[] = {
        {"near", 50, 0, false},
        {"51 cells out", 51, 0, true},
        {"convoy ship at 20", 20, 7, false},
        {"convoy ship at 21", 21, 7, true},
    };
    for (const Case& k : cases) {
        SetUp();
        PlayerMissions[2].Kind = k.missionKind;
        uint16_t f = Fighter(20100, 20100);
        FighterRecord& s = Fighters[f];
        // MissionTag 2 links the ship to mission slot 2, whose kind picks the radius.
        s.MissionTag = k.missionKind != 0 ? 2 : 0;
        s.WaypointX = static_cast<uint16_t>(20100 + k.distance);  // due east
        s.Heading = 1;
        s.TacticalOrder = WanderStraight;
        s.Speed = 0;
        RunFighterPilot(f);
        if (k.turnsHome) {
            EXPECT_EQ(WanderClockwise, s.TacticalOrder) << k.name;  // clockwise is the shorter way east
            EXPECT_EQ(2, s.Heading) << k.name;
        } else {
            // Near home it keeps one of the wander states 100 to 102.
            EXPECT_TRUE(s.TacticalOrder >= 100 && s.TacticalOrder <= 102) << k.name;
        }
    }
    // The missions are global, so they are emptied for later tests.
    PlayerMissions.Fill({});
}

TEST_F(Pilots, AWanderingPatrolMostlyFliesStraightAndSometimesTurns) {
    uint16_t f = Fighter(20100, 20100);
    FighterRecord& s = Fighters[f];
    s.Speed = 0;
    int straight = 0, turning = 0;
    for (int frame = 0; frame < 3000; frame++) {
        // The ship is put back on its waypoint each frame, so it never strays far enough to turn
        // home.
        s.X = s.WaypointX;
        s.Y = s.WaypointY;
        RunFighterPilot(f);
        (s.TacticalOrder == 100 ? straight : turning)++;
    }
    // Tactical 100 is straight flight; the other wander states are turns.
    EXPECT_GT(straight, turning);
    EXPECT_GT(turning, 0);
}

// Side 2 at 10 of 100 armour with no shield counts as hurt. FleetIndex 0 puts the ship in fleet 0,
// while NoShip leaves it out of any fleet.
TEST_F(Pilots, AHurtAttackerBreaksOffUnlessItFliesInAFleetOrNeverRetreats) {
    struct Case {
        const char* name;
        uint8_t style;
        bool fleet, noRetreat;
        bool breaksOff;
    };
    const Case cases[] = {
        {"style 1", 1, false, false, true},
        {"style 2", 2, false, false, true},
        {"style 1 in a fleet", 1, true, false, false},
        {"style 2 that never retreats", 2, false, true, false},
    };
    for (const Case& k : cases) {
        SetUp();
        uint16_t target = Fighter(20150, 20100);
        Arm(Fighters[target], 100, 100);
        uint16_t f = Fighter(20100, 20100);
        FighterRecord& s = Fighters[f];
        Arm(s, 100, 100);
        s.Armour[2] = 10;  // one side all but gone
        s.Shield[2] = 0;
        s.AiStyle = k.style;
        s.FleetIndex = k.fleet ? 0 : NoShip;
        s.NoRetreat = k.noRetreat;
        bool broke = false;
        // The break-off is random, so the attack and position are reapplied each frame for up to
        // 2000 tries; order 15 marks it.
        for (int i = 0; i < 2000 && !broke; i++) {
            Attack(s, target, true);
            s.X = 20100;
            s.Y = 20100;
            s.Heading = 9;
            RunFighterPilot(f);
            broke = s.Order == 15;
        }
        EXPECT_EQ(k.breaksOff, broke) << k.name;
    }
}

TEST_F(Pilots, CloseAndNotLinedUpAnAttackerTurnsAwayAndAZealotMayPressOn) {
    struct Case {
        const char* name;
        uint8_t faction, style;
        uint16_t armour;  // of 100 on each side
        bool fleet;
        uint8_t heading;
        uint8_t order;
    };
    const Case cases[] = {
        {"lined up", 4, 0, 100, false, 9, 3},
        {"off the aim", 4, 0, 100, false, 1, 15},
        {"fleet ship off the aim", 4, 0, 100, true, 1, 15},
        {"wrecked zealot presses on", 5, 3, 0, false, 1, 3},
    };
    // The target is 4 cells east, flying east at 20. Heading 9 lines up on it and heading 1 does
    // not. Not lined up, even a fleet ship breaks off to 15; only a faction 5 style 3 zealot with
    // armour 0 keeps order 3.
    for (const Case& k : cases) {
        SetUp();
        uint16_t target = Fighter(20104, 20100);
        Fighters[target].Heading = 9;
        Fighters[target].Speed = 20;
        uint16_t f = Fighter(20100, 20100);
        FighterRecord& s = Fighters[f];
        Arm(s, 100, k.armour);
        // Maximum armour is 100, so armour is read out of 100.
        s.MaxArmour.Fill(100);
        s.Shield.Fill(0);
        s.Faction = k.faction;
        s.AiStyle = k.style;
        s.FleetIndex = k.fleet ? 0 : NoShip;
        s.Heading = k.heading;
        Attack(s, target, true);
        RunFighterPilot(f);
        EXPECT_EQ(k.order, s.Order) << k.name;
    }
}

// With full armour and shields, a faction 5 style 3 zealot breaks off at a rate checked over 4000
// seeded trials.
TEST_F(Pilots, AnUnhurtZealotBreaksOffAsOftenAsItsArmourAndShieldsSay) {
    int broke = 0;
    const int trials = 4000;
    for (int i = 0; i < trials; i++) {
        SetUp();
        SeedRandom(static_cast<uint32_t>(100 + i));
        uint16_t target = Fighter(20104, 20100);
        Fighters[target].Heading = 9;
        uint16_t f = Fighter(20100, 20100);
        FighterRecord& s = Fighters[f];
        Arm(s, 100, 100);
        s.Faction = 5;
        s.AiStyle = 3;
        s.Heading = 1;
        Attack(s, target, true);
        RunFighterPilot(f);
        broke += s.Order == 15;
    }
    // Two factors of 100 / 110, for armour and for shields, about 0.826, allowed 0.03 either way.
    double expected = (100.0 / 110) * (100.0 / 110);
    EXPECT_NEAR(expected, double(broke) / trials, 0.03);
}

// The target is 2 cells ahead and slower, 5 against 20, so the attacker keeps its order but turns
// off the aim.
TEST_F(Pilots, AboutToRamItsTargetAnAttackerVeersOff) {
    uint16_t target = Fighter(20102, 20100);
    Fighters[target].Speed = 5;
    Fighters[target].Heading = 9;
    uint16_t f = Fighter(20100, 20100);
    FighterRecord& s = Fighters[f];
    s.Heading = 9;  // lined up on the aim, faster than the target
    Attack(s, target, true);
    RunFighterPilot(f);
    EXPECT_EQ(AttackOrder, s.Order);
    EXPECT_EQ(8, s.Heading);  // steered away, counter-clockwise from the aim itself
}

// At level 3 a nose one step off the aim (heading 8) is corrected. Level 0 leaves one step alone
// but turns at two steps (heading 7).
TEST_F(Pilots, APursuerCorrectsOneStepByItsSkillAndMoreAlways) {
    struct Case {
        uint8_t level;
        uint8_t heading;
        bool turns;
    };
    const Case cases[] = {{3, 8, true}, {0, 8, false}, {0, 7, true}};
    for (const Case& k : cases) {
        SetUp();
        uint16_t target = Fighter(20150, 20100);  // unarmed: no weaving
        uint16_t f = Fighter(20100, 20100);
        FighterRecord& s = Fighters[f];
        s.AiLevel = k.level;
        s.Heading = k.heading;
        Attack(s, target, true);
        RunFighterPilot(f);
        EXPECT_EQ(k.turns, s.Heading != k.heading) << "level " << int(k.level) << " heading " << int(k.heading);
        // Every case ends with SpinStep 3, not the 1 or 2 of a weave start.
        EXPECT_EQ(3, s.SpinStep);
    }
}

TEST_F(Pilots, AttackersOfAnArmedTargetWeaveAndACrowdMakesThemWeaveLess) {
    // Counts weave starts (SpinStep 1 or 2) over 3000 seeded trials against a target with a laser
    // in gun slot 2.
    auto weaveStarts = [this](bool crowd) {
        int starts = 0;
        for (int i = 0; i < 3000; i++) {
            SetUp();
            SeedRandom(static_cast<uint32_t>(7000 + i));
            uint16_t target = Fighter(20110, 20100);
            Fighters[target].GunType[2] = GunLas;
            Fighters[target].Heading = 25;
            uint16_t other = Fighter(20104, 20104);
            // In the crowded runs a second fighter attacks the same target.
            if (crowd) Attack(Fighters[other], target, true);
            uint16_t f = Fighter(20100, 20100);
            FighterRecord& s = Fighters[f];
            s.Heading = 9;
            s.Speed = 0;
            s.AiStyle = 1;
            Attack(s, target, true);
            Fighters[target].Heading = 9;
            RunFighterPilot(f);
            starts += s.SpinStep == 1 || s.SpinStep == 2;
        }
        return starts;
    };
    int alone = weaveStarts(false), crowded = weaveStarts(true);
    // Alone, about one in eight, 375, start a weave; with a second attacker, about half of that.
    EXPECT_NEAR(3000 / 8, alone, 60);
    EXPECT_NEAR(alone / 2, crowded, 60);
}

TEST_F(Pilots, AWeaveKeepsTurningTheSameWay) {
    uint16_t target = Fighter(20110, 20100);
    Fighters[target].GunType[2] = GunLas;
    Fighters[target].Heading = 9;
    uint16_t f = Fighter(20100, 20100);
    FighterRecord& s = Fighters[f];
    s.Heading = 9;
    s.Speed = 0;
    s.SpinStep = 1;
    Attack(s, target, true);
    RunFighterPilot(f);
    // SpinStep 1 keeps the weave turning clockwise: 9 becomes 10 and the step stays 1.
    EXPECT_EQ(10, s.Heading);
    EXPECT_EQ(1, s.SpinStep);
}

TEST_F(Pilots, ReachingAWaypointEndsTheMoveOnce) {
    // A lone ship patrols there, frees its escorts and tells the quest once.
    uint16_t f = Fighter(20100, 20100, 4);
    uint16_t escort = Fighter(20110, 20100, 9);
    Fighters[escort].Target = f;
    Fighters[escort].TargetIsFighter = true;
    Fighters[f].Name = "Wayfarer";
    QuestRunning = true;
    uint32_t before = QuestEventsOffered;
    RunFighterPilot(f);
    // The second frame checks that the arrival is not reported again.
    RunFighterPilot(f);
    EXPECT_EQ(FreeFlightOrder, Fighters[f].Order);
    EXPECT_EQ(FreeFlightOrder, Fighters[escort].Order);
    EXPECT_EQ(before + 2, QuestEventsOffered);  // the escort's release and the arrival
    // The quest hears the name in capitals.
    EXPECT_EQ("WAYFARER", LastQuestEvent.Name);
    // A fleet ship sets its whole fleet free.
    Fleets.resize(1);
    FleetCount = 1;
    Fleets[0].System = 1;
    Fleets[0].Order = FleetGoToSystem;
    // Order 16 on fleet 0, which is under way to a system: arrival frees the fleet and sets its
    // target to system 1.
    uint16_t g = Fighter(20200, 20200, 16);
    Fighters[g].FleetIndex = 0;
    RunFighterPilot(g);
    EXPECT_EQ(FreeFlightOrder, Fighters[g].Order);
    EXPECT_EQ(FleetFree, Fleets[0].Order);
    EXPECT_EQ(1, Fleets[0].OrderTarget);
    // Orders 21 and 31 hold.
    uint16_t h = Fighter(20300, 20300, 21);
    RunFighterPilot(h);
    EXPECT_EQ(HoldAtWaypointOrder, Fighters[h].Order);
}

TEST_F(Pilots, AtItsJumpPointAFleetShipJumpsWithItsFighterEscorts) {
    AddNavPoint(20100, 20100);
    Fleets.resize(1);
    FleetCount = 1;
    // The fleet ship sits on nav point 1, its jump point, at sequence frame 7.
    uint16_t f = Fighter(20100, 20100, 5);
    Fighters[f].Target = 1;
    Fighters[f].FleetIndex = 0;
    Fighters[f].SequenceFrame = 7;
    uint16_t escort = Fighter(20110, 20100, 9);
    Fighters[escort].Target = f;
    Fighters[escort].TargetIsFighter = true;
    Fighters[escort].FleetIndex = 0;
    uint16_t stranger = Fighter(20110, 20110, 9);  // another fleet's
    Fighters[stranger].Target = f;
    Fighters[stranger].TargetIsFighter = true;
    uint16_t away = Fighter(20300, 20300, 5);
    Fighters[away].Target = 1;
    Fighters[away].JumpingOut = true;
    Fighters[away].SequenceFrame = 30;
    RunFighterPilot(f);
    RunFighterPilot(away);
    EXPECT_TRUE(Fighters[f].JumpingOut);
    EXPECT_TRUE(Fighters[escort].JumpingOut);
    // Only escorts of the leader's fleet jump along, and they take the leader's sequence frame.
    EXPECT_EQ(7, Fighters[escort].SequenceFrame);
    EXPECT_FALSE(Fighters[stranger].JumpingOut);
    EXPECT_FALSE(Fighters[away].JumpingOut);  // away from the point the jump is called off
    EXPECT_EQ(0, Fighters[away].SequenceFrame);
}

TEST_F(Pilots, ACapitalLeadersEscortsInWideSlotsDoNotFollowItIntoAJump) {
    AddNavPoint(20100, 20100);
    Fleets.resize(1);
    FleetCount = 1;
    uint16_t c = Capital(20100, 20100, 5);
    Capitals[c].Target = 1;
    Capitals[c].FleetIndex = 0;
    // Order 22 is the wide slot 50 cells north of a capital leader and order 9 is a near slot;
    // only the near escort jumps with it.
    uint16_t wide = Fighter(20100, 20050, 22);
    Fighters[wide].Target = c;
    Fighters[wide].FleetIndex = 0;
    uint16_t near = Fighter(20110, 20100, 9);
    Fighters[near].Target = c;
    Fighters[near].FleetIndex = 0;
    RunCapitalPilot(c);
    EXPECT_TRUE(Capitals[c].JumpingOut);
    EXPECT_FALSE(Fighters[wide].JumpingOut);
    EXPECT_TRUE(Fighters[near].JumpingOut);
}

TEST_F(Pilots, ALandingShipSteersForTheBaseUntilItsLandingBegins) {
    AddNavPoint(20100, 20000);  // due north
    uint16_t f = Fighter(20100, 20100, 6);
    Fighters[f].Target = 1;
    Fighters[f].Heading = 5;
    Fighters[f].SequenceFrame = 9;
    // Heading 5 turns one step counter-clockwise to 4, toward north, and the sequence frame resets
    // to 0 while the ship still steers.
    RunFighterPilot(f);
    EXPECT_EQ(4, Fighters[f].Heading);
    EXPECT_EQ(0, Fighters[f].SequenceFrame);
    // Once the landing has begun, the pilot neither steers nor resets the frame.
    Fighters[f].Landing = true;
    Fighters[f].SequenceFrame = 9;
    RunFighterPilot(f);
    EXPECT_EQ(4, Fighters[f].Heading);
    EXPECT_EQ(9, Fighters[f].SequenceFrame);
}

TEST_F(Pilots, ADockingShipTurnsNorthOnItsCellBeforeTheTransfer) {
    uint16_t target = Fighter(20100, 20100);
    Fighters[target].Speed = 0;
    uint16_t f = Fighter(20101, 20100, 20);  // east of it: its cell is one to the east
    FighterRecord& s = Fighters[f];
    s.Target = target;
    s.TargetIsFighter = true;
    s.Heading = 9;
    s.Speed = 0;
    int frames = 0;
    // Each frame turns one step counter-clockwise, from 9 to 1 in eight frames, and the ninth
    // starts the transfer; 20 frames bound the loop.
    while (!s.Transferring && frames < 20) {
        RunFighterPilot(f);
        frames++;
    }
    EXPECT_TRUE(s.Transferring);
    EXPECT_EQ(1, s.Heading);
    EXPECT_EQ(9, frames);  // eight steps from east to north, then the transfer
    // Beside a large capital ship the cell is three cells off.
    uint16_t c = Capital(20300, 20300);
    Capitals[c].LargeHull = true;
    // Three cells south of the large capital, with heading 1 already north, the transfer starts on
    // the first frame.
    uint16_t g = Fighter(20300, 20303, 19);
    Fighters[g].Target = c;
    Fighters[g].TargetIsFighter = false;
    Fighters[g].Heading = 1;
    Fighters[g].Speed = 0;
    RunFighterPilot(g);
    EXPECT_TRUE(Fighters[g].Transferring);
}

TEST_F(Pilots, ABrokenOffShipTurnsAwayThenComesBack) {
    // Style 3, unhurt: it keeps the fight; out of the target's way it returns at once beyond 20 cells.
    uint16_t target = Fighter(20130, 20100);
    Fighters[target].Heading = 25;
    Fighters[target].Speed = 20;
    uint16_t f = Fighter(20100, 20100, 15);
    FighterRecord& s = Fighters[f];
    s.Target = target;
    s.TargetIsFighter = true;
    s.AiStyle = 3;
    RunFighterPilot(f);
    // At 30 cells, past 20, the unhurt style 3 ship goes straight back to the attack.
    EXPECT_EQ(AttackOrder, s.Order);
    // Within 8 cells, the target heading its way: it turns onto the flee heading.
    s.Order = BreakOffOrder;
    Fighters[target].X = 20105;
    Fighters[target].Heading = 25;  // flying west, the way the ship flees
    s.Heading = 9;
    s.Speed = 0;
    RunFighterPilot(f);
    EXPECT_EQ(BreakOffOrder, s.Order);
    EXPECT_NE(9, s.Heading);
}

TEST_F(Pilots, AFleeingShipGivesUpTheFlightPast500Cells) {
    // The target starts 600 cells east; with side 1 damaged the ship counts as hurt.
    uint16_t target = Fighter(20700, 20100);
    uint16_t f = Fighter(20100, 20100, 1);
    FighterRecord& s = Fighters[f];
    Arm(s, 100, 100);
    s.Armour[1] = 10;
    s.Shield[1] = 0;
    s.AiStyle = 1;
    s.TacticalOrder = BreakOffOrder;
    s.TacticalTarget = target;
    s.TacticalTargetIsFighter = true;
    for (int i = 0; i < 50 && s.TacticalOrder == 15; i++) RunFighterPilot(f);
    // Any tactical order other than 15 passes.
    EXPECT_EQ(0, s.TacticalOrder == 15 ? 15 : 0);
}

TEST_F(Pilots, AFleetAttackTakesTheEnemyFleetsFirstShipAndEndsWhenNoneIsLeft) {
    Fleets.resize(2);
    FleetCount = 2;
    Fleets[0].System = Fleets[1].System = 1;
    uint16_t gone = Fighter(20300, 20300);
    Fighters[gone].FleetIndex = 1;
    Fighters[gone].FleetShipIndex = 0;
    // The fighter listed as ship 0 of fleet 1 is inactive, so the capital also listed as ship 0 is
    // taken.
    Fighters[gone].Active = false;
    uint16_t first = Capital(20100, 20400);  // due south
    Capitals[first].FleetIndex = 1;
    Capitals[first].FleetShipIndex = 0;
    uint16_t f = Fighter(20100, 20100, 30);
    FighterRecord& s = Fighters[f];
    // Under order 30, Target names fleet 1 as the enemy.
    s.Target = 1;
    s.TacticalTarget = gone;
    s.TacticalTargetIsFighter = true;
    s.FleetIndex = 0;
    s.Heading = 15;
    RunFighterPilot(f);
    EXPECT_EQ(first, s.TacticalTarget);
    EXPECT_FALSE(s.TacticalTargetIsFighter);
    // One step clockwise from 15, toward the capital due south at 17.
    EXPECT_EQ(16, s.Heading);
    // With no first ship left in space, the own fleet is set free and the ship steers at nothing.
    Capitals[first].Active = false;
    // The own fleet is set to attack, so the pilot has an order to free.
    Fleets[0].Order = FleetAttackFleet;
    RunFighterPilot(f);
    EXPECT_EQ(FleetFree, Fleets[0].Order);
    EXPECT_EQ(16, s.Heading);
}

TEST_F(Pilots, OrdersNamingNoShipOrNavPointOfTheTablesEnd) {
    struct Case {
        const char* name;
        uint8_t order;
        uint16_t target;
        bool tactical;
        uint16_t orderAfter, tacticalAfter;
    };
    const Case cases[] = {
        {"attack on 255", 3, 255, false, 1, 0},
        {"attack on 65500", 3, 65500, true, 1, 0},
        {"formation on 255", 9, 255, false, 1, 0},
        {"docking on 65500", 20, 65500, false, 1, 0},
        {"jump to nav point 0", 5, 0, false, 1, 0},
        {"landing at nav point 4 of 2", 6, 4, false, 1, 0},
        {"tactical landing at 255", 18, 255, true, 1, 0},
    };
    // With two nav points, 0 and 4 name none, and 255 and 65500 name no ship. Each order falls
    // back to 1 with no tactical order; wander states 100 and up read as 0.
    for (const Case& k : cases) {
        SetUp();
        AddNavPoint(20300, 20300);
        AddNavPoint(20400, 20300);
        uint16_t f = Fighter(20100, 20100, 1);
        FighterRecord& s = Fighters[f];
        if (k.tactical) {
            s.TacticalOrder = k.order;
            s.TacticalTarget = k.target;
        } else {
            s.Order = k.order;
            s.Target = k.target;
        }
        s.TargetIsFighter = s.TacticalTargetIsFighter = true;
        RunFighterPilot(f);
        EXPECT_EQ(k.orderAfter, s.Order) << k.name;
        EXPECT_EQ(k.tacticalAfter, s.TacticalOrder >= 100 ? 0 : s.TacticalOrder) << k.name;
    }
}

TEST_F(Pilots, ShipsTurnAwayFromNeighboursButAttackersMayCloseOnTheirOwnKind) {
    struct Case {
        const char* name;
        uint16_t dx;
        uint8_t faction;
        bool attacking, fleet;
        bool avoids;
        bool gone = false;
    };
    const Case cases[] = {
        {"stranger within 8", 8, 1, false, false, true},
        {"stranger 9 off", 9, 1, false, false, false},
        {"own faction, attacking, 5 off", 5, 4, true, false, false},
        {"other faction, attacking, 5 off", 5, 1, true, false, true},
        {"fleet ship 18 off", 18, 1, false, true, true},
        {"fleet ship 19 off", 19, 1, false, true, false},
        {"a wreck's slot within 8", 8, 1, false, false, false, true},
    };
    // Strangers are avoided within 8 cells and fleet ships within 18. An attacker does not avoid
    // its own faction, and an inactive ship still listed in its square is ignored.
    for (const Case& k : cases) {
        SetUp();
        uint16_t target = Fighter(20100, 20300);  // far south
        uint16_t other = Fighter(static_cast<uint16_t>(20100 + k.dx), 20100);
        Fighters[other].Faction = k.faction;
        Fighters[other].FleetIndex = k.fleet ? 3 : NoShip;
        // Order 3 attacks the far target; order 21 holds at the waypoint due south.
        uint16_t f = Fighter(20100, 20100, k.attacking ? 3 : 21);
        Fighters[other].Active = !k.gone;  // still listed in its square
        FighterRecord& s = Fighters[f];
        s.Target = target;
        s.TargetIsFighter = true;
        s.WaypointX = 20100;
        s.WaypointY = 20300;
        s.Heading = 9;  // straight at the neighbour
        s.AiLevel = 0;
        RunFighterPilot(f);
        // Its order turns it clockwise, south; the escape heading is west (25),
        // counter-clockwise from east.
        EXPECT_EQ(k.avoids, s.Heading == 8) << k.name;
    }
}

TEST_F(Pilots, ACollisionSpinTurnsTheNoseAndBleedsSpeed) {
    uint16_t f = Fighter(20100, 20100);
    FighterRecord& s = Fighters[f];
    // A turn delay of 250 keeps the pilot from deciding, so only the spin moves the nose.
    s.TurnDelay = 250;
    s.Spin = 2;
    s.SpinStep = 1;
    s.Heading = 5;
    RunFighterPilot(f);  // the counter moves on
    EXPECT_EQ(2, s.SpinStep);
    EXPECT_EQ(5, s.Heading);
    SpinTick = 0;
    RunFighterPilot(f);  // the nose turns, the spin widens
    EXPECT_EQ(6, s.Heading);
    EXPECT_EQ(3, s.Spin);
    EXPECT_EQ(1, s.SpinStep);
    // The spin's turn costs one point of speed, 20 to 19.
    EXPECT_EQ(19, s.Speed);
    s.Spin = 10;  // past 9 the spin is over
    RunFighterPilot(f);
    EXPECT_EQ(6, s.Heading);
}

TEST_F(Pilots, TheCourseDriftsAfterTheNose) {
    uint16_t f = Fighter(20100, 20100, 21);
    FighterRecord& s = Fighters[f];
    s.TurnDelay = 2;  // a step every 14 frames
    s.Heading = 9;
    s.Course = 1;
    s.WaypointX = 20300;
    s.WaypointY = 20100;
    // Over 42 frames the course drifts three steps clockwise toward heading 9, from 1 to 4.
    for (int frame = 0; frame < 14 * 3; frame++) RunFighterPilot(f);
    EXPECT_EQ(4, s.Course);
    s.Speed = 0;
    RunFighterPilot(f);
    // At speed 0 the course takes the heading at once.
    EXPECT_EQ(9, s.Course);
}

TEST_F(Pilots, CapitalShipsAreSteadierPilots) {
    // A turn delay of 250 or more: never steered, hailed or drifted.
    uint16_t still = Capital(20010, 20000);
    Capitals[still].TurnDelay = 250;
    Capitals[still].Course = 5;
    Capitals[still].Speed = 0;
    // 3000 frames give any chance to hail, steer or drift plenty of room.
    for (int i = 0; i < 3000; i++) RunCapitalPilot(still);
    EXPECT_EQ(5, Capitals[still].Course);
    EXPECT_FALSE(Capitals[still].WillHail);
    EXPECT_EQ(0, Capitals[still].TurnCounter);
    // Another capital ship within 12 cells is avoided; beyond it is not.
    for (uint16_t dx : {12, 13}) {
        SetUp();
        uint16_t other = Capital(static_cast<uint16_t>(20100 + dx), 20100);
        Capitals[other].Speed = 0;
        uint16_t c = Capital(20100, 20100, 21);
        Capitals[c].WaypointY = 20300;
        Capitals[c].Heading = 9;
        RunCapitalPilot(c);
        // Avoiding shows as heading 8, one step counter-clockwise from 9.
        EXPECT_EQ(dx == 12, Capitals[c].Heading == 8) << dx;
    }
    // A broken-off capital ship of style 3 returns beyond 60 cells, not at 60.
    for (uint16_t dx : {60, 61}) {
        SetUp();
        SeedRandom(1);
        uint16_t target = Fighter(static_cast<uint16_t>(20100 + dx), 20100);
        Fighters[target].Heading = 1;
        uint16_t c = Capital(20100, 20100, 15);
        Capitals[c].Target = target;
        Capitals[c].TargetIsFighter = true;
        Capitals[c].AiStyle = 3;
        int returns = 0;
        // The order is reset to break-off each frame, so each of the 200 frames is a fresh try.
        for (int i = 0; i < 200; i++) {
            Capitals[c].Order = BreakOffOrder;
            RunCapitalPilot(c);
            returns += Capitals[c].Order == 3;
        }
        if (dx == 61) {
            EXPECT_EQ(200, returns);
        } else {
            EXPECT_NEAR(20, returns, 12);  // one in ten
        }
    }
}

// The target is east at 7 or 8 cells and the capital faces north. At 7 it breaks off (15); at 8 it
// keeps 3 and turns one step clockwise toward the target.
TEST_F(Pilots, ACapitalAttackerTurnsAwayOnlyWithinEightCells) {
    for (uint16_t dx : {7, 8}) {
        SetUp();
        uint16_t target = Fighter(static_cast<uint16_t>(20100 + dx), 20100);
        Fighters[target].Heading = 9;
        uint16_t c = Capital(20100, 20100);
        Capitals[c].Heading = 1;
        Capitals[c].Speed = 0;
        Attack(Capitals[c], target, true);
        RunCapitalPilot(c);
        EXPECT_EQ(dx == 7 ? 15 : 3, Capitals[c].Order) << dx;
        if (dx == 8) {
            EXPECT_EQ(2, Capitals[c].Heading);
        }
    }
}

// The docking gap for a capital is 2 to a fighter and 3 to a capital, plus one for each large
// hull, so a large capital docking with a large capital needs 5.
TEST_F(Pilots, CapitalShipsDockWiderAndPatrolWithoutTheWingmansRule) {
    struct Case {
        bool targetIsFighter, ownLarge, targetLarge;
        uint16_t gap;
    };
    const Case cases[] = {
        {true, false, false, 2}, {true, true, false, 3}, {false, false, false, 3},
        {false, true, false, 4}, {false, false, true, 4}, {false, true, true, 5},
    };
    for (const Case& k : cases) {
        SetUp();
        uint16_t target = k.targetIsFighter ? Fighter(20300, 20300) : Capital(20300, 20300);
        if (!k.targetIsFighter) Capitals[target].LargeHull = k.targetLarge;
        uint16_t c = Capital(20300, static_cast<uint16_t>(20300 + k.gap), 19);  // on its cell, south of the target
        Capitals[c].Target = target;
        Capitals[c].TargetIsFighter = k.targetIsFighter;
        Capitals[c].LargeHull = k.ownLarge;
        Capitals[c].Speed = 0;
        RunCapitalPilot(c);
        EXPECT_TRUE(Capitals[c].Transferring) << "gap " << k.gap;
        Capitals[c].Transferring = false;
        Capitals[c].Y++;  // one cell farther out is not the cell
        RunCapitalPilot(c);
        EXPECT_FALSE(Capitals[c].Transferring) << "gap " << k.gap;
    }
    // A patrolling capital ship 51 cells out turns home, like a fighter.
    SetUp();
    // As with a fighter, 51 cells east with heading 1 makes it take WanderClockwise and turn to 2.
    uint16_t c = Capital(20100, 20100);
    Capitals[c].WaypointX = 20151;
    Capitals[c].Heading = 1;
    Capitals[c].Speed = 0;
    RunCapitalPilot(c);
    EXPECT_EQ(WanderClockwise, Capitals[c].TacticalOrder);
    EXPECT_EQ(2, Capitals[c].Heading);
}

TEST_F(Pilots, AnAttackerOutOfGunReachBurnsAndItsCourseSwingsFaster) {
    for (uint16_t dx : {10, 300}) {
        SetUp();
        uint16_t target = Fighter(static_cast<uint16_t>(20100 + dx), 20100);
        Fighters[target].Heading = 9;
        Fighters[target].Speed = 30;
        uint16_t f = Fighter(20100, 20100);
        FighterRecord& s = Fighters[f];
        s.TurnDelay = 3;  // drifts a step every 21 frames, or two every 15 with the burn
        // The laser in gun slot 1 sets the reach: at 10 cells the target is within it, at 300 it
        // is not.
        s.GunType[1] = GunLas;
        s.Heading = 9;
        s.Course = 1;
        s.Speed = 40;
        Attack(s, target, true);
        for (int frame = 0; frame < 15; frame++) RunFighterPilot(f);
        // In 15 frames only the burning ship's course moves, two steps from 1 to 3.
        EXPECT_EQ(dx == 300 ? 3 : 1, s.Course) << dx;
    }
}
