/*
 * Tests the building of fighters and capital ships into the global Fighters and Capitals tables,
 * and the slot allocators that pick their table slots. The tests also cover how stored fleet
 * damage and upgrades are carried over onto a live ship. Each fixture run resets the tables, the
 * counters, the player's hull and the faction standings, so tests share no state. Expected class
 * data comes from the local case tables. The random draws the builders make are checked by
 * reseeding the generator, replaying the same calls the builder is expected to make, then
 * reseeding again before the build so both see one stream.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/random.h"
#include "space/shipbuilding.h"
#include "world/credits.h"
#include "world/fleetrecords.h"
#include "world/playerstate.h"
#include "world/shipclasses.h"
#include "world/ships.h"
#include "world/spaceweapons.h"

namespace {

struct Gun {
    // One gun as the class table gives it: its type and its boost and cooler levels.
    int Type, Boost, Cooler;
};

// One expected fighter class row, compared field by field against a freshly built FighterRecord.
struct FighterClassCase {
    int Class;
    const char* Name;
    int Faction, Glyph, Colour, MaxSpeed, Afterburner, Acceleration, Turn;
    // Armour per side, 0-based here, while the ship's own arrays are read at sides 1..4.
    int Armour[4];
    int Shield, Disabled;
    Gun Guns[2];
    int MissileType, MissileCount;
    // Factions the ship starts peaceful to, compared with the set PeacefulFactions builds from
    // PeacefulTo.
    std::set<int> Peaceful;
    bool Fanatic;
};

// Peaceful sets shared by many rows; faction 0 is in both, and the standing test reads
// PeacefulTo[0] as peace toward the player.
const std::set<int> All = {0, 1, 2, 3, 4, 5, 6, 7};
const std::set<int> Lawful = {0, 3, 4, 6, 7};

// Classes 1 to 6 are faction 0 with no guns and no missiles, and they are the hulls the player
// test builds in slot 0; the other rows are grouped by faction in blocks of twenty class numbers.
const FighterClassCase FighterCases[] = {
    {1, "Tessarn", 0, 35, 2, 30, 60, 2, 5, {100, 80, 100, 80}, 100, 100, {{0, 0, 0}, {0, 0, 0}}, 0, 0, All, false},
    {2, "Vorkal", 0, 77, 2, 45, 90, 1, 5, {140, 90, 120, 90}, 150, 100, {{0, 0, 0}, {0, 0, 0}}, 0, 0, All, false},
    {3, "Melquor", 0, 79, 2, 35, 80, 2, 6, {480, 350, 500, 350}, 400, 150, {{0, 0, 0}, {0, 0, 0}}, 0, 0, All, false},
    {4, "Stradent", 0, 88, 2, 30, 75, 3, 6, {250, 175, 200, 175}, 200, 100, {{0, 0, 0}, {0, 0, 0}}, 0, 0, All, false},
    {5, "Pellamy", 0, 15, 2, 30, 50, 3, 8, {275, 200, 300, 200}, 350, 150, {{0, 0, 0}, {0, 0, 0}}, 0, 0, All, false},
    {6, "Corvantis", 0, 4, 2, 50, 90, 1, 4, {200, 150, 150, 150}, 300, 100, {{0, 0, 0}, {0, 0, 0}}, 0, 0, All, false},
    {21, "Skerrit", 1, 86, 4, 40, 90, 2, 4, {70, 50, 60, 50}, 100, 100, {{5, 0, 0}, {0, 0, 0}}, 3, 2, {0, 1}, false},
    {41, "Zhevrak", 2, 67, 14, 45, 90, 2, 5, {150, 135, 120, 135}, 200, 100, {{1, 0, 0}, {0, 0, 0}}, 2, 3, {0, 2}, true},
    {42, "Mardulk", 2, 68, 14, 45, 75, 3, 5, {175, 150, 175, 150}, 150, 200, {{4, 0, 0}, {3, 0, 0}}, 4, 5, {0, 2}, true},
    {61, "Halvbrand", 3, 56, 9, 35, 35, 3, 6, {150, 130, 150, 130}, 180, 200, {{4, 1, 2}, {2, 2, 2}}, 4, 4, Lawful,
     false},
    {62, "Fennick", 3, 73, 9, 50, 90, 2, 4, {90, 70, 80, 70}, 100, 100, {{2, 0, 0}, {0, 0, 0}}, 2, 2, Lawful, false},
    {63, "Arrowen", 3, 71, 9, 40, 90, 3, 5, {140, 80, 100, 80}, 130, 150, {{5, 0, 0}, {0, 0, 0}}, 1, 8, Lawful, false},
    {81, "Tessarn", 4, 35, 7, 30, 60, 2, 5, {100, 80, 100, 80}, 100, 100, {{2, 0, 0}, {0, 0, 0}}, 2, 3, Lawful, false},
    {82, "Stradent", 4, 88, 7, 30, 75, 3, 6, {250, 175, 200, 175}, 200, 100, {{2, 0, 0}, {1, 0, 0}}, 3, 3, Lawful,
     false},
    {83, "Pellamy", 4, 15, 7, 30, 50, 3, 8, {275, 200, 300, 200}, 350, 150, {{3, 1, 0}, {1, 0, 1}}, 4, 4, Lawful,
     false},
    {101, "Skerrit", 5, 86, 5, 40, 90, 2, 4, {70, 50, 60, 50}, 150, 100, {{1, 0, 0}, {0, 0, 0}}, 2, 1, {0, 5}, true},
    {121, "Vorkal", 6, 77, 3, 45, 90, 1, 4, {140, 90, 120, 90}, 150, 100, {{3, 0, 0}, {0, 0, 0}}, 3, 4, Lawful, false},
    {122, "Melquor", 6, 79, 3, 35, 80, 2, 6, {480, 350, 500, 350}, 400, 150, {{2, 0, 0}, {1, 0, 0}}, 3, 3, Lawful,
     false},
    {123, "Corvantis", 6, 4, 3, 50, 90, 1, 4, {200, 150, 150, 150}, 300, 100, {{5, 0, 0}, {0, 0, 0}}, 4, 4, Lawful,
     false},
    {141, "Skerrit", 7, 86, 15, 40, 90, 2, 4, {80, 60, 70, 60}, 150, 100, {{5, 0, 0}, {0, 0, 0}}, 2, 2, Lawful, false},
    {142, "Arrowen", 7, 71, 15, 40, 90, 3, 5, {140, 80, 100, 80}, 130, 150, {{5, 0, 0}, {0, 0, 0}}, 3, 6, Lawful,
     false},
};

// One expected capital class row; unlike fighters it has no glyph, but it has a hull size flag and
// a five-line shape.
struct CapitalClassCase {
    int Class;
    const char* Name;
    int Faction, Colour;
    bool Large;
    int MaxSpeed, Afterburner, Acceleration, Turn;
    int Armour[4];
    int Shield, Disabled, MissileType, MissileCount;
    std::set<int> Peaceful;
    bool Fanatic;
    // Five rows of five characters, checked against Shape[1..5] of the built ship.
    const char* Shape[5];
};

// Classes 201 to 205; 203 and 204 have fixed guns, while 201, 202 and 205 draw part of their
// armament at random.
const CapitalClassCase CapitalCases[] = {
    {201, "Tovallis", 6, 3, false, 60, 90, 6, 5, {300, 300, 300, 300}, 600, 600, 2, 8, {0, 1, 3, 4, 6, 7}, false,
     {"     ", "  A  ", " <0> ", "  V  ", "     "}},
    {202, "Hauldren", 4, 7, false, 25, 25, 15, 30, {350, 280, 350, 280}, 500, 800, 4, 4, Lawful, false,
     {"     ", " (8) ", " 8X8 ", " (8) ", "     "}},
    {203, "Sennabar", 3, 9, true, 18, 18, 10, 25, {2000, 2000, 2000, 2000}, 1500, 2000, 1, 8, Lawful, false,
     {" dMb ", "dMMMb", "))|((", "VMMMV", " VMV "}},
    {204, "Ruvokh", 2, 14, true, 18, 18, 10, 25, {2000, 2000, 2000, 2000}, 1500, 2200, 1, 8, {0, 2}, true,
     {"  A  ", " <M> ", "(MMM)", " <M> ", "  V  "}},
    {205, "Calvarel", 6, 3, false, 40, 70, 15, 8, {450, 450, 450, 450}, 600, 800, 4, 6, {0, 1, 3, 4, 6, 7}, false,
     {"     ", " {A} ", " 000 ", " {V} ", "     "}},
};

// Guns of a capital ship as [mount][slot] types, for comparing whole armaments.
using Armament = std::array<std::array<int, 5>, 4>;

// Mounts and slots are 1-based in the record, so mount m, slot s lands at a[m-1][s-1]; index 0 of
// the record is never read.
Armament GunTypes(const CapitalRecord& ship) {
    Armament a{};
    for (int m = 1; m <= 4; m++)
        for (int s = 1; s <= 5; s++) a[m - 1][s - 1] = ship.GunType[m][s];
    return a;
}

class ShipBuilding : public ::testing::Test {
protected:
    // The code under test works on global tables and counters, so each test starts from blank
    // records, counts of 1 (slot 0 held back), a fighter hull for the player and neutral
    // standings.
    void SetUp() override {
        Fighters.Fill(FighterRecord{});
        Capitals.Fill(CapitalRecord{});
        FighterCount = 1;
        CapitalCount = 1;
        PlayerShipType = 1;
        FactionStanding.Fill(0);
        ClearFleetTables();
    }

    // Leaves the remains of an earlier ship in a slot, so a build must reset them.
    template <typename Ship>
    static void Dirty(Ship& ship) {
        // Every flag here is one that ExpectFreshShip requires to be false, and every number
        // differs from the value it requires, so a build that skips a reset fails.
        ship.Disabled = ship.Transferring = ship.JumpingOut = ship.Landing = ship.Scanned = true;
        ship.PlayerOwned = ship.HostilityPassedOn = ship.NoRetreat = ship.MissileLocked = true;
        ship.TauntedOnHit = ship.TauntedOnKill = ship.InRadarRange = true;
        ship.ComponentDamage.Fill(50);
        ship.PeacefulTo.Fill(false);
        ship.FleetIndex = ship.FleetShipIndex = 3;
        ship.ExplosionStage = 12;
        ship.MissionTag = 7;
        ship.Order = WideEscortNorthOrder;
        ship.TacticalOrder = AttackOrder;
        ship.SequenceFrame = 90;
        ship.AiLevel = ship.AiStyle = ship.EcmLevel = 3;
        ship.LockProgress = 400;
        ship.HailCountdown = 40;
        ship.Spin = 4;
        ship.Target = ship.TacticalTarget = 12;
        ship.TargetIsFighter = ship.TacticalTargetIsFighter = true;
        ship.MissionContacted = true;
        ship.Faction = 5;
    }

    // Checks what every new ship gets whatever its class: cleared state, AI levels of 1, no
    // targets (255), Spin of -100, a course and heading drawn in 1..28, speed and set speed equal,
    // a waypoint at its own position, and the given grid square.
    template <typename Ship>
    static void ExpectFreshShip(const Ship& ship, uint16_t x, uint16_t y, uint16_t gridX, uint16_t gridY) {
        EXPECT_TRUE(ship.Active);
        EXPECT_FALSE(ship.Disabled || ship.Transferring || ship.JumpingOut || ship.Landing || ship.Scanned);
        EXPECT_FALSE(ship.PlayerOwned || ship.HostilityPassedOn || ship.NoRetreat || ship.MissileLocked);
        EXPECT_FALSE(ship.TauntedOnHit || ship.TauntedOnKill || ship.InRadarRange);
        for (uint8_t damage : ship.ComponentDamage) EXPECT_EQ(0, damage);
        EXPECT_EQ(NoShip, ship.FleetIndex);
        EXPECT_EQ(NoShip, ship.FleetShipIndex);
        EXPECT_EQ(0, ship.ExplosionStage);
        EXPECT_EQ(0, ship.MissionTag);
        EXPECT_EQ(FreeFlightOrder, ship.Order);
        EXPECT_EQ(NoTacticalOrder, ship.TacticalOrder);
        EXPECT_EQ(0, ship.SequenceFrame);
        EXPECT_EQ(1, ship.AiLevel);
        EXPECT_EQ(1, ship.AiStyle);
        EXPECT_EQ(1, ship.EcmLevel);
        EXPECT_EQ(0, ship.LockProgress);
        EXPECT_EQ(0, ship.HailCountdown);
        EXPECT_EQ(-100, ship.Spin);
        EXPECT_EQ(0, ship.SpinStep);
        EXPECT_EQ(255, ship.Target);
        EXPECT_EQ(255, ship.TacticalTarget);
        EXPECT_FALSE(ship.TargetIsFighter || ship.TacticalTargetIsFighter);
        EXPECT_GE(ship.Course, 1);
        EXPECT_LE(ship.Course, 28);
        EXPECT_GE(ship.Heading, 1);
        EXPECT_LE(ship.Heading, 28);
        EXPECT_EQ(1, ship.StepPhase);
        EXPECT_EQ(1, ship.MoveCounter);
        EXPECT_EQ(ship.Speed, ship.SetSpeed);
        EXPECT_EQ(x, ship.X);
        EXPECT_EQ(y, ship.Y);
        EXPECT_EQ(x, ship.WaypointX);
        EXPECT_EQ(y, ship.WaypointY);
        EXPECT_EQ(gridX, ship.GridX);
        EXPECT_EQ(gridY, ship.GridY);
        EXPECT_EQ(65500, ship.GuardRadius);
        EXPECT_TRUE(ship.PilotAboard);
        EXPECT_TRUE(ship.MissionContacted);  // kept from the slot
    }

    // What both kinds of class row give a ship alike.
    template <typename Ship, typename Case>
    static void ExpectClassValues(const Ship& ship, const Case& c) {
        // Name is compared after conversion, so the record's name holds the same text as the row's
        // C string.
        EXPECT_EQ(c.Name, ship.Name);
        EXPECT_EQ(c.Faction, ship.Faction);
        EXPECT_EQ(c.Colour, ship.Colour);
        EXPECT_EQ(c.MaxSpeed, ship.MaxSpeed);
        EXPECT_EQ(c.Afterburner, ship.AfterburnerSpeed);
        EXPECT_EQ(c.Acceleration, ship.AccelerationDelay);
        EXPECT_EQ(c.Turn, ship.TurnDelay);
        // Armour and maximum armour both start at the row's value on each side, and every side's
        // shield starts at the class's single shield value.
        for (int side = 1; side <= 4; side++) {
            EXPECT_EQ(c.Armour[side - 1], ship.Armour[side]);
            EXPECT_EQ(c.Armour[side - 1], ship.MaxArmour[side]);
            EXPECT_EQ(c.Shield, ship.Shield[side]);
        }
        EXPECT_EQ(c.Shield, ship.MaxShield);
        EXPECT_EQ(c.Disabled, ship.DisabledDuration);
        EXPECT_EQ(c.Peaceful, PeacefulFactions(ship));
        EXPECT_EQ(c.Fanatic, ship.Fanatic);
        // The class lookup must report the same top speed the built ship got, so the table and the
        // builder agree.
        EXPECT_EQ(c.MaxSpeed, ShipClassMaxSpeed(static_cast<uint8_t>(c.Class)));
    }

    template <typename Ship>
    static std::set<int> PeacefulFactions(const Ship& ship) {
        std::set<int> factions;
        for (int f = 0; f <= 7; f++)
            if (ship.PeacefulTo[f]) factions.insert(f);
        return factions;
    }
};

}  // namespace

TEST_F(ShipBuilding, EachFighterClassBuildsItsTableRow) {
    // Every row is built into the same dirtied slot 5, so each case also proves that the leftovers
    // of the previous ship are cleared.
    for (const FighterClassCase& c : FighterCases) {
        SCOPED_TRACE(c.Class);
        FighterRecord& ship = Fighters[5];
        Dirty(ship);
        // Preset gun charge and gun damage: the build must zero the damage but leave the charge as
        // it was.
        ship.GunCharge = {9, 11};
        ship.GunDamage = {60, 70};
        ASSERT_TRUE(BuildFighter(5, static_cast<uint8_t>(c.Class), 1234, 5678));
        // Grid square is the position divided by 40, truncated: 1234/40 gives 30 and 5678/40 gives
        // 141.
        ExpectFreshShip(ship, 1234, 5678, 30, 141);
        ExpectClassValues(ship, c);
        EXPECT_EQ(c.Glyph, ship.Glyph);
        for (int gun = 1; gun <= 2; gun++) {
            EXPECT_EQ(c.Guns[gun - 1].Type, ship.GunType[gun]);
            EXPECT_EQ(c.Guns[gun - 1].Boost, ship.GunBoost[gun]);
            EXPECT_EQ(c.Guns[gun - 1].Cooler, ship.GunCooler[gun]);
            EXPECT_EQ(0, ship.GunDamage[gun]);
        }
        EXPECT_EQ(9, ship.GunCharge[1]);  // kept from the slot
        EXPECT_EQ(c.MissileType, ship.MissileType);
        // Classes 1 to 6 are player hulls, which keep the missile count already in the slot, so
        // only the other rows' counts are checked.
        if (c.Class > 20) {
            EXPECT_EQ(c.MissileCount, ship.MissileCount);
        }
        // Every fighter starts with a launcher reload of 250, an undamaged launcher and turret
        // facing 15.
        EXPECT_EQ(250, ship.LauncherReload);
        EXPECT_EQ(0, ship.LauncherDamage);
        EXPECT_EQ(15, ship.TurretFacing);
    }
}

TEST_F(ShipBuilding, EachCapitalClassBuildsItsTableRow) {
    for (const CapitalClassCase& c : CapitalCases) {
        SCOPED_TRACE(c.Class);
        // As with fighters, one dirtied slot is reused for every row, with launcher damage, one
        // gun's damage and one gun's boost preset so the build must clear them.
        CapitalRecord& ship = Capitals[3];
        Dirty(ship);
        ship.LauncherDamage = {30, 40};
        ship.GunDamage[2][3] = 80;
        ship.GunBoost[1][1] = 2;
        ASSERT_TRUE(BuildCapitalShip(3, static_cast<uint8_t>(c.Class), 30000, 12000));
        // 30000/40 gives grid column 750 and 12000/40 gives row 300.
        ExpectFreshShip(ship, 30000, 12000, 750, 300);
        ExpectClassValues(ship, c);
        EXPECT_EQ(c.Class, ship.ShipClass);
        EXPECT_EQ(c.Large, ship.LargeHull);
        // Both launchers carry the class's single missile type; the missile count is one value for
        // the whole ship.
        for (int launcher = 1; launcher <= 2; launcher++) {
            EXPECT_EQ(c.MissileType, ship.MissileType[launcher]);
            EXPECT_EQ(250, ship.LauncherReload[launcher]);
            EXPECT_EQ(0, ship.LauncherDamage[launcher]);
        }
        EXPECT_EQ(c.MissileCount, ship.MissileCount);
        for (int line = 1; line <= 5; line++) EXPECT_EQ(c.Shape[line - 1], ship.Shape[line]);
        // The three turret facings start at 15, 8 and 22 for every capital class.
        EXPECT_EQ(15, ship.TurretFacing[1]);
        EXPECT_EQ(8, ship.TurretFacing[2]);
        EXPECT_EQ(22, ship.TurretFacing[3]);
        EXPECT_EQ(0, ship.GunDamage[2][3]);
        EXPECT_EQ(0, ship.GunBoost[1][1]);
    }
}

// A new ship starts at half its top speed, in the grid square of its cell, and
// not disabled (its timer full); the worked values of the ship-building rules.
TEST_F(ShipBuilding, GridSquareHalfSpeedAndAFullDisabledTimerFromThePositionAndClass) {
    // Worked values: speed is half the top speed, rounded down (35 gives 17, 25 gives 12, 18 gives
    // 9), the disabled timer equals the class's disabled duration, and the grid is position/40
    // (45999 gives 1149, 39 gives 0).
    struct {
        int Class;
        uint16_t X, Y;
        uint16_t GridX, GridY;
        uint8_t Speed;
        uint16_t DisabledTimer;
    } cases[] = {
        {3, 24650, 21450, 616, 536, 17, 150},  {61, 1234, 5678, 30, 141, 17, 200},
        {201, 30000, 12000, 750, 300, 30, 600}, {202, 45999, 40, 1149, 1, 12, 800},
        {203, 39, 80, 0, 2, 9, 2000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Class);
        // The class number alone decides which builder runs and which table the checks read.
        bool fighter = IsFighterHull(c.Class);
        ASSERT_TRUE(fighter ? BuildFighter(2, static_cast<uint8_t>(c.Class), c.X, c.Y)
                            : BuildCapitalShip(2, static_cast<uint8_t>(c.Class), c.X, c.Y));
        auto check = [&](const auto& ship) {
            EXPECT_EQ(c.GridX, ship.GridX);
            EXPECT_EQ(c.GridY, ship.GridY);
            EXPECT_EQ(c.Speed, ship.Speed);
            EXPECT_EQ(c.Speed, ship.SetSpeed);
            EXPECT_EQ(c.DisabledTimer, ship.DisabledTimer);
        };
        if (fighter)
            check(Fighters[2]);
        else
            check(Capitals[2]);
    }
}

TEST_F(ShipBuilding, FixedCapitalArmaments) {
    // Classes 203 and 204 draw nothing for their guns, so the whole armament is compared against
    // one fixed layout.
    ASSERT_TRUE(BuildCapitalShip(1, 203, 5000, 5000));
    EXPECT_EQ((Armament{{{1, 2, 1, 2, 1}, {0, 4, 2, 4, 0}, {0, 3, 5, 3, 0}, {0, 3, 5, 3, 0}}}), GunTypes(Capitals[1]));
    ASSERT_TRUE(BuildCapitalShip(1, 204, 5000, 5000));
    EXPECT_EQ((Armament{{{3, 1, 5, 1, 3}, {0, 3, 0, 3, 0}, {0, 4, 1, 4, 0}, {0, 4, 1, 4, 0}}}), GunTypes(Capitals[1]));
    // After building 204, no gun on any mount has a boost or cooler.
    for (int m = 1; m <= 4; m++)
        for (int s = 1; s <= 5; s++) {
            EXPECT_EQ(0, Capitals[1].GunBoost[m][s]);
            EXPECT_EQ(0, Capitals[1].GunCooler[m][s]);
        }
}

TEST_F(ShipBuilding, DrawnCapitalArmamentsComeBeforeTheCommonDraws) {
    std::set<std::pair<int, int>> seen;
    // Sixty seeds are enough to reach every outcome of each draw, which the set of seen outcomes
    // confirms at the end.
    for (uint32_t seed = 1; seed <= 60; seed++) {
        // Class 201: one draw of Random(2).
        SeedRandom(seed);
        bool full201 = Random(2) == 0;
        // The course is the draw after the class's own armament draw, which shows the armament
        // draw comes first.
        int course = Random(28) + 1;
        // Reseeding replays the same stream for the builder, so its draws match the ones just
        // made.
        SeedRandom(seed);
        BuildCapitalShip(1, 201, 9000, 9000);
        Armament a201{};
        a201[0] = full201 ? std::array<int, 5>{0, 3, 5, 3, 0} : std::array<int, 5>{0, 2, 4, 2, 0};
        EXPECT_EQ(a201, GunTypes(Capitals[1]));
        EXPECT_EQ(course, Capitals[1].Course);
        seen.insert({201, full201});

        // Class 202: Random(3) = 0 keeps the turret laser of mount 2 alone.
        SeedRandom(seed);
        bool threeLasers = Random(3) != 0;
        SeedRandom(seed);
        BuildCapitalShip(1, 202, 9000, 9000);
        Armament a202{};
        a202[0][2] = GunMas;
        a202[1][2] = GunLas;
        if (threeLasers) a202[2][2] = a202[3][2] = GunLas;
        EXPECT_EQ(a202, GunTypes(Capitals[1]));
        for (int m = 2; m <= 4; m++) {
            // Each turret laser built has boost 3 and cooler 3; an empty slot keeps 0.
            int expected = (m == 2 || threeLasers) ? 3 : 0;
            EXPECT_EQ(expected, Capitals[1].GunBoost[m][3]);
            EXPECT_EQ(expected, Capitals[1].GunCooler[m][3]);
        }
        seen.insert({202, threeLasers});

        // Class 205: Random(5), then Random(3).
        SeedRandom(seed);
        bool meson = Random(5) != 0;
        bool massDrivers = Random(3) != 0;
        SeedRandom(seed);
        BuildCapitalShip(1, 205, 9000, 9000);
        // Mount 1 is the same for every seed; only mounts 2 to 4 depend on the draws.
        Armament a205{};
        a205[0] = {0, 3, 4, 3, 0};
        if (meson) a205[1][2] = GunMes;
        if (massDrivers) a205[2][2] = a205[3][2] = GunMas;
        EXPECT_EQ(a205, GunTypes(Capitals[1]));
        // Encodes the two outcomes of 205 as 0 to 3, so its four combinations count separately
        // from 201 and 202.
        seen.insert({205, meson * 2 + massDrivers});
    }
    EXPECT_EQ(8u, seen.size());  // both outcomes of 201 and 202, all four of 205
}

TEST_F(ShipBuilding, CommonDrawsAreCourseHeadingThenHail) {
    // Fighter 62 has no drawn armament, so the stream starts with the draws every ship makes:
    // course, heading, then a Random(3) that is nonzero when the ship will hail.
    for (uint32_t seed = 1; seed <= 20; seed++) {
        SeedRandom(seed);
        int course = Random(28) + 1;
        int heading = Random(28) + 1;
        bool hails = Random(3) != 0;
        SeedRandom(seed);
        BuildFighter(2, 62, 700, 800);
        EXPECT_EQ(course, Fighters[2].Course);
        EXPECT_EQ(heading, Fighters[2].Heading);
        EXPECT_EQ(hails, Fighters[2].WillHail);
    }
}

TEST_F(ShipBuilding, Class61HasBoostedCooledGunsAndALongDisabledTimer) {
    ASSERT_TRUE(BuildFighter(1, 61, 100, 100));
    const FighterRecord& ship = Fighters[1];
    // Unlike other fighters, class 61 has boost and cooler levels on both guns.
    EXPECT_EQ(GunNeu, ship.GunType[1]);
    EXPECT_EQ(GunMas, ship.GunType[2]);
    EXPECT_EQ(1, ship.GunBoost[1]);
    EXPECT_EQ(2, ship.GunBoost[2]);
    EXPECT_EQ(2, ship.GunCooler[1]);
    EXPECT_EQ(2, ship.GunCooler[2]);
    // Its afterburner speed equals its top speed, so the afterburner adds nothing.
    EXPECT_EQ(35, ship.MaxSpeed);
    EXPECT_EQ(35, ship.AfterburnerSpeed);
    EXPECT_EQ(200, ship.DisabledDuration);
    EXPECT_EQ(200, ship.DisabledTimer);
}

TEST_F(ShipBuilding, AHostileStandingMakesTheShipHostileFromTheStart) {
    // A built ship's attitude is its faction's standing; at -20 or below the ship starts not
    // peaceful to the player, while -19 and above leaves it peaceful.
    struct Case {
        int Class, Faction, Standing;
        bool PeacefulToPlayer;
    };
    // Cases span fighters and capital ships, both sides of the -20 edge, and standings well below
    // it.
    const Case cases[] = {{21, 1, -20, false}, {21, 1, -19, true}, {21, 1, 40, true},
                          {101, 5, -120, false}, {204, 2, -50, false}, {203, 3, 0, true}};
    for (const Case& c : cases) {
        // Standings are reset for each case, so only the faction under test differs from 0.
        FactionStanding.Fill(0);
        FactionStanding[c.Faction] = static_cast<int8_t>(c.Standing);
        bool capital = !IsFighterHull(c.Class);
        if (capital) {
            ASSERT_TRUE(BuildCapitalShip(1, static_cast<uint8_t>(c.Class), 100, 100));
        } else {
            ASSERT_TRUE(BuildFighter(1, static_cast<uint8_t>(c.Class), 100, 100));
        }
        int attitude = capital ? Capitals[1].Attitude : Fighters[1].Attitude;
        bool peaceful = capital ? Capitals[1].PeacefulTo[0] : Fighters[1].PeacefulTo[0];
        bool ownFaction = capital ? Capitals[1].PeacefulTo[c.Faction] : Fighters[1].PeacefulTo[c.Faction];
        EXPECT_EQ(c.Standing, attitude) << c.Class;
        EXPECT_EQ(c.PeacefulToPlayer, peaceful) << c.Class << " at " << c.Standing;
        // A ship is peaceful to its own faction whatever that faction's standing.
        EXPECT_TRUE(ownFaction);
    }
}

TEST_F(ShipBuilding, ThePlayersHullsKeepAttitudeAndMissileCount) {
    // Slot 0 is the player's ship: a rebuild into it with a player hull keeps the preset attitude
    // and missile count, clears the missile type and sets faction 0.
    for (int hull = 1; hull <= 6; hull++) {
        Fighters[0].Attitude = -50;
        Fighters[0].MissileCount = 9;
        Fighters[0].MissileType = 2;
        ASSERT_TRUE(BuildFighter(0, static_cast<uint8_t>(hull), 20000, 20000));
        EXPECT_EQ(-50, Fighters[0].Attitude);
        EXPECT_EQ(9, Fighters[0].MissileCount);
        EXPECT_EQ(0, Fighters[0].MissileType);
        EXPECT_EQ(0, Fighters[0].Faction);
    }
}

TEST_F(ShipBuilding, ValuesThatAreNoClassBuildNothing) {
    Fighters[4].Name = "Old";
    Capitals[4].Name = "Old";
    // Values between or beyond the class blocks are refused, as is a class of the other kind (201
    // as a fighter, 1 or 142 as a capital ship).
    for (int value : {0, 7, 20, 200, 201, 210, 255}) EXPECT_FALSE(BuildFighter(4, static_cast<uint8_t>(value), 1, 1));
    for (int value : {0, 1, 142, 200, 206, 210}) EXPECT_FALSE(BuildCapitalShip(4, static_cast<uint8_t>(value), 1, 1));
    // A refused build leaves the slot untouched: still inactive and with its old name.
    EXPECT_FALSE(Fighters[4].Active);
    EXPECT_EQ("Old", Fighters[4].Name);
    EXPECT_FALSE(Capitals[4].Active);
    // The class lookup gives top speed 0 for a value that is not a class.
    EXPECT_EQ(0, ShipClassMaxSpeed(210));
    EXPECT_EQ(0, ShipClassMaxSpeed(7));
    EXPECT_EQ(0, ShipClassMaxSpeed(0));
}

TEST_F(ShipBuilding, AllocatorsStartTheTablesAtSlotOne) {
    // A count of 0 is treated as 1, so slot 0 is never handed out and the count ends one past the
    // slot given.
    FighterCount = 0;
    PlayerShipType = 202;
    Fighters[0].Active = true;
    EXPECT_EQ(1, AllocFighterSlot());
    EXPECT_EQ(2, FighterCount);
    // With a capital player hull, the fighter slot 0 is switched off when a fighter slot is
    // allocated.
    EXPECT_FALSE(Fighters[0].Active);  // the player flies a capital ship

    FighterCount = 0;
    PlayerShipType = 3;
    Fighters[0].Active = true;
    EXPECT_EQ(1, AllocFighterSlot());
    // With fighter hull 3 the player's fighter slot stays active.
    EXPECT_TRUE(Fighters[0].Active);

    FighterCount = 1;
    EXPECT_EQ(1, AllocFighterSlot());
    EXPECT_EQ(2, FighterCount);

    // Capital slots follow the same rule: a fighter hull of the player (5) switches off capital
    // slot 0, and capital hull 201 keeps it active.
    for (int count : {0, 1}) {
        CapitalCount = static_cast<uint16_t>(count);
        Capitals[0].Active = true;
        PlayerShipType = 5;
        EXPECT_EQ(1, AllocCapitalSlot());
        EXPECT_EQ(2, CapitalCount);
        EXPECT_FALSE(Capitals[0].Active);
    }
    CapitalCount = 1;
    Capitals[0].Active = true;
    PlayerShipType = 201;
    EXPECT_EQ(1, AllocCapitalSlot());
    EXPECT_TRUE(Capitals[0].Active);
}

TEST_F(ShipBuilding, AllocatorsReuseOnlySlotsWithoutFleetBookkeeping) {
    // The count is one past the highest slot in use; free slots below it are looked for first.
    FighterCount = 6;
    for (int slot = 1; slot <= 5; slot++) Fighters[slot].Active = true;
    Fighters[2].Active = false;  // a fleet ship's slot: its fleet still counts on it
    Fighters[2].FleetIndex = 0;
    Fighters[2].Order = FreeFlightOrder;
    Fighters[4].Active = false;  // a formation slot of a fleet may be reused
    Fighters[4].FleetIndex = 0;
    Fighters[4].Order = 256 + 9;
    // Slot 2 is inactive but still linked to fleet 0 under free flight, so it is skipped; slot 4
    // is linked too, but its order of 256 + 9 lets it be reused.
    EXPECT_EQ(4, AllocFighterSlot());
    Fighters[4].Active = true;
    // With no reusable slot below the count, the slot at the count itself is given and the count
    // goes up by one.
    EXPECT_EQ(6, AllocFighterSlot());
    EXPECT_EQ(7, FighterCount);

    CapitalCount = 3;
    Capitals[1].Active = true;
    // Capital slot 2 is inactive and is reused before a new slot is appended.
    Capitals[2].Active = false;
    EXPECT_EQ(2, AllocCapitalSlot());
    Capitals[2].Active = true;
    EXPECT_EQ(3, AllocCapitalSlot());
    EXPECT_EQ(4, CapitalCount);
}

TEST_F(ShipBuilding, AFullTableGivesNoSlotAndNoLiveShipIsOverwritten) {
    // Fighter slots run up to 998: with every one active the allocator returns NoShip and leaves
    // the count unchanged.
    FighterCount = 999;
    for (int slot = 1; slot <= 998; slot++) Fighters[slot].Active = true;
    Fighters[998].Name = "Last";
    Fighters[998].FleetIndex = 2;
    uint16_t slot = AllocFighterSlot();
    EXPECT_EQ(NoShip, slot);
    EXPECT_EQ(999, FighterCount);
    // Building into the NoShip slot fails, and the last live ship keeps its name and fleet link.
    EXPECT_FALSE(BuildFighter(slot, 21, 500, 500));
    EXPECT_EQ("Last", Fighters[998].Name);
    EXPECT_EQ(2, Fighters[998].FleetIndex);

    // Capital slots run up to 498, the same pattern with a count limit of 499.
    CapitalCount = 499;
    for (int s = 1; s <= 498; s++) Capitals[s].Active = true;
    Capitals[498].Name = "Last";
    slot = AllocCapitalSlot();
    EXPECT_EQ(NoShip, slot);
    EXPECT_EQ(499, CapitalCount);
    EXPECT_FALSE(BuildCapitalShip(slot, 203, 500, 500));
    EXPECT_EQ("Last", Capitals[498].Name);

    // One free slot at the end of a nearly full table is still handed out.
    CapitalCount = 498;
    // A count of 498 with slot 498 free hands out 498 and raises the count to the limit of 499.
    EXPECT_EQ(498, AllocCapitalSlot());
    EXPECT_EQ(499, CapitalCount);
}

namespace {

// A fleet with one stored ship carrying the given damage, linked to a live ship.
void StoreDamage(std::initializer_list<DamageRecord> damage) {
    // Clearing first drops any earlier fleets, so this fleet is the only one, at index 0; the
    // counts are set to match the vector sizes.
    ClearFleetTables();
    Fleets.resize(1);
    FleetCount = 1;
    Fleets[0].System = 4;
    Fleets[0].Ships.resize(1);
    Fleets[0].ShipCount = 1;
    Fleets[0].Ships[0].Damage = damage;
    Fleets[0].Ships[0].DamageCount = static_cast<uint8_t>(damage.size());
}

}  // namespace

TEST_F(ShipBuilding, StoredDamageOfAFighter) {
    // Class 42 starts with shield 150 and armour 175/150/175/150, the base for the numbers below.
    ASSERT_TRUE(BuildFighter(1, 42, 100, 100));  // NEU, MES, FORF launcher
    FighterRecord& ship = Fighters[1];
    ship.FleetIndex = 0;
    ship.FleetShipIndex = 0;
    // Parts 1 to 4 hit the shields by side, 5 to 8 the armour by side, and from 9 the components
    // as part minus 8; part 17 is the launcher, and a gun or launcher entry of 100 removes it.
    StoreDamage({{1, 30}, {3, 1000}, {6, 40}, {7, 900}, {9, 25}, {16, 70}, {17, 40}, {18, 100}, {19, 100}, {20, 35},
                 {21, 100}, {0, 100}});
    ASSERT_TRUE(ApplyFleetShipDamage(true, 1));
    // Shield side 1 loses 30 of 150, giving 120; side 2 has no entry and keeps 150.
    EXPECT_EQ(120, ship.Shield[1]);
    EXPECT_EQ(150, ship.Shield[2]);
    EXPECT_EQ(0, ship.Shield[3]);  // never below nothing
    // Armour side 2 loses 40 of 150, giving 110; side 3 loses 900 of 175 and stops at 0.
    EXPECT_EQ(110, ship.Armour[2]);
    EXPECT_EQ(0, ship.Armour[3]);
    EXPECT_EQ(175, ship.Armour[1]);
    // Part 9 is component 1 and part 16 is component 8.
    EXPECT_EQ(25, ship.ComponentDamage[1]);
    EXPECT_EQ(70, ship.ComponentDamage[8]);
    // Launcher damage of 40 is recorded but keeps the missile type; only 100, in the second fleet
    // below, removes it.
    EXPECT_EQ(MissileForf, ship.MissileType);
    EXPECT_EQ(40, ship.LauncherDamage);
    EXPECT_EQ(0, ship.GunType[1]);
    EXPECT_EQ(GunMes, ship.GunType[2]);
    EXPECT_EQ(35, ship.GunDamage[2]);

    // A fresh store with one full hit on part 17 takes the launcher's missiles away.
    StoreDamage({{17, 100}});
    ASSERT_TRUE(ApplyFleetShipDamage(true, 1));
    EXPECT_EQ(0, ship.MissileType);
}

TEST_F(ShipBuilding, StoredDamageOfACapitalShip) {
    ASSERT_TRUE(BuildCapitalShip(2, 203, 100, 100));
    CapitalRecord& ship = Capitals[2];
    ship.FleetIndex = 0;
    ship.FleetShipIndex = 0;
    // From part 19 the capital's guns count mount by mount, five slots each: part = 19 +
    // (mount-1)*5 + (slot-1), so 24 is mount 2 slot 1 and 38 is mount 4 slot 5.
    StoreDamage({{8, 500}, {17, 40}, {18, 100}, {19, 100}, {24, 50}, {38, 60}, {39, 100}, {14, 100}});
    ASSERT_TRUE(ApplyFleetShipDamage(false, 2));
    // 203 has 2000 armour per side; part 8 (side 4) takes 500, leaving 1500.
    EXPECT_EQ(1500, ship.Armour[4]);
    // Part 14 is component 6, as with fighters.
    EXPECT_EQ(100, ship.ComponentDamage[6]);
    EXPECT_EQ(40, ship.LauncherDamage[1]);
    // Part 17 is launcher 1, at 40 damage it keeps its torpedoes; part 18 is launcher 2, removed
    // at 100.
    EXPECT_EQ(MissileTorp, ship.MissileType[1]);
    EXPECT_EQ(0, ship.MissileType[2]);
    EXPECT_EQ(0, ship.GunType[1][1]);      // part 19: mount 1 slot 1
    EXPECT_EQ(0, ship.GunType[2][1]);      // part 24: mount 2 slot 1 held no gun
    EXPECT_EQ(50, ship.GunDamage[2][1]);
    EXPECT_EQ(60, ship.GunDamage[4][5]);   // part 38
    EXPECT_EQ(GunLas, ship.GunType[1][5]);
}

TEST_F(ShipBuilding, StoredDamageNeedsFleetLinksThatNameAStoredShip) {
    StoreDamage({{5, 50}});
    Fleets[0].Ships[0].DamageCount = 0;  // only counted entries apply
    // Class 21 starts with armour 70 on side 1, which the counted entry would lower.
    ASSERT_TRUE(BuildFighter(1, 21, 100, 100));
    Fighters[1].FleetIndex = 0;
    Fighters[1].FleetShipIndex = 0;
    // An existing fleet entry with no counted damage still counts as applied, with nothing
    // changed.
    EXPECT_TRUE(ApplyFleetShipDamage(true, 1));
    EXPECT_EQ(70, Fighters[1].Armour[1]);

    Fleets[0].Ships[0].DamageCount = 1;
    struct Links {
        uint16_t Fleet, Ship;
    };
    // Each pair points outside the one stored fleet or its one ship, so nothing is applied and the
    // armour stays at 70.
    for (Links links : {Links{65500, 0}, Links{0, 65500}, Links{1, 0}, Links{0, 1}, Links{250, 255}}) {
        Fighters[1].FleetIndex = links.Fleet;
        Fighters[1].FleetShipIndex = links.Ship;
        EXPECT_FALSE(ApplyFleetShipDamage(true, 1));
        EXPECT_EQ(70, Fighters[1].Armour[1]);
    }
    // A slot number past either table is refused as well.
    EXPECT_FALSE(ApplyFleetShipDamage(true, 65500));
    EXPECT_FALSE(ApplyFleetShipDamage(false, 501));
}

TEST_F(ShipBuilding, UpgradingAFighterBoostsOnlyItsGuns) {
    ASSERT_TRUE(BuildFighter(1, 21, 100, 100));
    // An upgrade raises AI level, AI style and ECM level to 3.
    UpgradeFleetShip(true, 1);
    EXPECT_EQ(3, Fighters[1].AiLevel);
    EXPECT_EQ(3, Fighters[1].AiStyle);
    EXPECT_EQ(3, Fighters[1].EcmLevel);
    // Class 21 has a gun only in position 1; the upgrade boosts it to 3 and leaves the empty
    // position 2 at 0.
    EXPECT_EQ(3, Fighters[1].GunBoost[1]);
    EXPECT_EQ(0, Fighters[1].GunBoost[2]);
    UpgradeFleetShip(true, 65500);  // no such slot: nothing happens
}

TEST_F(ShipBuilding, UpgradingACapitalShipGivesTheRichestArmament) {
    // A 202 with one turret laser gains the lasers of mounts 3 and 4.
    uint32_t seed = 1;
    // Looks for the first seed whose Random(3) is 0, the draw that gives a 202 only the turret
    // laser of mount 2.
    for (;; seed++) {
        SeedRandom(seed);
        if (Random(3) == 0) break;
    }
    SeedRandom(seed);
    ASSERT_TRUE(BuildCapitalShip(1, 202, 100, 100));
    // Confirms that this build really lacks the mount 3 laser before the upgrade adds it.
    ASSERT_EQ(0, Capitals[1].GunType[3][3]);
    UpgradeFleetShip(false, 1);
    const CapitalRecord& ship = Capitals[1];
    for (int mount = 2; mount <= 4; mount++) {
        EXPECT_EQ(GunLas, ship.GunType[mount][3]);
        EXPECT_EQ(3, ship.GunCooler[mount][3]);
        EXPECT_EQ(3, ship.GunBoost[mount][3]);
    }
    // The gun already in mount 1 slot 3 is boosted too, while empty slot 1 stays at 0.
    EXPECT_EQ(3, ship.GunBoost[1][3]);  // the forward mass driver
    EXPECT_EQ(0, ship.GunBoost[1][1]);
    EXPECT_EQ(3, ship.AiLevel);

    // Over several seeds, whatever their draws, the upgrade gives 201 and 205 the same full
    // layout, so every drawn variant ends equal.
    for (uint32_t s = 1; s <= 8; s++) {
        SeedRandom(s);
        BuildCapitalShip(1, 201, 100, 100);
        UpgradeFleetShip(false, 1);
        EXPECT_EQ((Armament{{{0, 3, 5, 3, 0}, {}, {}, {}}}), GunTypes(Capitals[1]));
        SeedRandom(s);
        BuildCapitalShip(1, 205, 100, 100);
        UpgradeFleetShip(false, 1);
        EXPECT_EQ((Armament{{{0, 3, 4, 3, 0}, {0, 0, 3, 0, 0}, {0, 0, 2, 0, 0}, {0, 0, 2, 0, 0}}}),
                  GunTypes(Capitals[1]));
        EXPECT_EQ(3, Capitals[1].GunBoost[4][3]);
    }
}
