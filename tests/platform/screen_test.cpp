/*
 * Tests the drawing routines on the shared 80-column by 50-row ScreenBuffer, indexed [x][y]. Each
 * test first fills every cell with a known glyph and colour through FillScreen, then calls one
 * routine and checks which cells changed and which kept the fill. No test relies on what an
 * earlier test left, since each fills the grid before it draws.
 */
#include <gtest/gtest.h>

#include "platform/screen.h"
#include "testenv.h"

namespace {

// Gives every cell the same record, so any cell a routine writes stands out against the fill.
void FillScreen(uint8_t glyph, uint8_t colour) {
    for (auto& column : ScreenBuffer)
        for (auto& cell : column) cell = {glyph, colour};
}

bool SameCell(const ScreenBufferRecord& a, const ScreenBufferRecord& b) {
    return a.Glyph == b.Glyph && a.Colour == b.Colour;
}

TEST(Screen, PutCellClipsToTheGrid) {
    FillScreen('.', 7);
    ScreenGrid before;
    memcpy(before, ScreenBuffer, sizeof before);
    // Each point lies off one edge: 80 and 50 are one past the last column and row, and the others
    // are negative or far beyond the grid.
    struct { int x, y; } outside[] = {{80, 10}, {10, 50}, {-1, 0}, {0, -1}, {-128, 127}, {300, 3}};
    for (auto p : outside) PutCell(p.x, p.y, 15, 'X');
    // The whole grid must still match the copy byte for byte.
    EXPECT_EQ(0, memcmp(before, ScreenBuffer, sizeof before));
    // 79,49 is the last valid cell, so clipping must still let it through.
    PutCell(79, 49, 31, 'Z');
    EXPECT_EQ('Z', ScreenBuffer[79][49].Glyph);
    EXPECT_EQ(31, ScreenBuffer[79][49].Colour);
}

TEST(Screen, WriteTextDropsWhatFallsOffEitherEdge) {
    FillScreen('.', 7);
    WriteText(78, 5, 15, "ABC");
    // From column 78, A lands on 78 and B on 79, and C at 80 is dropped, so columns 76..79 read
    // "..AB".
    EXPECT_EQ("..AB", ScreenRowText(5, 76, 79));
    WriteText(-2, 6, 15, "ABCD");
    // From column -2, A and B fall on -2 and -1 and are dropped, and C lands on column 0.
    EXPECT_EQ("CD..", ScreenRowText(6, 0, 3));
}

TEST(Screen, SpacesAreTransparentOnlyInWriteText) {
    FillScreen(219, 4);
    WriteText(10, 3, 15, "A B");
    // The space at column 11 leaves the filled block glyph and its colour untouched.
    EXPECT_TRUE(SameCell(ScreenBuffer[11][3], {219, 4}));
    EXPECT_TRUE(SameCell(ScreenBuffer[10][3], {'A', 15}));
    WriteTextOpaque(10, 4, 31, "A B");
    EXPECT_TRUE(SameCell(ScreenBuffer[11][4], {' ', 31}));
}

TEST(Screen, WriteGlyphsKeepsColours) {
    FillScreen('.', 0x1E);
    WriteGlyphs(3, 2, "Hi");
    EXPECT_TRUE(SameCell(ScreenBuffer[3][2], {'H', 0x1E}));
    EXPECT_TRUE(SameCell(ScreenBuffer[4][2], {'i', 0x1E}));
}

TEST(Screen, ClearScreenBlanksEveryCell) {
    FillScreen(219, 255);
    ClearScreen();
    for (auto& column : ScreenBuffer)
        for (auto& cell : column) ASSERT_TRUE(SameCell(cell, {32, 0}));
}

// The play area is the 78 x 48 cells inside the screen's border: emptied, it
// leaves the border as it stood; the full-screen pages' border empties it too.
TEST(Screen, ClearPlayAreaBlanksTheInsideOfTheBorderOnly) {
    // ClearPlayArea must leave the border ring as filled. DrawTerminalBorder(true) must blank the
    // inside, and its border cells are not checked here.
    for (bool border : {false, true}) {
        FillScreen('.', 7);
        if (border)
            DrawTerminalBorder(true);
        else
            ClearPlayArea();
        for (int x = 0; x < ScreenColumns; x++)
            for (int y = 0; y < ScreenRows; y++) {
                bool inside = x >= 1 && x <= 78 && y >= 1 && y <= 48;
                if (inside) {
                    ASSERT_TRUE(SameCell(ScreenBuffer[x][y], {32, 0})) << border << " " << x << "," << y;
                } else if (!border) {
                    ASSERT_TRUE(SameCell(ScreenBuffer[x][y], {'.', 7})) << x << "," << y;
                }
            }
    }
}

TEST(Screen, DrawBoxFramesAndBlanksItsInside) {
    FillScreen('.', 7);
    // The corners are 218, 191, 192 and 217, with 196 along the top and 179 down the sides. The
    // inside, 36..42 by 25..27, is blanked in the box's colour.
    DrawBox(35, 24, 43, 28, 15);
    EXPECT_EQ(218, ScreenBuffer[35][24].Glyph);
    EXPECT_EQ(191, ScreenBuffer[43][24].Glyph);
    EXPECT_EQ(192, ScreenBuffer[35][28].Glyph);
    EXPECT_EQ(217, ScreenBuffer[43][28].Glyph);
    EXPECT_EQ(196, ScreenBuffer[40][24].Glyph);
    EXPECT_EQ(179, ScreenBuffer[43][26].Glyph);
    for (int x = 36; x <= 42; x++)
        for (int y = 25; y <= 27; y++) EXPECT_TRUE(SameCell(ScreenBuffer[x][y], {32, 15}));
    EXPECT_EQ('.', ScreenBuffer[34][24].Glyph);
    EXPECT_EQ('.', ScreenBuffer[44][28].Glyph);
    // A box partly off the grid draws what is on it.
    DrawBox(75, 45, 85, 55, 15);
    EXPECT_EQ(218, ScreenBuffer[75][45].Glyph);
    // 79,49 lies inside the clipped box, so it is blanked.
    EXPECT_EQ(32, ScreenBuffer[79][49].Glyph);
}

TEST(Screen, DrawFilledBoxTouchesExactlyItsPanel) {
    FillScreen('.', 7);
    // Its panel starts one cell up and left of the given corner: 28,22..53,28 covers columns
    // 27..52 and rows 21..27. The frame gets colour 31, and the inside gets glyph 219 in colour 1.
    DrawFilledBox(28, 22, 53, 28, 15, 1);
    for (int x = 0; x < ScreenColumns; x++)
        for (int y = 0; y < ScreenRows; y++) {
            const ScreenBufferRecord& c = ScreenBuffer[x][y];
            bool inPanel = x >= 27 && x <= 52 && y >= 21 && y <= 27;
            bool onFrame = inPanel && (x == 27 || x == 52 || y == 21 || y == 27);
            if (!inPanel) {
                EXPECT_TRUE(SameCell(c, {'.', 7})) << x << "," << y;
            } else if (onFrame) {
                EXPECT_EQ(31, c.Colour) << x << "," << y;
            } else {
                EXPECT_TRUE(SameCell(c, {219, 1})) << x << "," << y;
            }
        }
    EXPECT_EQ(218, ScreenBuffer[27][21].Glyph);
    EXPECT_EQ(217, ScreenBuffer[52][27].Glyph);
}

TEST(Screen, SaveAndRestoreCopyTheWholeGrid) {
    FillScreen('a', 1);
    SaveScreen();
    FillScreen('b', 2);
    // The second fill must be undone, and both corners are checked for it.
    RestoreScreen();
    EXPECT_TRUE(SameCell(ScreenBuffer[0][0], {'a', 1}));
    EXPECT_TRUE(SameCell(ScreenBuffer[79][49], {'a', 1}));
}

}  // namespace
