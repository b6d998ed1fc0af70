/*
 * Checks the ship tables and the helpers that read them through shared globals: the Fighters and
 * Capitals tables with their counts, the player's ship type and position, the nav points and the
 * radar range. Each test sets only the globals it needs and restores them at its end, since every
 * test in the program sees the same tables. The helpers covered handle slot ranges, no-target
 * markers, order words, whether a ship is live, the cells a capital's picture covers, the fighter
 * hull limit, course turning and the search for faction ships at a nav point.
 */
#include <gtest/gtest.h>

#include "world/credits.h"
#include "world/playerstate.h"
#include "world/shiporders.h"
#include "world/shipclasses.h"
#include "world/ships.h"
#include "world/starmap.h"

// Fighters holds slots 0 to 1000 and Capitals 0 to 500, and a default fighter or capital record
// starts with its fleet index set to NoShip.
TEST(ShipTables, HoldSlotZeroAndTheComputerShips) {
    EXPECT_TRUE(Fighters.Holds(0));
    EXPECT_TRUE(Fighters.Holds(1000));
    EXPECT_FALSE(Fighters.Holds(1001));
    EXPECT_TRUE(Capitals.Holds(500));
    EXPECT_FALSE(Capitals.Holds(501));
    // A fresh record belongs to no fleet.
    EXPECT_EQ(NoShip, FighterRecord{}.FleetIndex);
    EXPECT_EQ(NoShip, CapitalRecord{}.FleetShipIndex);
}

// Only the two markers 65500 and 255 mean no target; the neighbours 254 and 256, and slot 0, are
// ordinary slots.
TEST(IsNoTarget, Reads65500And255AsNoShip) {
    EXPECT_TRUE(IsNoTarget(65500));
    EXPECT_TRUE(IsNoTarget(255));
    for (uint16_t slot : {0, 1, 254, 256, 1000}) EXPECT_FALSE(IsNoTarget(slot)) << slot;
}

// Only the low 8 bits count: 263 gives 7 and 512 gives 0.
TEST(OrderCode, IsTheLowByteOfTheOrderWord) {
    EXPECT_EQ(7, OrderCode(7));
    EXPECT_EQ(7, OrderCode(256 + 7));
    EXPECT_EQ(0, OrderCode(512));
}

// A ship is live only when its slot is within the count and its Active flag is set, so fighter
// slot 6 is active but, being past FighterCount 5, not live. The second argument picks fighters
// when true and capitals when false, and 65500 is never live.
TEST(IsLiveShip, NeedsASlotInUseWithItsShipActive) {
    FighterCount = 5;
    CapitalCount = 2;
    Fighters[3].Active = true;
    Fighters[4].Active = false;
    Fighters[6].Active = true;  // beyond the count
    Capitals[1].Active = true;
    EXPECT_TRUE(IsLiveShip(3, true));
    EXPECT_FALSE(IsLiveShip(4, true));
    EXPECT_FALSE(IsLiveShip(6, true));
    EXPECT_FALSE(IsLiveShip(65500, true));
    EXPECT_TRUE(IsLiveShip(1, false));
    // Slot 3 is past CapitalCount 2 and was never made active.
    EXPECT_FALSE(IsLiveShip(3, false));
    EXPECT_FALSE(IsLiveShip(65500, false));
    // Restores the flags and sets both counts back to 1 for later tests.
    Fighters[3].Active = Fighters[6].Active = Capitals[1].Active = false;
    FighterCount = CapitalCount = 1;
}

// The picture is five rows of five characters centred on (X, Y), so cell (x, y) reads row y - Y +
// 2 and column x - X + 2, counted from zero. For example, (99, 200) reads row 2, column 1, which
// is the '<'. Blank characters, and any cell more than two from the centre, are not covered.
TEST(CapitalOccupiesCell, OnlyNonBlankCellsOfThePictureAroundTheCentre) {
    CapitalRecord ship;
    ship.X = 100;
    ship.Y = 200;
    ship.Shape = {"     ", "  A  ", " <0> ", "  V  ", "     "};
    EXPECT_TRUE(CapitalOccupiesCell(ship, 100, 200));   // row 3, column 3
    EXPECT_TRUE(CapitalOccupiesCell(ship, 100, 199));   // the A
    EXPECT_TRUE(CapitalOccupiesCell(ship, 99, 200));    // the <
    EXPECT_FALSE(CapitalOccupiesCell(ship, 99, 199));
    EXPECT_FALSE(CapitalOccupiesCell(ship, 100, 198));  // blank top row
    EXPECT_FALSE(CapitalOccupiesCell(ship, 103, 200));  // outside the 5 x 5

    // With an all-blank picture no cell is covered, even up to three cells out.
    ship.Shape = {"     ", "     ", "     ", "     ", "     "};
    for (int dy = -3; dy <= 3; dy++)
        for (int dx = -3; dx <= 3; dx++) EXPECT_FALSE(CapitalOccupiesCell(ship, 100 + dx, 200 + dy));
}

