// Fleets travelling away from the player: steps, each order's ranges, jumps
// between systems, fleets coming into his system group by group, and speeds.
#include <gtest/gtest.h>

#include "fleets/fleetcreation.h"
#include "fleets/fleetmovement.h"
#include "fleets/war.h"
#include "platform/random.h"
#include "platform/runstate.h"
#include "space/proximitygrid.h"
#include "world/fleetrecords.h"
#include "world/geometry.h"
#include "world/shipclasses.h"
#include "world/ships.h"
#include "world/starmap.h"

namespace {

constexpr uint8_t Loye = 2, VortexPrime = 3;
constexpr uint8_t LoyeToVortex = 6, VortexToLoye = 7;  // the jump points between them

// Unlike FleetFixture, this fixture also wipes the live fighter and capital tables, the proximity
// grid and the nav point records. It puts the player in system 30, so no test fleet is in his
// system unless a test sets CurrentSystem.
struct FleetMovement : ::testing::Test {
    void SetUp() override {
        ClearFleetTables();
        Fighters.Fill(FighterRecord{});
        Capitals.Fill(CapitalRecord{});
        // Slot 0 stays unused, so an empty table has a count of 1.
        FighterCount = 1;
        CapitalCount = 1;
        ClearProximityGrid();
        for (NavPointRecord& nav : NavPoints) nav = NavPointRecord{};
        CurrentSystem = 30;  // the player flies far from the fleets
        OnBase = false;
        // A fixed seed makes the chance-based steps of the patrol test repeat from run to run.
        SeedRandom(46);
    }
    void TearDown() override { ClearFleetTables(); }

