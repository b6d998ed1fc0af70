/*
 * Tests that MovePlayerShip and StepAlongHeading move the player's ship (Fighters[0], or
 * Capitals[0] once MakePlayerCapital runs). They cover the step rhythm set by speed, the
 * per-heading tables, view and star scrolling, the world's edges, blocking cells and containers,
 * proximity-grid registration, the landing request and each autopilot stop. Each test sets shared
 * globals, runs frames and reads the globals back. The fixture starts every test at (20000, 20000)
 * with view margins 40 and 24, and the view arithmetic below depends on those margins.
 */
#include <gtest/gtest.h>

#include <string>

#include "dialogue/messageline.h"
#include "dialogue/wingmen.h"
#include "platform/options.h"
#include "space/flightstate.h"
#include "space/playermotion.h"
#include "space/proximitygrid.h"
#include "space/shipmotion.h"
#include "space/spacescene.h"
#include "spacefixture.h"
#include "world/bases.h"
#include "world/fleetrecords.h"
#include "world/geometry.h"
#include "world/missionrecords.h"
#include "world/playerstate.h"
#include "world/spaceobjects.h"
#include "world/starmap.h"

namespace {

class PlayerMotionTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetSpaceScene(20000, 20000);
        ViewScrollMarginX = 40;
        ViewScrollMarginY = 24;
    }
    // Frames until the ship has stepped `steps` cells.
    static int FramesFor(int steps) {
        // Counts frames until the Manhattan distance from the start reaches steps, so one diagonal
        // step already satisfies one cell. The 100000 cap returns the cap, rather than looping
        // forever, when the ship never moves.
        int frames = 0;
        uint16_t x = PlayerSpaceX, y = PlayerSpaceY;
        while (AbsDiff(PlayerSpaceX, x) + AbsDiff(PlayerSpaceY, y) < steps && frames < 100000) {
            MovePlayerShip();
            frames++;
        }
        return frames;
    }
};

// Course and Heading get the same value, and Speed is set; nothing else about the ship changes.
void Fly(uint8_t course, uint8_t speed) {
    Fighters[0].Course = Fighters[0].Heading = course;
    Fighters[0].Speed = speed;
}

// A ship of the convoy the player's mission 2 joins, attacked by a fighter near the player.
void AttackConvoyShip(bool missionFailed) {
    // Mission 2's Params[10] holds the convoy ship's slot; kind 7 and Params[11] are set as given.
    // The convoy ship stands at (21000, 21000), far from the player, while its attacker stands 100
    // cells away. Whether the mission has failed decides the autopilot case that uses this.
    uint16_t convoy = AddFighter(21000, 21000);
    Fighters[convoy].MissionTag = 2;
    PlayerMissions[2].Kind = 7;
    PlayerMissions[2].Failed = missionFailed;
    PlayerMissions[2].Params[10] = convoy;
    PlayerMissions[2].Params[11] = 61;
    uint16_t s = AddFighter(20100, 20000);
    Fighters[s].Order = BreakOffOrder;
    Fighters[s].Target = convoy;
    Fighters[s].TargetIsFighter = true;
}

}  // namespace

TEST_F(PlayerMotionTest, TheShipStepsAtTheRhythmOfItsSpeed) {
    struct Case { uint8_t speed; int interval; } cases[] = {{90, 2}, {89, 2}, {87, 3}, {60, 12}, {1, 31}};
    for (const Case& c : cases) {
        ResetSpaceScene(20000, 20000);
        Fly(9, c.speed);
        // Zeroing the counter gives every speed the same starting phase.
        Fighters[0].MoveCounter = 0;
        EXPECT_EQ(c.interval, StepInterval(c.speed)) << int(c.speed);
        // The first step is discarded because it can come sooner than the steady interval.
        FramesFor(1);  // into the rhythm
        EXPECT_EQ(c.interval, FramesFor(1)) << int(c.speed);
        // Three steps taking exactly three intervals shows the rhythm does not drift, for example
        // 6 frames at speed 90.
        EXPECT_EQ(c.interval * 3, FramesFor(3)) << int(c.speed);
    }
    // At speed 0 nothing moves, and neither the position copy nor the grid is touched.
    Fly(9, 0);
    // Making PlayerSpaceX differ from Fighters[0].X shows whether a stopped ship ever copies the
    // position across. Fighters[0].X stays unequal and its grid square still matches it.
    PlayerSpaceX = 30000;
    for (int i = 0; i < 100; i++) MovePlayerShip();
    EXPECT_NE(30000, Fighters[0].X);
    EXPECT_EQ(GridSquareOf(Fighters[0].X), Fighters[0].GridX);
}

