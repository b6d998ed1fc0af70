// The sequences of computer ships frame by frame on the screen: the jump-out
// in its flash and what it leaves behind, a fleet's jump handed on, the
// landing, cargo transfers, and the hired wingman's arrival.
#include <gtest/gtest.h>

#include <string>

#include "dialogue/messageline.h"
#include "platform/random.h"
#include "platform/screen.h"
#include "quests/questengine.h"
#include "space/flightstate.h"
#include "space/shipsequences.h"
#include "space/spacescene.h"
#include "space/steering.h"
#include "spacefixture.h"
#include "testenv.h"
#include "world/fleetrecords.h"
#include "world/playerstate.h"
#include "world/shiporders.h"
#include "world/ships.h"
#include "world/starmap.h"

namespace {

constexpr uint16_t X0 = 20000, Y0 = 20000;

// Returns `length` characters of the screen row at space position (x, y), covering columns x to x
// + length - 1 inclusive. For example, ViewText(x - 1, y, 3) reads the three cells centred on x.
std::string ViewText(uint16_t x, uint16_t y, int length) {
    int column = x - SpaceViewOriginX;
    return ScreenRowText(y - SpaceViewOriginY, column, column + length - 1);
}

// ScreenBuffer is indexed column first, then row, both taken relative to the view origin.
uint8_t ViewGlyph(uint16_t x, uint16_t y) { return ScreenBuffer[x - SpaceViewOriginX][y - SpaceViewOriginY].Glyph; }

// Each test starts from a freshly reset scene with a fixed seed, no quest, no fleets and an empty
// message line, so random landing and transfer lengths repeat from run to run.
class ShipSequences : public ::testing::Test {
protected:
    void SetUp() override {
        ResetSpaceScene(X0, Y0);
        SeedRandom(12);
        QuestRunning = false;
        QuestEventsOffered = 0;
        Fleets.clear();
        FleetCount = 0;
        CurrentSystem = 1;
        MessageTypedChars = 0;
        MessageText.clear();
    }
    // The screen is cleared first so each check sees only what this frame drew. The turn flag is
    // cleared so a transfer with the player restarts only when a test sets the flag itself.
    static void Frame() {
        ClearScreen();
        PlayerTurnedThisFrame = false;
        RunShipSequences();
    }
    // A ship flying formation on `leader` (a fighter).
    static uint16_t Follower(uint16_t leader, uint16_t x, uint16_t y) {
        uint16_t f = AddFighter(x, y);
        // An escort order with a fighter target marks this ship as the leader's follower. When the
        // leader leaves, the tests expect the follower in free flight with its waypoint at its own
        // position.
        Fighters[f].Order = EscortEastOrder;
        Fighters[f].Target = leader;
        Fighters[f].TargetIsFighter = true;
        return f;
    }
};

}  // namespace

