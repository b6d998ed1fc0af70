/*
 * Checks the weapon tables and where capital ships launch shots and missiles. The gun and missile
 * tables are indexed by kind, with entry 0 as an empty no-weapon row, and InitSpaceWeaponTables
 * writes them again. SetCapitalMountOffsets fills the shared CapitalMountOffsets for one class and
 * heading, and SetLaunchPosition reads those offsets to place a shot or missile. The two calls
 * must therefore run in that order.
 */
#include <gtest/gtest.h>

#include <utility>

#include "world/records.h"
#include "world/spaceobjects.h"
#include "world/spaceweapons.h"

TEST(GunTables, HoldEveryGunsValuesAndNothingForNoGun) {
    struct Row {
        const char* Name;
        int HitDamage, Range, EnergyCost, RefireDelay, ShotColour;
    };
    const Row rows[] = {
        {"", 0, 0, 0, 0, 0},           {"LAS", 20, 24, 200, 15, 12},  {"MAS", 26, 18, 250, 17, 7},
        {"MES", 32, 22, 400, 20, 6},   {"NEU", 62, 16, 800, 32, 3},   {"PAR", 43, 17, 550, 25, 12},
        {"ION", 54, 20, 750, 30, 5},   {"TAC", 50, 21, 800, 20, 14},  {"PLA", 72, 16, 1400, 37, 13},
        {"FUS", 66, 23, 1600, 25, 11},
    };
    // The loop runs from 0 through GunKinds inclusive, so rows needs GunKinds+1 entries with the
    // empty gun first.
    for (int gun = 0; gun <= GunKinds; gun++) {
        SCOPED_TRACE(gun);
        EXPECT_EQ(rows[gun].Name, GunCodeName[gun]);
        EXPECT_EQ(rows[gun].HitDamage, GunHitDamage[gun]);
        EXPECT_EQ(rows[gun].Range, GunRange[gun]);
        EXPECT_EQ(rows[gun].EnergyCost, GunEnergyCost[gun]);
        EXPECT_EQ(rows[gun].RefireDelay, GunRefireDelay[gun]);
        EXPECT_EQ(rows[gun].ShotColour, GunShotColour[gun]);
    }
}

TEST(MissileTables, HoldEveryMissilesNameAndDamage) {
    const char* names[] = {"", "TORP", "DUMB", "HEAT", "FORF", "DISA", "EMPT"};
    const int damage[] = {0, 200, 130, 160, 170, 20, 35};
    for (int missile = 0; missile <= MissileKinds; missile++) {
        EXPECT_EQ(names[missile], MissileCodeName[missile]);
        EXPECT_EQ(damage[missile], MissileHitDamage[missile]);
    }
}

TEST(WeaponTables, InitStoresTheValuesAgain) {
    // Both tables are writable globals; spoiling one value in each shows Init restores them, which
    // also leaves them correct for later tests.
    GunRange[GunNeu] = 99;
    MissileCodeName[MissileHeat] = "XXXX";
    InitSpaceWeaponTables();
    EXPECT_EQ(16, GunRange[GunNeu]);
    EXPECT_EQ("HEAT", MissileCodeName[MissileHeat]);
}

TEST(ShotGlyph, FollowsGunKindAndHeadingBand) {
    struct Case {
        int Gun, Heading, Glyph;
    };
    const Case cases[] = {
        {1, 1, 179}, {9, 12, 170}, {5, 0, 7},   {3, 33, 0},   {0, 1, 0},    {10, 1, 0},
        {4, 17, 7},  {6, 40, 7},   {2, 3, 179}, {2, 15, 179}, {3, 19, 179}, {1, 31, 179},
        {1, 32, 179}, {7, 16, 186}, {2, 4, 47},  {3, 6, 47},   {1, 20, 47},  {8, 22, 169},
        {1, 7, 196}, {2, 11, 196}, {3, 23, 196}, {9, 27, 205}, {1, 12, 92},  {2, 14, 92},
        {3, 28, 92}, {7, 30, 170}, {8, 0, 0},
    };
    // Headings 1 to 32 fall into bands, each shared with its opposite: for guns 1 to 3, headings
    // 3, 15 and 31 give 179 and headings 4, 6 and 20 give 47. Guns 4 to 6 give 7 in every case
    // here, even at headings 0 and 40. Guns 7 to 9 draw other glyphs in some bands, and heading 0
    // or 33 and gun 0 or 10 give 0 otherwise.
    for (const Case& c : cases)
        EXPECT_EQ(c.Glyph, ShotGlyph(c.Gun, c.Heading)) << "gun " << c.Gun << " heading " << c.Heading;
}

TEST(CapitalMountOffsets, TurnTheUpPatternByQuarterTurns) {
    struct Case {
        int Heading, Dx, Dy;
    };
    // Class 203, position 9: up, right, down, left.
    const Case cases[] = {{1, -3, -1}, {30, -3, -1}, {9, 1, -3}, {4, 1, -3}, {16, 3, 1}, {25, -1, 3}, {0, 1, -3}};
    // Each quarter turn maps (x,y) to (-y,x), so (-3,-1) becomes (1,-3), then (3,1), then (-1,3).
    // Heading 30 shares heading 1's band, and heading 0 gets the same result as headings 4 and 9.
    for (const Case& c : cases) {
        SetCapitalMountOffsets(203, c.Heading);
        EXPECT_EQ(c.Dx, CapitalMountOffsets[9].X) << c.Heading;
        EXPECT_EQ(c.Dy, CapitalMountOffsets[9].Y) << c.Heading;
    }
}