// Headings run clockwise from 1 (up) through 9 (right), 17 (down) and 25 (left). The diagonals 5,
// 13, 21 and 29 move on both axes every step. Between them the minor axis moves on 4, 3 or 2 of
// six steps.
TEST(StepAlongHeading, EachHeadingMovesAlongItsTable) {
    // Over six steps from phase 1: cells moved on each axis.
    struct Case { uint8_t h; int dx, dy; } cases[] = {
        {1, 0, -6}, {2, 2, -6}, {3, 3, -6}, {4, 4, -6}, {5, 6, -6}, {6, 6, -4}, {7, 6, -3}, {8, 6, -2},
        {9, 6, 0}, {10, 6, 2}, {11, 6, 3}, {12, 6, 4}, {13, 6, 6}, {14, 4, 6}, {15, 3, 6}, {16, 2, 6},
        {17, 0, 6}, {18, -2, 6}, {19, -3, 6}, {20, -4, 6}, {21, -6, 6}, {22, -6, 4}, {23, -6, 3}, {24, -6, 2},
        {25, -6, 0}, {26, -6, -2}, {27, -6, -3}, {28, -6, -4}, {29, -6, -6}, {30, -4, -6}, {31, -3, -6}, {32, -2, -6},
    };
    for (const Case& c : cases) {
        uint8_t phase = 1;
        int x = 100, y = 100;
        for (int i = 0; i < 6; i++) StepAlongHeading(c.h, x, y, phase, x, y);
        EXPECT_EQ(c.dx, x - 100) << "heading " << int(c.h);
        EXPECT_EQ(c.dy, y - 100) << "heading " << int(c.h);
    }
    // The main directions leave the phase alone; 1 of 3 moves on the third step.
    uint8_t phase = 2;
    int x = 0, y = 0;
    StepAlongHeading(9, 10, 10, phase, x, y);
    EXPECT_EQ(2, phase);
    phase = 3;
    // Heading 2 moves sideways on 1 step in 3: at phase 3, x goes from 10 to 11 and the phase
    // wraps back to 1.
    StepAlongHeading(2, 10, 10, phase, x, y);
    EXPECT_EQ(11, x);
    EXPECT_EQ(1, phase);
}

TEST_F(PlayerMotionTest, TheViewScrollsAtTheMarginsAndTheStarsWithIt) {
    // Flying right from the view's centre (column 39): the view follows at once, keeping
    // the ship 40 columns from the right edge.
    Fly(9, 90);
    // At speed 90 each FramesFor(1) is one step, so three steps scroll the stars three times, from
    // 0 to 3.
    for (int i = 0; i < 3; i++) FramesFor(1);
    EXPECT_EQ(PlayerSpaceX - SpaceViewOriginX, 79 - ViewScrollMarginX);
    EXPECT_EQ(3, StarScrollX);
    ViewScrollMarginX = 20;  // a narrower margin lets the ship run on before the view follows
    // With margin 20 the ship goes from column 39 to 59 (20 steps) without scrolling; the 21st
    // step scrolls the view.
    for (int i = 0; i < 20; i++) FramesFor(1);
    EXPECT_EQ(3, StarScrollX);
    FramesFor(1);
    EXPECT_EQ(4, StarScrollX);
    EXPECT_EQ(PlayerSpaceX - SpaceViewOriginX, 79 - ViewScrollMarginX);
    ViewScrollMarginX = 40;
    // Up: the view follows once the ship is within 24 rows of the top.
    ResetSpaceScene(20000, 20000);
    Fly(1, 90);
    // All five steps scroll: StarScrollY goes from 0, wraps to 46 on the first, then drops four
    // more times to 42.
    for (int i = 0; i < 5; i++) FramesFor(1);
    EXPECT_EQ(PlayerSpaceY - SpaceViewOriginY, ViewScrollMarginY);
    EXPECT_EQ(46 - 4, StarScrollY);  // from 0 it wrapped to 46, then on down
    // Left and down wrap the other way.
    ResetSpaceScene(20000, 20000);
    StarScrollX = 77;
    Fly(25, 90);
    for (int i = 0; i < 2; i++) FramesFor(1);
    // Each step left lowers StarScrollX by one: 77, 76, 75.
    EXPECT_EQ(75, StarScrollX);
    ResetSpaceScene(20000, 20000);
    StarScrollY = 46;
    Fly(17, 90);
    for (int i = 0; i < 30; i++) FramesFor(1);
    EXPECT_LT(StarScrollY, 46);
    EXPECT_EQ(PlayerSpaceY - SpaceViewOriginY, 48 - ViewScrollMarginY);
}

