/*
 * Checks that GlyphPosition gives a code's cell in a 16-column grid as row*16+column, answers -1
 * for codes 0, 9, 10 and 13, and that GlyphTable holds 32 at those slots.
 */
#include <gtest/gtest.h>

#include "platform/glyphs.h"

TEST(GlyphTable, PlacesEveryCodeWhereTheFontMapsExpectIt) {
    struct { int code, row, column; } cases[] = {
        {32, 0, 0}, {1, 0, 1}, {8, 0, 8}, {11, 0, 11}, {12, 0, 12}, {14, 0, 14},
        {31, 1, 15}, {33, 2, 0}, {219, 13, 10}, {255, 15, 14},
    };
    // For example, code 219 expects row 13, column 10, so position 13*16+10 = 218.
    for (auto c : cases) EXPECT_EQ(c.row * 16 + c.column, GlyphPosition(c.code)) << c.code;
    for (int code : {0, 9, 10, 13}) EXPECT_EQ(-1, GlyphPosition(code)) << code;
    for (int p : {0, 9, 10, 13, 255}) EXPECT_EQ(32, GlyphTable[p]) << p;
}