TEST(CapitalMountOffsets, SmallHullsLeaveMuzzle5AndOtherClassesSetOnlyTheCentre) {
    // Offsets persist between calls, so a 201 call after a 203 call leaves muzzle 5 at the 203's
    // (2,-2).
    SetCapitalMountOffsets(203, 1);
    SetCapitalMountOffsets(201, 1);
    auto at = [](int k) { return std::pair<int, int>(CapitalMountOffsets[k].X, CapitalMountOffsets[k].Y); };
    EXPECT_EQ(std::make_pair(2, -2), at(5));  // kept from the 203
    EXPECT_EQ(std::make_pair(-1, -1), at(2));
    // Class 42 sets only muzzle 1, to (0,0), leaving muzzle 2 at the 201's (-1,-1).
    SetCapitalMountOffsets(42, 1);
    EXPECT_EQ(std::make_pair(0, 0), at(1));
    EXPECT_EQ(std::make_pair(-1, -1), at(2));
}

TEST(SetLaunchPosition, ShiftsMuzzlesOnTheFirstHeadingsOfABand) {
    struct Case {
        int Class;
        bool Large;
        int Heading, Muzzle, Dx, Dy;
    };
    const Case cases[] = {
        {201, false, 5, 3, 1, -1},   // P[10] equals P[9]: P[2] of the right band
        {202, false, 5, 3, 2, -2},   // P[9] of the right band
        {203, true, 4, 2, 0, -3},    // P[10]
        {203, true, 4, 5, 3, -1},    // P[2]
        {203, true, 25, 1, -2, 2},   // left band, no shift
        {203, true, 6, 1, 1, -3},    // P[9]
        {203, true, 6, 3, 3, -1},    // P[2]
        {204, true, 5, 2, 0, -3},    // P[9]
        {202, false, 6, 2, 2, -2},   // P[9]
        {202, false, 6, 4, 2, 0},    // P[3]
        {202, false, 4, 2, 0, -2},   // P[11]
        {202, false, 4, 3, 1, -2},   // P[10]
        {202, false, 4, 5, 2, -1},   // P[2]
        {201, false, 4, 3, 1, -1},   // all side muzzles alike: P[2]
        {205, false, 9, 3, 2, 0},    // right band, no shift: P[3]
        {202, false, 1, 4, 1, -2},   // up band, no shift
    };
    // The muzzle at a given heading reads one entry P[k] of the offsets. On the first headings of
    // a band it is shifted to another entry, as each case notes. The shot lands at the origin plus
    // that entry.
    for (const Case& c : cases) {
        SetCapitalMountOffsets(c.Class, c.Heading);
        // Shot slot 7 receives the position: for example, class 203 at heading 4 with muzzle 2
        // lands at (1000,1997).
        SetLaunchPosition(true, c.Large, c.Heading, c.Muzzle, 7, 1000, 2000);
        EXPECT_EQ(1000 + c.Dx, Shots[7].X) << c.Class << " h" << c.Heading << " m" << c.Muzzle;
        EXPECT_EQ(2000 + c.Dy, Shots[7].Y) << c.Class << " h" << c.Heading << " m" << c.Muzzle;
    }
}

TEST(SetLaunchPosition, PlacesMissilesAndRejectsBadHeadingsAndIndexes) {
    SetCapitalMountOffsets(203, 1);
    // Slot 30 is the last missile; muzzle 4 of class 203 at heading 1 lands 1 right and 3 up from
    // (500,600).
    SetLaunchPosition(false, true, 1, 4, 30, 500, 600);
    EXPECT_EQ(501, Missiles[30].X);
    EXPECT_EQ(597, Missiles[30].Y);

    // Heading 33 is outside 1..32, and the missile's position is written as 0,0 instead of being
    // left at 501,597.
    SetLaunchPosition(false, true, 33, 4, 30, 500, 600);
    EXPECT_EQ(0, Missiles[30].X);
    EXPECT_EQ(0, Missiles[30].Y);

    // Shot 501, missile 31 and shot 0 all lie outside their tables; the marker 77 in the last shot
    // slot shows none of those calls writes into it.
    Shots[500].X = 77;
    SetLaunchPosition(true, true, 1, 2, 501, 500, 600);
    SetLaunchPosition(false, true, 1, 2, 31, 500, 600);
    SetLaunchPosition(true, true, 1, 2, 0, 500, 600);
    EXPECT_EQ(77, Shots[500].X);
}

TEST(SetLaunchPosition, AMuzzleTheShipLacksFiresFromTheCentrePosition) {
    // When the muzzle's entry falls outside the class's offsets, the shot stays exactly at the
    // origin.
    SetCapitalMountOffsets(202, 4);
    SetLaunchPosition(true, false, 4, 1, 3, 1000, 1000);  // would be P[12]
    EXPECT_EQ(1000, Shots[3].X);
    EXPECT_EQ(1000, Shots[3].Y);
    SetCapitalMountOffsets(202, 6);
    SetLaunchPosition(true, false, 6, 1, 3, 1000, 1000);  // would be P[0]
    EXPECT_EQ(1000, Shots[3].X);
    // Muzzle 9 at heading 1 also leaves the shot at the origin.
    SetLaunchPosition(true, false, 1, 9, 3, 1000, 1000);
    EXPECT_EQ(1000, Shots[3].X);
}