TEST_F(PlayerMotionTest, AtTheWorldsEdgeThePositionStopsButThePhaseGoesOn) {
    ResetSpaceScene(45999, 20000);
    // Twelve frames at interval 2 are about six steps, two of which move up. X is held at 45999
    // while Y still falls.
    Fly(8, 90);  // right, and up on one step in three
    for (int i = 0; i < 12; i++) MovePlayerShip();
    EXPECT_EQ(45999, PlayerSpaceX);
    EXPECT_LT(PlayerSpaceY, 20000);
    ResetSpaceScene(1, 1);
    // Up-left from (1, 1) neither coordinate falls below 1, and the view origin stays at 0.
    Fly(29, 90);
    for (int i = 0; i < 12; i++) MovePlayerShip();
    EXPECT_EQ(1, PlayerSpaceX);
    EXPECT_EQ(1, PlayerSpaceY);
    EXPECT_EQ(0, SpaceViewOriginX);
}

TEST_F(PlayerMotionTest, ABlockedCellStopsTheShipAndAContainerIsEntered) {
    Fly(9, 90);
    AddFighter(20001, 20000);
    // The neighbouring fighter blocks every step, so this runs until the 100000-frame cap.
    FramesFor(1);
    for (int i = 0; i < 10; i++) MovePlayerShip();
    EXPECT_EQ(20000, PlayerSpaceX);
    ResetSpaceScene(20000, 20000);
    Fly(9, 90);
    CargoContainers[1] = {.Active = true, .X = 20001, .Y = 20000};
    // A cargo container's cell does not block: within four frames the ship moves into it.
    for (int i = 0; i < 4; i++) MovePlayerShip();
    EXPECT_EQ(20001, PlayerSpaceX);
}

TEST_F(PlayerMotionTest, AfterALongFlightTheShipIsRegisteredOnceInItsSquare) {
    Fly(5, 90);
    for (int i = 0; i < 4000; i++) {
        // Changes the course every 500 frames: 8, 11, …, 29. This crosses many squares without
        // ever leaving 1..32.
        if (i % 500 == 0) Fighters[0].Course = static_cast<uint8_t>(Fighters[0].Course % 32 + 3);
        MovePlayerShip();
    }
    EXPECT_EQ(1, GridEntriesOf(0, true));
    EXPECT_EQ(1, SectorShipCount(Fighters[0].GridX, Fighters[0].GridY));
    EXPECT_EQ(GridSquareOf(PlayerSpaceX), Fighters[0].GridX);
    EXPECT_EQ(GridSquareOf(PlayerSpaceY), Fighters[0].GridY);
    MakePlayerCapital();
    Capitals[0].Course = 13;
    Capitals[0].Speed = 90;
    for (int i = 0; i < 2000; i++) MovePlayerShip();
    // Once the player flies a capital ship, its one grid entry is in the capital list and none is
    // left in the fighter list.
    EXPECT_EQ(1, GridEntriesOf(0, false));
    EXPECT_EQ(0, GridEntriesOf(0, true));
    EXPECT_EQ(GridSquareOf(PlayerSpaceX), Capitals[0].GridX);
}

