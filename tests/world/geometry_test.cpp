/*
 * Checks the 32-step compass that world positions are measured in. Heading 1 points toward smaller
 * y, each step turns 11.25 degrees clockwise, and 0 stands for the cell itself. The tests cover
 * headings found from a point or an angle, heading arithmetic that wraps from 32 back to 1, turns
 * and firing arcs, the side a hit strikes, and aim marks. They also cover octagonal distances,
 * drawn cell lines and the offset box each heading can reach. Several of them check a function
 * against a brute-force or replayed reference instead of fixed answers.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "platform/screen.h"
#include "testenv.h"
#include "platform/random.h"
#include "world/geometry.h"

// Heading k spans 11.25 degrees centred on (k-1)*11.25. Heading 9 therefore starts at 84.375, and
// the cell 110,99 lies at 90 - atan(1/10) = 84.29 degrees, which keeps it in heading 8.
TEST(Headings, TowardsACell) {
    struct Case {
        uint16_t x2, y2;
        uint8_t heading;
    } cases[] = {
        {100, 90, 1}, {110, 100, 9}, {100, 110, 17}, {90, 100, 25}, {110, 110, 13}, {90, 90, 29},
        {110, 99, 8},  // 84.29 degrees falls short of 84.375
        {101, 0, 1},   {100, 100, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(c.heading, HeadingTowards(100, 100, c.x2, c.y2)) << c.x2 << "," << c.y2;
}

TEST(Headings, EveryHeadingFromItsCentreAngle) {
    // A far point at the centre angle of heading k lies in heading k.
    for (int k = 1; k <= 32; k++) {
        // The constant is degrees per radian. At 1000 cells out, rounding to whole cells stays
        // well inside each heading's band.
        double radians = (k - 1) * 11.25 / 57.29577951;
        auto x = static_cast<uint16_t>(std::lround(20000 + 1000 * std::sin(radians)));
        auto y = static_cast<uint16_t>(std::lround(20000 - 1000 * std::cos(radians)));
        EXPECT_EQ(k, HeadingTowards(20000, 20000, x, y)) << k;
    }
}

TEST(Headings, AngleBounds) {
    struct Case {
        double angle;
        uint8_t heading;
    } cases[] = {{0, 1},         {5.6249, 1},  {5.625, 2},    {16.875, 3}, {84.29, 8}, {84.375, 9},
                 {343.125, 32}, {354.3749, 32}, {354.375, 1}, {360, 1},    {-3, 1},    {NAN, 1}};
    // Each band closes 5.625 degrees past its centre: 5.6249 stays in heading 1 and 5.625 moves to
    // heading 2. The angle 360 wraps to 1, and the negative and NaN inputs both come out as 1.
    for (const Case& c : cases) EXPECT_EQ(c.heading, HeadingFromAngle(c.angle)) << c.angle;
}

TEST(Headings, Arithmetic) {
    // Opposite adds 16 and wraps, so 17 goes to 33 and then to 1. AddHeadings treats heading 1 as
    // no turn: 15 + 20 - 1 = 34, which wraps to 2.
    EXPECT_EQ(32, OppositeHeading(16));
    EXPECT_EQ(1, OppositeHeading(17));
    EXPECT_EQ(2, AddHeadings(15, 20));
    EXPECT_EQ(32, AddHeadings(16, 17));
    // HeadingDifference gives the turn from b to a in the same form, with 1 meaning none. For 30
    // from 3 the turn is 27 steps, written as 28. HeadingDistance counts plain steps the shorter
    // way, here min(27, 5) = 5.
    struct Case {
        uint8_t a, b, difference, distance;
    } cases[] = {{5, 5, 1, 0}, {2, 1, 2, 1}, {1, 2, 32, 1}, {17, 1, 17, 16}, {1, 32, 2, 1}, {1, 17, 17, 16}, {30, 3, 28, 5}};
    for (const Case& c : cases) {
        EXPECT_EQ(c.difference, HeadingDifference(c.a, c.b)) << int(c.a) << " from " << int(c.b);
        EXPECT_EQ(c.distance, HeadingDistance(c.a, c.b)) << int(c.a) << " to " << int(c.b);
    }
    // Turning b by the difference of a seen from b gives a back, whichever pair.
    for (uint8_t a = 1; a <= 32; a++)
        for (uint8_t b = 1; b <= 32; b++) {
            ASSERT_EQ(a, AddHeadings(HeadingDifference(a, b), b));
            ASSERT_EQ(a, AddHeadings(b, HeadingDifference(a, b)));
            ASSERT_EQ(HeadingDistance(a, b), HeadingDistance(b, a));
            ASSERT_LE(HeadingDistance(a, b), 16);
        }
}

TEST(Headings, TurningTheShorterWay) {
    struct Case {
        uint8_t from, to;
        bool left;
    } cases[] = {{1, 32, true}, {32, 1, false}, {0, 5, false}, {5, 33, false}, {7, 7, true},
                 {1, 17, false}, {17, 1, false}, {10, 3, true}, {3, 10, false}, {2, 19, true}};
    // Headings outside 1..32 give false, equal headings give true, and exact opposites turn right
    // both ways. From 2 to 19, right is 17 steps and left is 15, so left wins.
    for (const Case& c : cases) EXPECT_EQ(c.left, TurnLeftIsShorter(c.from, c.to)) << int(c.from) << "->" << int(c.to);
}

TEST(Headings, RotatingAndFiringArcs) {
    // True adds the count and false takes it off, wrapping within 1..32: 31 + 3 becomes 2, and 1 -
    // 1 becomes 32. Turning by 0 or by all 32 steps returns the start.
    EXPECT_EQ(2, RotateHeading(true, 31, 3));
    EXPECT_EQ(32, RotateHeading(false, 1, 1));
    EXPECT_EQ(9, RotateHeading(true, 9, 0));
    EXPECT_EQ(9, RotateHeading(false, 9, 32));
    struct Case {
        uint8_t firing, towards;
        bool exact, inArc;
    } cases[] = {{1, 1, true, true},   {2, 1, true, false},  {32, 1, false, true}, {2, 1, false, true},
                 {3, 1, false, false}, {1, 32, false, true}, {31, 32, false, true}, {30, 32, false, false},
                 {9, 10, false, true}, {11, 10, false, true}, {12, 10, false, false}};
    // An exact arc holds only the firing heading. Otherwise the arc reaches one step to either
    // side across the wrap, so 32 and 2 cover 1, while 3 and 30 miss.
    for (const Case& c : cases)
        EXPECT_EQ(c.inArc, IsHeadingInArc(c.firing, c.towards, c.exact)) << int(c.firing) << " at " << int(c.towards);
}

TEST(Headings, SideStruckAndOppositeDirections) {
    // Gives the side struck for each relative heading where that side is fixed. The zeros at 5,
    // 13, 21 and 29 are boundaries that may strike either neighbouring side, so they are sampled
    // below.
    const uint8_t sure[33] = {0, 1, 1, 1, 1, 0, 2, 2, 2, 2, 2, 2, 2, 0, 3, 3, 3, 3, 3, 3, 3, 0, 4, 4, 4, 4, 4, 4, 4, 0, 1, 1, 1};
    for (int r = 1; r <= 32; r++)
        if (sure[r]) {
            EXPECT_EQ(sure[r], HitSide(static_cast<uint8_t>(r))) << r;
        }
    EXPECT_EQ(0, HitSide(0));
    EXPECT_EQ(0, HitSide(33));
    struct Boundary {
        uint8_t r, sideA, sideB;
    } boundaries[] = {{5, 1, 2}, {13, 2, 3}, {21, 3, 4}, {29, 4, 1}};
    SeedRandom(11);
    for (const Boundary& b : boundaries) {
        int a = 0, other = 0;
        for (int i = 0; i < 2000; i++) {
            uint8_t side = HitSide(b.r);
            ASSERT_TRUE(side == b.sideA || side == b.sideB) << int(b.r);
            (side == b.sideA ? a : other)++;
        }
        EXPECT_NEAR(1000, a, 150) << int(b.r);
    }
    // Directions pair 1 with 3, 2 with 4, 5 with 7 and 6 with 8; 0 and 9 have no opposite.
    const uint8_t opposite[] = {0, 3, 4, 1, 2, 7, 8, 5, 6, 0};
    for (uint8_t d = 0; d <= 9; d++) EXPECT_EQ(opposite[d], OppositeDirection(d)) << int(d);
}

TEST(Headings, AimMarkSitsSixCellsAheadOnItsHeading) {
    for (uint8_t h = 1; h <= 32; h++) {
        uint16_t x = AimMarkCoordinate(true, 500, h), y = AimMarkCoordinate(false, 500, h);
        EXPECT_EQ(h, HeadingTowards(500, 500, x, y)) << int(h);
        uint16_t ahead = CellDistance(500, x, 500, y);
        // Slanted marks may measure 5 on the octagonal scale. Straight ones land exactly six out,
        // as 506 and 494 show.
        EXPECT_TRUE(ahead == 5 || ahead == 6) << int(h) << ": " << ahead;
    }
    EXPECT_EQ(506, AimMarkCoordinate(true, 500, 9));
    EXPECT_EQ(494, AimMarkCoordinate(false, 500, 1));
    for (uint8_t h : {0, 33}) {
        EXPECT_EQ(500, AimMarkCoordinate(true, 500, h));
        EXPECT_EQ(500, AimMarkCoordinate(false, 500, h));
    }
}

// The real distance charges the longer axis in full plus 0.414 per step of the shorter one. For 3
// by 4 that is 4 + 1.242 = 5.242, which CellDistance keeps as 5 whole cells. Arguments run x1, x2,
// y1, y2, and the 65535 corner must reach 92666.49 without overflow.
TEST(Distances, OctagonalCellDistance) {
    struct Case {
        uint16_t x1, x2, y1, y2;
        uint16_t cells;
        double real;
    } cases[] = {
        {0, 3, 0, 4, 5, 5.242},
        {3, 0, 4, 0, 5, 5.242},
        {10, 13, 20, 24, 5, 5.242},
        {100, 100, 100, 100, 0, 0},
        {100, 350, 7, 7, 250, 250},
        {9, 9, 400, 20, 380, 380},
        {0, 10, 0, 10, 14, 14.14},
        {0, 65535, 0, 65535, 65535, 92666.49},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.cells, CellDistance(c.x1, c.x2, c.y1, c.y2)) << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
        EXPECT_NEAR(c.real, CellDistanceReal(c.x1, c.x2, c.y1, c.y2), 1e-9);
        EXPECT_NEAR(c.real, PointDistance(c.x1, c.x2, c.y1, c.y2), 1e-9);
    }
    // With dx 0.75 and dy 0.25 the result is 0.75 + 0.1035 = 0.8535, the same value as written.
    EXPECT_NEAR(0.5 + 0.25 * 1.414, PointDistance(1.0, 1.75, 2.0, 2.25), 1e-12);
}

TEST(Distances, CellLineCoversBothEnds) {
    struct Case {
        int x1, y1, x2, y2;
        std::vector<std::string> rows;  // rows 0.. of columns 0..6
    } cases[] = {
        {0, 0, 6, 2, {"##.....", "..###..", ".....##"}},
        {6, 2, 0, 0, {"##.....", "..###..", ".....##"}},
        {0, 0, 3, 3, {"#......", ".#.....", "..#....", "...#..."}},
        {2, 3, 2, 0, {"..#....", "..#....", "..#....", "..#...."}},
        {4, 1, 4, 1, {".......", "....#.."}},
    };
    for (const Case& c : cases) {
        ClearScreen();
        DrawCellLine(c.x1, c.y1, c.x2, c.y2, 12, '#');
        for (size_t row = 0; row < c.rows.size(); row++) {
            std::string expected = c.rows[row];
            for (char& ch : expected) ch = ch == '.' ? ' ' : ch;
            EXPECT_EQ(expected, ScreenRowText(static_cast<int>(row), 0, 6)) << c.x1 << "," << c.y1 << " row " << row;
        }
    }
    EXPECT_EQ(12, ScreenBuffer[4][1].Colour);
}

TEST(Headings, AReachBoxHoldsEveryCellOfItsHeadingAndNoMore) {
    // The expected box is built by brute force. Each offset within reach is classified by
    // HeadingTowards around 1000,1000 and merged into its heading's box. A default OffsetBoxRecord
    // must therefore act as an empty box that UniteBoxes replaces.
    for (int reach : {0, 1, 5, 24, 48, 63}) {
        OffsetBoxRecord expected[33];
        for (int dx = -reach; dx <= reach; dx++)
            for (int dy = -reach; dy <= reach; dy++) {
                uint8_t h = HeadingTowards(1000, 1000, static_cast<uint16_t>(1000 + dx), static_cast<uint16_t>(1000 + dy));
                expected[h] = UniteBoxes(expected[h], {dx, dx, dy, dy});
            }
        for (uint8_t h = 0; h <= 32; h++) {
            OffsetBoxRecord box = HeadingReachBox(h, reach);
            EXPECT_EQ(expected[h].MinDx, box.MinDx) << int(h) << " within " << reach;
            EXPECT_EQ(expected[h].MaxDx, box.MaxDx) << int(h) << " within " << reach;
            EXPECT_EQ(expected[h].MinDy, box.MinDy) << int(h) << " within " << reach;
            EXPECT_EQ(expected[h].MaxDy, box.MaxDy) << int(h) << " within " << reach;
        }
    }
    // Heading 0 is the cell itself; straight up never lies below or beside.
    OffsetBoxRecord self = HeadingReachBox(0, 10), up = HeadingReachBox(1, 10);
    EXPECT_EQ(0, self.MinDx + self.MaxDx + self.MinDy + self.MaxDy);
    EXPECT_EQ(-10, up.MinDy);
    EXPECT_LT(up.MaxDy, 0);
    EXPECT_LE(up.MaxDx, 1);
    // Heading 33, reach 64 and reach -1 each give the empty form, with MinDx above MaxDx.
    for (auto [h, r] : {std::pair{33, 10}, {1, 64}, {1, -1}}) {
        OffsetBoxRecord none = HeadingReachBox(static_cast<uint8_t>(h), r);
        EXPECT_GT(none.MinDx, none.MaxDx) << h << " within " << r;
    }
}
