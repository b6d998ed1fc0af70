/*
 * Exercises the nav-point memory: RememberNavPointShips copies the calm computer ships near a jump
 * point into a bank and records the system and nav point, and RestoreNavPointShips puts ships from
 * the earlier bank back into the live tables. The fixture clears both banks and the history, then
 * builds system 5 with a single jump point. The helpers place named fighters and read back the
 * banks or the live table by name. A typical case remembers, arrives in another system and
 * remembers again, so the first bank has moved to slots 11 to 20, then returns and restores.
 */
#include <gtest/gtest.h>

#include <string>

#include "space/flightstate.h"
#include "space/navpointmemory.h"
#include "spacefixture.h"
#include "world/shipclasses.h"
#include "world/starmap.h"

namespace {

// Both the jump point's position and the default spot for a named fighter, so fighters sit well
// inside the 500-cell radius unless placed elsewhere.
constexpr uint16_t JumpX = 20000, JumpY = 20000;

// A fresh system with one jump point at (20000, 20000), the player far from it.
void ArriveIn(uint8_t system) {
    // Besides resetting the player's position, this drops the previous system's fighters, as
    // LiveNames after a restore shows only the restored ships.
    ResetSpaceScene(30000, 30000);
    CurrentSystem = system;
    // Only nav point 1 exists, and every RememberNavPointShips call here passes that index.
    NavPointCount = 1;
    NavPoints[1].IsJumpPoint = true;
    NavPoints[1].X = JumpX;
    NavPoints[1].Y = JumpY;
}

// Defaults to 10 cells east of the jump point; FleetIndex is set to NoShip so the fighter counts
// as outside any fleet unless a test sets it.
uint16_t NamedFighter(const std::string& name, uint16_t x = JumpX + 10, uint16_t y = JumpY) {
    uint16_t slot = AddFighter(x, y);
    Fighters[slot].Name = name;
    Fighters[slot].FleetIndex = NoShip;
    return slot;
}

// Inclusive range over the remembered fighters: after one jump-out the ships sit in 1 to 10, and a
// later jump-out moves them to 11 to 20 and fills 1 to 10 anew. Each name is followed by a space.
std::string RememberedNames(int from, int to) {
    std::string names;
    for (int i = from; i <= to; i++)
        if (RememberedFighters[i].Active) names += RememberedFighters[i].Name + " ";
    return names;
}

// The live computer fighters by name, in slot order.
std::string LiveNames() {
    std::string names;
    // Starts at 1 because slot 0 is the player, as a Target of 0 below means the player.
    for (uint16_t i = 1; i < FighterCount; i++)
        if (Fighters[i].Active) names += Fighters[i].Name + " ";
    return names;
}

// Returns the first live fighter with the name, or NoShip; restored ships may land in other slots
// than they left, so tests find them by name.
uint16_t SlotNamed(const std::string& name) {
    for (uint16_t i = 1; i < FighterCount; i++)
        if (Fighters[i].Active && Fighters[i].Name == name) return i;
    return NoShip;
}

class NavPointMemoryTest : public ::testing::Test {
protected:
    // ForgetNavPointShips runs first so banks from an earlier test cannot be restored; WingmanShip
    // 0 keeps every test fighter from counting as the wingman.
    void SetUp() override {
        ForgetNavPointShips();
        ArriveIn(5);
        WingmanShip = 0;
    }
};

// Of eleven fighters only three survive: far is dropped because the distance must be strictly
// under 500 (499 kept, 500 not); a fleet index, mission tag 205, an explosion, a jump-out, a
// landing, being the wingman or an inactive slot each drop one, while tag 4 is kept.
TEST_F(NavPointMemoryTest, RemembersOnlyCalmComputerShipsWithin500Cells) {
    NamedFighter("near", JumpX + 499, JumpY);
    NamedFighter("far", JumpX + 500, JumpY);
    Fighters[NamedFighter("fleet")].FleetIndex = 3;
    Fighters[NamedFighter("quest")].MissionTag = 205;
    Fighters[NamedFighter("mission")].MissionTag = 4;
    Fighters[NamedFighter("exploding")].ExplosionStage = 3;
    Fighters[NamedFighter("jumping")].JumpingOut = true;
    Fighters[NamedFighter("landing")].Landing = true;
    WingmanShip = NamedFighter("wingman");
    Fighters[NamedFighter("gone")].Active = false;
    uint16_t patrol = NamedFighter("patrol");
    Fighters[patrol].TacticalOrder = AttackOrder;
    PatrolShip = patrol;
    // Survivors fill the bank in live slot order, so near, mission and patrol take bank slots 1, 2
    // and 3.
    RememberNavPointShips(1);
    EXPECT_EQ("near mission patrol ", RememberedNames(1, 10));
    EXPECT_EQ(NoTacticalOrder, RememberedFighters[3].TacticalOrder);  // the patrol gives up its search
    EXPECT_EQ(5, LastJumpSystem);
    EXPECT_EQ(1, LastJumpNavPoint);
}

// Twelve fighters 3 cells apart and seven capitals 10 cells apart to the west; only the first ten
// and five, in slot order, fit, so f11, f12 and the capitals 60 and 70 cells away are dropped.
TEST_F(NavPointMemoryTest, KeepsTheFirstTenFightersAndFiveCapitalShips) {
    for (int i = 1; i <= 12; i++) NamedFighter("f" + std::to_string(i), static_cast<uint16_t>(JumpX + 3 * i));
    for (int i = 1; i <= 7; i++) AddCapital(static_cast<uint16_t>(JumpX - 10 * i), JumpY);
    RememberNavPointShips(1);
    EXPECT_EQ("f1 f2 f3 f4 f5 f6 f7 f8 f9 f10 ", RememberedNames(1, 10));
    for (int i = 1; i <= 5; i++) EXPECT_EQ(JumpX - 10 * i, RememberedCapitals[i].X);
    for (int i = 6; i <= 10; i++) EXPECT_FALSE(RememberedCapitals[i].Active);
}

// Restore reads the bank in slots 11 to 20, the one tied to RememberedSystem, so a ship needs two
// jump-outs behind it before it can come back.
TEST_F(NavPointMemoryTest, JumpingStraightBackBringsTheShipsOfTheJumpOutBefore) {
    // A to B to A.
    NamedFighter("a1");
    NamedFighter("a2");
    RememberNavPointShips(1);
    ArriveIn(6);
    NamedFighter("b1");
    // This second remember shifts the system 5 bank, with RememberedSystem 5, into slots 11 to 20
    // and fills 1 to 10 with b1.
    RememberNavPointShips(1);
    EXPECT_EQ(5, RememberedSystem);
    EXPECT_EQ(1, RememberedNavPoint);
    EXPECT_EQ("a1 a2 ", RememberedNames(11, 20));
    EXPECT_EQ("b1 ", RememberedNames(1, 10));
    ArriveIn(5);
    RestoreNavPointShips();
    EXPECT_EQ("a1 a2 ", LiveNames());

    // Then on to C and back to B: B's ships wait at its jump point.
    ArriveIn(7);
    NamedFighter("c1");
    // Jumping out of 7 shifts system 6's bank into 11 to 20, dropping a1 and a2.
    RememberNavPointShips(1);
    EXPECT_EQ(6, RememberedSystem);
    EXPECT_EQ("b1 ", RememberedNames(11, 20));
    ArriveIn(6);
    RestoreNavPointShips();
    EXPECT_EQ("b1 ", LiveNames());
}

// Remembered twice so the ships reach the earlier bank that RestoreNavPointShips reads; the checks
// show armour comes back as left while heading and course become 1, speeds 0, lock and hail are
// cleared, reloads become 250 and each ship gets one grid entry.
TEST_F(NavPointMemoryTest, RestoredShipsStandStillFacingNorthAndAreInTheGrid) {
    uint16_t f = NamedFighter("damaged");
    FighterRecord& s = Fighters[f];
    s.Heading = s.Course = 12;
    s.Speed = s.SetSpeed = 30;
    s.Armour[2] = 7;
    s.LockProgress = 40;
    s.MissileLocked = true;
    s.HailCountdown = 9;
    s.LauncherReload = 3;
    uint16_t c = AddCapital(JumpX, JumpY + 20);
    Capitals[c].ShipClass = 203;
    Capitals[c].Shape[3] = "xxxxx";
    Capitals[c].Speed = 20;
    RememberNavPointShips(1);
    ArriveIn(6);
    RememberNavPointShips(1);
    ArriveIn(5);
    RestoreNavPointShips();

    uint16_t back = SlotNamed("damaged");
    ASSERT_NE(NoShip, back);
    const FighterRecord& r = Fighters[back];
    EXPECT_EQ(1, r.Heading);
    EXPECT_EQ(1, r.Course);
    EXPECT_EQ(0, r.Speed);
    EXPECT_EQ(0, r.SetSpeed);
    EXPECT_EQ(7, r.Armour[2]);
    EXPECT_EQ(0, r.LockProgress);
    EXPECT_FALSE(r.MissileLocked);
    EXPECT_EQ(0, r.HailCountdown);
    EXPECT_EQ(250, r.LauncherReload);
    EXPECT_EQ(1, GridEntriesOf(back, true));

    // CapitalCount is one past the last used slot, so 2 means the one capital came back in slot 1.
    ASSERT_EQ(2, CapitalCount);
    const CapitalRecord& cap = Capitals[1];
    EXPECT_TRUE(cap.Active);
    EXPECT_EQ(0, cap.Speed);
    EXPECT_EQ(CapitalClassOf(203)->Shape[2], cap.Shape[3]);  // its class picture back
    EXPECT_EQ(250, cap.LauncherReload[1]);
    EXPECT_EQ(250, cap.LauncherReload[2]);
    EXPECT_EQ(1, GridEntriesOf(1, false));
}

// Five bystanders far from the jump point take slots 1 to 5 and are not remembered, so the five
// named ships leave from slots 6 to 10 and return from slot 1 of the empty scene; targets that
// pointed at bystander slots 1 and 2 must then be dropped.
TEST_F(NavPointMemoryTest, TargetsFollowTheShipsIntoTheirNewSlots) {
    // Fill slots so the remembered ships sit at high slots, then come back low.
    for (int i = 0; i < 5; i++) NamedFighter("bystander", 1000, static_cast<uint16_t>(1000 + 3 * i));
    uint16_t leader = NamedFighter("leader");
    uint16_t escort = NamedFighter("escort");
    Fighters[escort].Order = EscortNorthEastOrder;  // formation on the leader
    Fighters[escort].Target = leader;
    Fighters[escort].TargetIsFighter = true;
    uint16_t hunter = NamedFighter("hunter");
    Fighters[hunter].Order = AttackOrder;  // attacks the player
    Fighters[hunter].Target = 0;
    Fighters[hunter].TargetIsFighter = true;
    Fighters[hunter].TacticalOrder = AttackOrder;  // and meanwhile a ship left behind
    Fighters[hunter].TacticalTarget = 1;
    Fighters[hunter].TacticalTargetIsFighter = true;
    uint16_t lost = NamedFighter("lost");
    Fighters[lost].Order = EscortEastOrder;  // formation on a ship left behind
    Fighters[lost].Target = 2;
    Fighters[lost].TargetIsFighter = true;
    uint16_t trader = NamedFighter("trader");
    Fighters[trader].Order = LandOrder;  // lands at the base of nav point 1
    // Target here is nav point 1, not a ship slot, so it is expected unchanged after restore.
    Fighters[trader].Target = 1;

    RememberNavPointShips(1);
    ArriveIn(6);
    RememberNavPointShips(1);
    ArriveIn(5);
    RestoreNavPointShips();

    uint16_t newLeader = SlotNamed("leader");
    // Ensures the slot really moved, so the escort check below proves a remap and not a
    // coincidence.
    ASSERT_NE(leader, newLeader);
    EXPECT_EQ(newLeader, Fighters[SlotNamed("escort")].Target);
    EXPECT_EQ(8, Fighters[SlotNamed("escort")].Order);

    const FighterRecord& h = Fighters[SlotNamed("hunter")];
    EXPECT_EQ(0, h.Target);  // still after the player
    EXPECT_EQ(AttackOrder, h.Order);
    EXPECT_EQ(NoTacticalOrder, h.TacticalOrder);
    EXPECT_EQ(NoShip, h.TacticalTarget);

    const FighterRecord& l = Fighters[SlotNamed("lost")];
    // The lost ship's formation leader was never remembered, so it flies free with its waypoint
    // set to its own position.
    EXPECT_EQ(FreeFlightOrder, l.Order);
    EXPECT_EQ(NoShip, l.Target);
    EXPECT_EQ(l.X, l.WaypointX);
    EXPECT_EQ(l.Y, l.WaypointY);

    EXPECT_EQ(6, Fighters[SlotNamed("trader")].Order);
    EXPECT_EQ(1, Fighters[SlotNamed("trader")].Target);
}

// After returning to system 5, 998 far-off fighters fill slots 1 to 998, making FighterCount 999;
// restore then finds no free slot, places nothing and leaves the count alone.
TEST_F(NavPointMemoryTest, AFullTableLeavesTheRememberedShipsAway) {
    NamedFighter("waiting");
    RememberNavPointShips(1);
    ArriveIn(6);
    RememberNavPointShips(1);
    ArriveIn(5);
    for (uint16_t i = 1; i < 999; i++) NamedFighter("crowd", static_cast<uint16_t>(100 + i), 100);
    ASSERT_EQ(999, FighterCount);
    RestoreNavPointShips();
    EXPECT_EQ(NoShip, SlotNamed("waiting"));
    EXPECT_EQ(999, FighterCount);
}

// Two remembers fill both banks and all four history values before the forget.
TEST_F(NavPointMemoryTest, ForgettingEmptiesBothBanksAndTheHistory) {
    NamedFighter("a");
    RememberNavPointShips(1);
    RememberNavPointShips(1);
    ForgetNavPointShips();
    EXPECT_EQ("", RememberedNames(1, 20));
    EXPECT_EQ(0, LastJumpSystem + LastJumpNavPoint + RememberedSystem + RememberedNavPoint);
}

}  // namespace