TEST_F(PlayerMotionTest, TheLandingRequestIsAnnouncedOncePerApproach) {
    Bases[2] = {.Exists = true, .Name = "Vela Yards", .X = 20020, .Y = 20000};
    Fly(9, 90);
    int announced = 0;
    auto frame = [&] {
        // Clearing each frame compares only this frame's message, and keeps an earlier one from
        // counting as still being typed.
        MessageTypedChars = 0;
        MessageText.clear();
        MovePlayerShip();
        if (MessageText == "Standing by for automatic landing request...") {
            announced++;
            EXPECT_EQ("VELA YARDS", MessageSpeaker);
            EXPECT_EQ(7, MessageColour);
        }
    };
    for (int i = 0; i < 40; i++) frame();  // 20 cells: into range at 20006, then circling near
    EXPECT_EQ(1, announced);
    // Flying left takes the ship out of range, which re-arms the announcement for the next pass.
    Fly(25, 90);
    for (int i = 0; i < 80; i++) frame();  // out of range, then back through it
    Fly(9, 90);
    for (int i = 0; i < 60; i++) frame();
    EXPECT_EQ(2, announced);
    // A message still being typed swallows the request, but the latch is set.
    ResetSpaceScene(20000, 20000);
    Bases[1] = {.Exists = true, .Name = "Hub", .X = 20010, .Y = 20000};
    Fly(9, 90);
    MessageText = "Typing";
    // Three typed characters mark the message as still typing. The request is not shown, yet the
    // latch is set, so this approach will not announce it later.
    MessageTypedChars = 3;
    for (int i = 0; i < 4; i++) MovePlayerShip();
    EXPECT_EQ("Typing", MessageText);
    EXPECT_TRUE(LandingRangeLatch);
}

