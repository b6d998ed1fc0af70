/*
 * Checks the two walking-map writers: PutMapTile changes only the kind, glyph and colour of one
 * cell and ignores coordinates outside 1..88 by 1..84, and WriteMapText stamps a string along a
 * row, one character per cell, with the same clipping. FillWalkingMap first sets every cell, the
 * border included, to one known record, so any stray write or any changed field shows up.
 */
#include <gtest/gtest.h>

#include "world/walkingmap.h"

namespace {

void FillWalkingMap() {
    for (auto& column : WalkingMap)
        for (auto& cell : column) cell = BaseFieldRecord{'X', '.', 7, true, true, false, 255, false, 9, 8, 3, 77};
}

TEST(WalkingMapWriters, PutMapTileSetsKindGlyphAndColourInsideTheMapOnly) {
    FillWalkingMap();
    // x of 0 or 89, y of 0 or 85, and negative or large values all lie outside the map; none of
    // these writes may touch any cell.
    struct { int x, y; } outside[] = {{0, 5}, {89, 5}, {5, 0}, {5, 85}, {-1, -1}, {300, 2}};
    for (auto p : outside) PutMapTile(p.x, p.y, 2, 'Y', 219);
    for (auto& column : WalkingMap)
        for (auto& cell : column) ASSERT_EQ('X', cell.Kind);
    PutMapTile(88, 84, 14, 'Z', 250);
    const BaseFieldRecord& c = WalkingMap[88][84];
    EXPECT_EQ('Z', c.Kind);
    EXPECT_EQ(250, c.Glyph);
    EXPECT_EQ(14, c.Colour);
    // The cell's other fields belong to the on-foot world and stay as they were.
    EXPECT_TRUE(c.SeeThrough && c.Walkable && !c.IsDoor && !c.Dark);
    EXPECT_EQ(255, c.Occupant);
    EXPECT_EQ(9, c.SearchMark);
    EXPECT_EQ(8, c.HeapSlot);
    EXPECT_EQ(3, c.CameFrom);
    EXPECT_EQ(77, c.PathCost);
}

TEST(WalkingMapWriters, WriteMapTextStampsSpacesAndClipsAtTheMapEdge) {
    FillWalkingMap();
    // Starting at column 86 the five characters fall on 86..90; only 86, 87 and 88 are inside, so
    // "a", a space and "b" are written, and the space still sets kind and colour like any other
    // character.
    WriteMapText(86, 3, 4, 'A', "a bcd");
    EXPECT_EQ('a', WalkingMap[86][3].Glyph);
    EXPECT_EQ(' ', WalkingMap[87][3].Glyph);
    EXPECT_EQ('A', WalkingMap[87][3].Kind);
    EXPECT_EQ(4, WalkingMap[87][3].Colour);
    EXPECT_EQ('b', WalkingMap[88][3].Glyph);
    EXPECT_EQ('X', WalkingMap[89][3].Kind);  // "cd" fell off the map
    // From column -1, "x" and "y" fall on -1 and 0 and are dropped, and "z" lands on column 1.
    WriteMapText(-1, 4, 4, 'B', "xyz");
    EXPECT_EQ('X', WalkingMap[0][4].Kind);
    EXPECT_EQ('z', WalkingMap[1][4].Glyph);
}

}  // namespace
