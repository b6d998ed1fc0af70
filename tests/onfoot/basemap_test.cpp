// The base map reader, the walk and sight flags, reserved cells and view origins.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "mapfixture.h"
#include "onfoot/basemap.h"
#include "onfoot/onfootworld.h"
#include "onfoot/shipscene.h"
#include "platform/filehelpers.h"
#include "platform/folders.h"
#include "platform/scrambler.h"
#include "testenv.h"
#include "world/characters.h"
#include "world/gamestate.h"
#include "world/onfootobjects.h"
#include "world/shiptypes.h"
#include "world/starmap.h"
#include "world/walkingmap.h"

namespace {

// ColourFromLetter counts a lower-case letter from 'a' (a gives 0, c gives 2, i gives 8, p gives
// 15, q gives 16), but 'r' gives 120 rather than 17; the cases 's', 'A', space and '.' all give 0.
TEST(BaseMapReader, ColourLettersGiveTheirAttributes) {
    struct { char letter; uint8_t colour; } cases[] = {
        {'a', 0}, {'c', 2}, {'i', 8}, {'p', 15}, {'q', 16}, {'r', 120}, {'s', 0}, {'A', 0}, {' ', 0}, {'.', 0}};
    for (auto c : cases) EXPECT_EQ(c.colour, ColourFromLetter(c.letter)) << "letter '" << c.letter << "'";
}

TEST(BaseMapReader, ShortLinesLeaveSpacesOfTheOutside) {
    MapFixture map;
    map.Fill(1, 5, 88, 5, 250, 'p', 'A');
    auto lines = map.Lines();
    lines[4] = "0123456789";   // glyph row 5: ten characters
    lines[84 + 4] = "ccc";     // colour row 5: three letters
    lines[168 + 4] = "AB";     // kind row 5: two letters
    std::vector<XYRecord> reserved;
    ReadWalkingMapText(lines, reserved);
    EXPECT_EQ('9', WalkingMap[10][5].Glyph);
    EXPECT_EQ(' ', WalkingMap[11][5].Glyph);
    EXPECT_EQ(2, WalkingMap[3][5].Colour);
    EXPECT_EQ(0, WalkingMap[4][5].Colour);
    EXPECT_EQ('B', WalkingMap[2][5].Kind);
    EXPECT_EQ('X', WalkingMap[3][5].Kind);
    // Past the short lines nothing is walkable: a black space of kind 'X'.
    RebuildWalkFlags();
    // Walkable and SeeThrough only follow from glyph, colour and kind after RebuildWalkFlags. Here
    // the outside comes out see-through but not walkable.
    EXPECT_FALSE(WalkingMap[20][5].Walkable);
    EXPECT_TRUE(WalkingMap[20][5].SeeThrough);
}

// A file cut after three layers (252 lines) has no reserved layer, so the passed list is emptied
// and the {1,1} put in beforehand is gone. A cut at 100 lines keeps all 84 glyph rows but only
// colour rows 1..16. So row 10 reads 'i' (8), row 20 falls back to 0, and with no kind layer every
// kind is 'X'.
TEST(BaseMapReader, AFileEndingEarlyGivesTheOutsideAndNoReservedCells) {
    MapFixture map;
    map.Fill(10, 10, 20, 20, 250, 'i', 'A');
    map.Reserved[12][12] = true;
    auto lines = map.Lines();
    std::vector<XYRecord> reserved{{1, 1}};
    ReadWalkingMapText({lines.begin(), lines.begin() + 252}, reserved);
    EXPECT_TRUE(reserved.empty());
    EXPECT_EQ('A', WalkingMap[15][15].Kind);
    ReadWalkingMapText({lines.begin(), lines.begin() + 100}, reserved);  // colours cut short, no kinds
    EXPECT_EQ(250, WalkingMap[15][15].Glyph);
    EXPECT_EQ(8, WalkingMap[15][10].Colour);  // colour row 10 is line 94
    EXPECT_EQ(0, WalkingMap[15][20].Colour);
    EXPECT_EQ('X', WalkingMap[15][15].Kind);
    RebuildWalkFlags();
    // Kind 'X' shuts the cell even though it has the floor glyph 250 and colour 8, which are
    // walkable under kind 'A'.
    EXPECT_FALSE(WalkingMap[15][15].Walkable);
}

TEST(BaseMapReader, ReservedMarksOffTheMapAreIgnored) {
    MapFixture map;
    map.Reserved[88][84] = true;
    map.Reserved[3][1] = true;
    auto lines = map.Lines();
    lines[336 - 1] += "XX";                    // columns 89 and 90 of row 84
    lines.push_back(std::string(10, 'X'));    // a row below the map
    std::vector<XYRecord> reserved;
    ReadWalkingMapText(lines, reserved);
    ASSERT_EQ(2u, reserved.size());
    EXPECT_EQ(3, reserved[0].X);
    EXPECT_EQ(1, reserved[0].Y);
    EXPECT_EQ(88, reserved[1].X);
    EXPECT_EQ(84, reserved[1].Y);
}

// ReservedCells is a global list, so it is cleared before and after the test to keep other tests
// free of leftovers. A second AddReservedCell for (5,6) adds nothing, while (6,5) is a different
// cell, which gives two entries.
TEST(BaseMapReader, ReservedCellsAreListedOnceAndOnlyCountOnABase) {
    ReservedCells.clear();
    AddReservedCell(5, 6);
    AddReservedCell(5, 6);
    AddReservedCell(6, 5);
    EXPECT_EQ(2u, ReservedCells.size());
    // IsReservedCell reports a listed cell only while PlayerOnFoot is false. With it true, even
    // (5,6) reads as free. PlayerOnFoot is set back to false afterwards for the tests that follow.
    PlayerOnFoot = false;
    EXPECT_TRUE(IsReservedCell(5, 6));
    EXPECT_FALSE(IsReservedCell(5, 7));
    PlayerOnFoot = true;
    EXPECT_FALSE(IsReservedCell(5, 6));
    PlayerOnFoot = false;
    ReservedCells.clear();
}

// Each test runs inside a TestFolder and makes a data folder there, because LoadWalkingMap takes
// map n from data/n.bas.
struct LoadWalkingMapTest : ::testing::Test {
    TestFolder Folder{false};
    void SetUp() override { std::filesystem::create_directory("data"); }
};

// The map is stored the way a shipped one is: its lines are joined with CR LF, scrambled as
// BaseLayoutKind and written to data/7.bas. Loading replaces the preset {1,1} with the map's own
// mark at (11,12). The '#' at (9,9) shows that Room draws its wall one cell outside the given
// corners.
TEST_F(LoadWalkingMapTest, ReadsTheStoredMapAndDeletesTheScratchFile) {
    MapFixture map;
    map.Room(10, 10, 20, 20, 'C');
    map.Reserved[11][12] = true;
    std::string text;
    for (const std::string& line : map.Lines()) text += line + "\r\n";
    WriteWholeFile("data/7.bas", ScrambleFileText(BaseLayoutKind, text));
    ReservedCells = {{1, 1}};
    LoadWalkingMap(7);
    EXPECT_EQ('C', WalkingMap[15][15].Kind);
    EXPECT_EQ('#', WalkingMap[9][9].Glyph);
    // The room's floor colour reads 8, the value of letter 'i'; 'C' is its kind, not its colour.
    EXPECT_EQ(8, WalkingMap[15][15].Colour);
    ASSERT_EQ(1u, ReservedCells.size());
    EXPECT_EQ(11, ReservedCells[0].X);
    EXPECT_EQ(12, ReservedCells[0].Y);
    EXPECT_FALSE(std::filesystem::exists(ScratchFolder + MarketScratchFile));
}

// A previous map is read first, so the test can see that a failed load wipes it. Every cell of the
// whole grid, frame included (0..89 by 0..85), becomes kind 'X' with a space glyph and is
// unwalkable after the rebuild. The reserved list is left as it was, with its one entry.
TEST_F(LoadWalkingMapTest, AMissingMapLeavesNothingToWalkOn) {
    MapFixture map;
    map.Fill(1, 1, 88, 84, 250, 'i', 'A');
    std::vector<XYRecord> reserved;
    ReadWalkingMapText(map.Lines(), reserved);  // the previous map
    ReservedCells = {{4, 4}};
    LoadWalkingMap(9);  // no data/9.bas
    EXPECT_FALSE(std::filesystem::exists(ScratchFolder + MarketScratchFile));  // not even empty
    RebuildWalkFlags();
    for (int x = 0; x <= 89; x++)
        for (int y = 0; y <= 85; y++) {
            ASSERT_EQ('X', WalkingMap[x][y].Kind) << x << "," << y;
            ASSERT_EQ(' ', WalkingMap[x][y].Glyph);
            ASSERT_FALSE(WalkingMap[x][y].Walkable);
        }
    EXPECT_EQ(1u, ReservedCells.size());
}

// The interior maps' readers, each answering whether it took nothing from the
// stored map: a base map read leaves the reserved cells as they were only when
// it fails; a layout stamped onto a map of marks leaves every mark only when it
// read no layer (the casino ship's layout gets nothing but its layers).
bool BaseMapReadsNothing() {
    const XYRecord kept{200, 200};  // off the map: no map lists it
    ReservedCells = {kept};
    // The caller has written data/7.bas just before this call.
    LoadWalkingMap(7);
    return ReservedCells.size() == 1 && ReservedCells[0].X == kept.X && ReservedCells[0].Y == kept.Y;
}

bool ShipLayoutReadsNothing() {
    // Every cell starts as kind and glyph '!' with colour 0. Any cell whose kind or glyph is no
    // longer '!' afterwards was stamped from the layout.
    for (auto& column : WalkingMap)
        for (BaseFieldRecord& cell : column) cell = BaseFieldRecord{'!', '!', 0};
    BoardedShips.clear();
    SetShipInteriorGeometry(CasinoLayoutType, false);
    // The stamp uses the same layout type that SetShipInteriorGeometry was just given, with
    // boarded ships cleared first.
    StampInteriorLayout(CasinoLayoutType, 0, 0, 0, false);
    for (const auto& column : WalkingMap)
        for (const BaseFieldRecord& cell : column)
            if (cell.Kind != '!' || cell.Glyph != '!') return false;
    return true;
}

// Each kind of interior map holds what its reader can use and no more: the
// shipped map, and one at its bound in lines and in bytes, are read; a byte
// more, a line more of nothing but line ends, or as many line ends as any data
// file may hold, is damaged: refused with the map reader's box, and nothing is
// taken from it.
TEST(InteriorMapFiles, AMapHoldsNoMoreThanItsKindCanUse) {
    TestFolder folder(false);
    std::filesystem::create_directory("data");
    const struct {
        const char* File;
        ScrambledFileKind Kind;
        std::size_t MostLines;
        uint64_t LargestBytes;
        std::function<bool()> ReadsNothing;
    } kinds[] = {
        {"data/7.bas", BaseLayoutKind, MapFileLines, LargestBaseMapBytes, BaseMapReadsNothing},
        {"data/210.shp", ShipLayoutKind, MostShipLayoutLines, LargestShipLayoutBytes, ShipLayoutReadsNothing},
    };
    for (const auto& kind : kinds) {
        // FullLineFile builds MostLines lines, each WalkingMapWidth wide. The kind's byte bound
        // must equal exactly that file's size, so the largest legal file is one that fills every
        // line.
        std::string full = FullLineFile(kind.MostLines, WalkingMapWidth);
        ASSERT_EQ(kind.LargestBytes, full.size()) << kind.File << ": its bound is its lines at the map's width";
        // The shipped file is unscrambled to plain text so BoundFileCases can build its cases from
        // it. Each case is scrambled again below before it is written.
        std::string shipped = UnscrambleFileText(kind.Kind, ReadWholeFile(std::string(QV_ASSETS_DIR "/") + kind.File));
        for (auto& c : BoundFileCases(shipped, full, kind.MostLines)) {
            SCOPED_TRACE(std::string(kind.File) + ", " + c.Name);
            ASSERT_FALSE(c.Text.empty());
            ScrambleStoredText(kind.Kind, c.Text);  // stored as the game's maps are
            WriteWholeFile(kind.File, c.Text);
            // An empty string from ReadOrRefusedAsDamaged is the pass; any other text is reported
            // as the failure.
            EXPECT_EQ("", ReadOrRefusedAsDamaged(kind.File, c.Read, kind.ReadsNothing));
        }
        // The file is removed so the next kind, and later tests, start without it.
        std::filesystem::remove(kind.File);
    }
}

// What each cell is made of: floor, see-through only, door or solid.
TEST(WalkFlags, EachCellByGlyphColourAndKind) {
    // IsDoor does not imply Walkable. The same white '|' is a walkable door under kind 'A' but
    // shut under 'X'. Glyph 205 in 'h' is see-through under kind 'C' yet blocks sight under 'Y'.
    struct {
        uint8_t glyph;
        char colour, kind;
        bool see, walk, door;
    } cases[] = {
        {250, 'i', 'A', true, true, false},    {'~', 'j', 'A', true, false, false},
        {161, 'h', 'B', true, false, false},   {247, 'h', 'B', true, false, false},
        {205, 'h', 'C', true, false, false},   {205, 'h', 'Y', false, false, false},  // counter, wall
        {186, 'h', 'X', true, false, false},   {179, 'p', 'A', true, true, false},
        {179, 'h', 'A', false, false, false},  {218, 'p', 'D', true, true, false},
        {'-', 'g', 'D', true, true, false},    {'|', 'g', 'G', true, true, false},    // seats
        {'-', 'p', 'Y', false, true, true},    {'|', 'p', 'A', false, true, true},    // doors
        {'|', 'p', 'X', false, false, true},   {'-', 'h', 'A', false, false, false},
        {'O', 'c', 'B', true, false, false},   {'O', 'p', 'D', true, false, false},
        {'O', 'h', 'D', false, false, false},  {' ', 'a', 'A', true, true, false},
        {' ', 'h', 'A', false, false, false},  {177, 'l', 'K', true, true, false},
        {'*', 'c', 'A', true, false, false},   {'#', 'h', 'A', false, false, false},
        {'#', 'h', 'X', false, false, false},  {'0', 'h', 'X', false, false, false},
        {'"', 'k', 'X', true, false, false},   {'o', 'p', 'B', true, true, false},
        {'o', 'p', 'A', false, false, false},  {'^', 'e', 'A', false, false, false},
        {22, 'r', 'C', false, false, false},
    };
    MapFixture map;
    int x = 1;
    for (auto c : cases) map.Set(x++, 3, c.glyph, c.colour, c.kind);
    std::vector<XYRecord> reserved;
    ReadWalkingMapText(map.Lines(), reserved);
    // Occupant, Dark and SearchMark get non-default values first. The checks after the rebuild
    // then show that RebuildWalkFlags resets them to 255, false and 0 on the case cells.
    for (auto& column : WalkingMap)
        for (BaseFieldRecord& cell : column) {
            cell.Occupant = 7;
            cell.Dark = true;
            cell.SearchMark = 9;
        }
    RebuildWalkFlags();
    x = 1;
    for (auto c : cases) {
        const BaseFieldRecord& cell = WalkingMap[x++][3];
        std::string what = "glyph " + std::to_string(c.glyph) + " colour " + c.colour + " kind " + c.kind;
        EXPECT_EQ(c.see, cell.SeeThrough) << what;
        EXPECT_EQ(c.walk, cell.Walkable) << what;
        EXPECT_EQ(c.door, cell.IsDoor) << what;
        EXPECT_EQ(255, cell.Occupant);
        EXPECT_FALSE(cell.Dark);
        EXPECT_EQ(0, cell.SearchMark);
    }
}

// Every cell, frame included, is first made fully open with all flags true, so the test shows that
// RebuildWalkFlags shuts the frame by itself. Rows 0 and 85 and columns 0 and 89 end closed, while
// the interior corners (1,1) and (88,84) stay walkable.
TEST(WalkFlags, TheFrameIsNeverOpen) {
    for (auto& column : WalkingMap)
        for (BaseFieldRecord& cell : column) cell = BaseFieldRecord{'A', 250, 8, true, true, true, 3, true, 1, 1, 1, 1};
    RebuildWalkFlags();
    for (int i = 0; i <= 89; i++) {
        EXPECT_FALSE(WalkingMap[i][0].Walkable || WalkingMap[i][0].SeeThrough || WalkingMap[i][85].Walkable);
        // The side columns are only 0..85 tall, so their checks stop at row 85.
        if (i <= 85) {
            EXPECT_FALSE(WalkingMap[0][i].SeeThrough || WalkingMap[89][i].Walkable);
        }
    }
    EXPECT_TRUE(WalkingMap[1][1].Walkable && WalkingMap[88][84].Walkable);
}

// Character 0, the player, is placed at (1,1) too. The check loop expects the cases to have been
// given indices 1, 2, ... in order by AllocCharacter after the reset.
TEST(WalkFlags, CharactersOfThePlaceOccupyTheirCells) {
    MapFixture map;
    map.Fill(1, 1, 20, 20, 250, 'i', 'A');
    std::vector<XYRecord> reserved;
    ReadWalkingMapText(map.Lines(), reserved);
    RebuildWalkFlags();
    PlayerOnFoot = false;
    ResetCharactersToPlayer();
    Characters[0].X = Characters[0].Y = 1;
    Characters[0].Present = true;
    // Each case stands in its own column of row 2 on floor. Stances 5, 1 and 7 occupy their cell
    // and block it. Stances 6 and 4 occupy it but leave it walkable. A dead character, or one
    // whose ShipIndex is not OnTheBase, is not placed at all.
    struct { uint8_t x, stance; bool dead; uint16_t ship; bool occupied, walkable; } cases[] = {
        {2, 5, false, OnTheBase, true, false}, {3, 6, false, OnTheBase, true, true},
        {4, 1, false, OnTheBase, true, false}, {5, 7, false, OnTheBase, true, false},
        {6, 4, false, OnTheBase, true, true},  {7, 5, true, OnTheBase, false, true},
        {8, 5, false, 0, false, true},
    };
    for (auto c : cases) {
        uint8_t i = AllocCharacter();
        Characters[i].X = c.x;
        Characters[i].Y = 2;
        Characters[i].Stance = c.stance;
        Characters[i].Dead = c.dead;
        Characters[i].ShipIndex = c.ship;
    }
    PlaceCharactersOnGrid();
    EXPECT_EQ(0, WalkingMap[1][1].Occupant);
    int i = 1;
    for (auto c : cases) {
        const BaseFieldRecord& cell = WalkingMap[c.x][2];
        // 255 is the empty occupant, the value RebuildWalkFlags leaves.
        EXPECT_EQ(c.occupied ? i : 255, cell.Occupant) << "column " << int(c.x);
        EXPECT_EQ(c.walkable, cell.Walkable) << "column " << int(c.x);
        i++;
    }
    ResetCharactersToPlayer();
}

// Each origin starts at -7, a value none of the listed bases uses, so a match proves
// SetBaseViewOrigin wrote both coordinates. This matters for base 1, whose corner is (0,0).
TEST(BaseViewOrigin, EachBaseOpensOnItsOwnCorner) {
    struct { uint8_t base; int16_t x, y; } cases[] = {
        {1, 0, 0}, {2, 5, 18}, {4, 10, 36}, {6, 0, 1}, {9, 0, 13}, {11, 10, 10}, {21, 4, 22}, {24, 8, 32},
        {25, 7, 6}, {30, 10, 36}, {33, 0, 9}, {40, 4, 18}, {41, 3, 0}, {42, 10, 5}, {45, 0, 21}, {46, 10, 27}};
    for (auto c : cases) {
        CurrentBase = c.base;
        ViewOriginX = ViewOriginY = -7;
        SetBaseViewOrigin();
        EXPECT_EQ(c.x, ViewOriginX) << "base " << int(c.base);
        EXPECT_EQ(c.y, ViewOriginY) << "base " << int(c.base);
    }
    // Base numbers 0, 47 and 255 leave the origin untouched, so the -7 survives.
    for (uint8_t base : {0, 47, 255}) {
        CurrentBase = base;
        ViewOriginX = ViewOriginY = -7;
        SetBaseViewOrigin();
        EXPECT_EQ(-7, ViewOriginX);
        EXPECT_EQ(-7, ViewOriginY);
    }
}

}  // namespace
