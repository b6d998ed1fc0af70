// The navigation map: its drawing helpers, the system map, the panels and the
// sector map read back from ScreenBuffer, and its input as tables of cases.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "casino/casinoship.h"
#include "platform/input.h"
#include "platform/runstate.h"
#include "platform/screen.h"
#include "space/asteroidfields.h"
#include "space/flightcommands.h"
#include "space/flightstate.h"
#include "space/navmap.h"
#include "space/sectormap.h"
#include "space/spacescene.h"
#include "space/spacescenery.h"
#include "space/systementry.h"
#include "spacefixture.h"
#include "testenv.h"
#include "world/bases.h"
#include "world/fleetrecords.h"
#include "world/missionrecords.h"
#include "world/playerstate.h"
#include "world/questrecords.h"
#include "world/routing.h"
#include "world/starmap.h"

namespace {

using Cells = std::set<std::pair<int, int>>;

// Every cell becomes glyph 32 in colour 0, which Row reads back as spaces, so each case starts
// from a screen with nothing left over from an earlier draw.
void BlankScreen() {
    for (auto& column : ScreenBuffer)
        for (auto& cell : column) cell = {32, 0};
}

// The cells holding a glyph in a colour.
Cells CellsWith(uint8_t glyph, uint8_t colour) {
    // Only cells that match both glyph and colour count, so a dot drawn in grey is not mistaken
    // for the cyan course. The set ignores drawing order, so tests compare cell sets directly.
    Cells cells;
    for (int x = 0; x < ScreenColumns; x++)
        for (int y = 0; y < ScreenRows; y++)
            if (ScreenBuffer[x][y].Glyph == glyph && ScreenBuffer[x][y].Colour == colour) cells.insert({x, y});
    return cells;
}

// The row as the player sees it: a cell black on black shows nothing.
std::string Row(int row, int from, int to) {
    // The range is inclusive, so Row(3, 18, 28) gives 11 characters, and a character at screen
    // column x sits at index x - from. A cell whose colour is 0 reads as a space even if a glyph
    // is stored there.
    std::string text = ScreenRowText(row, from, to);
    for (int x = from; x <= to; x++)
        if (ScreenBuffer[x][row].Colour == 0) text[x - from] = ' ';
    return text;
}

void LetGoOfKeys() {
    // Keys run from 1 to KeyCount inclusive. Clearing both the held flag and the repeat count
    // stops one case's key from acting in the next case.
    for (int k = 1; k <= KeyCount; k++) KeyHeld[k] = false, KeyRepeat[k] = 0;
}

void Press(int key) {
    // A pressed key is both held and given a repeat count of 25. LetGoOfKeys clears the same pair.
    KeyHeld[key] = true;
    KeyRepeat[key] = 25;
}

// The fixture puts the player at (23000, 23000), which maps to map cell (21, 22). It clears every
// system's control, the bans, the missions and the course, and enters Loye. Nav point 1 is chosen
// only after EnterSystem, so every test starts from the same choice. The map entries, the player's
// cell, the blink slots and the sector scroll are then rebuilt for Loye. No drag, no mouse and no
// key is left pending.
class NavMapTest : public ::testing::Test {
protected:
    TestFolder Folder;
    void SetUp() override {
        // Player at (23000, 23000); ThePlayersCellStaysInsideTheWindow shows this is map cell (21,
        // 22).
        ResetSpaceScene(23000, 23000);
        ResetSpaceObjects();
        for (uint8_t s = 1; s <= SystemCount; s++) ClearSystemControl(s);
        BannedFromBase.Fill(0);
        CasinoBanDays = 0;
        CasinoShipAfloat = true;
        QuestMissions.Fill({});
        PlayerMissions.Fill({});
        ClearCourse();
        OnBase = false;
        SelectedNavPoint = 0;
        EnterSystem(2);  // Loye, nine nav points
        SelectedNavPoint = 1;
        FleetIsNavTarget = false;
        NavMapSectorMode = false;
        NavMapShowDetails = true;
        NavMapMission = 1;
        FleetMarkerOrder = false;
        IgnoreNewContacts = false;
        BlinkCounter = 0;
        BuildNavMapEntries();
        ComputePlayerMapCell();
        ResetSectorBlinkSlots();
        SetUpSectorScroll();
        DragAnchorColumn = DragAnchorRow = 0;
        MouseX = MouseY = 0;
        LetGoOfKeys();
        BlankScreen();
    }
    // The key arrays are shared globals, so releasing them here keeps a key held by a failing test
    // from reaching later tests.
    void TearDown() override { LetGoOfKeys(); }