TEST_F(ShipSequences, AShipJumpsOutInAGrowingFlashAndFreesItsFollowers) {
    // Only with a quest running is the finished jump reported as a quest event.
    QuestRunning = true;
    uint16_t s = AddFighter(X0 + 10, Y0 - 10);
    FighterRecord& f = Fighters[s];
    f.Order = JumpOutOrder;
    f.Name = "Blue Moth";
    f.JumpingOut = true;
    uint16_t follower = Follower(s, X0 + 12, Y0 - 8);
    // The position is copied because the flash is checked around where the ship stood, after the
    // record has gone inactive.
    uint16_t x = f.X, y = f.Y;
    for (int frame = 1; frame <= 180; frame++) Frame();
    // Through frame 180 the sequence draws nothing at the ship's cell; the flash begins on frame
    // 181 and widens in stages until frame 192.
    EXPECT_EQ(32, ViewGlyph(x, y));
    Frame();  // 181
    EXPECT_EQ(179, ViewGlyph(x, y - 1));
    EXPECT_EQ("-*-", ViewText(x - 1, y, 3));
    EXPECT_EQ(179, ViewGlyph(x, y + 1));
    for (int frame = 182; frame <= 184; frame++) Frame();
    EXPECT_EQ("-<M>-", ViewText(x - 2, y, 5));
    EXPECT_EQ("A", ViewText(x, y - 1, 1));
    EXPECT_EQ(179, ViewGlyph(x, y + 2));
    for (int frame = 185; frame <= 187; frame++) Frame();
    EXPECT_EQ("\xC4<MMM>\xC4", ViewText(x - 3, y, 7));
    EXPECT_EQ("\\M/", ViewText(x - 1, y - 1, 3));
    EXPECT_EQ("/M\\", ViewText(x - 1, y + 1, 3));
    EXPECT_EQ(179, ViewGlyph(x, y + 4));
    for (int frame = 188; frame <= 191; frame++) Frame();
    // Through frame 191 the ship stays active while its flash grows.
    EXPECT_TRUE(f.Active);
    Frame();  // 192: the last stage, and the ship is gone
    EXPECT_EQ("\xC4<M***M>\xC4", ViewText(x - 4, y, 9));
    EXPECT_EQ("\\dMb/", ViewText(x - 2, y - 2, 5));
    EXPECT_EQ("dM*Mb", ViewText(x - 2, y - 1, 5));
    EXPECT_EQ("VM*MP", ViewText(x - 2, y + 1, 5));
    EXPECT_EQ("/VMP\\", ViewText(x - 2, y + 2, 5));
    EXPECT_EQ(179, ViewGlyph(x, y - 5));
    EXPECT_FALSE(f.Active);
    // On the last stage the ship leaves the grid, its follower flies freely from where it is, and
    // the completed-order event carries the ship's name in capitals.
    EXPECT_EQ(0, GridEntriesOf(s, true));
    EXPECT_EQ(FreeFlightOrder, Fighters[follower].Order);
    EXPECT_EQ(X0 + 12, Fighters[follower].WaypointX);
    EXPECT_EQ(Y0 - 8, Fighters[follower].WaypointY);
    EXPECT_EQ(QuestEventShipOrderCompleted, LastQuestEvent.Kind);
    EXPECT_EQ("BLUE MOTH", LastQuestEvent.Name);
}

// Mended: a ship that left only freed its slot, so the player's target and
// lock and a search it led passed on to the next ship built there.
TEST_F(ShipSequences, ALeavingShipTakesThePlayersTargetAndItsSearchWithIt) {
    uint16_t s = AddFighter(X0 + 10, Y0);
    FighterRecord& f = Fighters[s];
    f.Order = JumpOutOrder;
    f.JumpingOut = true;
    // At 191 the next frame is the last stage, so one Frame completes the jump.
    f.SequenceFrame = 191;
    // Fighter slot 0 is the player, here targeting and locked on the leaving ship, which also
    // leads a contraband search.
    Fighters[0].Target = s;
    Fighters[0].TargetIsFighter = true;
    Fighters[0].MissileLocked = true;
    TargetLocked = TargetPanelShowsTarget = true;
    PatrolShip = s;
    ContrabandSearchTimer = 12;
    // A ship docking with the leaving ship must lose that order as well.
    uint16_t docker = AddFighter(X0 + 11, Y0);
    Fighters[docker].Order = DockNoEngageOrder;
    Fighters[docker].Target = s;
    Fighters[docker].TargetIsFighter = true;
    Frame();
    ASSERT_FALSE(f.Active);
    // Every reference to the departed slot is cleared, so a ship later built in that slot inherits
    // no target, lock, search or docker.
    EXPECT_EQ(NoShip, Fighters[0].Target);
    EXPECT_FALSE(Fighters[0].MissileLocked);
    EXPECT_FALSE(TargetLocked);
    EXPECT_EQ(0, PatrolShip);
    EXPECT_EQ(0, ContrabandSearchTimer);
    EXPECT_EQ(FreeFlightOrder, Fighters[docker].Order);
}

