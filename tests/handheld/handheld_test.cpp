// The handheld computer: its buttons, the pages behind them, its opening and its device.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "fleets/news.h"
#include "handheld/handheld.h"
#include "onfoot/combat.h"
#include "platform/input.h"
#include "platform/runstate.h"
#include "platform/screen.h"
#include "space/flightstate.h"
#include "space/navmap.h"
#include "space/sectormap.h"
#include "space/spacescene.h"
#include "testenv.h"
#include "world/clock.h"
#include "world/gamestate.h"
#include "world/missionrecords.h"
#include "world/questrecords.h"
#include "world/records.h"
#include "world/starmap.h"

namespace {

// A plain linear search of the page list.
bool InSet(std::initializer_list<uint8_t> pages, uint8_t page) {
    for (uint8_t p : pages)
        if (p == page) return true;
    return false;
}

// AllPages holds the page numbers the tests walk through. Stats holds the six pages on which
// buttons 11 to 16 answer.
const std::initializer_list<uint8_t> AllPages = {0, 1, 2, 3, 4, 7, 9, 10, 11, 12, 13, 14, 15, 16};
const std::initializer_list<uint8_t> Stats = {11, 12, 13, 14, 15, 16};

// Code is what HandheldHitTest must return for a pointer inside the inclusive rectangle
// Left..Right, Top..Bottom, on any page in Pages.
struct ButtonCase {
    uint8_t Code;
    int Left, Right, Top, Bottom;
    std::initializer_list<uint8_t> Pages;
};

// Every rectangle of the panel, with the pages that may be shown on which it answers.
const ButtonCase Buttons[] = {
    {1, 51, 62, 5, 8, AllPages},      {2, 63, 74, 5, 8, AllPages},
    {3, 51, 62, 10, 12, AllPages},    {4, 63, 74, 10, 12, AllPages},
    {5, 51, 62, 14, 17, AllPages},    {6, 63, 74, 14, 17, AllPages},
    {7, 51, 62, 19, 23, {7, 9, 10}},  {8, 63, 74, 19, 23, {7, 9, 10}},
    {9, 51, 62, 25, 29, {9, 10}},     {10, 63, 74, 25, 29, {9, 10}},
    {11, 51, 62, 19, 22, Stats},      {12, 63, 74, 19, 22, Stats},
    {13, 51, 74, 24, 26, Stats},      {14, 51, 74, 28, 30, Stats},
    {15, 51, 74, 32, 34, Stats},      {16, 51, 74, 36, 38, Stats},
    {100, 51, 62, 19, 22, {3, 4}},    {101, 63, 74, 19, 22, {3, 4}},
    {100, 51, 62, 25, 29, {7}},       {101, 63, 74, 25, 29, {7}},
    {100, 51, 62, 40, 42, {11, 16}},  {101, 63, 74, 40, 42, {11, 16}},
    {102, 57, 68, 24, 27, {3}},       {250, 49, 53, 35, 39, {0}},
    {251, 49, 53, 40, 44, {0}},       {243, 65, 76, 33, 35, {0}},
    {242, 63, 76, 37, 39, {0}},       {241, 65, 76, 41, 43, {0}},
    {255, 61, 67, 45, 49, AllPages},  {200, 76, 79, 0, 3, AllPages},
};

// HandheldHitTest takes only the page and reads the pointer from MouseX and MouseY, so the globals
// are set first.
uint8_t HitAt(uint8_t page, int x, int y) {
    MouseX = x;
    MouseY = y;
    return HandheldHitTest(page);
}

// All four corners are tried, which checks that the rectangles are inclusive. On a page where a
// button is hidden, only its own code must be absent, since another button may share the rectangle
// there: 51..62 by 25..29 is button 9 on pages 9 and 10 but button 100 on page 7.
TEST(Handheld, EachButtonAnswersAtItsCornersOnlyOnItsPages) {
    for (uint8_t page : AllPages)
        for (const ButtonCase& b : Buttons) {
            bool answers = InSet(b.Pages, page);
            for (auto [x, y] : {std::pair{b.Left, b.Top}, {b.Right, b.Top}, {b.Left, b.Bottom}, {b.Right, b.Bottom}}) {
                uint8_t hit = HitAt(page, x, y);
                if (answers) {
                    EXPECT_EQ(b.Code, hit) << "page " << int(page) << " at " << x << "," << y;
                } else {
                    EXPECT_NE(b.Code, hit) << "hidden on page " << int(page) << " at " << x << "," << y;
                }
            }
        }
    // Outside every rectangle: the display, the binding, the edge of the panel.
    for (auto [x, y] : {std::pair{20, 20}, {47, 10}, {50, 6}, {75, 20}, {0, 0}, {79, 44}})
        for (uint8_t page : AllPages) EXPECT_EQ(0, HitAt(page, x, y)) << x << "," << y;
}

struct StepCase {
    const char* Name;
    uint8_t Page;
    uint16_t Index, Count;
    int Input;  // a button code, or -1 wheel up, -2 wheel down
    uint8_t WantPage;
    uint16_t WantIndex, WantCount;
};

// 50000 achievements give the achievements page its many sub-pages, 3572 in the cases below.
// Missions and quests are emptied so that MISSIONS opens with a count of 0.
TEST(Handheld, ButtonsAndTheWheelMoveBetweenPages) {
    AchievementList.assign(50000, "done");
    for (auto& m : PlayerMissions) m = {};
    for (auto& q : QuestMissions) q.Name.clear();
    const StepCase cases[] = {
        {"SAVE from home", 0, 1, 1, 1, 1, 1, 1},
        {"SAVE again goes home", 1, 1, 1, 1, 0, 1, 1},
        {"LOAD from SAVE", 1, 1, 1, 2, 2, 1, 1},
        {"LOAD again", 2, 1, 1, 2, 0, 1, 1},
        {"MISSIONS, none held", 0, 3, 3, 3, 3, 1, 0},
        {"MISSIONS again", 3, 1, 1, 3, 0, 1, 1},
        {"MANIFEST", 9, 2, 2, 4, 4, 1, 1},
        {"MANIFEST again", 4, 1, 1, 4, 0, 1, 1},
        {"STATS opens kills", 3, 1, 1, 5, 11, 1, 2},
        {"STATS from achievements goes home", 16, 3, 3572, 5, 0, 1, 3572},
        {"SECTOR opens the sector map", 0, 1, 1, 6, 9, 1, 1},
        {"SECTOR from trade goes home", 7, 1, 1, 6, 0, 1, 1},
        {"SECTOR from the system map goes home", 10, 1, 1, 6, 0, 1, 1},
        {"TRADE: 46 bases", 9, 4, 4, 7, 7, 1, 4},
        {"MAPS", 10, 1, 1, 8, 9, 1, 1},
        {"lower SECTOR", 10, 1, 1, 9, 9, 1, 1},
        {"SYSTEM", 9, 1, 1, 10, 10, 1, 1},
        {"KILLS", 12, 1, 1, 11, 11, 1, 2},
        {"SKILLS keeps the sub-page", 11, 2, 2, 12, 12, 2, 2},
        {"REPUTATION", 13, 2, 2, 15, 15, 2, 2},
        {"ACHIEVEMENTS: a word of sub-pages", 11, 1, 2, 16, 16, 1, 3572},
        {"next on kills", 11, 1, 2, 101, 11, 2, 2},
        {"next past the last", 11, 2, 2, 101, 11, 1, 2},
        {"previous before the first", 16, 1, 3572, 100, 16, 3572, 3572},
        {"wheel down wraps", 16, 3572, 3572, -2, 16, 1, 3572},
        {"wheel up wraps", 4, 1, 3, -1, 4, 3, 3},
        {"wheel on a map", 9, 1, 1, -2, 9, 1, 1},
        {"wheel on skills", 12, 2, 2, -2, 12, 2, 2},
        {"close box", 3, 1, 1, 200, 3, 1, 1},
    };
    // Each case starts from a fresh record with only the page and its index and count set, so
    // nothing carries over from the case before. The trace of "SAVE again": page 1 with button 1
    // goes back to page 0, because pressing the button of the page on show goes home.
    for (const StepCase& c : cases) {
        HandheldStateRecord s;
        s.Page = c.Page;
        s.PageIndex = c.Index;
        s.PageCount = c.Count;
        // A negative Input turns the wheel instead of pressing a button, with -1 meaning up. The
        // cases show wrapping both ways: index 3572 of 3572 turned down gives 1, and index 1 of 3
        // turned up gives 3.
        if (c.Input < 0)
            TurnHandheldWheel(s, c.Input == -1);
        else
            PressHandheldButton(s, static_cast<uint8_t>(c.Input));
        EXPECT_EQ(c.WantPage, s.Page) << c.Name;
        EXPECT_EQ(c.WantIndex, s.PageIndex) << c.Name;
        EXPECT_EQ(c.WantCount, s.PageCount) << c.Name;
        // Only the close box, code 200, marks the handheld as done.
        EXPECT_EQ(c.Input == 200, s.Done) << c.Name;
    }
    // Without achievements the page still has its one sub-page, and the wheel stays on it.
    AchievementList.clear();
    HandheldStateRecord s;
    // The achievements button pressed on a fresh record, with the list empty, still gives a count
    // of 1, never 0.
    PressHandheldButton(s, 16);
    EXPECT_EQ(1, s.PageCount);
    TurnHandheldWheel(s, false);
    EXPECT_EQ(1, s.PageIndex);
}

// Scrolling up at offset 0 stays at 0. Five turns down stop at 2, because 16 of the 18 lines are
// on show and 18 - 16 = 2. The war and trade buttons set the global filter to 3 and 2.
TEST(Handheld, TheNewsButtonsScrollWithinTheFeedAndSetTheFilter) {
    NewsPageMode = 1;
    ShownNewsLineCount = 18;
    HandheldStateRecord s;
    PressHandheldButton(s, NewsUpButton);
    EXPECT_EQ(0, s.NewsScrollOffset);
    for (int i = 0; i < 5; i++) TurnHandheldWheel(s, false);
    EXPECT_EQ(2, s.NewsScrollOffset) << "16 lines shown of 18";
    PressHandheldButton(s, WarNewsButton);
    EXPECT_EQ(3, NewsPageMode);
    PressHandheldButton(s, TradeNewsButton);
    EXPECT_EQ(2, NewsPageMode);
    // The filter and the line count are globals, so they are put back for the tests that follow.
    NewsPageMode = 1;
    ShownNewsLineCount = 0;
}

// Every opening test starts in system 1, with base 7 as the current base, in flight, and with no
// destination chosen.
struct OpeningFixture : ::testing::Test {
    TestFolder Folder;
    void SetUp() override {
        CurrentSystem = 1;
        CurrentBase = 7;
        OnBase = false;
        SelectedNavPoint = 0;
    }
    void TearDown() override { OnBase = false; SelectedNavPoint = 0; }
};

// The nav point of base 7 in system 1, found as the star map tells it.
uint8_t NavOfBase(uint8_t system, uint8_t base) {
    // The first call fills UniverseNavCount for the system, and the count is kept because each
    // later lookup overwrites the Universe fields. It returns 0 when no nav point holds the base.
    LookUpUniverse(system, 1);
    uint8_t count = UniverseNavCount;
    for (uint8_t n = 1; n <= count; n++) {
        LookUpUniverse(system, n);
        if (UniverseBaseNumber == base) return n;
    }
    return 0;
}

// When landed, opening the handheld chooses the base's nav point if none was chosen. It moves the
// player's space position onto that point, marks the entry with marker 15 and the base's name, and
// puts the player's map cell on the entry's cell.
TEST_F(OpeningFixture, LandedThePlayerStandsAtHisBasesNavPoint) {
    uint8_t nav = NavOfBase(1, 7);
    ASSERT_NE(0, nav);
    OnBase = true;
    PlayerSpaceX = PlayerSpaceY = 100;
    HandheldStateRecord s;
    OpenHandheldState(s);
    EXPECT_EQ(nav, SelectedNavPoint) << "chosen when none was";
    LookUpUniverse(1, nav);
    EXPECT_EQ(UniverseNavX, PlayerSpaceX);
    EXPECT_EQ(UniverseNavY, PlayerSpaceY);
    EXPECT_EQ(15, NavMapEntries[nav].Marker);
    EXPECT_EQ(UniverseBaseName, NavMapEntries[nav].Name);
    EXPECT_EQ(NavMapEntries[nav].Column, PlayerMapColumn);
    EXPECT_EQ(NavMapEntries[nav].Row, PlayerMapRow);
    EXPECT_EQ(0, s.Page);
    EXPECT_EQ(1, s.PageIndex);
    // A destination already chosen stays.
    SelectedNavPoint = nav == 1 ? 2 : 1;
    uint8_t chosen = SelectedNavPoint;
    OpenHandheldState(s);
    EXPECT_EQ(chosen, SelectedNavPoint);
}

// The cases fit one map cell per 100 units, counting from 21050 and 20950 as cell 2: 21950 gives 2
// + 900 / 100 = 11. Below those values the cell stays at 2, and it stops at column 44 and row 42,
// so 60000, 0 gives 44, 2.
TEST_F(OpeningFixture, ThePlayerInFlightIsPlacedOnTheSystemMapUpToItsBorders) {
    struct {
        uint16_t X, Y;
        uint8_t Column, Row;
    } cases[] = {
        {21950, 21850, 11, 11}, {21049, 20949, 2, 2},  {21050, 20950, 2, 2},
        {25250, 24950, 44, 42}, {25251, 24951, 44, 42}, {60000, 0, 44, 2},
    };
    for (const auto& c : cases) {
        PlayerSpaceX = c.X;
        PlayerSpaceY = c.Y;
        HandheldStateRecord s;
        OpenHandheldState(s);
        EXPECT_EQ(c.Column, PlayerMapColumn) << c.X;
        EXPECT_EQ(c.Row, PlayerMapRow) << c.Y;
        EXPECT_EQ(c.X, PlayerSpaceX) << "flying, the player is not moved";
    }
}

// The expected scroll puts the system 24 cells in from the corner. Its cell is its map position,
// offset by 1 column and 2 rows, plus 45 columns in quadrants 3 and 4 and plus 43 rows in
// quadrants 1 and 4, clamped to 0..44 and 0..42. Every system is tried, and all four quadrants
// must occur.
TEST_F(OpeningFixture, TheSectorMapOpensAroundTheCurrentSystemInItsQuadrant) {
    std::set<uint8_t> quadrants;
    for (uint8_t system = 1; system <= SystemCount; system++) {
        LookUpUniverse(system, 0);
        uint8_t quadrant = UniverseQuadrant;
        int column = UniverseMapColumn + 1 + (quadrant == 3 || quadrant == 4 ? 45 : 0);
        int row = UniverseMapRow + 2 + (quadrant == 1 || quadrant == 4 ? 43 : 0);
        CurrentSystem = system;
        HandheldStateRecord s;
        OpenHandheldState(s);
        EXPECT_EQ(std::clamp(column - 24, 0, 44), SectorScrollColumn) << int(system);
        EXPECT_EQ(std::clamp(row - 24, 0, 42), SectorScrollRow) << int(system);
        quadrants.insert(quadrant);
    }
    EXPECT_EQ(4u, quadrants.size());
}

TEST_F(OpeningFixture, JumpPointsNameTheirSystem) {
    HandheldStateRecord s;
    OpenHandheldState(s);
    int jumps = 0;
    // NavMapEntryCount and the entries were filled by OpenHandheldState for system 1. Entries
    // without a jump target are skipped.
    for (uint8_t n = 1; n <= NavMapEntryCount; n++) {
        LookUpUniverse(1, n);
        if (UniverseJumpTarget == 0) continue;
        uint8_t target = UniverseJumpTarget;
        LookUpUniverse(target, 0);
        EXPECT_EQ("Jump to " + UniverseSystemName, NavMapEntries[n].Name);
        EXPECT_EQ(21, NavMapEntries[n].Marker);
        jumps++;
    }
    EXPECT_GT(jumps, 0);
}

// Both read the screen buffer cell at column x and row y.
uint8_t ColourAt(int x, int y) { return ScreenBuffer[x][y].Colour; }
uint8_t GlyphAt(int x, int y) { return ScreenBuffer[x][y].Glyph; }

// The pointer is first put at 0,0, away from every button, so the close box shows colour 15. Moved
// to 78,2, inside the close box's rectangle 76..79 by 0..3, it shows 14.
TEST(HandheldScreen, TheDeviceFramesThePageAndTheClock) {
    HandheldStateRecord s;
    MouseX = 0;
    MouseY = 0;
    ClearScreen();
    DrawHandheld(s);
    // The plate's spaces let the casing show between its letters.
    EXPECT_EQ("P\xDB" "A\xDBL\xDBL\xDBI\xDBX /// 5000", ScreenRowText(47, 19, 38));
    EXPECT_EQ("PWR", ScreenRowText(47, 63, 65));
    EXPECT_EQ(15, ColourAt(77, 0));
    for (int y : {4, 44}) {
        for (int x : {2, 46, 48, 77}) EXPECT_EQ(179, GlyphAt(x, y));
        EXPECT_EQ('8', GlyphAt(47, y));
    }
    EXPECT_EQ('.', GlyphAt(20, 43)) << "the clock YYYY.DDD.HH:MM:SS";
    MouseX = 78;
    MouseY = 2;
    ClearScreen();
    DrawHandheld(s);
    EXPECT_EQ(14, ColourAt(77, 0)) << "the close box under the pointer";
    s.Page = PageSectorMap;
    ClearScreen();
    DrawHandheld(s);
    std::string clock = FormatDateTimeSeconds();
    // Row 43 from column 16, as long as the formatted clock, must differ from the clock once the
    // sector map is shown.
    EXPECT_NE(clock, ScreenRowText(43, 16, 15 + static_cast<int>(clock.size()))) << "no clock on the maps";
}

// A button's colour depends on the page and on the hovered code. SAVE is 8 on missions and 9 when
// hovered there, but while its own page is shown it keeps 1 even under the pointer.
TEST(HandheldScreen, ButtonColoursFollowThePageAndThePointer) {
    struct {
        const char* Name;
        uint8_t Page, Hovered;
        int X, Y;
        uint8_t Colour;
    } cases[] = {
        {"SAVE at home", 0, 0, 52, 6, 1},
        {"SAVE on missions", 3, 0, 52, 6, 8},
        {"SAVE pointed at on missions", 3, 1, 52, 6, 9},
        {"SAVE pointed at while shown", 1, 1, 52, 6, 1},
        {"STATS on skills", 12, 0, 52, 14, 4},
        {"SECTOR on trade", 7, 0, 64, 14, 5},
        {"MANIFEST on trade", 7, 0, 64, 10, 8},
        {"TRADE shown", 7, 0, 52, 20, 7},
        {"MAPS on the system map", 10, 0, 64, 20, 7},
        {"SYSTEM pointed at on the sector map", 9, 10, 64, 26, 15},
        {"SECTOR lower on the system map", 10, 0, 52, 26, 8},
        {"KILLS on reputation", 15, 0, 52, 20, 8},
    };
    for (const auto& c : cases) {
        HandheldStateRecord s;
        s.Page = c.Page;
        s.Hovered = c.Hovered;
        ClearScreen();
        DrawHandheld(s);
        EXPECT_EQ(c.Colour, ColourAt(c.X, c.Y)) << c.Name;
    }
}

// On pages that open a button group, the listed cells at the group's edge carry the frame glyph in
// the group's colour, for example colour 2 on page 3 and colour 6 on page 4. On the home page,
// cell 50,18 stays blank.
TEST(HandheldScreen, AnOpenGroupIsJoinedToTheButtonsBelowIt) {
    struct {
        uint8_t Page;
        int X, Y;
        uint8_t Glyph, Colour;
    } cases[] = {
        {3, 50, 11, 0xDA, 2}, {3, 50, 17, 179, 2}, {3, 75, 18, 0xBF, 2}, {3, 75, 19, 179, 2},
        {4, 75, 11, 0xBF, 6}, {4, 50, 18, 0xDA, 6}, {4, 50, 19, 179, 6},
        {13, 50, 15, 0xDA, 4}, {9, 73, 15, 0xC3, 5}, {7, 50, 21, 0xDA, 7}, {7, 75, 25, 179, 7},
        {10, 73, 21, 0xC3, 7}, {10, 50, 25, 179, 7},
    };
    for (const auto& c : cases) {
        HandheldStateRecord s;
        s.Page = c.Page;
        ClearScreen();
        DrawHandheld(s);
        EXPECT_EQ(c.Glyph, GlyphAt(c.X, c.Y)) << int(c.Page) << " at " << c.X << "," << c.Y;
        EXPECT_EQ(c.Colour, ColourAt(c.X, c.Y)) << int(c.Page) << " at " << c.X << "," << c.Y;
    }
    HandheldStateRecord home;
    ClearScreen();
    DrawHandheld(home);
    EXPECT_EQ(' ', GlyphAt(50, 18)) << "no group open at home";
}

}  // namespace