    // FleetMarkerCount is kept equal to the list's size. A test that wants a count larger than the
    // list sets the count afterwards. By default the marker has no fleet and faction 1.
    void AddMarker(uint8_t column, uint8_t row, uint8_t colour, uint16_t fleet = NoFleet, uint8_t faction = 1) {
        FleetMarkerRecord m;
        m.Column = column;
        m.Row = row;
        m.Colour = colour;
        m.Fleet = fleet;
        m.Faction = faction;
        FleetMarkers.push_back(m);
        // Count synced to the list's size after every append.
        FleetMarkerCount = static_cast<uint16_t>(FleetMarkers.size());
    }
};

// The window's first drawn column is 2 and its last drawn row is 42. A cell lands on the screen at
// its world position minus the scroll, so (50, 50) scrolled by (10, 20) lands at (40, 30). A
// shallow line puts one cell in each column: from (2, 2) to (8, 4) it plots seven cells. A steep
// line puts one cell in each row.
TEST(MapLine, PlotsEveryCellFromEndToEndInsideTheWindow) {
    struct Case {
        const char* name;
        int x1, y1, x2, y2, scrollX, scrollY;
        Cells cells;
    } cases[] = {
        {"one cell", 5, 5, 5, 5, 0, 0, {{5, 5}}},
        {"across", 3, 5, 6, 5, 0, 0, {{3, 5}, {4, 5}, {5, 5}, {6, 5}}},
        {"backwards up", 6, 9, 6, 7, 0, 0, {{6, 7}, {6, 8}, {6, 9}}},
        {"diagonal", 2, 2, 4, 4, 0, 0, {{2, 2}, {3, 3}, {4, 4}}},
        {"shallow", 2, 2, 8, 4, 0, 0, {{2, 2}, {3, 2}, {4, 3}, {5, 3}, {6, 3}, {7, 4}, {8, 4}}},
        {"steep", 10, 10, 11, 14, 0, 0, {{10, 10}, {10, 11}, {11, 12}, {11, 13}, {11, 14}}},
        {"cut at the left edge", 0, 10, 4, 10, 0, 0, {{2, 10}, {3, 10}, {4, 10}}},
        {"cut at the bottom", 20, 41, 20, 45, 0, 0, {{20, 41}, {20, 42}}},
        {"scrolled", 50, 50, 52, 50, 10, 20, {{40, 30}, {41, 30}, {42, 30}}},
        {"scrolled off", 50, 50, 52, 50, 0, 0, {}},
    };
    for (const Case& c : cases) {
        BlankScreen();
        // The line is drawn in colour 11 with glyph 250, the pair CellsWith looks for.
        DrawMapLine(c.x1, c.y1, c.x2, c.y2, 11, 250, c.scrollX, c.scrollY);
        EXPECT_EQ(c.cells, CellsWith(250, 11)) << c.name;
    }
}

// Columns 0..46 of a row of the map window, blank but for the text at the column.
std::string WindowRowWith(int column, const std::string& text) {
    // The row is 47 characters wide, for columns 0..46. Empty text gives an all-blank row. Text
    // running past column 46 would make the string longer.
    std::string row(47, ' ');
    row.replace(static_cast<size_t>(column), text.size(), text);
    return row;
}

// As in the line test, only columns 2..44 and rows up to 42 are written. "Basin" at column 42
// keeps "Bas", and at column 0 it loses its first two letters. With the scroll at (10, 10), text
// at (20, 50) lands at column 10, row 40. Row 43 shows nothing at all.
TEST(MapLine, WindowTextKeepsInsideTheWindowAndSkipsSpaces) {
    struct Case {
        const char* name;
        int x, y;
        std::string text;
        int scrollX, scrollY;
        int row;
        std::string shown;  // columns 0..46 of the row; a '#' was there before
    } cases[] = {
        {"plain", 10, 5, "Loye", 0, 0, 5, WindowRowWith(10, "Loye")},
        {"cut on the right", 42, 5, "Basin", 0, 0, 5, WindowRowWith(42, "Bas")},
        {"cut on the left", 0, 5, "Basin", 0, 0, 5, WindowRowWith(2, "sin")},
        {"a space leaves the cell", 20, 50, "a#b", 10, 10, 40, WindowRowWith(10, "a#b")},
        {"row outside", 10, 43, "Loye", 0, 0, 43, WindowRowWith(0, "")},
        {"empty", 10, 5, "", 0, 0, 5, WindowRowWith(0, "")},
    };
    for (const Case& c : cases) {
        BlankScreen();
        std::string text = c.text;
        // A '#' in a case's text marks a cell that is filled in beforehand. That cell is the
        // text's screen column plus the mark's offset: 20 - 10 + 1 = 11 for "a#b". The mark is
        // then turned into a space in the text, so the '#' still being shown proves that a space
        // leaves the cell underneath alone.
        size_t mark = text.find('#');
        if (mark != std::string::npos) {
            PutCell(c.x - c.scrollX + static_cast<int>(mark), c.row, 7, '#');
            text[mark] = ' ';
        }
        WriteMapWindowText(c.x, c.y, 7, text, c.scrollX, c.scrollY);
        EXPECT_EQ(c.shown, Row(c.row, 0, 46)) << c.name;
    }
}

// The cases fit one cell per 100 units from (21050, 20950), starting at cell (2, 2), clamped to
// columns 2..44 and rows 2..42. For example, 23000 gives 2 + 1950 / 100 = 21 across and 2 + 2050 /
// 100 = 22 down.
TEST_F(NavMapTest, ThePlayersCellStaysInsideTheWindow) {
    struct Case {
        uint16_t x, y;
        int column, row;
    } cases[] = {
        {21049, 20949, 2, 2}, {21050, 20950, 2, 2}, {21150, 21050, 3, 3}, {23000, 23000, 21, 22},
        {25250, 24950, 44, 42}, {25251, 24951, 44, 42}, {65000, 65000, 44, 42}, {0, 0, 2, 2},
    };
    for (const Case& c : cases) {
        PlayerSpaceX = c.x;
        PlayerSpaceY = c.y;
        ComputePlayerMapCell();
        EXPECT_EQ(c.column, PlayerMapColumn) << c.x;
        EXPECT_EQ(c.row, PlayerMapRow) << c.y;
    }
}

TEST_F(NavMapTest, EntriesNameBasesJumpPointsAndTheCasinoShip) {
    // Entries are indexed 1..9 by nav point; index 0 is not used.
    ASSERT_EQ(9, NavMapEntryCount);
    struct Case {
        uint8_t nav;
        uint8_t marker;
        std::string name, kind;
        int column, row;
    } cases[] = {
        {1, JumpMarker, "Jump to Baranda", "", 35, 39},
        {2, BaseMarker, "Loye Naval Base", "", 15, 37},
        {4, BaseMarker, "Port Newton", "(Capital Planet)", 21, 26},
        {7, BaseMarker, "Basin", "(Agricultural)", 27, 12},
    };
    for (const Case& c : cases) {
        const NavMapEntryRecord& e = NavMapEntries[c.nav];
        EXPECT_EQ(c.marker, e.Marker) << int(c.nav);
        EXPECT_EQ(c.name, e.Name) << int(c.nav);
        EXPECT_EQ(c.kind, e.KindText) << int(c.nav);
        EXPECT_EQ(c.column, e.Column) << int(c.nav);
        EXPECT_EQ(c.row, e.Row) << int(c.nav);
    }
    // The autopilot builds the same entries from the system's own tables.
    std::vector<NavMapEntryRecord> fromMap(NavMapEntries + 1, NavMapEntries + 10);
    BuildNavMapEntriesFromScene();
    ASSERT_EQ(9, NavMapEntryCount);
    for (int p = 1; p <= 9; p++) {
        EXPECT_EQ(fromMap[p - 1].Name, NavMapEntries[p].Name) << p;
        EXPECT_EQ(fromMap[p - 1].KindText, NavMapEntries[p].KindText) << p;
        EXPECT_EQ(fromMap[p - 1].Marker, NavMapEntries[p].Marker) << p;
        EXPECT_EQ(fromMap[p - 1].Column, NavMapEntries[p].Column) << p;
    }
    // The casino ship's nav point, while it is afloat.
    for (bool afloat : {true, false}) {
        CasinoShipAfloat = afloat;
        CurrentSystem = 24;
        BuildNavMapEntries();
        EXPECT_EQ(afloat ? "Lucky Lady" : "", NavMapEntries[2].Name);
        EXPECT_EQ(afloat ? "(Casino Ship)" : "", NavMapEntries[2].KindText);
        EXPECT_EQ(PlainMarker, NavMapEntries[2].Marker);
    }
}

// DrawSystemMap steps BlinkCounter on each call, here from 0 to 1. Basin's entry column 27 is the
// middle of its three-cell marker. Its label "Nav 7" is centred on that column two rows below, and
// its frame corners sit one row above and below at columns 26 and 28.
TEST_F(NavMapTest, TheSystemMapShowsTitleMarkersLabelsCourseAndPlayer) {
    SelectedNavPoint = 7;
    DrawSystemMap(true);
    EXPECT_EQ(1, BlinkCounter);
    EXPECT_EQ("Loye System", Row(3, 18, 28));  // 2 + (36 - 4) / 2
    EXPECT_EQ(15, ScreenBuffer[18][3].Colour);
    // Markers and labels: base [☼] green, jump point (§) blue, plain nav point (Θ) magenta.
    EXPECT_EQ("[\x0F]", Row(12, 26, 28));
    EXPECT_EQ(2, ScreenBuffer[27][12].Colour);
    EXPECT_EQ("(\x15)", Row(39, 34, 36));
    EXPECT_EQ(9, ScreenBuffer[35][39].Colour);
    EXPECT_EQ("Nav 7", Row(14, 25, 29));
    EXPECT_EQ(7, ScreenBuffer[25][14].Colour);
    // The chosen nav point is framed in cyan; the corners' middle stays as it was.
    EXPECT_EQ("\xDA \xBF", Row(11, 26, 28));
    EXPECT_EQ("\xC0 \xD9", Row(13, 26, 28));
    EXPECT_EQ(11, ScreenBuffer[26][11].Colour);
    // The course line runs from the player (21, 22) to Basin in dots.
    EXPECT_EQ(7, ScreenBuffer[21][22].Glyph);
    EXPECT_EQ(11, ScreenBuffer[21][22].Colour);
    EXPECT_EQ(250, ScreenBuffer[24][17].Glyph);
    EXPECT_EQ(11, ScreenBuffer[24][17].Colour);
    // The player blinks grey in the second half of the cycle.
    BlinkCounter = 10;
    DrawSystemMap(true);
    EXPECT_EQ(7, ScreenBuffer[21][22].Colour);
    // A nav point with neither base nor jump is a magenta circle.
    SelectedNavPoint = 0;
    EnterSystem(1);
    BuildNavMapEntries();
    BlankScreen();
    DrawSystemMap(true);
    EXPECT_EQ(PlainMarker, NavMapEntries[2].Marker);
    EXPECT_EQ("(\xE9)", Row(37, 33, 35));  // New Beijing's nav point 2 at (34, 37)
    EXPECT_EQ(5, ScreenBuffer[34][37].Colour);
}

TEST_F(NavMapTest, NoCourseLineWithoutADestinationInside) {
    // 0 means no nav point is chosen, and 10 and 200 lie past the nine entries. Nothing in glyph
    // 250 and colour 11 may appear in any of these cases.
    for (uint8_t nav : {0, 10, 200}) {
        BlankScreen();
        SelectedNavPoint = nav;
        DrawSystemMap(true);
        EXPECT_TRUE(CellsWith(250, 11).empty()) << int(nav);
    }
}

// Two markers share cell (10, 10), so the draw order decides which one is seen.
// SelectedFleetMarker counts from zero, so 2 is the third marker, at (30, 5), and its corner cell
// (29, 4) turns cyan. The course then heads from (21, 22) toward (30, 5) and passes (22, 20).
TEST_F(NavMapTest, FleetMarkersDrawInTurnsAndTheChosenOneIsFramedInCyan) {
    AddMarker(10, 10, 4);
    AddMarker(10, 10, 14);
    AddMarker(30, 5, 9);
    FleetIsNavTarget = true;
    SelectedFleetMarker = 2;
    FleetMarkerOrder = true;  // ascending: the second marker lands on top
    DrawSystemMap(true);
    EXPECT_EQ('*', ScreenBuffer[10][10].Glyph);
    EXPECT_EQ(14, ScreenBuffer[10][10].Colour);
    EXPECT_EQ(11, ScreenBuffer[29][4].Colour);  // the chosen fleet's corner
    EXPECT_EQ(14, ScreenBuffer[9][9].Colour);
    EXPECT_EQ(1u, CellsWith(250, 11).count({22, 20}));  // the course line runs to the fleet
    EXPECT_TRUE(CellsWith(0xDA, 11).count({26, 11}) == 0);  // no nav point framed
    BlankScreen();
    FleetMarkerOrder = false;
    DrawSystemMap(true);
    // With the order descending, the first marker's colour 4 ends on top.
    EXPECT_EQ(4, ScreenBuffer[10][10].Colour);
    // After 20 frames the order turns round.
    BlinkCounter = 19;
    DrawSystemMap(true);
    EXPECT_TRUE(FleetMarkerOrder);
    // A marker list shorter than its count draws what is there.
    FleetMarkerCount = 9;
    SelectedFleetMarker = 7;
    BlankScreen();
    DrawSystemMap(true);
    EXPECT_TRUE(CellsWith(250, 11).empty());
}

// The ban line sits on row 13 below a kind line and moves up to row 12 when there is no kind. It
// is drawn in colour 12, and a single day reads "day" rather than "days". The ban is looked up by
// the base number of the nav point's target base.
TEST_F(NavMapTest, HoveringANavPointShowsItsDetailsAndBan) {
    struct Case {
        const char* name;
        uint8_t nav;
        uint8_t banDays;
        int banRow;
        std::string kind, ban;
    } cases[] = {
        {"base with a kind", 7, 3, 13, "(Agricultural)", "Banned: 3 days left"},
        {"base without a kind", 2, 1, 12, "", "Banned: 1 day left"},
        {"no ban", 4, 0, 13, "(Capital Planet)", ""},
    };
    for (const Case& c : cases) {
        BlankScreen();
        BannedFromBase.Fill(0);
        const NavPointRecord& nav = NavPoints[c.nav];
        BannedFromBase[Bases[nav.Target].BaseNumber] = c.banDays;
        // The mouse rests one column right and one row above the entry's centre, on a corner of
        // the frame around the marker, and still counts as hovering.
        MouseX = NavMapEntries[c.nav].Column + 1;
        MouseY = NavMapEntries[c.nav].Row - 1;
        DrawSystemMap(true);
        EXPECT_EQ("Nav " + std::to_string(c.nav), Row(7, 51, 55)) << c.name;
        EXPECT_EQ(NavMapEntries[c.nav].Name, Row(9, 51, 50 + static_cast<int>(NavMapEntries[c.nav].Name.size())));
        if (!c.kind.empty()) {
            EXPECT_EQ(c.kind, Row(10, 51, 50 + static_cast<int>(c.kind.size()))) << c.name;
        }
        std::string shown = Row(c.banRow, 51, 50 + 19);
        if (c.ban.empty()) {
            EXPECT_EQ(std::string(19, ' '), shown) << c.name;
        } else {
            EXPECT_EQ(c.ban, shown.substr(0, c.ban.size())) << c.name;
            EXPECT_EQ(12, ScreenBuffer[51][c.banRow].Colour) << c.name;
        }
    }
    // With the MISSIONS panel nothing shows.
    BlankScreen();
    // With NavMapShowDetails false, the panel area is left for missions, so no "Nav" line appears
    // on row 7.
    NavMapShowDetails = false;
    DrawSystemMap(true);
    EXPECT_EQ(std::string(5, ' '), Row(7, 51, 55));
}

// Fleets are indexed by the marker's Fleet field. A name longer than 22 characters is cut to its
// first 19 characters plus "..."; "Old Anvil" fits and is shown whole. The faction line takes the
// marker's colour, 4 here.
TEST_F(NavMapTest, HoveringAFleetNamesItsFlagship) {
    Fleets.assign(3, FleetRecord{});
    FleetCount = 3;
    Fleets[0].Ships.resize(1);
    Fleets[0].Ships[0].Name = "Relentless Hammer of Justice";
    Fleets[0].Ships[0].OriginalName = "Old Anvil";
    Fleets[1].Ships.resize(1);
    Fleets[1].Ships[0].Name = Fleets[1].Ships[0].OriginalName = "Xrrathkulm";
    AddMarker(10, 10, 4, 0, 1);
    AddMarker(20, 20, 14, 1, 2);
    // Fleet 2 is left with no ships, so only the faction line is drawn for it.
    AddMarker(30, 30, 9, 2, 3);  // a fleet without ships
    MouseX = MouseY = 10;
    DrawSystemMap(true);
    EXPECT_EQ("Pirate fleet", Row(7, 51, 62));
    EXPECT_EQ(4, ScreenBuffer[51][7].Colour);
    EXPECT_EQ("Current flagship:", Row(10, 51, 67));
    EXPECT_EQ("Relentless Hammer o...", Row(12, 53, 74));
    EXPECT_EQ("Original flagship:", Row(15, 51, 68));
    EXPECT_EQ("Old Anvil", Row(17, 53, 61));
    BlankScreen();
    MouseX = MouseY = 20;
    DrawSystemMap(true);
    EXPECT_EQ("Flagship:", Row(10, 51, 59));
    // The second fleet's two names match. It shows a single "Flagship:" heading, and its
    // 23-character text is cut the same way, to 19 characters plus the ellipsis.
    EXPECT_EQ("Unidentified Xrrath...", Row(12, 53, 74));
    EXPECT_EQ(" ", Row(15, 51, 51));
    BlankScreen();
    MouseX = MouseY = 30;
    DrawSystemMap(true);
    EXPECT_EQ(" ", Row(10, 51, 51));  // only the faction's line
    // The fixture does not reset the fleets, so they are emptied here.
    Fleets.clear();
    FleetCount = 0;
}

TEST_F(NavMapTest, TheMissionsPanelCountsAndClampsTheShownMission) {
    // With every mission slot empty, the panel reads "NO MISSIONS".
    DrawMissionsPanel();
    EXPECT_EQ("NO MISSIONS", Row(12, 58, 68));
    // A quest mission with a name and no description counts and is numbered.
    QuestMissions[2].Name = "Find the courier";
    PlayerMissions[3].Kind = 4;
    NavMapMission = 5;
    BlankScreen();
    DrawMissionsPanel();
    EXPECT_EQ(2, NavMapMission);
    EXPECT_EQ("MISSION 2/2", Row(3, 58, 68));  // 50 + (28 - 11) / 2
    NavMapMission = 0;
    DrawMissionsPanel();
    EXPECT_EQ(1, NavMapMission);
}

// In this layout the lit tab is colour 126 and the unlit tab 120. The IGNORE NEW CONTACTS switch
// is 49 when off and 59 when on. Switching the three flags swaps each pair of colours.
TEST_F(NavMapTest, TheLayoutLightsTheChosenTabsAndTheSwitch) {
    DrawNavMapLayout();
    EXPECT_EQ("\xB3\xDBSECTOR\xDBMAP\xDB\xB3", Row(46, 4, 17));  // blocks under the blanks
    EXPECT_EQ(120, ScreenBuffer[6][46].Colour);
    EXPECT_EQ(126, ScreenBuffer[23][46].Colour);  // CURRENT SYSTEM MAP
    EXPECT_EQ(126, ScreenBuffer[52][29].Colour);  // MAP DETAILS
    EXPECT_EQ(120, ScreenBuffer[68][29].Colour);
    EXPECT_EQ("\xB3IGNORE NEW CONTACTS\xB3", Row(46, 53, 73));
    EXPECT_EQ(49, ScreenBuffer[60][46].Colour);
    EXPECT_EQ(std::string(8, '\xDB'), Row(37, 67, 74));  // the right arrow's shaft
    EXPECT_EQ(8, ScreenBuffer[67][37].Colour);
    EXPECT_EQ("\xDA", Row(33, 51, 51));
    EXPECT_EQ(176, ScreenBuffer[47][10].Glyph);
    EXPECT_EQ(177, ScreenBuffer[0][10].Glyph);
    EXPECT_EQ(196, ScreenBuffer[20][43].Glyph);
    EXPECT_EQ(179, ScreenBuffer[78][10].Glyph);
    NavMapSectorMode = true;
    NavMapShowDetails = false;
    IgnoreNewContacts = true;
    DrawNavMapLayout();
    EXPECT_EQ(126, ScreenBuffer[6][46].Colour);
    EXPECT_EQ(120, ScreenBuffer[23][46].Colour);
    EXPECT_EQ(126, ScreenBuffer[68][29].Colour);
    EXPECT_EQ(59, ScreenBuffer[60][46].Colour);
}

// Sector map. Loye (system 2) lies in the Crimson quadrant at sector cell (22, 54).
TEST_F(NavMapTest, TheSectorScrollCentresOnTheCurrentSystemPerQuadrant) {
    struct Case {
        uint8_t system;
        int column, row;
    } cases[] = {{2, 0, 30}, {1, 0, 33}};
    for (const Case& c : cases) {
        CurrentSystem = c.system;
        SetUpSectorScroll();
        EXPECT_EQ(c.column, SectorScrollColumn) << int(c.system);
        EXPECT_EQ(c.row, SectorScrollRow) << int(c.system);
    }
    // Every quadrant: the scroll keeps within its limits and shows the system.
    for (uint8_t s = 1; s <= SystemCount; s++) {
        CurrentSystem = s;
        SetUpSectorScroll();
        int c, r;
        ASSERT_TRUE(SectorCellOf(s, c, r));
        EXPECT_GE(SectorScrollColumn, 0);
        EXPECT_LE(SectorScrollColumn, 44);
        EXPECT_LE(SectorScrollRow, 42);
        EXPECT_GE(c - SectorScrollColumn, 2) << int(s);
        EXPECT_LE(c - SectorScrollColumn, 44) << int(s);
        EXPECT_LE(r - SectorScrollRow, 42) << int(s);
        LookUpUniverse(s, 0);
        EXPECT_EQ(UniverseQuadrant >= 3, c > 45) << int(s);
        EXPECT_EQ(UniverseQuadrant == 1 || UniverseQuadrant == 4, r > 43) << int(s);
    }
}

// SystemControl is indexed by system, then by slot. A system held by one faction keeps one colour.
// Two factions alternate, and three run through all three in turn. The counter is set to 18 each
// time, so each draw steps it to 19, the frame on which every blink slot moves on.
TEST_F(NavMapTest, DisputedSystemsBlinkThroughTheirFactions) {
    SystemControl[5][1] = 1;                                            // pirates alone
    SystemControl[6][1] = 0, SystemControl[6][2] = 3;                   // two factions
    SystemControl[7][1] = 2, SystemControl[7][2] = 5, SystemControl[7][3] = 8;  // three
    std::vector<uint8_t> seen5, seen6, seen7;
    for (int cycle = 0; cycle < 4; cycle++) {
        seen5.push_back(SystemMarkerColour(5));
        seen6.push_back(SystemMarkerColour(6));
        seen7.push_back(SystemMarkerColour(7));
        BlinkCounter = 18;
        DrawSectorMap();  // steps to 19: every slot moves on
    }
    EXPECT_EQ(std::vector<uint8_t>({4, 4, 4, 4}), seen5);
    EXPECT_EQ(std::vector<uint8_t>({2, 9, 2, 9}), seen6);
    EXPECT_EQ(std::vector<uint8_t>({14, 5, 7, 14}), seen7);
}

// The course from Loye to Vortex Prime is charted before drawing. With the counter stepped to 12,
// the current system's marker is grey.
TEST_F(NavMapTest, TheSectorMapDrawsSystemsLinksCourseAndQuadrants) {
    CurrentSystem = 2;
    SetUpSectorScroll();
    PlotCourse(2, 3, false);
    BlinkCounter = 11;  // the current system is not lit in this frame
    DrawSectorMap();
    // Loye at (22, 24) on the screen, its name below it.
    EXPECT_EQ("(*)", Row(24, 21, 23));
    EXPECT_EQ(7, ScreenBuffer[22][24].Colour);
    EXPECT_EQ("Loye", Row(26, 20, 23));
    // The destination, Vortex Prime at sector (28, 62), is framed in cyan.
    EXPECT_EQ("\xDA", Row(31, 27, 27));
    EXPECT_EQ(11, ScreenBuffer[27][31].Colour);
    // The course's leg is drawn in cyan bullets over the grey link.
    EXPECT_FALSE(CellsWith(249, 11).empty());
    EXPECT_FALSE(CellsWith(250, 8).empty());
    // The quadrant line and the Crimson quadrant's name.
    EXPECT_EQ('-', ScreenBuffer[10][13].Glyph);
    EXPECT_EQ("Crimson Quadrant", Row(15, 15, 30));
    // In the first half of the cycle the current system is cyan, name and marker.
    BlankScreen();
    // From 0 the counter steps to 1. Both Loye's marker at (22, 24) and its name, starting at (20,
    // 26), turn cyan.
    BlinkCounter = 0;
    DrawSectorMap();
    EXPECT_EQ(11, ScreenBuffer[22][24].Colour);
    EXPECT_EQ(11, ScreenBuffer[20][26].Colour);
}

TEST_F(NavMapTest, HoveringASystemListsItsBases) {
    NavMapSectorMode = true;
    // The mouse sits one column right and one row below Loye's marker, at (22, 24), and still
    // counts as hovering Loye. Each of the system's bases is listed from row 7 with a "- " prefix.
    MouseX = 23;
    MouseY = 25;
    DrawSectorMap();
    EXPECT_EQ("Loye System", Row(3, 58, 68));  // 50 + (21 - 4) / 2
    EXPECT_EQ("- Loye Naval Base", Row(7, 51, 67));
    BlankScreen();
    // Once details are off, the system title no longer appears.
    NavMapShowDetails = false;
    DrawSectorMap();
    EXPECT_EQ(std::string(11, ' '), Row(3, 58, 68));
}

// Input: one frame's wheel, clicks and keys from a state to the destination.
TEST_F(NavMapTest, ClicksOnTheSystemMapChooseTheDestination) {
    // Marker 0 sits on Basin's nav point. Markers 1 and 2 share (30, 30), so the click must choose
    // between them.
    PlotCourse(2, 3, false);
    AddMarker(27, 12, 4);  // on Basin's nav point
    AddMarker(30, 30, 4);
    AddMarker(30, 30, 14);
    struct Case {
        const char* name;
        uint8_t selectedBefore;
        bool order;
        int x, y;
        uint8_t selected;
        bool fleet;
        uint16_t marker;
        bool courseKept;
    } cases[] = {
        {"the selected nav point keeps the course", 1, false, 35, 40, 1, false, NoShip, true},
        {"another nav point clears it", 1, false, 14, 36, 2, false, NoShip, false},
        {"the fleet on a nav point wins", 1, false, 27, 12, 1, true, 0, false},
        {"of two markers, the one drawn last", 1, false, 30, 30, 1, true, 1, false},
        {"which turns with the order", 1, true, 30, 30, 1, true, 2, false},
        {"empty space does nothing", 1, false, 5, 5, 1, false, NoShip, true},
    };
    for (const Case& c : cases) {
        // The course, the choice and the fleet target are restored for each case, so each row of
        // the table is judged on its own.
        PlotCourse(2, 3, false);
        SelectedNavPoint = c.selectedBefore;
        FleetIsNavTarget = false;
        SelectedFleetMarker = NoShip;
        FleetMarkerOrder = c.order;
        MouseX = c.x;
        MouseY = c.y;
        // A mouse click presses both the left button and the any-button key. NavMapClicks returns
        // false in every case here, so none of these clicks closes the map.
        Press(KeyLeftMouseButton);
        Press(KeyAnyMouseButton);
        EXPECT_FALSE(NavMapClicks()) << c.name;
        LetGoOfKeys();
        EXPECT_EQ(c.selected, SelectedNavPoint) << c.name;
        EXPECT_EQ(c.fleet, FleetIsNavTarget) << c.name;
        EXPECT_EQ(c.marker, SelectedFleetMarker) << c.name;
        EXPECT_EQ(c.courseKept, !ChartedCourse.empty()) << c.name;
    }
}

// Player missions 1, 4 and 6 give three missions to step through. Nav points wrap at both ends:
// PageUp on 9 gives 1, and PageDown on 1 gives 9. The mission steps wrap too: Home on 3 gives 1,
// and End on 1 gives 3. Each key acts only on the view it belongs to: PageUp does nothing on the
// sector map, and Home does nothing while MAP DETAILS is shown.
TEST_F(NavMapTest, KeysWheelAndButtonsStepAndSwitch) {
    PlayerMissions[1].Kind = 2;
    PlayerMissions[4].Kind = 3;
    PlayerMissions[6].Kind = 5;
    struct Case {
        const char* name;
        bool sector, details;
        uint8_t navBefore, missionBefore;
        int key;       // pressed, or 0
        int x, y;      // a click there when the key is 0
        uint8_t nav, mission;
        bool sectorAfter, detailsAfter, ignoreAfter, closes;
    } cases[] = {
        {"PageUp on the last", false, true, 9, 1, KeyPageUp, 0, 0, 1, 1, false, true, false, false},
        {"PageDown on the first", false, true, 1, 1, KeyPageDown, 0, 0, 9, 1, false, true, false, false},
        {"PageUp on the sector map", true, true, 4, 1, KeyPageUp, 0, 0, 4, 1, true, true, false, false},
        {"Tab", false, true, 4, 1, KeyTab, 0, 0, 4, 1, true, true, false, false},
        {"m", false, true, 4, 1, KeyLetterA + 12, 0, 0, 4, 1, false, false, false, false},
        {"Home steps the mission forward", false, false, 4, 3, KeyHome, 0, 0, 4, 1, false, false, false, false},
        {"End steps it back", false, false, 4, 1, KeyEnd, 0, 0, 4, 3, false, false, false, false},
        {"Home on MAP DETAILS", false, true, 4, 1, KeyHome, 0, 0, 4, 1, false, true, false, false},
        {"Esc", false, true, 4, 1, KeyEsc, 0, 0, 4, 1, false, true, false, true},
        {"right arrow, missions", false, false, 4, 2, 0, 70, 38, 4, 3, false, false, false, false},
        {"left arrow, details", false, true, 1, 2, 0, 55, 38, 9, 2, false, true, false, false},
        {"left arrow, sector", true, true, 1, 2, 0, 55, 38, 1, 2, true, true, false, false},
        {"SECTOR MAP tab", false, true, 4, 1, 0, 10, 46, 4, 1, true, true, false, false},
        {"CURRENT SYSTEM MAP tab", true, true, 4, 1, 0, 30, 46, 4, 1, false, true, false, false},
        {"MISSIONS tab", false, true, 4, 1, 0, 70, 29, 4, 1, false, false, false, false},
        {"MAP DETAILS tab", false, false, 4, 1, 0, 55, 29, 4, 1, false, true, false, false},
        {"IGNORE NEW CONTACTS", false, true, 4, 1, 0, 60, 46, 4, 1, false, true, true, false},
        {"exit box", false, true, 4, 1, 0, 78, 1, 4, 1, false, true, false, true},
    };
    for (const Case& c : cases) {
        NavMapSectorMode = c.sector;
        NavMapShowDetails = c.details;
        SelectedNavPoint = c.navBefore;
        NavMapMission = c.missionBefore;
        IgnoreNewContacts = false;
        DragAnchorColumn = DragAnchorRow = 0;
        bool closes;
        if (c.key != 0) {
            Press(c.key);
            closes = NavMapKeys();
        } else {
            MouseX = c.x;
            MouseY = c.y;
            // Clicks in this table are made with KeyEnter held rather than the mouse buttons,
            // while MouseX and MouseY pick the button.
            Press(KeyEnter);
            closes = NavMapClicks();
        }
        LetGoOfKeys();
        EXPECT_EQ(c.nav, SelectedNavPoint) << c.name;
        EXPECT_EQ(c.mission, NavMapMission) << c.name;
        EXPECT_EQ(c.sectorAfter, NavMapSectorMode) << c.name;
        EXPECT_EQ(c.detailsAfter, NavMapShowDetails) << c.name;
        EXPECT_EQ(c.ignoreAfter, IgnoreNewContacts) << c.name;
        EXPECT_EQ(c.closes, closes) << c.name;
    }
}

// NavMapWheel clears the held wheel key. With the missions panel shown, the wheel steps the nav
// point over the map and the mission over the panel. With details shown, it steps the nav point
// anywhere. Column 47, between the two, steps nothing. Two missions wrap, so wheeling up from 1
// gives 2, and nav point 1 wheeled up gives 9.
TEST_F(NavMapTest, TheWheelStepsWhatIsUnderTheMouse) {
    PlayerMissions[1].Kind = 2;
    PlayerMissions[2].Kind = 2;
    struct Case {
        const char* name;
        bool details;
        int x, y;
        int key;
        uint8_t nav, mission;
    } cases[] = {
        {"over the map", false, 20, 20, KeyWheelDown, 2, 1},
        {"over the panel", false, 60, 10, KeyWheelDown, 1, 2},
        {"up over the panel wraps", false, 60, 10, KeyWheelUp, 1, 2},
        {"up over the map wraps", false, 20, 20, KeyWheelUp, 9, 1},
        {"with details anywhere", true, 60, 10, KeyWheelDown, 2, 1},
        {"elsewhere", false, 47, 30, KeyWheelDown, 1, 1},
    };
    for (const Case& c : cases) {
        NavMapShowDetails = c.details;
        SelectedNavPoint = 1;
        NavMapMission = 1;
        MouseX = c.x;
        MouseY = c.y;
        KeyHeld[c.key] = true;
        NavMapWheel();
        EXPECT_FALSE(KeyHeld[c.key]) << c.name;
        EXPECT_EQ(c.nav, SelectedNavPoint) << c.name;
        EXPECT_EQ(c.mission, NavMapMission) << c.name;
    }
    // With no missions the panel stays on mission 1 both ways.
    PlayerMissions.Fill({});
    // With no missions, either wheel direction leaves the panel on mission 1.
    for (int key : {KeyWheelUp, KeyWheelDown}) {
        NavMapMission = 1;
        KeyHeld[key] = true;
        NavMapWheel();
        EXPECT_EQ(1, NavMapMission);
    }
}

TEST_F(NavMapTest, ClicksOnTheSectorMapChartTheCourse) {
    NavMapSectorMode = true;
    // Vortex Prime (3) shows at (28, 32), Loye (2) at (22, 24); from Loye nav point 6 jumps to 3.
    auto click = [](int x, int y, bool shift) {
        MouseX = x;
        MouseY = y;
        Press(KeyLeftMouseButton);
        Press(KeyAnyMouseButton);
        if (shift) KeyHeld[KeyLeftShift] = true;
        NavMapClicks();
        LetGoOfKeys();
        DragAnchorColumn = DragAnchorRow = 0;
    };
    // A click one cell off Vortex Prime's marker charts Loye to Vortex Prime. It also chooses nav
    // point 6, Loye's jump toward it, and leaves the fleet target off.
    click(29, 33, false);
    EXPECT_EQ(std::vector<uint16_t>({2, 3}), ChartedCourse);
    EXPECT_EQ(6, SelectedNavPoint);
    EXPECT_FALSE(FleetIsNavTarget);
    // The destination again: nothing.
    SelectedNavPoint = 1;
    click(28, 32, false);
    EXPECT_EQ(std::vector<uint16_t>({2, 3}), ChartedCourse);
    EXPECT_EQ(1, SelectedNavPoint);
    // Shift extends the course from its end.
    int c, r;
    // A system's screen cell is its sector cell minus the scroll. With Shift held, system 15 is
    // appended after the old end, and Vortex Prime stays second.
    SectorCellOf(15, c, r);
    click(c - SectorScrollColumn, r - SectorScrollRow, true);
    std::vector<uint16_t> extended = ChartedCourse;
    ASSERT_GE(extended.size(), 3u);
    EXPECT_EQ(15, extended.back());
    EXPECT_EQ(3, extended[1]);
    // The current system clears it; on a base, its base's nav point becomes the destination.
    OnBase = true;
    CurrentBase = 4;  // Basin, nav point 7
    click(22, 24, false);
    EXPECT_TRUE(ChartedCourse.empty());
    EXPECT_EQ(0, ChartedCourseLength);
    EXPECT_EQ(7, SelectedNavPoint);
    OnBase = false;
    // A system scrolled out of the window cannot be clicked.
    SectorScrollRow = 0;
    click(28, 42, false);  // Vortex Prime lies at row 62 now
    EXPECT_TRUE(ChartedCourse.empty());
}

// An anchor of 0 means no drag. The first call records the mouse as the anchor. The second moves
// the scroll by the anchor minus the mouse, then clamps it to 0..44 and 0..42. For example, from
// (20, 20) to (15, 17), the scroll goes from (10, 10) to (15, 13). A move to column 46, outside
// the map area, changes nothing. The anchor follows the mouse's column.
TEST_F(NavMapTest, DraggingScrollsTheSectorMapWithinItsEnds) {
    NavMapSectorMode = true;
    struct Case {
        const char* name;
        int scrollX, scrollY;
        int fromX, fromY, toX, toY;
        int afterX, afterY;
    } cases[] = {
        {"left and up", 10, 10, 20, 20, 15, 17, 15, 13},
        {"right and down", 10, 10, 20, 20, 26, 24, 4, 6},
        {"past the right end", 40, 40, 30, 30, 10, 10, 44, 42},
        {"past the left end", 3, 2, 10, 10, 30, 30, 0, 0},
        {"outside the area", 10, 10, 20, 20, 46, 20, 10, 10},
    };
    for (const Case& c : cases) {
        SectorScrollColumn = c.scrollX;
        SectorScrollRow = c.scrollY;
        DragAnchorColumn = DragAnchorRow = 0;
        KeyHeld[KeyLeftMouseButton] = KeyHeld[KeyAnyMouseButton] = true;
        MouseX = c.fromX;
        MouseY = c.fromY;
        SectorMapDrag();
        MouseX = c.toX;
        MouseY = c.toY;
        SectorMapDrag();
        EXPECT_EQ(c.afterX, SectorScrollColumn) << c.name;
        EXPECT_EQ(c.afterY, SectorScrollRow) << c.name;
        EXPECT_EQ(c.toX, DragAnchorColumn) << c.name;
        // Letting go ends the drag.
        LetGoOfKeys();
        // With the buttons released, the drag ends and the anchor returns to 0.
        SectorMapDrag();
        EXPECT_EQ(0, DragAnchorColumn) << c.name;
    }
    // While a drag goes on the buttons are not looked at.
    DragAnchorColumn = DragAnchorRow = 5;
    MouseX = 30;
    MouseY = 46;
    Press(KeyEnter);
    NavMapClicks();
    EXPECT_TRUE(NavMapSectorMode);
}

TEST_F(NavMapTest, ClosingInFlightLeavesTheDestinationLookedUp) {
    // Two flight commands are raised and a cell is drawn in the bottom row beforehand, so the test
    // can show both commands cleared and the cell blanked again.
    FlightCommands[CmdOpenNavMap] = FlightCommands[CmdFireGuns] = true;
    PutCell(0, 48, 7, 'x');
    struct Case {
        uint8_t nav;
        std::string name;
    } cases[] = {{1, "Baranda"}, {7, "Loye"}};
    // Nav point 1 jumps to Baranda, so that system's name is looked up. Nav point 7 is Basin in
    // Loye.
    for (const Case& c : cases) {
        SelectedNavPoint = c.nav;
        CloseNavMapInFlight();
        EXPECT_EQ(c.name, UniverseSystemName);
    }
    // The loop has already run, so the base name comes from the last case, nav point 7.
    EXPECT_EQ("Basin", UniverseBaseName);
    EXPECT_FALSE(FlightCommands[CmdOpenNavMap]);
    EXPECT_FALSE(FlightCommands[CmdFireGuns]);
    EXPECT_EQ(32, ScreenBuffer[0][48].Glyph);
    EXPECT_EQ(0, ScreenBuffer[0][48].Colour);
}

}  // namespace