// The autopilot's stops, each from a state in which it would fly on.
TEST_F(PlayerMotionTest, EachAutopilotStopHasItsAlert) {
    auto engaged = [] {
        ResetSpaceScene(20000, 20000);
        Fly(9, 90);
        // A large MoveCounter forces a step this frame. AutopilotFrame 10 avoids frame 1, on which
        // contacts are not checked. The nav point at (40000, 40000) is far enough away that
        // nothing stops the autopilot by default.
        Fighters[0].MoveCounter = 100;  // steps this frame
        AutopilotEngaged = true;
        AutopilotFrame = 10;
        RadarRange = 1000;
        NavPointCount = 1;
        NavPoints[1] = {.X = 40000, .Y = 40000};
        SelectedNavPoint = 1;
    };
    struct Case {
        const char* name;
        void (*make)();
        AutopilotStop reason;
    } cases[] = {
        {"nothing near", [] {}, NoAutopilotStop},
        {"a nav point 40 away", [] { NavPoints[1] = {.X = 20041, .Y = 20000}; SelectedNavPoint = 0; }, StopNavPointNearby},
        {"the destination 50 away", [] { NavPoints[1] = {.X = 20051, .Y = 20000}; }, StopDestinationInRange},
        {"an asteroid field", [] { AsteroidSwarms[1] = {.Active = true, .Size = 30, .X = 20050, .Y = 20000}; }, StopAsteroidsNearby},
        {"a ship alongside", [] { AddFighter(20006, 20005); }, StopProximity},
        {"a capital ship close", [] { AddCapital(20008, 20007); }, StopProximity},
        {"the wingman's time is up", [] { WingmanHired = true; }, StopWingmanHail},
        {"an attacker", [] {
             uint16_t s = AddFighter(20100, 20000);
             // A hostile fighter ordered to attack slot 0, the player, counts as a new contact
             // while contacts are not ignored.
             Fighters[s].Attitude = -50;
             Fighters[s].Order = AttackOrder;
             Fighters[s].Target = 0;
         }, StopNewContact},
        {"an attacker while ignoring contacts", [] {
             IgnoreNewContacts = true;
             uint16_t s = AddFighter(20100, 20000);
             Fighters[s].Attitude = -50;
             // With new contacts ignored, an attack through the tactical order still stops the
             // autopilot, as being under attack.
             Fighters[s].TacticalOrder = BreakOffOrder;
             Fighters[s].TacticalTarget = 0;
         }, StopUnderAttack},
        {"a harmless newcomer", [] { Fighters[AddFighter(20100, 20000)].InRadarRange = false; }, StopNewContact},
        {"a harmless newcomer while ignoring contacts", [] {
             IgnoreNewContacts = true;
             Fighters[AddFighter(20100, 20000)].InRadarRange = false;
         }, NoAutopilotStop},
        {"a newcomer beyond radar range less 50", [] { Fighters[AddFighter(20951, 20000)].InRadarRange = false; }, NoAutopilotStop},
        {"the wingman attacked", [] {
             WingmanHired = true;
             // Unlike the hail case, 30 minutes are set here, so the stop comes from the attack on
             // the wingman's ship.
             HiredWingmanMinutes = 30;
             WingmanShip = AddFighter(20300, 20300);
             uint16_t s = AddFighter(20100, 20000);
             Fighters[s].Order = AttackOrder;
             Fighters[s].Target = WingmanShip;
             Fighters[s].TargetIsFighter = true;
         }, StopWingmanAttacked},
        {"the escorted ship attacked", [] {
             uint16_t escorted = AddCapital(21000, 21000);
             // Mission 4's Params[4] holds the escorted capital's slot. The attacker targets it
             // through the tactical order, with the target marked as a capital.
             Capitals[escorted].MissionTag = 4;
             PlayerMissions[4].Kind = 55;
             PlayerMissions[4].Params[4] = escorted;
             PlayerMissions[4].Params[5] = 201;
             uint16_t s = AddFighter(20100, 20000);
             Fighters[s].TacticalOrder = AttackOrder;
             Fighters[s].TacticalTarget = escorted;
             Fighters[s].TacticalTargetIsFighter = false;
         }, StopEscorteeAttacked},
        {"a convoy ship attacked", [] { AttackConvoyShip(false); }, StopPartyMemberAttacked},
        {"a failed mission's ship attacked", [] { AttackConvoyShip(true); }, NoAutopilotStop},
        {"the fleet flown to destroyed", [] { DestinationFleetDestroyed = true; }, StopFleetDestroyed},
        {"the fleet flown to gone", [] { DestinationFleetDestroyed = DestinationFleetLeft = true; }, StopFleetLeft},
        {"the fleet flown to 95 away", [] {
             // At 95 cells away the fleet is in range; the next case, at 97 cells, is not.
             FleetMarkers.push_back({.ShipSlot = AddCapital(20095, 20000), .IsFighter = false});
             SelectedFleetMarker = 0;
             FleetIsNavTarget = true;
         }, StopFleetInRange},
        {"the fleet flown to 96 away", [] {
             FleetMarkers.push_back({.ShipSlot = AddCapital(20097, 20000), .IsFighter = false});
             SelectedFleetMarker = 0;
             FleetIsNavTarget = true;
         }, NoAutopilotStop},
    };
    for (const Case& c : cases) {
        engaged();
        c.make();
        MessageText.clear();
        // One frame settles each case. The returned reason, the engaged flag and the message text
        // must all agree.
        AutopilotStop reason = MovePlayerShip();
        EXPECT_EQ(c.reason, reason) << c.name;
        EXPECT_EQ(c.reason == NoAutopilotStop, AutopilotEngaged) << c.name;
        EXPECT_EQ(std::string(AutopilotStopText(c.reason)), MessageText) << c.name;
        if (c.reason != NoAutopilotStop) {
            EXPECT_EQ(2, MessageColour) << c.name;
            // Every stop sets message colour 2 and spin -100, and recentres the view with the ship
            // at column 39.
            EXPECT_EQ(-100, Fighters[0].Spin) << c.name;
            EXPECT_EQ(PlayerSpaceX - 39, SpaceViewOriginX) << c.name;
        }
    }
}

TEST_F(PlayerMotionTest, TheAutopilotFliesThroughEverythingButStaysInTheWorld) {
    Fly(9, 90);
    AutopilotEngaged = true;
    // With MoveCounter 2, four frames give two steps, and the second passes through the fighter's
    // cell to reach 20002.
    AutopilotFrame = 1;  // contacts are not checked on this frame
    Fighters[0].MoveCounter = 2;
    AddFighter(20001, 20000);
    for (int i = 0; i < 4; i++) MovePlayerShip();
    EXPECT_EQ(20002, PlayerSpaceX);
    ResetSpaceScene(45999, 20000);
    Fly(9, 90);
    AutopilotEngaged = true;
    AutopilotFrame = 1;
    for (int i = 0; i < 10; i++) MovePlayerShip();
    EXPECT_EQ(45999, PlayerSpaceX);
    // At the world's edge the autopilot also holds X at 45999, and the ship stays registered once.
    EXPECT_EQ(1, GridEntriesOf(0, true));
}
