// The handheld's maps: the flight's sector and system maps in the handheld's
// window, shifted one column right and two rows down, with its own rules.
#include <gtest/gtest.h>

#include <string>

#include "casino/casinoship.h"
#include "handheld/handheld.h"
#include "platform/input.h"
#include "platform/runstate.h"
#include "platform/screen.h"
#include "space/flightstate.h"
#include "space/navmap.h"
#include "space/sectormap.h"
#include "space/spacescene.h"
#include "space/spacescenery.h"
#include "space/systementry.h"
#include "spacefixture.h"
#include "testenv.h"
#include "world/fleetrecords.h"
#include "world/gamestate.h"
#include "world/missionrecords.h"
#include "world/playerstate.h"
#include "world/questrecords.h"
#include "world/routing.h"
#include "world/starmap.h"

namespace {

constexpr uint8_t Loye = 2;

void LetGo() {
    for (int k = 1; k <= KeyCount; k++) KeyHeld[k] = false, KeyRepeat[k] = 0;
}

uint8_t SystemNamed(const std::string& name) {
    for (uint8_t s = 1; s <= SystemCount; s++) {
        LookUpUniverse(s, 0);
        if (UniverseSystemName == name) return s;
    }
    return 0;
}

// The row as the player sees it: a cell black on black shows nothing.
std::string Row(int row, int from, int to) {
    std::string text = ScreenRowText(row, from, to);
    for (int x = from; x <= to; x++)
        if (ScreenBuffer[x][row].Colour == 0) text[x - from] = ' ';
    return text;
}

struct HandheldMapFixture : ::testing::Test {
    TestFolder Folder;
    HandheldStateRecord S;
    void SetUp() override {
        LetGo();
        for (uint8_t s = 1; s <= SystemCount; s++) ClearSystemControl(s);
        BannedFromBase.Fill(0);
        QuestMissions.Fill({});
        PlayerMissions.Fill({});
        ClearCourse();
        CurrentSystem = Loye;
        CurrentBase = 0;
        OnBase = false;
        SelectedNavPoint = 0;
        FleetIsNavTarget = false;
        ResetSpaceScene(23000, 23000);
        EnterSystem(Loye);
        PlayerSpaceX = PlayerSpaceY = 23000;
        MouseX = MouseY = 0;
        OpenHandheldState(S);
        FleetMarkers.clear();
        FleetMarkerCount = 0;
    }
    void TearDown() override {
        LetGo();
        OnBase = false;
        ClearCourse();
    }
    void Draw(uint8_t page) {
        S.Page = page;
        ClearScreen();
        DrawHandheld(S);
    }
    // The screen cell of a system on the handheld's sector map.
    void CellOf(uint8_t system, int& x, int& y) {
        SectorCellOf(system, x, y);
        x += 1 - SectorScrollColumn;
        y += 2 - SectorScrollRow;
    }
    void ClickAt(int x, int y, bool sector) {
        MouseX = x;
        MouseY = y;
        DragAnchorColumn = DragAnchorRow = 0;
        HandheldHooks.ClickMap(sector);
    }
};

TEST_F(HandheldMapFixture, TheSectorMapInTheHandheldsWindow) {
    uint8_t vortex = SystemNamed("Vortex Prime");
    ASSERT_NE(0, vortex);
    PressHandheldButton(S, 6);
    ASSERT_EQ(PageSectorMap, S.Page);
    Draw(PageSectorMap);
    int x, y;
    CellOf(Loye, x, y);
    EXPECT_EQ("(*)", Row(y, x - 1, x + 1)) << "the current system in the window's shift";
    EXPECT_EQ(11, ScreenBuffer[x][y].Colour) << "it blinks cyan first";
    for (int row = 4; row <= 44; row++) EXPECT_EQ(179, ScreenBuffer[2][row].Glyph) << "the map stays in its window";
    // A click charts the course and chooses the jump point toward its first leg.
    CellOf(vortex, x, y);
    ClickAt(x, y + 1, true);
    ASSERT_GE(ChartedCourse.size(), 2u);
    EXPECT_EQ(Loye, ChartedCourse.front());
    EXPECT_EQ(vortex, ChartedCourse.back());
    ASSERT_NE(0, SelectedNavPoint);
    EXPECT_EQ(ChartedCourse[1], JumpTargetOf(Loye, SelectedNavPoint));
    // The destination is bracketed, its link drawn as a leg; hovering lists its bases from row 31.
    MouseX = x;
    MouseY = y;
    Draw(PageSectorMap);
    EXPECT_EQ("\xDA \xBF", Row(y - 1, x - 1, x + 1));
    EXPECT_EQ(11, ScreenBuffer[x - 1][y - 1].Colour);
    EXPECT_NE(std::string(26, ' '), Row(31, 51, 76)) << "its bases listed from row 31";
    EXPECT_EQ(std::string::npos, Row(3, 49, 79).find("System")) << "no system title on the handheld";
    // The destination again changes nothing; with Shift the course runs on; the current system clears it.
    auto course = ChartedCourse;
    ClickAt(x, y, true);
    EXPECT_EQ(course, ChartedCourse);
    int lx, ly;
    CellOf(Loye, lx, ly);
    KeyHeld[KeyLeftShift] = true;
    ClickAt(lx, ly, true);
    EXPECT_EQ(Loye, ChartedCourse.back()) << "Shift extends the course back home";
    EXPECT_GT(ChartedCourse.size(), course.size());
    KeyHeld[KeyLeftShift] = false;
    ClickAt(lx, ly, true);
    EXPECT_TRUE(ChartedCourse.empty());
    // Shift with no course is a plain click.
    KeyHeld[KeyRightShift] = true;
    ClickAt(x, y, true);
    EXPECT_EQ(course, ChartedCourse);
}

TEST_F(HandheldMapFixture, DraggingMovesTheMapToItsLimits) {
    struct Case {
        int FromX, FromY, ToX, ToY;
        int WantX, WantY;
    } cases[] = {{40, 40, 4, 5, 44, 42}, {4, 5, 45, 44, 0, 0}};
    for (const Case& c : cases) {
        KeyHeld[KeyAnyMouseButton] = true;
        for (int sweep = 0; sweep < 3; sweep++) {  // a sweep moves at most 41 cells
            DragAnchorColumn = DragAnchorRow = 0;
            MouseX = c.FromX;
            MouseY = c.FromY;
            HandheldHooks.DragMap(true);
            for (int i = 1; i <= 4; i++) {
                MouseX = c.FromX + (c.ToX - c.FromX) * i / 4;
                MouseY = c.FromY + (c.ToY - c.FromY) * i / 4;
                HandheldHooks.DragMap(true);
            }
        }
        EXPECT_EQ(c.WantX, SectorScrollColumn);
        EXPECT_EQ(c.WantY, SectorScrollRow);
        HandheldHooks.DragMap(false);
        EXPECT_EQ(0, DragAnchorColumn) << "other pages end the drag";
    }
}

TEST_F(HandheldMapFixture, AHeldButtonDoesNotPickSystemsOnTheWay) {
    int x, y;
    CellOf(SystemNamed("Vortex Prime"), x, y);
    DragAnchorColumn = 10;
    DragAnchorRow = 10;
    MouseX = x;
    MouseY = y;
    HandheldHooks.ClickMap(true);
    EXPECT_TRUE(ChartedCourse.empty());
}

TEST_F(HandheldMapFixture, TheSystemMapLandedAndInFlight) {
    // Basin, nav point 7 of Loye, is at map cell (27, 12): on the handheld at (28, 14).
    Draw(PageSystemMap);
    EXPECT_EQ("Loye System", Row(5, 19, 29));
    EXPECT_EQ("[\x0F]", Row(14, 27, 29));
    EXPECT_EQ(7, ScreenBuffer[PlayerMapColumn + 1][PlayerMapRow + 2].Glyph) << "the player's dot in flight";
    // A click on the nav point chooses it; one column right of its marker still answers.
    ClickAt(30, 15, false);
    EXPECT_EQ(7, SelectedNavPoint);
    SelectedNavPoint = 1;
    ClickAt(31, 15, false);
    EXPECT_EQ(1, SelectedNavPoint) << "two columns right is outside";
    // Hovering shows its details from row 33 and its ban.
    BannedFromBase[4] = 2;
    MouseX = 28;
    MouseY = 14;
    Draw(PageSystemMap);
    EXPECT_EQ("Nav 7", Row(33, 51, 55));
    EXPECT_EQ("Basin", Row(35, 51, 55));
    EXPECT_EQ("Banned: 2 days left", Row(39, 51, 69));
    // Landed on Basin: its nav point blinks without brackets and the dot is gone.
    CurrentBase = 4;
    OnBase = true;
    OpenHandheldState(S);
    SelectedNavPoint = 7;
    BlinkCounter = 0;
    MouseX = MouseY = 0;
    Draw(PageSystemMap);
    EXPECT_EQ(11, ScreenBuffer[28][14].Colour);
    EXPECT_EQ(11, ScreenBuffer[27][16].Colour) << "its label blinks too";
    EXPECT_EQ(' ', ScreenBuffer[27][13].Glyph) << "no brackets on the base the player stands on";
    BlinkCounter = 12;
    Draw(PageSystemMap);
    EXPECT_EQ(2, ScreenBuffer[28][14].Colour);
    for (int x = 3; x <= 45; x++)
        for (int y = 4; y <= 44; y++) EXPECT_FALSE(ScreenBuffer[x][y].Glyph == 7) << x << "," << y;
}

TEST_F(HandheldMapFixture, FleetMarkersTakeTurnsAndTheTopOneIsTaken) {
    auto add = [](uint8_t column, uint8_t row, uint8_t colour, uint8_t faction) {
        FleetMarkerRecord m;
        m.Column = column;
        m.Row = row;
        m.Colour = colour;
        m.Fleet = NoFleet;
        m.Faction = faction;
        FleetMarkers.push_back(m);
        FleetMarkerCount = static_cast<uint16_t>(FleetMarkers.size());
    };
    add(10, 10, 4, 1);
    add(10, 10, 14, 2);
    FleetMarkerOrder = true;
    Draw(PageSystemMap);
    EXPECT_EQ('*', ScreenBuffer[11][12].Glyph);
    EXPECT_EQ(14, ScreenBuffer[11][12].Colour) << "ascending: the second on top";
    ClickAt(11, 12, false);
    EXPECT_TRUE(FleetIsNavTarget);
    EXPECT_EQ(1, SelectedFleetMarker);
    FleetMarkerOrder = false;
    ClickAt(11, 12, false);
    EXPECT_EQ(0, SelectedFleetMarker);
    // A fleet that is gone shows its faction line only, from row 33.
    MouseX = 11;
    MouseY = 12;
    Draw(PageSystemMap);
    EXPECT_NE(std::string::npos, Row(33, 51, 76).find(" fleet"));
    EXPECT_EQ(std::string(26, ' '), Row(36, 51, 76));
}

}  // namespace
