#include <gtest/gtest.h>

#include <functional>

#include "space/flightcommands.h"
#include "space/flightstate.h"
#include "space/steering.h"
#include "spacefixture.h"
#include "world/fleetrecords.h"
#include "world/playerstate.h"
#include "world/shiporders.h"
#include "world/ships.h"
#include "world/starmap.h"

namespace {

class SteeringTest : public ::testing::Test {
protected:
    void SetUp() override { ResetSpaceScene(20000, 20000); }
};

FighterRecord& Ship() { return Fighters[0]; }

// Steers n frames with the commands latched before each.
void SteerFrames(int n, std::initializer_list<FlightCommand> held = {}) {
    for (int i = 0; i < n; i++) {
        for (FlightCommand c : held) FlightCommands[c] = true;
        SteerPlayerShip();
    }
}

}  // namespace

TEST_F(SteeringTest, SteeringCases) {
    struct Case {
        const char* name;
        std::function<void()> make;
        std::function<void()> run;
        std::function<void()> check;
    } cases[] = {
        {"a turn waits for the turn timer",
         [] { Ship().TurnDelay = 3; Ship().TurnCounter = 0; },
         [] { SteerFrames(2, {CmdTurnRight}); },
         [] { EXPECT_EQ(1, Ship().Heading); EXPECT_TRUE(FlightCommands[CmdTurnRight]); }},
        {"then turns one step and clears both commands",
         [] { Ship().TurnDelay = 3; Ship().TurnCounter = 2; },
         [] { SteerFrames(1, {CmdTurnRight}); },
         [] { EXPECT_EQ(2, Ship().Heading); EXPECT_FALSE(FlightCommands[CmdTurnRight]); EXPECT_TRUE(PlayerTurnedThisFrame); }},
        {"left from 1 wraps to 32",
         [] { Ship().TurnCounter = 10; },
         [] { SteerFrames(1, {CmdTurnLeft}); },
         [] { EXPECT_EQ(32, Ship().Heading); }},
        {"both turn commands cancel",
         [] { Ship().TurnCounter = 10; },
         [] { SteerFrames(1, {CmdTurnLeft, CmdTurnRight}); },
         [] { EXPECT_EQ(1, Ship().Heading); EXPECT_FALSE(FlightCommands[CmdTurnLeft]); }},
        {"jets at 50 percent need 10 frames more",
         [] { Ship().TurnDelay = 3; Ship().ComponentDamage[4] = 50; Ship().TurnCounter = 0; },
         [] { SteerFrames(12, {CmdTurnRight}); },
         [] { EXPECT_EQ(1, Ship().Heading); SteerFrames(1, {CmdTurnRight}); EXPECT_EQ(2, Ship().Heading); }},
        {"destroyed jets never turn",
         [] { Ship().ComponentDamage[4] = 100; },
         [] { SteerFrames(300, {CmdTurnRight}); },
         [] { EXPECT_EQ(1, Ship().Heading); }},
        {"a turn costs one unit of speed and undocks",
         [] { Ship().TurnCounter = 10; Ship().Speed = 20; Ship().Course = 1; DockedBesideShip = 4; },
         [] { SteerFrames(1, {CmdTurnRight}); },
         [] { EXPECT_EQ(19, Ship().Speed); EXPECT_EQ(0, DockedBesideShip); }},
        {"a stopped ship's course is its nose",
         [] { Ship().Heading = 12; Ship().Course = 3; Ship().Speed = 0; },
         [] { SteerFrames(1); },
         [] { EXPECT_EQ(12, Ship().Course); }},
        {"the course drifts toward the nose every TurnDelay x 7 frames",
         [] { Ship().Heading = 5; Ship().Course = 1; Ship().Speed = 10; Ship().TurnDelay = 2; Ship().DriftCounter = 0; },
         [] { SteerFrames(13); },
         [] { EXPECT_EQ(1, Ship().Course); SteerFrames(1); EXPECT_EQ(2, Ship().Course); }},
        {"drift the short way round",
         [] { Ship().Heading = 30; Ship().Course = 2; Ship().Speed = 10; Ship().DriftCounter = 100; },
         [] { SteerFrames(1); },
         [] { EXPECT_EQ(1, Ship().Course); }},
        {"the afterburner drifts two steps every 15 frames",
         [] { Ship().Heading = 9; Ship().Course = 1; Ship().Speed = 10; Ship().TurnDelay = 5; Ship().DriftCounter = 0; },
         [] { SteerFrames(15, {CmdAfterburner}); },
         [] { EXPECT_EQ(3, Ship().Course); }},
        {"far off its course a turn frame costs speed",
         [] { Ship().Heading = 11; Ship().Course = 1; Ship().Speed = 30; Ship().TurnCounter = 10; Ship().DriftCounter = 0; },
         [] { SteerFrames(1); },
         [] { EXPECT_EQ(29, Ship().Speed); }},
        {"a spin turns the nose by itself and slows the ship",
         [] { Ship().Spin = 3; Ship().SpinStep = 3; Ship().Speed = 10; SpinTick = 5; },
         [] { SteerFrames(1); },
         [] { EXPECT_EQ(2, Ship().Heading); EXPECT_EQ(1, Ship().SpinStep); EXPECT_EQ(9, Ship().Speed); EXPECT_EQ(3, Ship().Spin); }},
        {"a spin widens on frames of SpinTick 0 and ends beyond 9",
         [] { Ship().Spin = -9; Ship().SpinStep = -9; SpinTick = 0; },
         [] { SteerFrames(1); },
         [] { EXPECT_EQ(32, Ship().Heading); EXPECT_EQ(-10, Ship().Spin); SteerFrames(20); EXPECT_EQ(32, Ship().Heading); }},
        {"between spin turns the step counts away from 0",
         [] { Ship().Spin = 4; Ship().SpinStep = 1; },
         [] { SteerFrames(1); },
         [] { EXPECT_EQ(2, Ship().SpinStep); EXPECT_EQ(1, Ship().Heading); }},
        {"at a turret seat the ship does not turn",
         [] { PlayerSeat = 2; Ship().TurnCounter = 10; },
         [] { SteerFrames(1, {CmdTurnRight}); },
         [] { EXPECT_EQ(1, Ship().Heading); }},
    };
    for (const Case& c : cases) {
        SetUp();
        c.make();
        c.run();
        SCOPED_TRACE(c.name);
        c.check();
    }
}

