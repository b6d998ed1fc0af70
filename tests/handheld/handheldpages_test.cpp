// The handheld's pages: home and news, missions, manifest, trade, statistics.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fleets/news.h"
#include "handheld/handheld.h"
#include "handheld/handheldpages.h"
#include "onfoot/combat.h"
#include "platform/input.h"
#include "platform/runstate.h"
#include "platform/screen.h"
#include "testenv.h"
#include "world/credits.h"
#include "world/gamestate.h"
#include "world/missionrecords.h"
#include "world/onfootobjects.h"
#include "world/playerstate.h"
#include "world/questrecords.h"
#include "world/records.h"
#include "world/starmap.h"
#include "world/textlines.h"

namespace {

// Scans the systems from 1 upward, loading each at nav point 0, and returns the first whose name
// matches exactly; 0 means no match, which the tests assert against before using the result.
uint8_t SystemNamed(const std::string& name) {
    for (uint8_t s = 1; s <= SystemCount; s++) {
        LookUpUniverse(s, 0);
        if (UniverseSystemName == name) return s;
    }
    return 0;
}

// The system and the nav point of a base.
uint8_t SystemOfBase(uint8_t base) {
    // Walks every nav point of every system and returns the system of the first nav point whose
    // base number matches; 0 when no system holds the base.
    for (uint8_t s = 1; s <= SystemCount; s++) {
        LookUpUniverse(s, 0);
        // The count is read once at nav point 0, so the inner lookups, which reload the Universe
        // fields for each nav point, cannot change the loop's bound.
        uint8_t count = UniverseNavCount;
        for (uint8_t n = 1; n <= count; n++) {
            LookUpUniverse(s, n);
            if (UniverseBaseNumber == base) return s;
        }
    }
    return 0;
}

// Reads the quadrant at nav point 0, where a system's own fields are loaded.
uint8_t QuadrantOf(uint8_t system) {
    LookUpUniverse(system, 0);
    return UniverseQuadrant;
}

// Returns the raw text of the cells, whatever their colour; the default span is columns 3 to 45.
std::string Row(int row, int from = 3, int to = 45) { return ScreenRowText(row, from, to); }
// Cuts the spaces at both ends.
std::string Trim(const std::string& text) {
    // With no other character the result is empty; for "  ab " the start is 2 and the last is 3,
    // giving length 2 and "ab".
    size_t a = text.find_first_not_of(' ');
    if (a == std::string::npos) return "";
    return text.substr(a, text.find_last_not_of(' ') - a + 1);
}

// Empties every list the pages count (missions, quest names, passengers, cargo, nanobots, hidden
// room, achievements) so each test builds exactly the state it checks.
struct PagesFixture : ::testing::Test {
    TestFolder Folder;
    HandheldStateRecord S;
    void SetUp() override {
        OnBase = false;
        MouseX = MouseY = 0;
        for (auto& m : PlayerMissions) m = {};
        // A quest is cleared by its name alone; the missions test makes a quest count just by
        // naming it.
        for (auto& q : QuestMissions) q.Name.clear();
        Passengers.clear();
        PassengerListCount = 0;
        for (int c = 1; c <= CommodityCount; c++) CargoUnits[c] = 0;
        RepairNanobots = 0;
        HiddenCompartmentCapacity = 0;
        AchievementList.clear();
        ClearScreen();
    }
    void TearDown() override {
        OnBase = false;
        AchievementList.clear();
    }
    // Draws the page body only, not the whole handheld, on a cleared screen, so unwritten cells
    // read as blank.
    void Draw(uint8_t page) {
        S.Page = page;
        ClearScreen();
        DrawHandheldPage(S);
    }
};

// ---- home page ----

void SetFeed(int lines) {
    // Builds n lines with odd ones of the general kind and even ones of kind 9, sets the count to
    // match, and only then filters the feed.
    NewsLines.clear();
    NewsKinds.clear();
    for (int i = 1; i <= lines; i++) {
        NewsLines.push_back("line " + std::to_string(i));
        NewsKinds.push_back(i % 2 ? GeneralNewsKind : 9);
    }
    NewsLineCount = static_cast<uint16_t>(lines);
    FilterNewsFeed();
}

TEST_F(PagesFixture, HomeNamesThePlaceOnABaseAndInFlight) {
    uint8_t system = SystemOfBase(4);
    ASSERT_NE(0, system);
    CurrentSystem = system;
    CurrentQuadrant = QuadrantOf(system);
    CurrentBase = 4;
    OnBase = true;
    SetFeed(0);
    Draw(PageHome);
    // Base 4 is Basin in the Loye System, Crimson Quadrant; the name and its type fill the left
    // rows while the system and quadrant sit on the right.
    EXPECT_EQ("Basin", Trim(Row(5, 5, 20)));
    EXPECT_EQ("Agricultural Base", Trim(Row(6, 5, 22)));
    EXPECT_EQ("Loye System", Trim(Row(5, 25, 43)));
    EXPECT_EQ(' ', ScreenBuffer[44][5].Glyph) << "the suffix ends in column 43";
    EXPECT_EQ("Crimson Quadrant", Row(6, 28, 43));
    EXPECT_EQ(std::string(39, '-'), Row(8, 5, 43));
    EXPECT_EQ("NO NEWS ITEMS", Row(23, 18, 30));
    // In flight the left rows stay empty; a name of 13 letters starts at column 24.
    OnBase = false;
    CurrentSystem = SystemNamed("New Frankfurt");
    ASSERT_NE(0, CurrentSystem);
    Draw(PageHome);
    EXPECT_EQ("", Trim(Row(5, 3, 23)));
    EXPECT_EQ("", Trim(Row(6, 3, 26)));
    EXPECT_EQ("New Frankfurt System", Row(5, 24, 43));
}

TEST_F(PagesFixture, TheNewsShowsSixteenLinesAndScrollsWithinThem) {
    CurrentSystem = 1;
    NewsPageMode = 1;
    SetFeed(16);
    Draw(PageHome);
    // Line i of the feed is drawn on row 10 + 2(i - 1), so sixteen lines run from row 10 to row
    // 40.
    EXPECT_EQ("line 1", Trim(Row(10)));
    EXPECT_EQ(GeneralNewsKind, ScreenBuffer[5][10].Colour);
    EXPECT_EQ(9, ScreenBuffer[5][12].Colour) << "each line in its own colour";
    EXPECT_EQ("line 16", Trim(Row(40)));
    // The scroll can reach at most the line count minus sixteen, which is zero here.
    PressHandheldButton(S, NewsDownButton);
    EXPECT_EQ(0, S.NewsScrollOffset) << "16 lines: nothing to scroll";
    // 17 lines: one step down shows 2..17, then no further.
    SetFeed(17);
    // With 17 lines the limit is 1, so the second turn down changes nothing.
    TurnHandheldWheel(S, false);
    TurnHandheldWheel(S, false);
    EXPECT_EQ(1, S.NewsScrollOffset);
    Draw(PageHome);
    EXPECT_EQ("line 2", Trim(Row(10)));
    EXPECT_EQ("line 17", Trim(Row(40)));
    // A filter resets the scroll and keeps its own kind; the one in force changes nothing.
    PressHandheldButton(S, WarNewsButton);
    EXPECT_EQ(3, NewsPageMode);
    EXPECT_EQ(0, S.NewsScrollOffset);
    Draw(PageHome);
    EXPECT_EQ("line 2", Trim(Row(10)));
    EXPECT_EQ("line 4", Trim(Row(12)));
    // Pressing the filter already in force leaves the scroll where it is.
    S.NewsScrollOffset = 1;
    PressHandheldButton(S, WarNewsButton);
    EXPECT_EQ(1, S.NewsScrollOffset);
    PressHandheldButton(S, AllNewsButton);
    EXPECT_EQ(1, NewsPageMode);
    // Empties the feed again so later tests do not inherit these lines.
    SetFeed(0);
}

// ---- missions ----

void HoldMission(uint8_t slot, uint8_t kind, bool completed = false, bool failed = false) {
    // The slot is reset first, so no flag or parameter survives from an earlier case; a non-zero
    // kind is what marks the slot as held.
    PlayerMissions[slot] = {};
    PlayerMissions[slot].Kind = kind;
    PlayerMissions[slot].Completed = completed;
    PlayerMissions[slot].Failed = failed;
}

// Quest missions come first and are numbered 200 plus their slot (202, 204), then the player's
// missions in slot order; next and previous wrap around the five.
TEST_F(PagesFixture, MissionsStepRoundQuestMissionsFirst) {
    QuestMissions[2].Name = "quest b";
    QuestMissions[4].Name = "quest d";
    HoldMission(3, 1);
    HoldMission(7, 2);
    HoldMission(12, 3);
    PressHandheldButton(S, 3);
    ASSERT_EQ(PageMissions, S.Page);
    EXPECT_EQ(5, S.PageCount);
    const uint8_t order[] = {202, 204, 3, 7, 12};
    for (int i = 0; i < 5; i++) {
        EXPECT_EQ(i + 1, S.PageIndex);
        EXPECT_EQ(order[i], S.SelectedMissionNumber) << i;
        Draw(PageMissions);
        EXPECT_EQ("MISSION " + std::to_string(i + 1) + "/5", Trim(Row(8)));
        PressHandheldButton(S, NextButton);
    }
    EXPECT_EQ(1, S.PageIndex) << "next on 5/5 goes to 1/5";
    PressHandheldButton(S, PreviousButton);
    EXPECT_EQ(5, S.PageIndex);
    EXPECT_EQ(12, S.SelectedMissionNumber);
    // Turning the wheel down on this page steps forward like the next button, here wrapping from
    // 5/5 to 1/5.
    TurnHandheldWheel(S, false);
    EXPECT_EQ(1, S.PageIndex) << "the wheel steps as the buttons do";
    EXPECT_EQ(202, S.SelectedMissionNumber);
}

// A mission may be deleted once completed, failed or expired, except one of kind 104 whose giver
// is the client while its stage in Params[13] is 4; at stage 5, or for kind 114 with another
// client, it may go.
TEST_F(PagesFixture, DeleteRemovesOnlyFinishedMissionsWhoseGiverHasPaid) {
    struct Case {
        const char* Name;
        bool Completed, Failed, Expired;
        uint8_t Kind;
        bool GiverIsClient;
        uint16_t Stage;
        bool Deletable;
    } cases[] = {
        {"running", false, false, false, 1, false, 0, false},
        {"completed", true, false, false, 1, false, 0, true},
        {"failed", false, true, false, 2, false, 0, true},
        {"expired", false, false, true, 3, false, 0, true},
        {"fixer job waiting for payment", true, false, false, 104, true, 4, false},
        {"fixer job paid", true, false, false, 104, true, 5, true},
        {"fixer job for another client", true, false, false, 114, false, 4, true},
    };
    // Slot 5 is reused for every case; Expired, GiverIsClient and the stage are set after
    // HoldMission, which would otherwise wipe them.
    for (const Case& c : cases) {
        HoldMission(5, c.Kind, c.Completed, c.Failed);
        PlayerMissions[5].Expired = c.Expired;
        PlayerMissions[5].GiverIsClient = c.GiverIsClient;
        PlayerMissions[5].Params[13] = c.Stage;
        EXPECT_EQ(c.Deletable, MissionMayBeDeleted(5)) << c.Name;
    }
    // Deleting the mission shown as 3/3 leaves the second shown as 2/2.
    HoldMission(1, 1);
    HoldMission(2, 2);
    HoldMission(5, 3, true);
    // Opening the page starts on 1/3, and previous wraps to 3/3, the completed mission in slot 5.
    PressHandheldButton(S, 3);
    PressHandheldButton(S, PreviousButton);
    ASSERT_EQ(3, S.PageIndex);
    ASSERT_TRUE(S.MissionDeletable);
    // After the delete the count drops to 2 and the index is pulled back to 2/2, the running
    // mission in slot 2, which cannot be deleted, so the second press changes nothing.
    PressHandheldButton(S, DeleteButton);
    EXPECT_EQ(0, PlayerMissions[5].Kind);
    EXPECT_EQ(2, S.PageCount);
    EXPECT_EQ(2, S.PageIndex);
    EXPECT_EQ(2, S.SelectedMissionNumber);
    EXPECT_FALSE(S.MissionDeletable);
    PressHandheldButton(S, DeleteButton);
    EXPECT_EQ(2, PlayerMissions[2].Kind) << "a running mission stays";
    // Deleting the only mission leaves NO MISSIONS.
    for (auto& m : PlayerMissions) m = {};
    HoldMission(9, 2, false, true);
    // On its own page the same button returns home; pressing it again reopens the page and
    // recounts the missions.
    PressHandheldButton(S, 3);  // home
    PressHandheldButton(S, 3);
    PressHandheldButton(S, DeleteButton);
    EXPECT_EQ(0, S.PageCount);
    Draw(PageMissions);
    EXPECT_EQ("NO MISSIONS", Row(23, 19, 29));
}

// ---- manifest ----

TEST_F(PagesFixture, TheManifestPagesTenLinesAndCountsTheRoomLeft) {
    for (int i = 1; i <= 21; i++) Passengers.push_back({true, 30, "Person" + std::to_string(i)});
    PassengerListCount = 21;
    PressHandheldButton(S, 4);
    EXPECT_EQ(21, S.ListCount);
    EXPECT_EQ(3, S.PageCount);
    S.PageIndex = 3;
    Draw(PageManifest);
    EXPECT_EQ("3/3", Row(6, 41, 43));
    EXPECT_NE("", Trim(Row(12))) << "the third sub-page holds line 21";
    EXPECT_EQ("", Trim(Row(14)));
    // Ten passengers fill exactly one sub-page, rows 12 to 30 (12 + 2 x 9).
    Passengers.resize(10);
    PressHandheldButton(S, 4);  // home
    PressHandheldButton(S, 4);
    EXPECT_EQ(1, S.PageCount);
    Draw(PageManifest);
    EXPECT_EQ("", Trim(Row(6))) << "one sub-page: no counter";
    EXPECT_NE("", Trim(Row(30)));
    // An empty hold still has one sub-page; the wheel stays on it.
    Passengers.clear();
    PressHandheldButton(S, 4);
    PressHandheldButton(S, 4);
    EXPECT_EQ(1, S.PageCount);
    TurnHandheldWheel(S, false);
    TurnHandheldWheel(S, true);
    EXPECT_EQ(1, S.PageIndex);
    Draw(PageManifest);
    EXPECT_EQ("NOTHING", Row(21, 21, 27));
    EXPECT_EQ("", Trim(Row(12)));
}

TEST_F(PagesFixture, CargoSpaceAndCabins) {
    PlayerShipType = 1;
    CargoExpansion = false;
    int capacity = PlayerCargoCapacity();
    // The cases need room for the 40 units of commodity 1 plus the nanobots.
    ASSERT_GT(capacity, 45);
    CargoUnits[1] = 40;
    struct Case {
        uint16_t Nanobots, Extra, Hidden;
        std::string Free;
    } cases[] = {
        {15, 0, 0, std::to_string(capacity - 42) + ".5"},
        {20, 0, 0, std::to_string(capacity - 42)},
        {0, static_cast<uint16_t>(capacity), 5, std::to_string(-40)},
    };
    // The third case overfills the hold, so the free figure goes negative to -40, and the hidden
    // room is only noted after it, not added to the free figure.
    for (const Case& c : cases) {
        RepairNanobots = c.Nanobots;
        CargoUnits[2] = c.Extra;
        HiddenCompartmentCapacity = c.Hidden;
        // Opening the manifest recounts the hold; the page is then set to home so that the next
        // case's press opens the manifest again instead of leaving it.
        PressHandheldButton(S, 4);
        S.Page = PageHome;
        Draw(PageManifest);
        std::string want = "CARGO SPACE: " + c.Free + "/" + std::to_string(capacity);
        if (c.Hidden) want += " (5 hidden)";
        EXPECT_EQ(want, Trim(Row(38))) << c.Nanobots;
    }
    // Only the passengers of transport jobs take a cabin.
    HoldMission(1, 106);
    HoldMission(2, 2);
    // Of these four entries the drawn line shows exactly one cabin taken.
    Passengers = {{true, 1, "a"}, {true, 2, "b"}, {true, 201, "pilot"}, {false, 1, "gone"}};
    int cabins = PlayerPassengerCapacity();
    Draw(PageManifest);
    EXPECT_EQ("PASSENGER CABINS: " + std::to_string(cabins - 1) + "/" + std::to_string(cabins), Trim(Row(40)));
}

// ---- trade ----

TEST(TradeNames, CompareOverNinePlacesUpperCased) {
    struct Case {
        const char* A;
        const char* B;
        int Sign;
    } cases[] = {
        {"acorn", "ACORN", 0},       {"Basin", "Acorn", 1},          {"Stationary", "Stationarx", 0},
        {"Port", "Port Newton", -1}, {"XNN-26", "Xanadu", 1},        {"", "A", -1},
    };
    for (const Case& c : cases) {
        int got = CompareTradeNames(c.A, c.B);
        // Only the sign of the result is checked, reduced to -1, 0 or 1.
        EXPECT_EQ(c.Sign, (got > 0) - (got < 0)) << c.A << " / " << c.B;
    }
}

TEST_F(PagesFixture, TheTradePageListsAllBasesByName) {
    PressHandheldButton(S, 6);
    PressHandheldButton(S, 7);
    ASSERT_EQ(PageTrade, S.Page);
    EXPECT_EQ(46, S.ListCount);
    EXPECT_EQ(4, S.PageCount);
    EXPECT_EQ("Acorn", ListLines[1]);
    for (int i = 2; i <= 46; i++) EXPECT_LE(CompareTradeNames(ListLines[i - 1], ListLines[i]), 0) << i;
    S.PageIndex = 4;
    Draw(PageTrade);
    EXPECT_EQ("4/4", Row(6, 41, 43));
    EXPECT_EQ("XNN-26", Trim(Row(12)));
    EXPECT_EQ("", Trim(Row(14)));
    PressHandheldButton(S, NextButton);
    EXPECT_EQ(1, S.PageIndex);
    PressHandheldButton(S, PreviousButton);
    EXPECT_EQ(4, S.PageIndex);
}

// A market of the fixture's own, so that the ranking shows.
uint16_t FixtureStock(int, int c) { return c == 1 ? 500 : 0; }
// Commodity c of 1 to 10 gets the rate -5 - (12 - c), from -16 up to -7, and 11 gets -6; 20 is a
// strong export and 21's rate of 4 stays inside the band.
int16_t FixtureRate(int, int c) {
    if (c <= 11) return static_cast<int16_t>(-5 - (c == 11 ? 1 : 12 - c));  // c 1..10 scores -16..-7, 11 ties the tenth
    if (c == 20) return 30;
    if (c == 21) return 4;
    return 0;
}

// Basin must be on the first sub-page, where line i takes rows 10 + 2i - 1 and 10 + 2i, so the
// mouse on either row points at it.
TEST_F(PagesFixture, APointedBaseShowsItsTradeAndWhereItIs) {
    PressHandheldButton(S, 6);
    PressHandheldButton(S, 7);
    int basin = 0;
    for (int i = 1; i <= S.ListCount; i++)
        if (ListLines[i] == "Basin") basin = i;
    ASSERT_GT(basin, 0);
    ASSERT_LE(basin, 15);
    int y = 10 + 2 * basin;
    BaseVisited[4] = false;
    BannedFromBase[4] = 1;
    MouseX = 10;
    MouseY = y - 1;
    Draw(PageTrade);
    // An unvisited base gives no trade lists, only the notice, while its location panel and ban
    // still show.
    EXPECT_EQ("NO INFORMATION", Row(20, 27, 40));
    EXPECT_EQ("THIS BASE YET", Row(29, 28, 40));
    EXPECT_EQ(14, ScreenBuffer[5][y].Colour);
    EXPECT_EQ("LOCATION:", Row(31, 51, 59));
    EXPECT_EQ("Basin", Trim(Row(32, 53, 76)));
    EXPECT_EQ("Agricultural Base", Trim(Row(33, 53, 76)));
    EXPECT_EQ("SYSTEM:", Row(35, 51, 57));
    EXPECT_EQ("Loye", Trim(Row(36, 53, 76)));
    EXPECT_EQ("Crimson", Trim(Row(39, 53, 76)));
    // One day left reads "day"; three read "days".
    EXPECT_EQ("Banned: 1 day left", Row(42, 51, 68));
    BannedFromBase[4] = 3;
    MouseX = 0;
    Draw(PageTrade);
    // With the mouse away a banned base's line turns red instead of the pointed colour 14.
    EXPECT_EQ(12, ScreenBuffer[5][y].Colour) << "a banned base in red";
    MouseX = 10;
    Draw(PageTrade);
    EXPECT_EQ("Banned: 3 days left", Row(42, 51, 69));
    BannedFromBase[4] = 0;
    // Visited: the lists from the fixture market, worked out once per line.
    auto stock = HandheldHooks.TargetStock;
    auto rate = HandheldHooks.StockRate;
    HandheldHooks.TargetStock = FixtureStock;
    HandheldHooks.StockRate = FixtureRate;
    BaseVisited.Fill(true);
    S.ReferencePrices.Fill(0);
    // The counter and cached row are reset so the draws below are counted from zero.
    S.ReferencePrices[20] = 250;  // adds 2 to its score
    S.TradeInfoRow = 0;
    S.TradeListsWorkedOut = 0;
    Draw(PageTrade);
    MouseY = y;
    Draw(PageTrade);
    EXPECT_EQ(1u, S.TradeListsWorkedOut) << "the two rows of a line share the lists";
    // Imports rank from the lowest score: commodity 1 scores -16 - 500/100 = -21, commodities 2 to
    // 10 follow at -15 to -7, and 11 at -6 no longer fits the ten places.
    for (int k = 1; k <= 10; k++) EXPECT_EQ(k, S.TopImports[k]) << "the eleventh ties the tenth and is dropped";
    EXPECT_EQ(20, S.TopExports[1]);
    EXPECT_EQ(0, S.TopExports[2]) << "a rate of 4 is neither";
    EXPECT_EQ("Top imports:", Row(14, 25, 36));
    EXPECT_EQ("Top exports:", Row(27, 25, 36));
    // A different line of the list forces the lists to be worked out again.
    MouseY = y + 1;  // the next line
    Draw(PageTrade);
    EXPECT_EQ(2u, S.TradeListsWorkedOut);
    HandheldHooks.TargetStock = stock;
    HandheldHooks.StockRate = rate;
    BaseVisited.Fill(false);
}

TEST_F(PagesFixture, BasinsListsComeFromTheLiveMarket) {
    // This test reads the live market, so it needs the hooks already set.
    ASSERT_NE(nullptr, HandheldHooks.TargetStock) << "the loops fill the market hooks";
    S.ReferencePrices.Fill(0);
    WorkOutTradeLists(S, 4);
    ASSERT_NE(0, S.TopImports[1]);
    ASSERT_NE(0, S.TopExports[1]);
    // Import score is the rate minus a hundredth of the stock and export score the rate plus it;
    // for a rate of -8 and stock 300 the import score is -11.
    auto score = [](uint8_t c, int sign) {
        return HandheldHooks.StockRate(4, c) + sign * (HandheldHooks.TargetStock(4, c) / 100);
    };
    // Imports must have a rate of -5 or below and rise in score down the list; exports need 5 or
    // more and fall in score.
    for (int k = 1; k <= TradeListSize; k++) {
        if (uint8_t c = S.TopImports[k]) {
            EXPECT_LE(HandheldHooks.StockRate(4, c), -5) << int(c);
            if (k > 1) {
                EXPECT_LE(score(S.TopImports[k - 1], -1), score(c, -1)) << k;
            }
        }
        if (uint8_t c = S.TopExports[k]) {
            EXPECT_GE(HandheldHooks.StockRate(4, c), 5) << int(c);
            if (k > 1) {
                EXPECT_GE(score(S.TopExports[k - 1], 1), score(c, 1)) << k;
            }
        }
    }
}

// ---- statistics ----

TEST_F(PagesFixture, BarsFillByTheirStepAndStopAtTheBracket) {
    struct Case {
        int16_t Value;
        int Full;
        uint8_t Partial;
    } skills[] = {{1300, 6, 177}, {3000, 15, 0}, {49, 0, 0}, {50, 0, 176}, {-5, 0, 0}, {3200, 15, 0}};
    // A skill bar has 15 cells from column 28, each worth 200 points, with quarters shown as 176,
    // 177 and 178: 1300 gives six full cells and a half, 50 a quarter, 49 nothing, and 3200 stops
    // at the full 15.
    for (const Case& c : skills) {
        PlayerProficiencies[1] = c.Value;
        Draw(PageSkills);
        for (int i = 0; i < 15; i++) {
            uint8_t want = i < c.Full ? 219 : i == c.Full ? c.Partial : 0;
            uint8_t got = ScreenBuffer[28 + i][13].Glyph;
            EXPECT_EQ(want ? want : ' ', got) << c.Value << " cell " << i;
        }
        EXPECT_EQ(']', ScreenBuffer[43][13].Glyph);
    }
    struct RepCase {
        uint8_t Value;
        int Full;
        uint8_t Partial;
    } reps[] = {{144, 12, 0}, {11, 0, 178}, {2, 0, 0}, {150, 12, 0}, {30, 2, 177}};
    // The reputation bar has 12 cells from column 31 at 12 points each: 30 gives two full cells
    // and a half (177), 11 three quarters (178), 2 nothing, 150 the full twelve.
    for (const RepCase& c : reps) {
        WingmanReputation = c.Value;
        Draw(PageReputation);
        for (int i = 0; i < 12; i++) {
            uint8_t want = i < c.Full ? 219 : i == c.Full ? c.Partial : 0;
            EXPECT_EQ(want ? want : ' ', ScreenBuffer[31 + i][25].Glyph) << int(c.Value) << " cell " << i;
        }
    }
    PlayerProficiencies[1] = 0;
    WingmanReputation = 0;
}

TEST_F(PagesFixture, StandingsShowTheirReachAndWord) {
    struct Case {
        int8_t Standing;
        int Green;
        const char* Word;
    } cases[] = {{-120, 0, "hostile"}, {-127, 0, "hostile"}, {0, 10, "neutral"}, {120, 21, "friendly"}, {121, 21, ""}};
    // Twenty-one cells from column 22 span standings -120 to 120: 0 fills 10 cells and 120 all 21;
    // colour 32 is the bar's filled colour.
    for (const Case& c : cases) {
        FactionStanding[1] = c.Standing;
        Draw(PageStandings);
        int green = 0;
        for (int x = 22; x <= 42; x++) green += ScreenBuffer[x][13].Colour == 32 ? 1 : 0;
        EXPECT_EQ(c.Green, green) << int(c.Standing);
        EXPECT_EQ(std::string(c.Word), Trim(Row(13, 29, 36))) << int(c.Standing);
    }
    // Drawing leaves 121 as it is and shows no word, while -127 is raised to -120 by the draw.
    EXPECT_EQ(121, FactionStanding[1]);
    FactionStanding[1] = -127;
    Draw(PageStandings);
    EXPECT_EQ(-120, FactionStanding[1]) << "a standing below the scale is raised to it";
    EXPECT_EQ(2, ScreenBuffer[29][13].Colour) << "hostile in green on black";
    FactionStanding[1] = 0;
    Draw(PageStandings);
    EXPECT_EQ(32, ScreenBuffer[29][13].Colour) << "neutral starts inside the bar";
}

TEST_F(PagesFixture, TheCriminalRecord) {
    // Offences, fines and the two standings the status reads (factions 3 and 7) are zeroed, and
    // restored the same way at the end.
    for (int k = 1; k <= OffenceKinds; k++) CriminalOffences[k] = 0;
    OutstandingFines = 0;
    FactionStanding[3] = FactionStanding[7] = 0;
    Draw(PageCriminalRecord);
    EXPECT_EQ("OFFENCES: NONE", Trim(Row(13)));
    EXPECT_EQ("OUTSTANDING FINES: NONE", Trim(Row(17)));
    EXPECT_EQ("STATUS: NOT WANTED", Trim(Row(21)));
    // Nine kinds every second row, ten on consecutive rows.
    for (int k = 1; k <= 9; k++) CriminalOffences[k] = 1;
    CriminalOffences[11] = 3;
    CriminalOffences[9] = 0;
    Draw(PageCriminalRecord);
    EXPECT_EQ("Attacking a civilian ship", Trim(Row(15)));
    EXPECT_EQ("Theft, x3", Trim(Row(31)));
    // Ten kinds switch to consecutive rows: the eighth on row 22 and the tenth on row 24, with
    // fines and the payment note below.
    CriminalOffences[9] = 1;
    CriminalOffences[8] = 1;
    OutstandingFines = 1500;
    Draw(PageCriminalRecord);
    EXPECT_EQ("Murder", Trim(Row(22)));
    EXPECT_EQ("Theft, x3", Trim(Row(24)));
    EXPECT_EQ("OUTSTANDING FINES: 1500 credits", Trim(Row(28)));
    EXPECT_EQ("(Pay outstanding fines on Port Newton", Trim(Row(30)));
    EXPECT_EQ("Capital Planet in the Loye System.)", Trim(Row(31)));
    struct Case {
        int8_t Government, Militia;
        const char* Status;
    } cases[] = {{-20, -19, "STATUS: WANTED BY VESSARIS"},
                 {-19, -20, "STATUS: WANTED BY THE MILITIA"},
                 {-20, -20, "STATUS: WANTED BY VESSARIS & MILITIA"}};
    // A standing of -20 or lower with faction 3 or 7 marks the player wanted by it; -19 does not.
    for (const Case& c : cases) {
        FactionStanding[3] = c.Government;
        FactionStanding[7] = c.Militia;
        Draw(PageCriminalRecord);
        EXPECT_EQ(c.Status, Trim(Row(35))) << c.Status;
    }
    for (int k = 1; k <= OffenceKinds; k++) CriminalOffences[k] = 0;
    OutstandingFines = 0;
    FactionStanding[3] = FactionStanding[7] = 0;
}

TEST_F(PagesFixture, KillsAndAchievementsTurnTheirSubPages) {
    FactionKills[1] = 12345;
    Draw(PageKills);
    S.PageIndex = 1;
    Draw(PageKills);
    EXPECT_EQ("1/2", Row(6, 41, 43));
    // The count is right-aligned to end at column 43, leaving the leader dot at column 37.
    EXPECT_EQ(" 12345", Row(13, 38, 43)) << "five digits end in column 43 over the dots";
    EXPECT_EQ('.', ScreenBuffer[37][13].Glyph);
    S.PageIndex = 2;
    Draw(PageKills);
    EXPECT_EQ("CHARACTERS KILLED", Row(8, 16, 32));
    FactionKills[1] = 0;
    // 14 lines fit one sub-page; 15 give two, the second holding the oldest.
    for (int n : {14, 15}) {
        AchievementList.clear();
        for (int i = 1; i <= n; i++) AchievementList.push_back("deed " + std::to_string(i));
        S.Page = PageKills;
        // From the kills page this button opens the achievements page, counting its entries
        // afresh.
        PressHandheldButton(S, 16);
        Draw(PageAchievements);
        EXPECT_EQ(n == 14 ? "" : "1/2", Trim(Row(6, 41, 43))) << n;
        EXPECT_EQ("deed 1", Trim(Row(13))) << n;
        EXPECT_EQ("deed 14", Trim(Row(39))) << n;
    }
    // The wheel moves to the second sub-page, where the fifteenth entry sits alone on row 13.
    TurnHandheldWheel(S, false);
    Draw(PageAchievements);
    EXPECT_EQ("deed 15", Trim(Row(13)));
    EXPECT_EQ("", Trim(Row(15)));
    AchievementList.clear();
    Draw(PageAchievements);
    EXPECT_EQ("NONE", Row(22, 23, 26));
}

}  // namespace