TEST_F(ShipSequences, DisabledPilotlessAndExplodingShipsRunNoSequence) {
    // Each case restarts with SetUp and spoils one condition: disabled, no pilot aboard, or
    // mid-explosion.
    for (int spoil = 0; spoil < 3; spoil++) {
        SetUp();
        uint16_t s = AddFighter(X0 + 10, Y0);
        FighterRecord& f = Fighters[s];
        f.JumpingOut = true;
        f.SequenceFrame = 191;
        if (spoil == 0) f.Disabled = true;
        if (spoil == 1) f.PilotAboard = false;
        if (spoil == 2) f.ExplosionStage = 3;
        Frame();
        // In each case the frame does not advance and the ship stays, even though 191 would
        // otherwise end the jump.
        EXPECT_EQ(191, f.SequenceFrame) << spoil;
        EXPECT_TRUE(f.Active) << spoil;
    }
}

TEST_F(ShipSequences, ALandingShipIsGoneAtRandomAfter180Frames) {
    uint16_t s = AddFighter(X0 + 10, Y0);
    FighterRecord& f = Fighters[s];
    f.Order = LandOrder;
    f.Landing = true;
    uint16_t follower = Follower(s, X0 + 12, Y0);
    int frames = 0;
    // The landing ends at a random frame after 180. The 2000-frame cap makes a landing that never
    // ends fail the check instead of hanging.
    while (f.Active && frames < 2000) {
        Frame();
        frames++;
    }
    EXPECT_GT(frames, 180);
    EXPECT_LT(frames, 2000);
    EXPECT_EQ(0, GridEntriesOf(s, true));
    EXPECT_EQ(FreeFlightOrder, Fighters[follower].Order);
    // No flash is drawn for a landing.
    EXPECT_EQ(std::string(78, ' '), ScreenRowText(Y0 - SpaceViewOriginY, 1, 78));
}

TEST_F(ShipSequences, ATransferWithThePlayerIsAnnouncedRestartsOnATurnAndEnds) {
    QuestRunning = true;
    uint16_t s = AddFighter(X0 + 1, Y0);
    FighterRecord& f = Fighters[s];
    f.Order = DockOrder;
    // Docking target 0 is the player's ship, which makes this the announced kind of transfer.
    f.Target = 0;
    f.Name = "Slow Barge";
    f.Transferring = true;
    for (int frame = 1; frame <= 50; frame++) Frame();
    EXPECT_EQ("Initiating transfer procedure.", MessageText);
    EXPECT_EQ(s, MessageSpeakerShip);
    // After 50 frames the counter reads 101. The next 20 frames advance it by exactly 20.
    EXPECT_EQ(101, f.SequenceFrame);
    for (int frame = 1; frame <= 20; frame++) Frame();
    EXPECT_EQ(121, f.SequenceFrame);
    ClearScreen();
    // A frame in which the player turned sends the sequence back to 0, so the announcement comes
    // again.
    PlayerTurnedThisFrame = true;
    RunShipSequences();
    EXPECT_EQ(0, f.SequenceFrame);
    // The message line is emptied so the next check can only pass on a fresh announcement.
    MessageText.clear();
    MessageTypedChars = 0;
    for (int frame = 1; frame <= 50; frame++) Frame();
    EXPECT_EQ("Initiating transfer procedure.", MessageText);
    // While a message is being typed the end waits.
    f.SequenceFrame = 751;
    MessageTypedChars = 5;
    for (int frame = 0; frame < 3000; frame++) Frame();
    EXPECT_TRUE(f.Transferring);
    MessageTypedChars = 0;
    // Once typing is over, the transfer ends within the cap: it is announced, the ship goes to
    // free flight with its counter reset, and a completed-order event is recorded.
    int frames = 0;
    while (f.Transferring && frames < 5000) {
        Frame();
        frames++;
    }
    EXPECT_FALSE(f.Transferring);
    EXPECT_EQ("Transfer procedure complete.", MessageText);
    EXPECT_EQ(FreeFlightOrder, f.Order);
    EXPECT_EQ(0, f.SequenceFrame);
    EXPECT_EQ(QuestEventShipOrderCompleted, LastQuestEvent.Kind);
    EXPECT_EQ("SLOW BARGE", LastQuestEvent.Name);
}