TEST_F(SteeringTest, ThrottleCases) {
    struct Case {
        const char* name;
        std::function<void()> make;
        std::initializer_list<FlightCommand> commands;
        int calls;
        int speed, setSpeed, throttle;
    } cases[] = {
        {"speed up dials one unit", [] {}, {CmdThrottleUp}, 1, 0, 1, 1},
        {"the ship accelerates every AccelerationDelay + 1 calls", [] { ThrottleSetting = Ship().SetSpeed = 20; }, {}, 6, 2, 20, 20},
        {"speed down", [] { ThrottleSetting = Ship().SetSpeed = Ship().Speed = 20; }, {CmdThrottleDown}, 1, 19, 19, 19},
        {"full speed is the top speed", [] {}, {CmdFullThrottle}, 1, 0, 50, 50},
        {"stop", [] { ThrottleSetting = Ship().SetSpeed = 30; }, {CmdFullStop}, 1, 0, 0, 0},
        {"full speed and stop together do nothing", [] { ThrottleSetting = Ship().SetSpeed = 30; }, {CmdFullThrottle, CmdFullStop}, 1, 0, 30, 30},
        {"the top speed falls with thruster damage", [] { Ship().ComponentDamage[8] = 50; }, {CmdFullThrottle}, 1, 0, 25, 25},
        {"thrusters destroyed leave 1", [] { Ship().ComponentDamage[8] = 100; }, {CmdFullThrottle}, 1, 0, 1, 1},
        {"no acceleration nose far off course", [] { ThrottleSetting = Ship().SetSpeed = 20; Ship().Heading = 9; }, {}, 6, 0, 20, 20},
        {"the afterburner raises the speed each call to the boost", [] { Ship().Speed = 50; ThrottleSetting = Ship().SetSpeed = 50; }, {CmdAfterburner}, 40, 80, 50, 50},
        {"afterburner damage lowers the boost", [] { Ship().Speed = 50; ThrottleSetting = Ship().SetSpeed = 50; Ship().ComponentDamage[1] = 50; }, {CmdAfterburner}, 40, 65, 50, 50},
        {"no afterburner without one fitted", [] { Ship().Speed = 50; ThrottleSetting = Ship().SetSpeed = 50; ComponentFitted[1] = false; }, {CmdAfterburner}, 5, 50, 50, 50},
        {"after the burn the ship slows two a call, braking and capped", [] { Ship().Speed = 70; ThrottleSetting = Ship().SetSpeed = 50; }, {}, 5, 60, 50, 50},
    };
    for (const Case& c : cases) {
        SetUp();
        c.make();
        for (int i = 0; i < c.calls; i++) {
            for (FlightCommand cmd : c.commands) FlightCommands[cmd] = true;
            UpdatePlayerThrottle();
        }
        EXPECT_EQ(c.speed, Ship().Speed) << c.name;
        EXPECT_EQ(c.setSpeed, Ship().SetSpeed) << c.name;
        EXPECT_EQ(c.throttle, ThrottleSetting) << c.name;
        for (FlightCommand cmd : {CmdThrottleUp, CmdThrottleDown, CmdFullThrottle, CmdFullStop})
            EXPECT_FALSE(FlightCommands[cmd]) << c.name;
    }
    EXPECT_EQ(10, TopSpeed(40, 100, false));  // a capital ship keeps 10
}