    // A fleet of the faction standing at (x, y) of the system, under an order.
    static uint16_t FleetAt(uint8_t system, uint16_t x, uint16_t y, uint8_t order, uint16_t target, uint16_t base = 0) {
        // Every fleet is created at nav point 1 for faction 3 and then moved to (x, y). Its one
        // ship has ship order 1 and target 1.
        uint16_t f = CreateFleetAtNavPoint(system, 1, 3);
        AddShipToFleet(f, 201, 0, 1, 1, "Vigilance");
        Fleets[f].X = x;
        Fleets[f].Y = y;
        Fleets[f].Order = order;
        Fleets[f].OrderTarget = target;
        // Base 0 is the default. A docking order with base 0 has nothing to dock at and turns into
        // a stop, as the docking test shows.
        Fleets[f].OrderBase = base;
        return f;
    }
    // The coordinates are copied right after the lookup, because the next LookUpUniverse call
    // overwrites the shared Universe values.
    static void NavPoint(uint8_t system, uint8_t nav, uint16_t& x, uint16_t& y) {
        LookUpUniverse(system, nav);
        x = UniverseNavX;
        y = UniverseNavY;
    }
};

TEST_F(FleetMovement, AStepIsHalfTheSpeedPlusThreeAlongTheLongerAxis) {
    // Speed 90 moves 47 cells along the longer axis, 30 moves 17 and 1 moves 3. The case aimed at
    // (1020, 1000) is only 20 cells away, yet it lands on 1047, 27 cells past the target.
    struct {
        uint8_t Speed;
        uint16_t ToX, ToY;
        uint16_t X, Y;
    } cases[] = {
        {90, 2000, 1000, 1047, 1000}, {30, 2000, 1000, 1017, 1000}, {1, 2000, 1000, 1003, 1000},
        {90, 1000, 0, 1000, 953},     {90, 1100, 1100, 1047, 1047},  // dx = dy: the whole step on both axes
        {90, 0, 500, 953, 977},       // the shorter axis in proportion: 500 / 1000 x 47, truncated
        {90, 1020, 1000, 1047, 1000}, // a step may overshoot
    };
    // The tables are cleared in each round, so fleets from earlier cases do not pile up.
    for (const auto& c : cases) {
        ClearFleetTables();
        uint16_t f = FleetAt(Loye, 1000, 1000, FleetFree, 1);
        Fleets[f].Speed = c.Speed;
        StepFleetToward(f, c.ToX, c.ToY);
        EXPECT_EQ(c.X, Fleets[f].X) << int(c.Speed) << " to " << c.ToX << "," << c.ToY;
        EXPECT_EQ(c.Y, Fleets[f].Y) << int(c.Speed) << " to " << c.ToX << "," << c.ToY;
    }
}

// For attack and docking orders the cases fit a limit of 10 cells on each axis: (10, 10) jumps but
// (11, 0) does not. For go-to-system they fit a distance of 10: (10, 0) and (7, 2) jump, while (8,
// 8) at 11 does not.
TEST_F(FleetMovement, FleetsJumpOnlyWithinTheirOrdersRangeOfTheJumpPoint) {
    uint16_t jx, jy;
    NavPoint(Loye, LoyeToVortex, jx, jy);
    // The attack cases need a target standing in VortexPrime, so that the way to it leads through
    // LoyeToVortex. At (20000, 20000) it stays far out of reach.
    uint16_t enemy = FleetAt(VortexPrime, 20000, 20000, FleetFree, 1);
    struct {
        uint8_t Order;
        int Dx, Dy;
        bool Jumps;
    } cases[] = {
        {FleetAttackFleet, 500, 5, false}, {FleetAttackFleet, 10, 10, true}, {FleetAttackFleet, 11, 0, false},
        {FleetDockAtBase, 500, 5, false},  {FleetDockAtBase, 10, -10, true},
        {FleetGoToSystem, 8, 8, false},    // 8 on each axis is a cell distance of 11
        {FleetGoToSystem, 10, 0, true},    {FleetGoToSystem, 7, 2, true},
    };
    for (const auto& c : cases) {
        // An attack order targets the enemy fleet. The other orders take VortexPrime as their
        // target system, and every fleet gets base 5.
        uint16_t target = c.Order == FleetAttackFleet ? enemy : VortexPrime;
        // The offsets are signed, so each sum is cast back to the uint16_t coordinate type.
        uint16_t f = FleetAt(Loye, static_cast<uint16_t>(jx + c.Dx), static_cast<uint16_t>(jy + c.Dy), c.Order, target, 5);
        MoveFleet(f);
        if (c.Jumps) {
            uint16_t bx, by;
            // A fleet that jumps lands on VortexPrime's jump point back to Loye, so its
            // coordinates must equal that nav point's.
            NavPoint(VortexPrime, VortexToLoye, bx, by);
            EXPECT_EQ(VortexPrime, Fleets[f].System) << int(c.Order) << " " << c.Dx << "," << c.Dy;
            EXPECT_EQ(bx, Fleets[f].X);
            EXPECT_EQ(by, Fleets[f].Y);
            // Reissued in the new system, a go-to-system order is done: the fleet is free.
            uint8_t reissued = c.Order == FleetGoToSystem ? uint8_t(FleetFree) : c.Order;
            EXPECT_EQ(reissued, Fleets[f].Order) << "the standing order goes on in the new system";
        } else {
            EXPECT_EQ(Loye, Fleets[f].System) << int(c.Order) << " " << c.Dx << "," << c.Dy;
            // A fleet that did nothing would also pass the system check, so the case also asks for
            // the position to have changed.
            EXPECT_TRUE(Fleets[f].X != jx + c.Dx || Fleets[f].Y != jy + c.Dy) << "it stepped toward the jump point";
        }
        // Setting System and ShipCount to 0 takes the case's fleet out of play for the next case.
        // Clearing the tables instead would also remove the enemy fleet that the attack cases
        // share.
        Fleets[f].System = 0;
        Fleets[f].ShipCount = 0;
    }
}

TEST_F(FleetMovement, AFleetThatMayNotTravelStaysInItsSystem) {
    uint16_t jx, jy;
    NavPoint(Loye, LoyeToVortex, jx, jy);
    // Both fleets stand right on the jump point with a go-to-system order. One is marked not
    // present, and the other already has an entry in JumpingFleets, so MoveDistantFleets must
    // leave both in Loye.
    uint16_t absent = FleetAt(Loye, jx, jy, FleetGoToSystem, VortexPrime);
    Fleets[absent].Present = false;
    uint16_t jumping = FleetAt(Loye, jx, jy, FleetGoToSystem, VortexPrime);
    JumpingFleets.push_back({50, jumping, 0, 1});
    // The count is set by hand to match the one entry pushed.
    JumpingFleetCount = 1;
    MoveDistantFleets();
    EXPECT_EQ(Loye, Fleets[absent].System);
    EXPECT_EQ(Loye, Fleets[jumping].System);
    EXPECT_EQ(jx, Fleets[jumping].X);
}

TEST_F(FleetMovement, APatrolComesToRestWithinFortyCellsOfItsNavPoint) {
    uint16_t nx, ny;
    NavPoint(Loye, 4, nx, ny);
    // At 10 cells from nav point 4 the hold order ends at once.
    uint16_t near = FleetAt(Loye, nx + 10, ny, FleetHoldAtNavPoint, 4);
    MoveFleet(near);
    EXPECT_EQ(FleetFree, Fleets[near].Order);
    EXPECT_EQ(nx + 10, Fleets[near].X) << "freed without a step";
    // At 41 cells the fleet takes a full 47-cell step and keeps its order. The step carries it 6
    // cells past the nav point, because a step may overshoot.
    uint16_t far = FleetAt(Loye, nx + 41, ny, FleetHoldAtNavPoint, 4);
    MoveFleet(far);
    EXPECT_EQ(FleetHoldAtNavPoint, Fleets[far].Order);
    EXPECT_EQ(nx + 41 - 47, Fleets[far].X);
    // Between 10 and 40 cells: a step with chance 1 in 3, else at rest.
    int steps = 0;
    for (int i = 0; i < 300; i++) {
        uint16_t f = FleetAt(Loye, nx + 30, ny, FleetHoldAtNavPoint, 4);
        MoveFleet(f);
        // A fleet that comes to rest is freed like the near one, so any fleet still holding
        // afterwards is one that stepped.
        steps += Fleets[f].Order == FleetHoldAtNavPoint;
        Fleets[f].System = 0;
        Fleets[f].ShipCount = 0;
    }
    // With 300 trials at a chance of 1 in 3, about 100 steps are expected. The bounds of 60 and
    // 140 leave room for random spread.
    EXPECT_GT(steps, 60);
    EXPECT_LT(steps, 140);
}

TEST_F(FleetMovement, ADockingFleetStopsWithinSixtyCellsOfTheBase) {
    uint16_t bx, by;
    NavPoint(Loye, 2, bx, by);
    // At (60, -60) from the base the order already becomes a stop, although the straight-line
    // distance is about 85. The 60-cell limit is therefore not measured as a straight line.
    uint16_t docks = FleetAt(Loye, bx + 60, by - 60, FleetDockAtBase, Loye, 2);
    MoveFleet(docks);
    EXPECT_EQ(FleetStop, Fleets[docks].Order);
    uint16_t steps = FleetAt(Loye, bx + 61, by, FleetDockAtBase, Loye, 2);
    MoveFleet(steps);
    EXPECT_EQ(FleetDockAtBase, Fleets[steps].Order);
    // At 61 cells the fleet keeps its order and steps 47 cells, to bx + 14.
    EXPECT_EQ(bx + 61 - 47, Fleets[steps].X);
    // With OrderBase 0 there is nothing to dock at, so the order becomes a stop and the fleet
    // stays at 100.
    uint16_t noBase = FleetAt(Loye, 100, 100, FleetDockAtBase, Loye, 0);
    MoveFleet(noBase);
    EXPECT_EQ(FleetStop, Fleets[noBase].Order);
    EXPECT_EQ(100, Fleets[noBase].X);
}

TEST_F(FleetMovement, AFollowingFleetStepsTowardItsTargetUntilFiftyCellsApart) {
    uint16_t target = FleetAt(Loye, 20000, 20000, FleetFree, 1);
    // The target is at 20000. From 50 cells away the follower steps 47 cells to 20003. From 49
    // cells it does not move, so following stops below 50 cells.
    uint16_t far = FleetAt(Loye, 20050, 20000, FleetAttackFleet, target);
    MoveFleet(far);
    EXPECT_EQ(20003, Fleets[far].X);
    uint16_t near = FleetAt(Loye, 20049, 20000, FleetAttackFleet, target);
    MoveFleet(near);
    EXPECT_EQ(20049, Fleets[near].X) << "close enough to fight: no step";
    // A target in another system is followed through the jump points.
    Fleets[target].System = VortexPrime;
    uint16_t jx, jy;
    NavPoint(Loye, LoyeToVortex, jx, jy);
    Fleets[far].X = jx;
    Fleets[far].Y = jy;
    MoveFleet(far);
    EXPECT_EQ(VortexPrime, Fleets[far].System);
}

// Mend: a route or target that names nothing ends the order instead of
// stepping toward whatever the star map answered last.
TEST_F(FleetMovement, AnOrderNamingNothingEndsAndTheFleetStays) {
    // Nav point 0 is looked up only to read the system's nav point count. That count is used to
    // build targets one past the last nav point.
    LookUpUniverse(Loye, 0);
    uint8_t navCount = UniverseNavCount;
    struct {
        uint8_t Order;
        uint16_t Target, Base;
    } cases[] = {
        {FleetGoToSystem, 40, 0},                                    // no such system: no jump point leads there
        {FleetHoldAtNavPoint, static_cast<uint16_t>(navCount + 1), 0},  // past the system's nav points
        {FleetHoldAtNavPoint, 0, 0},
        {FleetDockAtBase, Loye, static_cast<uint16_t>(navCount + 1)},    // a dock base past them
        {FleetDockAtBase, 0, 2},
        {FleetAttackFleet, 999, 0},                                  // no such fleet
    };
    for (const auto& c : cases) {
        // The stale lookup points the shared Universe values at system 19. A move that did not
        // check its own target would step toward that nav point instead of staying at 22000.
        LookUpUniverse(19, 3);  // an answer left over from elsewhere
        uint16_t f = FleetAt(Loye, 22000, 22000, c.Order, c.Target, c.Base);
        MoveFleet(f);
        EXPECT_EQ(FleetFree, Fleets[f].Order) << int(c.Order) << " " << c.Target << " " << c.Base;
        EXPECT_EQ(22000, Fleets[f].X) << int(c.Order);
        EXPECT_EQ(22000, Fleets[f].Y) << int(c.Order);
    }
    // A followed fleet that has been destroyed since: its slot is free.
    uint16_t gone = FleetAt(VortexPrime, 100, 100, FleetFree, 1);
    uint16_t f = FleetAt(Loye, 22000, 22000, FleetAttackFleet, gone);
    Fleets[gone].System = 0;
    Fleets[gone].ShipCount = 0;
    Fleets[gone].Ships.clear();
    MoveFleet(f);
    EXPECT_EQ(FleetFree, Fleets[f].Order);
    EXPECT_EQ(22000, Fleets[f].X);
}

TEST_F(FleetMovement, LiveFleetsAreLeftToTheSpaceScene) {
    uint16_t jx, jy;
    NavPoint(Loye, LoyeToVortex, jx, jy);
    // With the player in Loye and flying, MoveDistantFleets leaves this fleet's stored position
    // alone.
    uint16_t f = FleetAt(Loye, jx + 500, jy, FleetGoToSystem, VortexPrime);
    CurrentSystem = Loye;
    MoveDistantFleets();
    EXPECT_EQ(jx + 500, Fleets[f].X);
    OnBase = true;  // landed: his system's fleets move off-screen again
    MoveDistantFleets();
    // Once the player has landed, the same fleet takes a 47-cell step toward the jump point, from
    // jx + 500 to jx + 453.
    EXPECT_EQ(jx + 453, Fleets[f].X);
}

// A fleet of three wings: a Tovallis with four fighters in slots, then two
// lone capital ships leading no one.
uint16_t ThreeWingFleetAtVortexJump(uint16_t& jx, uint16_t& jy) {
    // The fleet is created on VortexPrime's jump point to Loye and then given a go-to-system order
    // for Loye, so the first MoveDistantFleets call can start its jump at once.
    uint16_t f = CreateFleetAtNavPoint(VortexPrime, VortexToLoye, 3);
    AddShipToFleet(f, 201, 0, 1, 1, "Vigilance");
    // Ships 1 to 4 take formation slots 7 to 10 around ship 0, since target 1 means leader index
    // 0.
    for (uint8_t slot = 7; slot <= 10; slot++) AddShipToFleet(f, 62, 0, slot, 1, "");
    AddShipToFleet(f, 201, 0, 29, 1, "Malice");
    // Beta 1 has target 6 and so follows ship 5, Malice. Malice and Beta 1 come in as the second
    // group and Tectona alone as the third.
    AddShipToFleet(f, 62, 0, 7, 6, "Beta 1");
    AddShipToFleet(f, 201, 0, 25, 1, "Tectona");
    LookUpUniverse(VortexPrime, VortexToLoye);
    jx = UniverseNavX;
    jy = UniverseNavY;
    Fleets[f].X = jx;
    Fleets[f].Y = jy;
    Fleets[f].Order = FleetGoToSystem;
    Fleets[f].OrderTarget = Loye;
    return f;
}

TEST_F(FleetMovement, AFleetComesIntoThePlayersSystemGroupByGroup) {
    CurrentSystem = Loye;
    uint16_t jx, jy;
    uint16_t f = ThreeWingFleetAtVortexJump(jx, jy);
    Fleets[f].Ships[3].Exists = false;  // a destroyed ship in a group gets no flash but ends nothing
    MoveDistantFleets();
    ASSERT_EQ(1, JumpingFleetCount);
    // JumpingFleetSlot counts from 1, with 0 meaning no entry, so slot 1 is JumpingFleets[0]. The
    // flash on Loye's jump point starts at 100.
    EXPECT_EQ(1, JumpingFleetSlot(f));
    EXPECT_EQ(LoyeToVortex, JumpingFleets[0].JumpPoint);
    EXPECT_EQ(100, NavPoints[LoyeToVortex].JumpFlash);
    EXPECT_EQ(VortexPrime, Fleets[f].System) << "it keeps its system until it has arrived";
    uint16_t lx, ly;
    NavPoint(Loye, LoyeToVortex, lx, ly);
    struct {
        int Tick;
        uint16_t Flashes;
    } groups[] = {{97, 0}, {98, 4}, {197, 4}, {198, 6}, {298, 7}};
    int tick = 0;
    for (const auto& g : groups) {
        while (tick < g.Tick) {
            AdvanceJumpingFleets();
            tick++;
            MoveDistantFleets();  // a jumping fleet is not moved meanwhile
        }
        EXPECT_EQ(g.Flashes, JumpInFlashCount) << "tick " << g.Tick;
    }
    // The first group: the leader on the point, the formation around it.
    EXPECT_EQ(0, JumpInFlashes[0].Ship);
    EXPECT_EQ(lx, JumpInFlashes[0].X);
    EXPECT_EQ(ly, JumpInFlashes[0].Y);
    // Ship 1 holds slot 7, 14 cells north of the leader. Ship 4 holds slot 10, 10 cells off on
    // each axis. Both match FormationSlotOffset's table.
    EXPECT_EQ(1, JumpInFlashes[1].Ship);
    EXPECT_EQ(ly - 14, JumpInFlashes[1].Y);
    // Flash entries are packed: ship 3 is skipped, so entry 3 belongs to ship 4.
    EXPECT_EQ(4, JumpInFlashes[3].Ship) << "ship 3 is lost";
    EXPECT_EQ(lx + 10, JumpInFlashes[3].X);
    EXPECT_EQ(ly + 10, JumpInFlashes[3].Y);
    EXPECT_EQ(5, JumpInFlashes[4].Ship);
    EXPECT_EQ(7, JumpInFlashes[6].Ship);
    EXPECT_EQ(VortexPrime, Fleets[f].System);
    // Two ticks remain on the flash once the last group is in. Two more advances land the fleet on
    // Loye's jump point and clear the flash to 0.
    EXPECT_EQ(2, NavPoints[LoyeToVortex].JumpFlash);
    AdvanceJumpingFleets();
    AdvanceJumpingFleets();
    EXPECT_EQ(Loye, Fleets[f].System) << "arrived 100 ticks after the last group began";
    EXPECT_EQ(lx, Fleets[f].X);
    EXPECT_EQ(ly, Fleets[f].Y);
    // The entry is freed by setting its fleet to NoFleet, not removed. The next test relies on
    // this to reuse the entry.
    EXPECT_EQ(NoFleet, JumpingFleets[0].Fleet);
    EXPECT_EQ(0, NavPoints[LoyeToVortex].JumpFlash);
}

TEST_F(FleetMovement, ABusyJumpPointHoldsTheNextFleetBack) {
    CurrentSystem = Loye;
    uint16_t jx, jy;
    // Both fleets stand on the same jump point. Only the first gets an entry, and the second must
    // wait with slot 0 through the 299 ticks in which the first is still arriving.
    uint16_t first = ThreeWingFleetAtVortexJump(jx, jy);
    uint16_t second = ThreeWingFleetAtVortexJump(jx, jy);
    MoveDistantFleets();
    EXPECT_EQ(1, JumpingFleetSlot(first));
    EXPECT_EQ(0, JumpingFleetSlot(second));
    for (int tick = 0; tick < 299; tick++) {
        AdvanceJumpingFleets();
        MoveDistantFleets();
        ASSERT_EQ(0, JumpingFleetSlot(second)) << tick;
    }
    // The 300th advance lands the first fleet, the same count as for the three-group fleet above.
    // Only then can the second fleet start, and it takes the freed entry, so the count stays 1.
    AdvanceJumpingFleets();
    EXPECT_EQ(Loye, Fleets[first].System);
    MoveDistantFleets();
    EXPECT_EQ(1, JumpingFleetSlot(second)) << "the freed entry is reused";
    EXPECT_EQ(1, JumpingFleetCount);
}

TEST_F(FleetMovement, NoJumpInWhereNoJumpPointLeadsBack) {
    CurrentSystem = Loye;
    uint16_t jx, jy;
    uint16_t f = ThreeWingFleetAtVortexJump(jx, jy);
    // No Loye jump point leads to system 31, so StartFleetJumpIn must add no entry and light no
    // flash on any nav point.
    Fleets[f].System = 31;  // no jump point of Loye leads to 31
    StartFleetJumpIn(f);
    EXPECT_EQ(0, JumpingFleetCount);
    for (const NavPointRecord& nav : NavPoints) EXPECT_EQ(0, nav.JumpFlash);
}

TEST_F(FleetMovement, JumpInFlashesAreReusedOnceFinished) {
    // Flash numbers count from 1. With three entries in use, a new flash is number 4 and grows the
    // count.
    JumpInFlashes.assign(3, JumpingInFlashRecord{});
    JumpInFlashCount = 3;
    EXPECT_EQ(4, AllocJumpInFlash());
    EXPECT_EQ(4, JumpInFlashCount);
    // A counter of 255 marks a finished flash. Entry 1 is then handed out again as number 2,
    // without growing the count.
    JumpInFlashes[1].Counter = 255;
    EXPECT_EQ(2, AllocJumpInFlash());
}

TEST_F(FleetMovement, AFleetTravelsAtItsSlowestShipsSpeed) {
    uint16_t f = FleetAt(Loye, 100, 100, FleetFree, 1);  // a Tovallis
    AddShipToFleet(f, 62, 0, 7, 1, "");
    uint8_t tovallis = ShipClassMaxSpeed(201), fennick = ShipClassMaxSpeed(62);
    UpdateFleetSpeeds();
    // The fleet's speed is capped at 90 and is otherwise set by its slowest existing ship.
    EXPECT_EQ(std::min<int>({90, tovallis, fennick}), Fleets[f].Speed);
    // Thruster damage (part 16) slows a stored ship by its percent; the first entry counts.
    Fleets[f].Ships[0].Damage = {{9, 50}, {16, 50}, {16, 90}};
    Fleets[f].Ships[0].DamageCount = 3;
    // The second ship no longer exists, so only the first ship's speed is left to compare with the
    // cap.
    Fleets[f].Ships[1].Exists = false;
    UpdateFleetSpeeds();
    EXPECT_EQ(std::min<int>(90, static_cast<int>(tovallis - 50 / 100.0f * tovallis)), Fleets[f].Speed);
    // Wrecked thrusters give 0, which is ignored.
    Fleets[f].Ships[0].Damage = {{16, 100}};
    Fleets[f].Ships[0].DamageCount = 1;
    UpdateFleetSpeeds();
    EXPECT_EQ(90, Fleets[f].Speed);
    Fleets[f].Ships[0].Exists = false;
    // The speed is preset to 12 to show that the update overwrites it rather than only lowering
    // it.
    Fleets[f].Speed = 12;
    UpdateFleetSpeeds();
    EXPECT_EQ(90, Fleets[f].Speed) << "no existing ships: 90";
}

TEST_F(FleetMovement, ALiveFleetTravelsAtItsLiveShipsSpeed) {
    CurrentSystem = Loye;
    uint16_t f = FleetAt(Loye, 100, 100, FleetFree, 1);
    AddShipToFleet(f, 62, 0, 7, 1, "");
    // With the player in Loye and flying, capital slot 1 stands in for ship 0. A top speed of 60
    // with 25 percent on component 8 gives 60 - 15 = 45.
    Capitals[1].Active = true;
    Capitals[1].FleetIndex = f;
    Capitals[1].FleetShipIndex = 0;
    Capitals[1].MaxSpeed = 60;
    Capitals[1].ComponentDamage[8] = 25;
    CapitalCount = 2;
    UpdateFleetSpeeds();
    EXPECT_EQ(45, Fleets[f].Speed) << "the fighter is not in space and lends nothing";
    OnBase = true;
    UpdateFleetSpeeds();
    // On a base the live tables are no longer used, so the stored ships decide and the result
    // differs from 45.
    EXPECT_NE(45, Fleets[f].Speed) << "landed: the stored ships count";
}

}  // namespace