TEST_F(ShipSequences, ATransferBetweenComputerShipsIsSilent) {
    QuestRunning = true;
    uint16_t partner = AddFighter(X0 + 30, Y0);
    uint16_t s = AddFighter(X0 + 31, Y0);
    FighterRecord& f = Fighters[s];
    f.Order = MoveToOrder;
    f.TacticalOrder = DockNoEngageOrder;
    f.TacticalTarget = partner;
    f.TacticalTargetIsFighter = true;
    f.Transferring = true;
    int frames = 0;
    // Between computer ships the docking is a tactical order. Once it ends, after more than 700
    // frames, only the tactical order is cleared and MoveToOrder stays. No message or quest event
    // appears.
    while (f.Transferring && frames < 6000) {
        Frame();
        frames++;
    }
    EXPECT_FALSE(f.Transferring);
    EXPECT_GT(frames, 700);
    EXPECT_EQ(NoTacticalOrder, f.TacticalOrder);
    EXPECT_EQ(MoveToOrder, f.Order);
    EXPECT_TRUE(MessageText.empty());
    EXPECT_EQ(0u, QuestEventsOffered);
}

namespace {

// A nav point of some system that is a jump point leading elsewhere.
bool FindJumpPoint(uint8_t& system, uint8_t& nav, uint8_t& destination) {
    // Scans systems 1 to 32 and nav points 1 to 9 and stops at the first nonzero JumpTargetOf. The
    // references then hold that system, nav point and destination. If none is found, it returns
    // false with system left at 33.
    for (system = 1; system <= 32; system++)
        for (nav = 1; nav <= 9; nav++) {
            destination = JumpTargetOf(system, nav);
            if (destination != 0) return true;
        }
    return false;
}

}  // namespace

// The leader of a fleet takes the fleet record to the destination and sends
// the next formation ship through the same jump point.
TEST_F(ShipSequences, AFleetsLeaderMovesTheFleetAndHandsOnTheJump) {
    uint8_t system = 0, jumpPoint = 0, destination = 0;
    ASSERT_TRUE(FindJumpPoint(system, jumpPoint, destination));
    CurrentSystem = system;
    // Nine nav points keep the found jump point a valid index in the current system.
    NavPointCount = 9;
    Fleets.assign(1, FleetRecord{});
    FleetCount = 1;
    FleetRecord& fleet = Fleets[0];
    fleet.System = system;
    fleet.Present = true;
    fleet.Faction = 2;
    // The fleet has three records but only two fighters in space. Record 0 is the leader, and the
    // third ship has no fighter to hand the jump on to.
    fleet.Ships.assign(3, ShipRecord{});
    fleet.ShipCount = 3;
    for (ShipRecord& r : fleet.Ships) {
        r.Exists = true;
        r.Class = 41;
        r.Order = WideEscortEastOrder;
        r.OrderTarget = 1;
    }
    fleet.Ships[0].Order = JumpOutOrder;
    uint16_t leader = AddFighter(X0 + 10, Y0);
    uint16_t second = AddFighter(X0 + 12, Y0);
    for (uint16_t i : {leader, second}) {
        Fighters[i].FleetIndex = 0;
        // FleetShipIndex ties each fighter to its record in the fleet, so the leader's jump can
        // update record 0.
        Fighters[i].FleetShipIndex = i == leader ? 0 : 1;
    }
    Fighters[leader].Order = JumpOutOrder;
    Fighters[leader].Target = jumpPoint;
    Fighters[leader].JumpingOut = true;
    Fighters[leader].SequenceFrame = 191;
    Fighters[second].Order = WideEscortEastOrder;
    Fighters[second].Target = leader;
    Fighters[second].TargetIsFighter = true;
    Frame();
    EXPECT_EQ(destination, fleet.System);
    EXPECT_FALSE(fleet.Present);
    EXPECT_EQ(FreeFlightOrder, fleet.Ships[0].Order);
    // It stands at the destination's nav point that leads back.
    LookUpUniverse(destination, 1);
    uint8_t count = UniverseNavCount;
    for (uint8_t n = 1; n <= count; n++) {
        LookUpUniverse(destination, n);
        if (UniverseJumpTarget == system) break;
    }
    EXPECT_EQ(UniverseNavX, fleet.X);
    EXPECT_EQ(UniverseNavY, fleet.Y);
    // The follower gets the leader's jump point as a tactical jump-out and keeps its main escort
    // order.
    EXPECT_EQ(JumpOutOrder, Fighters[second].TacticalOrder);
    EXPECT_EQ(jumpPoint, Fighters[second].TacticalTarget);
    // The follower jumps through in its turn; no ship is left to hand on to.
    Fighters[second].JumpingOut = true;
    Fighters[second].SequenceFrame = 191;
    Frame();
    EXPECT_FALSE(Fighters[second].Active);
    EXPECT_EQ(destination, fleet.System);
}