TEST_F(SteeringTest, MatchSpeedTakesTheTargetsSpeedUpToTheTop) {
    uint16_t target = AddFighter(20100, 20000);
    Ship().Target = target;
    Ship().TargetIsFighter = true;
    for (auto [targetSpeed, expected] : {std::pair{30, 30}, {75, 50}}) {
        Fighters[target].Speed = static_cast<uint8_t>(targetSpeed);
        FlightCommands[CmdMatchTargetSpeed] = true;
        UpdatePlayerThrottle();
        EXPECT_EQ(expected, Ship().SetSpeed);
        EXPECT_EQ(expected, ThrottleSetting);
        EXPECT_FALSE(FlightCommands[CmdMatchTargetSpeed]);
    }
    Ship().Target = NoShip;  // no target: nothing changes
    FlightCommands[CmdMatchTargetSpeed] = true;
    UpdatePlayerThrottle();
    EXPECT_EQ(50, Ship().SetSpeed);
}

TEST_F(SteeringTest, TurretsTurnWithinTheirArcsOnOneFrameInFive) {
    struct Case { bool capital; uint8_t seat; uint8_t start, low, high; } cases[] = {
        {false, 2, 15, 13, 21}, {true, 2, 15, 13, 21}, {true, 3, 8, 5, 13}, {true, 4, 22, 21, 29},
    };
    for (const Case& c : cases) {
        SetUp();
        if (c.capital) MakePlayerCapital();
        PlayerSeat = c.seat;
        auto facing = [&]() -> uint8_t& {
            return c.capital ? Capitals[0].TurretFacing[c.seat - 1] : Fighters[0].TurretFacing;
        };
        facing() = c.start;
        TurretStepCounter = 3;
        FlightCommands[CmdTurnRight] = true;
        TurnPlayerTurret();
        EXPECT_EQ(c.start, facing());
        EXPECT_TRUE(FlightCommands[CmdTurnRight]);  // kept for the frame that can act
        TurretStepCounter = 4;
        for (int i = 0; i < 20; i++) {
            FlightCommands[CmdTurnRight] = true;
            TurnPlayerTurret();
        }
        EXPECT_EQ(c.high, facing()) << "seat " << int(c.seat);
        for (int i = 0; i < 20; i++) {
            FlightCommands[CmdTurnLeft] = true;
            TurnPlayerTurret();
        }
        EXPECT_EQ(c.low, facing()) << "seat " << int(c.seat);
    }
}

TEST_F(SteeringTest, TheAutopilotPointsAtItsDestinationEvery100Frames) {
    NavPointCount = 1;
    NavPoints[1] = {.X = 20000, .Y = 10000};
    SelectedNavPoint = 1;
    Ship().Heading = Ship().Course = 9;
    Ship().SetSpeed = 40;
    AutopilotFrame = 99;
    AimAutopilot();
    EXPECT_EQ(9, Ship().Heading);
    AutopilotFrame = 100;
    AimAutopilot();
    EXPECT_EQ(1, Ship().Heading);
    EXPECT_EQ(1, Ship().Course);
    EXPECT_EQ(40, Ship().Speed);
    EXPECT_EQ(40, ThrottleSetting);
    uint16_t fleetShip = AddCapital(30000, 20000);
    FleetMarkers.push_back({.ShipSlot = fleetShip, .IsFighter = false});
    SelectedFleetMarker = 0;
    FleetIsNavTarget = true;
    AimAutopilot();
    EXPECT_EQ(9, Ship().Heading);
    FleetMarkers[0].ShipSlot = 900;  // names no ship: the heading stays
    Ship().Heading = 5;
    AimAutopilot();
    EXPECT_EQ(5, Ship().Heading);
}

TEST_F(SteeringTest, TheWingmanTakesHisStationBehindThePlayersCourse) {
    WingmanShip = AddFighter(20010, 20010);
    Fighters[WingmanShip].Target = 0;
    struct Case { uint8_t course, order; } cases[] = {
        {1, 10}, {3, 10}, {32, 10}, {4, 11}, {7, 11}, {8, 12}, {10, 12}, {11, 13}, {14, 13},
        {15, 14}, {19, 14}, {20, 7}, {23, 7}, {24, 8}, {26, 8}, {27, 9}, {30, 9},
    };
    for (const Case& c : cases) {
        Fighters[WingmanShip].Order = EscortNorthOrder;
        Ship().Course = c.course;
        PickWingmanStation();
        EXPECT_EQ(c.order, Fighters[WingmanShip].Order) << "course " << int(c.course);
    }
    Fighters[WingmanShip].Order = AttackOrder;  // attacking: no formation slot to change
    PickWingmanStation();
    EXPECT_EQ(AttackOrder, Fighters[WingmanShip].Order);
    Fighters[WingmanShip].Order = EscortNorthOrder;
    Fighters[WingmanShip].Target = 5;  // in formation on another ship
    PickWingmanStation();
    EXPECT_EQ(EscortNorthOrder, Fighters[WingmanShip].Order);
}
