// The flight commands as the player's keys latch them: what each does to the
// ship's state and what the message line says.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogue/messageline.h"
#include "platform/music.h"
#include "platform/runstate.h"
#include "space/cockpit.h"
#include "space/flightcommands.h"
#include "space/flightprocedures.h"
#include "space/flightstate.h"
#include "space/repair.h"
#include "space/spaceframe.h"
#include "space/spacescene.h"
#include "spacefixture.h"
#include "world/fleetrecords.h"
#include "world/playerstate.h"
#include "world/spaceobjects.h"
#include "world/starmap.h"

namespace {

// The player's position for every test: ResetSpaceScene puts the player there, and each test
// places ships, jump points and objects at small offsets from it so that radar range and view
// decide what counts as near.
constexpr uint16_t PX = 20000, PY = 20000;

// Each test starts from the same global flight state, because the commands read and write shared
// globals rather than members of this class.
class FlightCommandsTest : public ::testing::Test {
protected:
    // Turret controllers start unfitted but switched on, so a turret AI toggle does nothing until
    // a test fits one. SetSpeed 10 keeps the zero-speed autopilot refusal away until a test asks
    // for it. AutopilotEngaged is not reset here, so a test that engages it clears it by hand.
    void SetUp() override {
        ResetSpaceScene(PX, PY);
        RadarRange = 1000;
        MessageText.clear();
        MessageColour = 0;
        TurretAiFitted.Fill(false);
        TurretAiOn.Fill(true);
        DamageReportShown = false;
        RepairDroidFitted = false;
        RepairComponent = 0;
        JumpFuel = 3;
        OutstandingFines = 0;
        CriminalOffences.Fill(0);
        GameRunning = true;
        AutopilotAvailable = false;
        PlayerUnderFire = false;
        CloseNavPoint = 0;
        CurrentSystem = 1;
        TargetLocked = false;
        GunGroupMode = 4;
        Fighters[0].SetSpeed = 10;
    }
    // The command latched on its own, then one call of the commands.
    void Run(int command) {
        // Flags latched earlier stay set, so a test can latch others beforehand and see which ones
        // the command clears.
        FlightCommands[command] = true;
        RunFlightCommands();
    }
    // Reads and empties the message line so each check sees only what the last command said. Any
    // non-empty message must be in colour 2, and an empty string means the command said nothing.
    std::string Said() {
        std::string text = MessageText;
        if (!text.empty()) {
            EXPECT_EQ(2, MessageColour);
        }
        MessageText.clear();
        return text;
    }
};

TEST_F(FlightCommandsTest, TurretAisSwitchOnlyWhereAControllerIsFitted) {
    // With no controller fitted, neither the all-turrets toggle nor a single one produces a
    // message.
    Run(CmdToggleAllTurretAi);
    EXPECT_EQ("", Said());
    Run(CmdToggleRearTurretAi);
    EXPECT_EQ("", Said());
    EXPECT_TRUE(TurretAiOn[2]);
    // Two controllers fitted in a mixed state (2 on, 4 off): one all-turrets press turns both off,
    // and only fitted turrets change.
    TurretAiFitted[2] = TurretAiFitted[4] = true;
    TurretAiOn[4] = false;
    Run(CmdToggleAllTurretAi);
    EXPECT_EQ("ALL TURRET AIs OFF", Said());
    EXPECT_FALSE(TurretAiOn[2] || TurretAiOn[4]);
    EXPECT_TRUE(TurretAiOn[3]);  // no controller there: untouched
    Run(CmdToggleAllTurretAi);
    EXPECT_EQ("ALL TURRET AIs ON", Said());
    EXPECT_TRUE(TurretAiOn[2] && TurretAiOn[4]);
    Run(CmdTogglePortTurretAi);
    EXPECT_EQ("PORT TURRET AI OFF", Said());
    Run(CmdTogglePortTurretAi);
    EXPECT_EQ("PORT TURRET AI ON", Said());
    Run(CmdToggleRearTurretAi);
    EXPECT_EQ("REAR TURRET AI OFF", Said());
    // A handled toggle leaves its flag cleared and its repeat counter at 0.
    EXPECT_EQ(0, FlightCommandDelay[CmdToggleRearTurretAi]);
    EXPECT_FALSE(FlightCommands[CmdToggleRearTurretAi]);
}

TEST_F(FlightCommandsTest, MissileChoiceStepsThroughWhatIsCarried) {
    Fighters[0].MissileType = 2;  // a missile launcher
    LauncherArmed[1] = true;
    Fighters[0].LockProgress = 40;
    Fighters[0].MissileLocked = true;
    // With no missiles carried the choice falls to 0. The launcher is disarmed and any lock or
    // lock progress is dropped.
    Run(CmdNextMissile);
    EXPECT_EQ(0, SelectedMissile);  // nothing carried
    EXPECT_FALSE(LauncherArmed[1]);
    EXPECT_EQ(0, Fighters[0].LockProgress);
    EXPECT_FALSE(Fighters[0].MissileLocked);
    PlayerMissiles[1] = 1;
    PlayerMissiles[4] = 3;
    struct Step {
        uint8_t selected;
        bool armed;
    };
    // Kinds 1 and 4 are carried, so presses step 1, 4, 0 and back to 1: uncarried kinds are
    // skipped, and 0 (none) is part of the cycle. Launcher 1 is armed only while kind 4 is
    // selected.
    for (Step s : {Step{1, false}, Step{4, true}, Step{0, false}, Step{1, false}}) {
        Run(CmdNextMissile);
        EXPECT_EQ(s.selected, SelectedMissile);
        EXPECT_EQ(s.armed, LauncherArmed[1]) << int(s.selected);
    }
    // The first w closes the damage report; at a turret w does nothing at all.
    DamageReportShown = true;
    // This press only closes the report: the selection stays at 1, where the loop left it.
    Run(CmdNextMissile);
    EXPECT_FALSE(DamageReportShown);
    EXPECT_EQ(1, SelectedMissile);
    PlayerSeat = 2;
    DamageReportShown = true;
    // Seat 2 is a turret, so the report stays open and the selection is unchanged.
    Run(CmdNextMissile);
    EXPECT_TRUE(DamageReportShown);
    EXPECT_EQ(1, SelectedMissile);
    // g closes the report at any seat.
    Run(CmdNextGunGroup);
    EXPECT_FALSE(DamageReportShown);
}

TEST_F(FlightCommandsTest, CapitalLaunchersArmByKind) {
    // As a capital ship each launcher has its own kind, and choosing a missile arms only the
    // launchers whose kind matches. Here kind 3 arms launcher 2 and kind 6 arms launcher 1.
    MakePlayerCapital();
    Capitals[0].MissileType[1] = 1;
    Capitals[0].MissileType[2] = 2;
    PlayerMissiles[3] = 2;
    PlayerMissiles[6] = 1;
    Run(CmdNextMissile);
    EXPECT_EQ(3, SelectedMissile);
    EXPECT_FALSE(LauncherArmed[1]);
    EXPECT_TRUE(LauncherArmed[2]);
    Run(CmdNextMissile);
    EXPECT_EQ(6, SelectedMissile);
    EXPECT_TRUE(LauncherArmed[1]);
    EXPECT_FALSE(LauncherArmed[2]);
}

TEST_F(FlightCommandsTest, ReadoutModeLockAndDamageReport) {
    TargetPanelShowsTarget = false;
    ReadoutScrollOffset = 5;
    // Switching the panel to the target resets the readout scroll to 0. Pressing again while it
    // already shows the target does not reset it.
    Run(CmdShowTarget);
    EXPECT_TRUE(TargetPanelShowsTarget);
    EXPECT_EQ(0, ReadoutScrollOffset);
    ReadoutScrollOffset = 5;
    Run(CmdShowTarget);  // already showing: the scroll goes on
    EXPECT_EQ(5, ReadoutScrollOffset);
    Run(CmdShowDestination);
    EXPECT_FALSE(TargetPanelShowsTarget);
    EXPECT_EQ(0, ReadoutScrollOffset);
    Run(CmdShowDamageReport);
    EXPECT_TRUE(DamageReportShown);
    // Without a target the lock stays off but the missile lock is dropped.
    Fighters[0].MissileLocked = true;
    Fighters[0].LockProgress = 9;
    // Fighters[0].Target is left as the scene reset made it, so there is nothing to lock.
    Run(CmdToggleTargetLock);
    EXPECT_FALSE(TargetLocked);
    EXPECT_FALSE(Fighters[0].MissileLocked);
    EXPECT_EQ(0, Fighters[0].LockProgress);
    // Any ship slot can be locked, beyond 255 too.
    Fighters[0].Target = 300;
    Run(CmdToggleTargetLock);
    EXPECT_TRUE(TargetLocked);
    Fighters[0].MissileLocked = true;
    Run(CmdToggleTargetLock);
    EXPECT_FALSE(TargetLocked);
    EXPECT_FALSE(Fighters[0].MissileLocked);
}

TEST_F(FlightCommandsTest, ShieldPowerStepsAndCutsTheShields) {
    // With MaxShield 101, lowering to level 1 caps each side at 101/2 = 50: sides 101 and 80
    // become 50, while 50 and 20 stay. Level 0 zeroes every side.
    Fighters[0].MaxShield = 101;
    Fighters[0].Shield = {101, 50, 20, 80};
    Run(CmdRaiseShields);
    EXPECT_EQ(2, ShieldPowerLevel);
    Run(CmdLowerShields);
    EXPECT_EQ(1, ShieldPowerLevel);
    EXPECT_EQ((SideWords{{{50, 50, 20, 50}}}), Fighters[0].Shield);
    Run(CmdLowerShields);
    EXPECT_EQ(0, ShieldPowerLevel);
    EXPECT_EQ((SideWords{{{0, 0, 0, 0}}}), Fighters[0].Shield);
    // The level stays between 0 and 2: a lower press at 0 and a third raise both have no effect.
    Run(CmdLowerShields);
    EXPECT_EQ(0, ShieldPowerLevel);
    Run(CmdRaiseShields);
    Run(CmdRaiseShields);
    Run(CmdRaiseShields);
    EXPECT_EQ(2, ShieldPowerLevel);
}

TEST_F(FlightCommandsTest, GunTogglesFollowTheSeatAndTheShip) {
    // On a fighter, gun 1 at seat 1 maps to slot 3. Guns 2 and 3 leave that slot selected.
    Fighters[0].GunType[1] = 1;
    Run(CmdToggleGun1);
    EXPECT_TRUE(SeatGunSelected[1][3]);
    Run(CmdToggleGun2);
    Run(CmdToggleGun3);
    EXPECT_TRUE(SeatGunSelected[1][3]);
    PlayerSeat = 2;  // the turret seat has no gun 2 here
    Run(CmdToggleGun1);
    EXPECT_FALSE(SeatGunSelected[2][3]);
    Run(CmdNextGunGroup);  // a fighter's g flips the seat's gun
    EXPECT_TRUE(SeatGunSelected[2][3]);
    // On a capital ship, guns 1 to 3 at seat 1 map to slots 2 to 4. The loop toggles each once
    // from none, so only slots that hold a gun end up selected.
    MakePlayerCapital();
    PlayerSeat = 1;
    SeatGunSelected[1].Fill(false);
    Capitals[0].GunType[1][2] = 3;
    Capitals[0].GunType[1][4] = 5;
    for (int gun = 1; gun <= 3; gun++) Run(CmdToggleGun1 + gun - 1);
    EXPECT_TRUE(SeatGunSelected[1][2]);
    EXPECT_FALSE(SeatGunSelected[1][3]);  // no gun in slot 3
    EXPECT_TRUE(SeatGunSelected[1][4]);
}

TEST_F(FlightCommandsTest, GunGroupsStepByTypeThenAllThenNone) {
    struct Case {
        uint8_t a, b, c;
        // For example, types 3, 3, 5 select the two type-3 guns ("110"), then the type-5 gun
        // ("001"), then all, then none, then wrap round. Identical types skip straight to all.
        std::vector<std::string> groups;  // slots 2..4 selected after each press from none
    };
    const Case cases[] = {
        {3, 3, 5, {"110", "001", "111", "000", "110"}},
        {3, 5, 3, {"101", "010", "111", "000"}},
        {3, 5, 7, {"100", "010", "001", "111", "000"}},
        {4, 4, 4, {"111", "000", "111"}},
        {0, 4, 4, {"011", "011", "000"}},  // slot 2 empty: the mount counts as mixed
        {0, 4, 6, {"010", "001", "011", "000"}},
        {0, 0, 0, {"000", "000"}},
        {2, 0, 0, {"100", "000"}},
    };
    // The ship is made a capital once, and each case refills slots 2 to 4 and clears seat 1's
    // selection before its presses.
    MakePlayerCapital();
    for (const Case& c : cases) {
        CapitalRecord& ship = Capitals[0];
        ship.GunType[1][2] = c.a, ship.GunType[1][3] = c.b, ship.GunType[1][4] = c.c;
        SeatGunSelected[1].Fill(false);
        for (size_t i = 0; i < c.groups.size(); i++) {
            Run(CmdNextGunGroup);
            std::string got;
            for (int slot = 2; slot <= 4; slot++) got += SeatGunSelected[1][slot] ? '1' : '0';
            EXPECT_EQ(c.groups[i], got) << int(c.a) << int(c.b) << int(c.c) << " press " << i + 1;
        }
    }
    bool selected[3];
    // From every mode the table names.
    struct Row {
        uint8_t mode, a, b, c, next;
    };
    // NextGunGroup is called directly with a mode, three slot types and the mode expected next.
    // For example, from mode 3 with only slot 4 armed (0, 0, 7) the next mode is 0. From mode 4 it
    // is 0 for 3, 5, 7.
    for (Row r : {Row{1, 3, 3, 5, 3}, Row{1, 3, 5, 5, 2}, Row{1, 3, 3, 3, 0}, Row{2, 3, 5, 5, 4}, Row{2, 3, 5, 7, 3},
                  Row{3, 3, 5, 7, 4}, Row{3, 0, 0, 7, 0}, Row{4, 3, 5, 7, 0}, Row{2, 0, 5, 5, 4}})
        EXPECT_EQ(r.next, NextGunGroup(r.mode, r.a, r.b, r.c, selected))
            << int(r.mode) << ": " << int(r.a) << int(r.b) << int(r.c);
}

// A system the map gives no base at any of its nav points; 0 when every one has a base.
uint8_t SystemWithoutBase() {
    // LookUpUniverse(s, 0) fills UniverseNavCount for system s. Each LookUpUniverse(s, n) then
    // fills UniverseBaseNumber for nav point n, and the first system whose nav points all have
    // base 0 is returned.
    for (uint8_t s = 1; s <= SystemCount; s++) {
        LookUpUniverse(s, 0);
        uint8_t count = UniverseNavCount;
        bool base = false;
        for (uint8_t n = 1; n <= count; n++) {
            LookUpUniverse(s, n);
            base = base || UniverseBaseNumber > 0;
        }
        if (!base) return s;
    }
    return 0;
}

TEST_F(FlightCommandsTest, JumpRefusalsAndTheStrandedQuestion) {
    // The refusals come in this order: no drive, then a destroyed drive (damage 100; 99 still
    // passes), then no fuel. Each test clears only the cause of the previous refusal.
    ComponentFitted[JumpDriveComponent] = false;
    Run(CmdJump);
    EXPECT_EQ("NO JUMP DRIVE INSTALLED", Said());
    ComponentFitted[JumpDriveComponent] = true;
    Fighters[0].ComponentDamage[JumpDriveComponent] = 100;
    Run(CmdJump);
    EXPECT_EQ("JUMP DRIVE DESTROYED", Said());
    Fighters[0].ComponentDamage[JumpDriveComponent] = 99;
    JumpFuel = 0;
    Run(CmdJump);
    EXPECT_EQ("INSUFFICIENT JUMP FUEL", Said());
    JumpFuel = 1;
    // Fuel and a working drive are not enough: with no jump point near, the jump neither speaks
    // nor starts (JumpFrame stays 0).
    Run(CmdJump);  // no jump point near: nothing at all
    EXPECT_EQ("", Said());
    EXPECT_EQ(0, JumpFrame);
    uint8_t barren = SystemWithoutBase();
    ASSERT_NE(0, barren);
    // A jump point one unit from the player into a system with no base: the press raises the
    // stranded warning instead of starting the jump.
    AddJumpPoint(barren, PX + 1, PY - 1);
    // Two flags are latched first, so the test can show the question clears CmdFireGuns but keeps
    // CmdExitGame.
    FlightCommands[CmdFireGuns] = FlightCommands[CmdExitGame] = true;
    Run(CmdJump);
    EXPECT_TRUE(StrandedJumpWarning);
    EXPECT_EQ(0, JumpFrame);
    EXPECT_FALSE(FlightCommands[CmdFireGuns]);
    EXPECT_TRUE(FlightCommands[CmdExitGame]);  // only the flags 1..41 are cleared
    // At a turret nothing happens, but the guard is spent.
    StrandedJumpWarning = false;
    PlayerSeat = 2;
    // The counter is set to 15 so its drop to 0 shows the press was consumed even though a turret
    // seat cannot jump.
    FlightCommandDelay[CmdJump] = 15;
    Run(CmdJump);
    EXPECT_FALSE(StrandedJumpWarning);
    EXPECT_EQ(0, FlightCommandDelay[CmdJump]);
}

TEST_F(FlightCommandsTest, AJumpStopsTheShipAndFleeingASearchIsFined) {
    ComponentFitted[JumpDriveComponent] = true;
    AddJumpPoint(3, PX - 1, PY + 1);
    Fighters[0].Speed = 20;
    ThrottleSetting = 20;
    ContrabandSearchTimer = 4;
    // The fine for fleeing pushes the total past 2147483647, and the stored fines stop at that
    // value instead of wrapping.
    OutstandingFines = 2147483400;
    PlayerJumpStarted = false;
    Run(CmdJump);
    EXPECT_EQ(1, JumpFrame);
    EXPECT_TRUE(PlayerJumpStarted);
    EXPECT_EQ(PX - 1, JumpPointX);
    EXPECT_EQ(PY + 1, JumpPointY);
    // Speed, set speed and throttle are checked to come to zero together once the jump starts.
    EXPECT_EQ(0, Fighters[0].Speed + Fighters[0].SetSpeed + ThrottleSetting);
    EXPECT_EQ(2147483647, OutstandingFines);
    EXPECT_EQ(1, CriminalOffences[12]);
    EXPECT_EQ(3, JumpFuel);  // the jump itself uses the fuel
    // With the search timer at 0, a second jump adds no offence.
    JumpFrame = 0;
    ContrabandSearchTimer = 0;
    Run(CmdJump);
    EXPECT_EQ(1, CriminalOffences[12]);
}

TEST_F(FlightCommandsTest, AutopilotRefusalsComeInTheirOrder) {
    // Each row adds a reason of higher rank: its message wins over all before it.
    struct Reason {
        const char* message;
        void (*add)();
    };
    // The rows are applied in turn and never undone, so each press sees every reason added so far.
    // Every refusal leaves autopilot off and the command's counter at 15.
    const Reason reasons[] = {
        {"TOO CLOSE TO NAV POINT", [] {}},
        {"DESTINATION FLEET IN RANGE",
         [] {
             // A fighter 60 units away is made the selected fleet marker and the nav target, so
             // the destination fleet counts as in range.
             uint16_t ship = AddFighter(PX + 60, PY);
             FleetMarkerRecord marker;
             marker.ShipSlot = ship;
             marker.IsFighter = true;
             FleetMarkers.push_back(marker);
             SelectedFleetMarker = 0;
             FleetIsNavTarget = true;
         }},
        {"THRUSTERS DESTROYED", [] { Fighters[0].ComponentDamage[ThrustersComponent] = 100; }},
        {"MANEUVERING JETS DESTROYED", [] { Fighters[0].ComponentDamage[JetsComponent] = 100; }},
        {"ASTEROIDS NEARBY", [] { AddAsteroidSwarm(PX + 100, PY, 81, 0); }},
        {"SPEED IS SET TO ZERO", [] { Fighters[0].SetSpeed = 0; }},
        {"YOUR SHIP IS SPINNING", [] { Fighters[0].Spin = -9; }},
        {"DESTINATION IN RANGE",
         [] {
             // Nav point 2 becomes both close and selected, and the fleet stops being the nav
             // target, so the destination itself is in range.
             CloseNavPoint = SelectedNavPoint = 2;
             FleetIsNavTarget = false;
         }},
        {"YOUR SHIP IS UNDER ATTACK",
         [] {
             // A hostile fighter 30 units away, with attack orders aimed at the player's slot 0.
             uint16_t ship = AddFighter(PX + 30, PY);
             Fighters[ship].Attitude = -20;
             Fighters[ship].Order = AttackOrder;
             Fighters[ship].Target = 0;
         }},
        {"PROXIMITY WARNING", [] { AddCapital(PX + 4, PY - 4); }},
        {"YOUR SHIP IS BEING SCANNED", [] { ContrabandSearchTimer = 2; }},
        {"YOUR SHIP IS UNDER ATTACK", [] { PlayerUnderFire = true; }},
    };
    for (const Reason& r : reasons) {
        r.add();
        Run(CmdAutopilot);
        EXPECT_EQ(r.message, Said());
        EXPECT_FALSE(AutopilotEngaged);
        EXPECT_EQ(15, FlightCommandDelay[CmdAutopilot]);
    }
    // Available, but under fire it still refuses.
    AutopilotAvailable = true;
    Run(CmdAutopilot);
    EXPECT_FALSE(AutopilotEngaged);
    EXPECT_FALSE(FlightCommands[CmdAutopilot]);
    // With no nav point close the selected one is not "in range".
    SetUp();
    SelectedNavPoint = CloseNavPoint = 0;
    EXPECT_EQ("TOO CLOSE TO NAV POINT", AutopilotRefusal());
}

TEST_F(FlightCommandsTest, AutopilotEngagesWhenAllowed) {
    AutopilotAvailable = true;
    // At a turret seat nothing engages.
    PlayerSeat = 2;
    Run(CmdAutopilot);
    EXPECT_FALSE(AutopilotEngaged);
    PlayerSeat = 1;
    // Engaging clears this hostile-faction flag.
    HostileFactionNear[3] = true;
    Run(CmdAutopilot);
    EXPECT_TRUE(AutopilotEngaged);
    EXPECT_EQ(1800u, AutopilotFrame);
    EXPECT_EQ(1000, AutopilotDelay);
    EXPECT_TRUE(AutopilotRedraw);
    EXPECT_FALSE(HostileFactionNear[3]);
    EXPECT_EQ(0, FlightCommandDelay[CmdAutopilot]);
    EXPECT_EQ("", Said());
    // The fixture does not reset AutopilotEngaged, so it is turned off here for the tests that
    // follow.
    AutopilotEngaged = false;
}

TEST_F(FlightCommandsTest, NavPointAndRepairComponentCycle) {
    CurrentSystem = 1;
    LookUpUniverse(1, 1);
    uint8_t count = UniverseNavCount;
    ASSERT_GE(count, 2);
    // Starting one before the last nav point: one press reaches the last and drops the fleet as
    // nav target, and the next wraps round to 1.
    SelectedNavPoint = count - 1;
    FleetIsNavTarget = true;
    Run(CmdNextNavPoint);
    EXPECT_EQ(count, SelectedNavPoint);
    EXPECT_FALSE(FleetIsNavTarget);
    Run(CmdNextNavPoint);
    EXPECT_EQ(1, SelectedNavPoint);

    // Component 2 is damaged (40), component 3 destroyed (100) and component 6 damaged (20) but,
    // two lines down, not fitted. Only component 2 can be chosen for repair.
    Fighters[0].ComponentDamage = {0, 40, 100, 0, 0, 20, 0, 0};
    ComponentFitted.Fill(true);
    ComponentFitted[6] = false;
    Run(CmdNextRepairComponent);  // no droid
    EXPECT_EQ(0, RepairComponent);
    RepairDroidFitted = true;
    // A new choice restarts the sweep at 0. Choosing the same component again leaves it at 4.
    RepairSweepPos = 4;
    Run(CmdNextRepairComponent);
    EXPECT_EQ(2, RepairComponent);
    EXPECT_EQ(0, RepairSweepPos);
    RepairSweepPos = 4;
    Run(CmdNextRepairComponent);  // 3 is destroyed, 6 not fitted: back to 2
    EXPECT_EQ(2, RepairComponent);
    EXPECT_EQ(4, RepairSweepPos);
    // With nothing left damaged, the choice stays where it was.
    Fighters[0].ComponentDamage[2] = 0;
    Run(CmdNextRepairComponent);  // none qualifies: nothing changes
    EXPECT_EQ(2, RepairComponent);
}

TEST_F(FlightCommandsTest, ExitClearsGameRunningAndKeepsItsFlag) {
    // Exit clears GameRunning but leaves its own flag set, so the test clears it by hand.
    Run(CmdExitGame);
    EXPECT_FALSE(GameRunning);
    EXPECT_TRUE(FlightCommands[CmdExitGame]);
    FlightCommands[CmdExitGame] = false;
}

class TargetCycling : public FlightCommandsTest {
protected:
    // The targets t picks in turn, as "F1" or "C2".
    std::vector<std::string> Cycle(int presses, int command = CmdNextShipTarget) {
        // A target at or beyond NoShip is recorded as "-". Otherwise the label is K for a
        // container or P for a pilot (both by the global flags), then F or C by TargetIsFighter.
        std::vector<std::string> picked;
        for (int i = 0; i < presses; i++) {
            Run(command);
            uint16_t t = Fighters[0].Target;
            if (t >= NoShip)
                picked.push_back("-");
            else if (TargetIsContainer)
                picked.push_back("K" + std::to_string(t));
            else if (TargetIsPilot)
                picked.push_back("P" + std::to_string(t));
            else
                picked.push_back((Fighters[0].TargetIsFighter ? "F" : "C") + std::to_string(t));
        }
        return picked;
    }
};

TEST_F(TargetCycling, ShipsInSlotOrderFighterBeforeCapital) {
    // The fighter 2000 units away lies beyond the radar range of 1000 and is skipped. Targets go
    // in slot order, with a slot's fighter before its capital ship, and wrap round.
    AddFighter(PX + 10, PY);
    AddFighter(PX + 2000, PY);  // beyond radar range
    AddFighter(PX - 10, PY);
    AddCapital(PX, PY + 30);
    AddCapital(PX, PY - 30);
    Fighters[3].Active = true;
    EXPECT_EQ((std::vector<std::string>{"F1", "C1", "C2", "F3", "F1"}), Cycle(5));
    EXPECT_TRUE(TargetPanelShowsTarget);
    // From a capital ship the fighter of its own slot comes last.
    Fighters[0].Target = 2;
    Fighters[0].TargetIsFighter = false;
    EXPECT_EQ((std::vector<std::string>{"F3", "F1", "C1", "C2"}), Cycle(4));
}

TEST_F(TargetCycling, CapitalShipsBeyondTheFightersAreOffered) {
    AddCapital(PX + 40, PY);
    AddCapital(PX - 40, PY);
    AddCapital(PX, PY + 40);
    EXPECT_EQ((std::vector<std::string>{"C1", "C2", "C3", "C1"}), Cycle(4));
    // With every other capital inactive, a press finds nothing eligible and the target does not
    // change.
    Capitals[1].Active = Capitals[2].Active = Capitals[3].Active = false;
    EXPECT_EQ((std::vector<std::string>{"C1"}), Cycle(1));  // nothing eligible: the target stays
}

TEST_F(TargetCycling, ANewTargetDropsTheLocksAndRestartsTheScroll) {
    AddFighter(PX + 10, PY);
    // Picking a new ship drops the missile lock and restarts the readout scroll (offset and timer
    // 0, moving forward), but keeps TargetLocked.
    Fighters[0].MissileLocked = true;
    TargetLocked = true;
    ReadoutScrollOffset = 7;
    ReadoutScrollTimer = 9;
    ReadoutScrollForward = false;
    Cycle(1);
    EXPECT_FALSE(Fighters[0].MissileLocked);
    EXPECT_TRUE(TargetLocked);  // the ship cycle keeps the lock switch
    EXPECT_EQ(0, ReadoutScrollOffset + ReadoutScrollTimer);
    EXPECT_TRUE(ReadoutScrollForward);
    uint8_t box = AddContainer(PX + 3, PY, 1, 1);
    (void)box;
    Cycle(1, CmdNextObjectTarget);
    EXPECT_FALSE(TargetLocked);  // the object cycle drops it
}

TEST_F(TargetCycling, ObjectsInViewContainerBeforePilot) {
    // A fighter is made the target so the object cycle, finding nothing in view, leaves it in
    // place.
    uint16_t ship = AddFighter(PX + 10, PY);
    Fighters[0].Target = ship;
    Fighters[0].TargetIsFighter = true;
    EXPECT_EQ((std::vector<std::string>{"F1"}), Cycle(1, CmdNextObjectTarget));  // nothing in view
    AddContainer(PX + 3, PY, 1, 1);
    AddPilot(PX - 3, PY, 1);
    // At 200 units this container is out of view and is skipped. Objects in view go containers
    // first, then pilots, and wrap round.
    AddContainer(PX + 200, PY, 1, 1);  // out of view
    AddPilot(PX, PY + 5, 1);
    EXPECT_EQ((std::vector<std::string>{"K1", "P1", "P2", "K1"}), Cycle(4, CmdNextObjectTarget));
    EXPECT_TRUE(Fighters[0].TargetIsFighter);  // untouched
    // t from an object starts again at the first ship.
    EXPECT_EQ((std::vector<std::string>{"F1"}), Cycle(1));
    EXPECT_FALSE(TargetIsContainer || TargetIsPilot);
}

}  // namespace