// Mended: a jump point leading nowhere moved the fleet to system 0.
TEST_F(ShipSequences, AJumpLeadingNowhereMovesNoFleet) {
    CurrentSystem = 1;
    NavPointCount = 9;
    uint8_t nowhere = 0;
    // The search takes the first nav point of system 1 with no jump target.
    for (uint8_t n = 1; n <= 9 && nowhere == 0; n++)
        if (JumpTargetOf(1, n) == 0) nowhere = n;
    ASSERT_NE(0, nowhere);
    Fleets.assign(1, FleetRecord{});
    FleetCount = 1;
    Fleets[0].System = 1;
    Fleets[0].Present = true;
    Fleets[0].Ships.assign(1, ShipRecord{});
    Fleets[0].Ships[0].Exists = true;
    Fleets[0].ShipCount = 1;
    uint16_t s = AddFighter(X0 + 10, Y0);
    Fighters[s].FleetIndex = 0;
    Fighters[s].FleetShipIndex = 0;
    Fighters[s].Order = JumpOutOrder;
    Fighters[s].Target = nowhere;
    Fighters[s].JumpingOut = true;
    Fighters[s].SequenceFrame = 191;
    // The ship still leaves space, but the fleet record stays in system 1 and present.
    Frame();
    EXPECT_FALSE(Fighters[s].Active);
    EXPECT_EQ(1, Fleets[0].System);
    EXPECT_TRUE(Fleets[0].Present);
}

// The hired wingman arrives 180 frames after the player's jump, once the
// player has left the arrival nav point clear, in the same flash.
TEST_F(ShipSequences, TheWingmanArrivesInAFlashAtAClearNavPoint) {
    // Nav point 1 is 900 cells east. Nav point 2 is three cells east and three south of the
    // player's start, and so is the nearest.
    NavPointCount = 2;
    NavPoints[1] = NavPointRecord{};
    NavPoints[1].X = X0 + 900;
    NavPoints[1].Y = Y0;
    NavPoints[2] = NavPointRecord{};
    NavPoints[2].X = X0 + 3;
    NavPoints[2].Y = Y0 + 3;
    WingmanHired = true;
    WingmanJumpStage = 1;
    // Mended: no nav point near names nav point 0; the nearest one serves.
    CloseNavPoint = 0;
    // The stage counts up one per frame from 1, reaching 180 after 179 frames, and waits there.
    for (int frame = 1; frame < 180; frame++) Frame();
    EXPECT_EQ(180, WingmanJumpStage);
    Frame();  // the player stands within 6 cells of it
    EXPECT_EQ(180, WingmanJumpStage);
    // Moved to X0 - 20, the player is 23 cells from nav point 2, so the wait ends and the stage
    // advances.
    PlayerSpaceX = X0 - 20;
    Frame();
    EXPECT_EQ(181, WingmanJumpStage);
    EXPECT_EQ(2, WingmanArrivalNavPoint);
    PlayerSpaceX = X0 + 800;  // the arrival stays where the wait ended
    Frame();
    // The flash is centred on nav point 2 at (X0 + 3, Y0 + 3), the same stages a jump-out draws.
    EXPECT_EQ("-*-", ViewText(X0 + 2, Y0 + 3, 3));
    for (int frame = 182; frame < 192; frame++) Frame();
    EXPECT_EQ(192, WingmanJumpStage);
    Frame();
    // At stage 192 the widest flash is drawn and the stage returns to 0, ending the arrival.
    EXPECT_EQ("\xC4<M***M>\xC4", ViewText(X0 - 1, Y0 + 3, 9));
    EXPECT_EQ(0, WingmanJumpStage);
}
