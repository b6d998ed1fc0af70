// Strip markings, parked ships, cleared pads and label boxes, on a walking map of
// plain floor and read back from the map and from ScreenBuffer.
#include <gtest/gtest.h>

#include "mapfixture.h"
#include "onfoot/landingstrips.h"
#include "onfoot/onfootworld.h"
#include "platform/screen.h"
#include "world/onfootobjects.h"
#include "world/starmap.h"
#include "world/walkingmap.h"

namespace {

// Every test starts from floor glyph 250 of kind 'A' over columns 1..88 and rows 1..84, with empty
// on-foot lists and a cleared screen. Tests that paint more than once call SetUp again to get an
// unpainted map back.
struct LandingStripsTest : ::testing::Test {
    void SetUp() override {
        MapFixture map;
        map.Fill(1, 1, 88, 84, 250, 'i', 'A');
        map.Load();
        ClearOnFootLists();
        ClearScreen();
    }
    // Some tests move the view, so the origin is put back to 0,0 here as well as the lists being
    // cleared.
    void TearDown() override {
        ClearOnFootLists();
        ViewOriginX = ViewOriginY = 0;
    }
    // Needs both the floor glyph and the colour, so a picture cell drawn in the same colour does
    // not count as strip paint.
    static bool Painted(int x, int y, uint8_t colour) {
        return WalkingMap[x][y].Glyph == 250 && WalkingMap[x][y].Colour == colour;
    }
    // Counts by colour alone over the filled area, so floor cells and picture cells of that colour
    // both add to the total.
    static int PaintedCount(uint8_t colour) {
        int n = 0;
        for (int x = 1; x <= 88; x++)
            for (int y = 1; y <= 84; y++) n += WalkingMap[x][y].Colour == colour;
        return n;
    }
};

// A strip is a run from the start towards the pad, then a ring around the pad. The ring is the 8
// cells next to a fighter pad, or the 24 border cells of the 7x7 square three cells out from a
// capital pad. The run covers the cells before the ring. For example, (11,21) to a pad at (11,25)
// runs over rows 21, 22 and 23, then meets the ring at row 24: 3 + 8 = 11 cells. Direction is 1
// when the start is above the pad, 3 below, 4 left and 2 right.
TEST_F(LandingStripsTest, RunsAndRingsByDirection) {
    struct Case {
        bool capital;
        uint8_t sx, sy, px, py;
        uint8_t direction;
        int cells;  // run cells + ring cells
        int lastRunX, lastRunY;
    } cases[] = {
        {false, 72, 26, 71, 26, 2, 8, 72, 26},       // start next to the pad: the start is a ring cell
        {true, 48, 31, 48, 34, 1, 24, 48, 31},        // a capital strip 3 away: one run cell on the ring
        {false, 11, 21, 11, 25, 1, 3 + 8, 11, 24},    // from above, ends on the ring above the pad
        {false, 4, 30, 9, 30, 4, 4 + 8, 8, 30},       // from the left
        {true, 81, 58, 78, 58, 2, 24, 81, 58},        // from the right
        {false, 54, 68, 54, 63, 3, 4 + 8, 54, 64},    // from below
        {true, 44, 68, 44, 63, 3, 2 + 24, 44, 67},
    };
    for (const Case& c : cases) {
        // Each case needs a clean map and an empty table, because the painted count covers the
        // whole map and the check reads entry 1.
        SetUp();
        ASSERT_TRUE(MarkLandingStrip(c.capital, c.sx, c.sy, c.px, c.py, 14));
        const LandingStripRecord& e = LandingStrips[1];
        EXPECT_EQ(c.direction, e.Direction) << int(c.sx) << "," << int(c.sy);
        EXPECT_EQ(c.capital, e.ForCapitalShip);
        EXPECT_EQ(c.px, e.X);
        EXPECT_EQ(c.py, e.Y);
        EXPECT_EQ(c.cells, PaintedCount(14)) << int(c.sx) << "," << int(c.sy);
        EXPECT_TRUE(Painted(c.sx, c.sy, 14));
        EXPECT_TRUE(Painted(c.lastRunX, c.lastRunY, 14));
        EXPECT_FALSE(Painted(c.px, c.py, 14)) << "the pad centre is never painted";
        EXPECT_EQ('A', WalkingMap[c.sx][c.sy].Kind) << "the kind stays";
    }
}

// A refused strip paints nothing and leaves entry 1's Direction at 0, which marks a free entry.
TEST_F(LandingStripsTest, RefusedStripsChangeNothing) {
    EXPECT_FALSE(MarkLandingStrip(false, 10, 10, 12, 14, 14)) << "out of line";
    EXPECT_FALSE(MarkLandingStrip(false, 10, 10, 10, 10, 14)) << "start on the pad";
    EXPECT_FALSE(MarkLandingStrip(true, 10, 10, 10, 12, 14)) << "capital and nearer than 3";
    EXPECT_EQ(0, PaintedCount(14));
    EXPECT_EQ(0, LandingStrips[1].Direction);
    // Seven fighter strips fill entries 1..7, running from x=5 to a pad at x=8 in rows 10, 20 ...
    // 70.
    for (int s = 1; s <= 7; s++) ASSERT_TRUE(MarkLandingStrip(false, 5, static_cast<uint8_t>(s * 10), 8, static_cast<uint8_t>(s * 10), 14));
    // With all seven entries taken, the next strip is refused before anything is painted, so
    // colour 13 never shows up.
    EXPECT_FALSE(MarkLandingStrip(false, 50, 5, 50, 9, 13)) << "no free entry";
    EXPECT_EQ(0, PaintedCount(13));
}

// DrawBaseMarkings picks the strips from CurrentBase. Bases 5, 6 and 10 use all seven entries,
// base 46 gets exactly base 5's strips, base 17 gets five strips in colour 6, and base 47 gets
// none.
TEST_F(LandingStripsTest, BasesTakeTheirStripsInTableOrder) {
    for (int base : {5, 6, 10}) {
        ClearOnFootLists();
        CurrentBase = static_cast<uint8_t>(base);
        DrawBaseMarkings();
        EXPECT_NE(0, LandingStrips[7].Direction) << "base " << base << " fills all seven";
    }
    ClearOnFootLists();
    CurrentBase = 5;
    DrawBaseMarkings();
    auto five = LandingStrips;
    ClearOnFootLists();
    CurrentBase = 46;
    DrawBaseMarkings();
    for (int s = 1; s <= 7; s++) {
        EXPECT_EQ(five[s].X, LandingStrips[s].X);
        EXPECT_EQ(five[s].Y, LandingStrips[s].Y);
        EXPECT_EQ(five[s].Direction, LandingStrips[s].Direction) << "base 46 has base 5's strips";
    }

    // The map is repainted here because the earlier calls left paint on it, and this part counts
    // colours.
    SetUp();
    CurrentBase = 17;
    DrawBaseMarkings();
    EXPECT_TRUE(Painted(17, 11, 6));
    EXPECT_EQ(0, PaintedCount(14)) << "base 17 paints every strip in colour 6";
    EXPECT_NE(0, LandingStrips[5].Direction);
    EXPECT_EQ(0, LandingStrips[6].Direction);

    ClearOnFootLists();
    CurrentBase = 47;
    DrawBaseMarkings();
    EXPECT_EQ(0, LandingStrips[1].Direction);

    // Marking again without clearing fills the entries after the first ones.
    ClearOnFootLists();
    // Base 14 gives two strips per call. A second call without clearing puts them again from entry
    // 3 on, so entry 3 repeats entry 1 and entry 5 stays free.
    CurrentBase = 14;
    DrawBaseMarkings();
    DrawBaseMarkings();
    EXPECT_EQ(LandingStrips[1].X, LandingStrips[3].X);
    EXPECT_EQ(0, LandingStrips[5].Direction);
}

// Stamping writes the picture into WalkingMap as solid, opaque cells. The first stamp gives kind
// 'Z' and the second gives 'A'. Stamping the same ship twice leaves the cells as they were. Types
// 0 and 150 have no picture.
TEST_F(LandingStripsTest, StampedShipsAreSolidAndKindByOwner) {
    DrawParkedShip(true, 10, 10, 2, 1);
    EXPECT_EQ('#', WalkingMap[10][10].Glyph);
    EXPECT_EQ('Z', WalkingMap[10][10].Kind);
    EXPECT_FALSE(WalkingMap[10][10].Walkable);
    EXPECT_FALSE(WalkingMap[10][10].SeeThrough);
    DrawParkedShip(true, 30, 30, 7, 203);
    // The 'd' sits one column left and two rows above the centre (30,30), in the colour passed in.
    EXPECT_EQ('d', WalkingMap[29][28].Glyph);
    EXPECT_EQ('A', WalkingMap[29][28].Kind);
    EXPECT_EQ(7, WalkingMap[29][28].Colour);
    EXPECT_EQ(250, WalkingMap[28][28].Glyph) << "a space of the picture is transparent";
    EXPECT_TRUE(WalkingMap[28][28].Walkable);
    auto before = WalkingMap[30][30];
    DrawParkedShip(true, 30, 30, 7, 203);
    EXPECT_EQ(before.Glyph, WalkingMap[30][30].Glyph);
    EXPECT_EQ(before.Kind, WalkingMap[30][30].Kind);
    DrawParkedShip(true, 50, 50, 7, 0);
    DrawParkedShip(true, 50, 50, 7, 150);
    EXPECT_EQ(250, WalkingMap[50][50].Glyph) << "types without a picture draw nothing";
}

// The 5x5 picture is centred on (88,84), so its right and lower cells fall past the filled area.
// Only cells inside it change, and column 89 keeps the glyph it had.
TEST_F(LandingStripsTest, CapitalPictureAtTheEdgeKeepsItsCellsOnTheMap) {
    uint8_t frameGlyph = WalkingMap[89][84].Glyph;
    DrawParkedShip(true, 88, 84, 7, 203);  // rows 82..86, columns 86..90
    EXPECT_EQ(250, WalkingMap[86][82].Glyph);
    EXPECT_EQ('d', WalkingMap[87][82].Glyph);
    EXPECT_EQ('d', WalkingMap[86][83].Glyph);
    EXPECT_EQ('|', WalkingMap[88][84].Glyph);
    EXPECT_EQ(frameGlyph, WalkingMap[89][84].Glyph) << "the frame is never written";
}

// Without stamping, the picture goes only into ScreenBuffer, at the map cell minus the view
// origin. Map (30,29) becomes screen (10,19).
TEST_F(LandingStripsTest, DrawingWithoutStampingLeavesTheMap) {
    ViewOriginX = 20;
    ViewOriginY = 10;
    DrawParkedShip(false, 30, 30, 2, 201);  // "  A  " / " <0> " / "  V  "
    EXPECT_EQ(250, WalkingMap[30][29].Glyph);
    EXPECT_EQ('A', ScreenBuffer[10][19].Glyph);
    EXPECT_EQ(2, ScreenBuffer[10][19].Colour);
    EXPECT_EQ('<', ScreenBuffer[9][20].Glyph);
    // Centred at map column 21, the '<' would land on screen column 0, which stays blank, while
    // the '>' lands on screen column 2.
    DrawParkedShip(false, 21, 30, 2, 201);  // its left cells fall outside the view
    EXPECT_EQ('>', ScreenBuffer[2][20].Glyph);
    EXPECT_EQ(' ', ScreenBuffer[0][20].Glyph);
    // With the origin at (20,10), map (21,11) is screen (1,1) and (98,58) is screen (78,48), both
    // in view. Map (20,30) is screen column 0 and (99,59) is screen (79,49), both out of view.
    EXPECT_FALSE(IsMapCellInView(20, 30));
    EXPECT_TRUE(IsMapCellInView(21, 11));
    EXPECT_TRUE(IsMapCellInView(98, 58));
    EXPECT_FALSE(IsMapCellInView(99, 59));
}

// Entries are set by hand as {Direction, capital flag, X, Y, parked type}, and one ship is stamped
// on each pad plus one next to the fighter pad.
TEST_F(LandingStripsTest, ClearedPadsAreFloorAgain) {
    LandingStrips[1] = {2, true, 40, 40, 203};
    LandingStrips[2] = {1, false, 60, 60, 21};
    CurrentBase = 4;
    DrawParkedShip(true, 40, 40, 7, 203);
    DrawParkedShip(true, 60, 60, 7, 21);
    DrawParkedShip(true, 61, 60, 7, 21);
    // Entries 0 and 8 lie outside the seven-entry table. The checks that follow still hold after
    // those calls.
    ClearLandingPad(1);
    ClearLandingPad(2);
    ClearLandingPad(0);
    ClearLandingPad(8);
    // A capital pad clears the 5x5 square around (40,40) back to walkable floor of kind 'A', in
    // colour 8 while CurrentBase is 4.
    for (int x = 38; x <= 42; x++)
        for (int y = 38; y <= 42; y++) {
            EXPECT_TRUE(Painted(x, y, 8));
            EXPECT_EQ('A', WalkingMap[x][y].Kind);
            EXPECT_TRUE(WalkingMap[x][y].Walkable);
        }
    EXPECT_TRUE(Painted(60, 60, 8));
    EXPECT_EQ('V', WalkingMap[61][60].Glyph) << "a fighter pad is one cell";
    EXPECT_EQ(203, LandingStrips[1].ParkedClass) << "the caller keeps the parked type";
    // The floor colour follows CurrentBase: under base 17 a cleared pad is colour 6, the same
    // colour as that base's strips.
    CurrentBase = 17;
    ClearLandingPad(2);
    EXPECT_TRUE(Painted(60, 60, 6));
}

// With the third argument true, the text ends just left of x and the frame's left column sits one
// further left. Rows y-1 and y+1 carry the frame. "Rifle" at x=40 fills columns 35..39, and the
// frame stands at 34.
TEST_F(LandingStripsTest, LabelBoxesOpenTowardsTheirPoint) {
    DrawLabelBox(40, 10, true, "Rifle", false, false, 14, 15);
    EXPECT_EQ("Rifle", std::string(1, ScreenBuffer[35][10].Glyph) + char(ScreenBuffer[36][10].Glyph) +
                           char(ScreenBuffer[37][10].Glyph) + char(ScreenBuffer[38][10].Glyph) +
                           char(ScreenBuffer[39][10].Glyph));
    EXPECT_EQ(14, ScreenBuffer[35][10].Colour);
    EXPECT_EQ(218, ScreenBuffer[34][9].Glyph);
    EXPECT_EQ(179, ScreenBuffer[34][10].Glyph);
    EXPECT_EQ(192, ScreenBuffer[34][11].Glyph);
    EXPECT_EQ(196, ScreenBuffer[39][9].Glyph);
    EXPECT_EQ(' ', ScreenBuffer[40][9].Glyph) << "column x is not touched";
    // With the third argument false, the text starts at x+1 and the frame's right column follows
    // it. "Ab" fills 41..42, and the frame is at 43, in the last colour given.
    DrawLabelBox(40, 20, false, "Ab", true, true, 14, 4);
    EXPECT_EQ('A', ScreenBuffer[41][20].Glyph);
    EXPECT_EQ(205, ScreenBuffer[42][21].Glyph);
    EXPECT_EQ(187, ScreenBuffer[43][19].Glyph);
    EXPECT_EQ(186, ScreenBuffer[43][20].Glyph);
    EXPECT_EQ(188, ScreenBuffer[43][21].Glyph);
    EXPECT_EQ(4, ScreenBuffer[43][21].Colour);
    DrawLabelBox(40, 30, false, "Ab", false, true, 14, 4);
    EXPECT_EQ(250, ScreenBuffer[43][29].Glyph);
    EXPECT_EQ(250, ScreenBuffer[41][31].Glyph);
    // "Long" ending at column 1 starts at -2, so only 'n' at 0 and 'g' at 1 land on the screen.
    // The top frame row at y=-1 is skipped.
    DrawLabelBox(2, 0, true, "Long", false, false, 14, 15);  // frame cells off the screen are dropped
    EXPECT_EQ('n', ScreenBuffer[0][0].Glyph);
}

}  // namespace