TEST(PlayerShipIsFighter, ByTheTypeOfThePlayersShip) {
    // The line lies between 200 and 201, for the player's ship as for any class.
    struct Case { int type; bool fighter; } cases[] = {
        {0, true}, {1, true}, {6, true}, {200, true}, {201, false}, {202, false}, {205, false}, {210, false}, {255, false}};
    // PlayerShipType is written directly for each case and restored to 1 after the loop.
    for (const Case& c : cases) {
        PlayerShipType = static_cast<uint8_t>(c.type);
        EXPECT_EQ(c.fighter, PlayerShipIsFighter()) << c.type;
        EXPECT_EQ(c.fighter, IsFighterHull(c.type)) << c.type;
    }
    PlayerShipType = 1;
}

// The course runs from 1 to 32 and wraps. Turning 30 by 3 steps clockwise gives 1, turning 2 back
// by 3 gives 31, and 32 steps bring 32 back to 32.
TEST(RotateFighterCourse, TurnsTheCourseStepByStepAcrossTheWrap) {
    struct Case { bool clockwise; uint8_t course, steps, after; } cases[] = {
        {true, 30, 3, 1}, {false, 2, 3, 31}, {true, 9, 0, 9}, {false, 17, 5, 12}, {true, 32, 32, 32},
    };
    for (const Case& k : cases) {
        // Each case starts from a fresh record in slot 7.
        Fighters[7] = FighterRecord{};
        Fighters[7].Course = k.course;
        Fighters[7].Heading = 4;
        RotateFighterCourse(k.clockwise, 7, k.steps);
        EXPECT_EQ(k.after, Fighters[7].Course) << int(k.course) << (k.clockwise ? " +" : " -") << int(k.steps);
        EXPECT_EQ(4, Fighters[7].Heading);  // the nose stays
    }
    RotateFighterCourse(true, FighterSlots, 3);  // outside the table: nothing
    RotateFighterCourse(true, NoShip, 3);
}

// A faction 1 fighter with mission tag 3 counts when it is 400 east of nav point 2, inside
// RadarRange 500; a wrong faction or tag does not. At 9000, with its waypoint on the nav point, it
// counts only once the player is 200 from it. Nav 3 lies past NavPointCount. A capital 100 from
// the nav point counts once CapitalCount rises from 1 to 2.
TEST(FactionShipNearNavPoint, CountsShipsInRadarRangeOfItOrFlyingThereNearThePlayer) {
    // Fill({}) resets every slot of both tables to a default record.
    Fighters.Fill({});
    Capitals.Fill({});
    FighterCount = 2;
    CapitalCount = 1;
    PlayerSpaceX = PlayerSpaceY = 1000;
    NavPointCount = 2;
    // Resets the nav point record before placing it.
    NavPoints[2] = NavPointRecord{};
    NavPoints[2].X = 5000;
    NavPoints[2].Y = 5000;
    RadarRange = 500;
    FighterRecord& s = Fighters[1];
    s.Active = true;
    s.X = 5400;
    s.Y = 5000;
    s.Faction = 1;
    s.MissionTag = 3;
    EXPECT_TRUE(FactionShipNearNavPoint(1, 2, 3));
    EXPECT_FALSE(FactionShipNearNavPoint(1, 2, 4));
    EXPECT_FALSE(FactionShipNearNavPoint(2, 2, 3));
    s.X = 9000;  // far from it but flying there, near the player
    s.WaypointX = s.WaypointY = 5000;
    EXPECT_FALSE(FactionShipNearNavPoint(1, 2, 3));
    PlayerSpaceX = 8800;
    PlayerSpaceY = 5000;
    EXPECT_TRUE(FactionShipNearNavPoint(1, 2, 3));
    EXPECT_FALSE(FactionShipNearNavPoint(1, 3, 3));
    // A capital ship counts as well; the slot past the count does not.
    s.Active = false;
    Capitals[1].Active = true;
    Capitals[1].X = 5000;
    Capitals[1].Y = 5100;
    Capitals[1].Faction = 1;
    Capitals[1].MissionTag = 3;
    EXPECT_FALSE(FactionShipNearNavPoint(1, 2, 3));
    CapitalCount = 2;
    EXPECT_TRUE(FactionShipNearNavPoint(1, 2, 3));
    // Restores the tables, counts, nav points and player position used here.
    Fighters.Fill({});
    Capitals.Fill({});
    FighterCount = CapitalCount = 1;
    NavPointCount = 0;
    PlayerSpaceX = PlayerSpaceY = 0;
}
