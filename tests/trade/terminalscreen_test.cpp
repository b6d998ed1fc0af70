// The terminal screens read as text: the hotspot test, the shared pages (palm
// scanner, ban, stand-in pages) and the exchange's page with its list, graphs,
// status message, cargo room and cargo rows.
#include <gtest/gtest.h>

#include <string>

#include "fleets/marketevents.h"
#include "fleets/news.h"
#include "marketfixture.h"
#include "platform/input.h"
#include "platform/screen.h"
#include "testenv.h"
#include "trade/exchange.h"
#include "trade/exchangefile.h"
#include "trade/exchangescreen.h"
#include "trade/marketlines.h"
#include "trade/terminalhotspots.h"
#include "trade/terminalscreen.h"
#include "trade/terminalstate.h"
#include "world/credits.h"
#include "world/onfootobjects.h"
#include "world/vocabulary.h"

namespace {

// Sets the global mouse position that hotspots and hover colours are read from.
void MouseAt(int x, int y) {
    MouseX = x;
    MouseY = y;
}

// The screen buffer is indexed column first, then row.
uint8_t ColourAt(int x, int y) { return ScreenBuffer[x][y].Colour; }
uint8_t GlyphAt(int x, int y) { return ScreenBuffer[x][y].Glyph; }

// The exchange page of base 4 with its rows built, the mouse in a corner.
struct ExchangeScreen : MarketTest {
    // The news feed is reset before and after each test, the same reset the event test uses
    // between kinds, so events do not carry over. Page 1 is the exchange page; the selection and
    // cargo rows start at 1 before the rows are built, and the mouse at 0,0 hovers nothing.
    void SetUp() override {
        MarketTest::SetUp();
        ResetNewsFeed();
        PrepareExchange(2, 3500);  // a hold of 50
        TerminalPage = 1;
        TerminalSelection = 1;
        CargoFirstRow = CargoSelectedRow = 1;
        BuildExchangeRows();
        MouseAt(0, 0);
        ClearScreen();
    }
    void TearDown() override {
        ResetNewsFeed();
        MarketTest::TearDown();
    }
};

}  // namespace

// Each case sets the view (BuyTabActive stands for the LIST view), puts the mouse at x,y and
// expects TerminalHotspot's number, 0 meaning none. Neighbouring points mark the edges: the
// scanner hand answers 2 up to 48,39 but not at 49,39, and the QUIT box answers 1 from column 68
// but not at 67. Row hotspots from 101 answer only in the LIST view, while cargo rows from 201
// answer in either view.
TEST(TerminalHotspots, EveryElementAnswersWithItsNumber) {
    struct Case {
        TerminalKind kind;
        uint8_t page;
        int x, y;
        bool list;
        uint8_t hotspot;
    } cases[] = {
        // palm scanner pages
        {2, 0, 29, 17, true, 2}, {2, 0, 48, 39, true, 2}, {2, 0, 49, 39, true, 0}, {1, 0, 38, 30, true, 2},
        {2, 0, 68, 44, true, 1}, {2, 0, 78, 48, true, 1}, {2, 0, 67, 46, true, 0},
        // the exchange's page
        {2, 1, 70, 46, true, 1}, {2, 1, 10, 2, true, 2}, {2, 1, 31, 4, true, 3}, {2, 1, 32, 3, true, 4},
        {2, 1, 47, 3, true, 5}, {2, 1, 61, 3, true, 6}, {2, 1, 70, 2, true, 7}, {2, 1, 26, 45, true, 8},
        {2, 1, 42, 47, true, 9}, {2, 1, 52, 46, true, 10}, {2, 1, 72, 12, true, 12}, {2, 1, 76, 24, true, 13},
        {2, 1, 73, 35, true, 14}, {2, 1, 75, 41, true, 15}, {2, 1, 4, 10, true, 101}, {2, 1, 71, 27, true, 109},
        {2, 1, 40, 28, true, 0}, {2, 1, 4, 10, false, 0},  // rows answer only in the LIST view
        {2, 1, 4, 35, false, 201}, {2, 1, 71, 42, true, 204}, {2, 1, 40, 43, true, 0}, {2, 1, 16, 3, true, 0},
        // pages without a table, and kinds without pages
        {1, 2, 70, 46, true, 0}, {2, 2, 70, 46, true, 0}, {3, 5, 70, 46, true, 0}, {4, 4, 70, 46, true, 1},
        {5, 1, 70, 46, true, 1}, {5, 2, 70, 46, true, 0}, {6, 200, 70, 46, true, 1}, {0, 0, 70, 46, true, 0},
        {7, 0, 70, 46, true, 0},
    };
    for (const Case& c : cases) {
        BuyTabActive = c.list;
        MouseAt(c.x, c.y);
        EXPECT_EQ(c.hotspot, TerminalHotspot(c.kind, c.page))
            << "kind " << int(c.kind) << " page " << int(c.page) << " at " << c.x << "," << c.y;
    }
    // BuyTabActive is global; it is left true, the LIST view, for later tests.
    BuyTabActive = true;
}

// The columns fit left + (width - length) / 2 with integer division: 61 - 12 = 49 halves to 24, 72
// - 19 = 53 to 26, and 10 - 12 = -2 to -1, giving columns 35, 30 and 1.
TEST(TerminalScreens, CentringTruncatesTowardTheLeft) {
    EXPECT_EQ(11 + 24, CentredColumn(61, 12, 11));
    EXPECT_EQ(4 + 26, CentredColumn(72, 19, 4));  // 26.5 truncated
    EXPECT_EQ(1, CentredColumn(10, 12, 2));        // -1 truncated toward zero
}

// The hand is drawn in glyphs 176 to 178 within columns 29 to 48 and rows 17 to 39, in colour 13
// with the mouse on it at 38,30 and in 5 otherwise. It has more than 150 such cells and is widest
// around rows 28 to 32. The three instruction lines and the QUIT box are drawn either way.
TEST(TerminalScreens, ThePalmScannerLightsTheHandUnderTheMouse) {
    for (bool onHand : {false, true}) {
        ClearScreen();
        MouseAt(onHand ? 38 : 5, onHand ? 30 : 5);
        DrawTerminalScreen(ExchangeTerminal, 0, "", false);
        EXPECT_EQ("PLACE PALM ON", ScreenRowText(8, 33, 45));
        EXPECT_EQ("IMAGE RECOGNITION SCANNER", ScreenRowText(10, 27, 51));
        EXPECT_EQ("TO ACTIVATE COMPUTER", ScreenRowText(12, 30, 49));
        EXPECT_EQ(5, ColourAt(33, 8));
        int cells = 0, top = 99, bottom = 0, widest = 0, widestRow = 0;
        for (int y = 0; y < ScreenRows; y++) {
            int width = 0;
            for (int x = 0; x < ScreenColumns; x++) {
                uint8_t g = GlyphAt(x, y);
                // Only the shading glyphs that make up the hand are counted.
                if (g < 176 || g > 178) continue;
                EXPECT_TRUE(x >= 29 && x <= 48 && y >= 17 && y <= 39) << x << "," << y;
                EXPECT_EQ(onHand ? 13 : 5, ColourAt(x, y));
                cells++;
                width++;
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
            if (width > widest) widest = width, widestRow = y;
        }
        EXPECT_GT(cells, 150);
        EXPECT_EQ(17, top);
        EXPECT_EQ(39, bottom);
        EXPECT_TRUE(widestRow >= 28 && widestRow <= 32) << widestRow;
        EXPECT_EQ("\xB3Q U I T\xB3", ScreenRowText(46, 69, 77));
    }
}

// The ban message replaces page 1 of kinds 1, 2 and 5, page 3 of kinds 3 and 4, and page 0 of kind
// 6. It does not replace page 0 of kinds 2 and 3, and nothing changes when the player is not
// banned. Its text takes the kind's normal colour, and QUIT under the mouse takes the highlight
// colour.
TEST(TerminalScreens, TheBanReplacesEveryMainPage) {
    struct Case {
        TerminalKind kind;
        uint8_t page;
        bool banned;
        bool shown;
    } cases[] = {
        {2, 1, true, true}, {2, 0, true, false}, {1, 1, true, true}, {3, 3, true, true}, {4, 3, true, true},
        {5, 1, true, true}, {6, 0, true, true}, {2, 1, false, false}, {3, 0, true, false},
    };
    for (const Case& c : cases) {
        ClearScreen();
        MouseAt(70, 46);
        DrawTerminalScreen(c.kind, c.page, "", c.banned);
        // The first line of the message decides whether the ban page was drawn.
        bool shown = ScreenRowText(22, 25, 54) == "You are banned from this base.";
        EXPECT_EQ(c.shown, shown) << int(c.kind) << " " << int(c.page);
        if (!shown) continue;
        EXPECT_EQ("Access to all base systems has been revoked.", ScreenRowText(25, 18, 61));
        EXPECT_EQ(TerminalNormalColour(c.kind), ColourAt(25, 22));
        EXPECT_EQ(TerminalHighlightColour(c.kind), ColourAt(69, 46));  // QUIT under the mouse
    }
}

// With ListFirstRow 5, the nine shown rows are TerminalRows 5 to 13, shown row i at screen row 2i
// + 8. Commodity c therefore sits at row 2(c - 4) + 8: 5 at 10, 7 at 14, 10 at 20 and 11 at 22.
// Colours are 5 plain, 14 hovered, 13 selected, 4 contraband and 12 selected contraband.
TEST_F(ExchangeScreen, TheListShowsNineRowsInTheirColours) {
    TerminalSelection = 11;  // contraband, selected
    ListFirstRow = 5;
    MouseAt(40, 15);  // over shown row 3 (commodity 7)
    DrawTerminalScreen(ExchangeTerminal, 1, "", false);
    EXPECT_EQ("COMMODITY            AMOUNT      LOCAL PRICE      INDEX PRICE", ScreenRowText(8, 4, 64));
    for (int i = 1; i <= 9; i++) {
        int r = 4 + i;
        EXPECT_EQ(TerminalRows[r].Text.substr(0, 15), ScreenRowText(2 * i + 8, 4, 18)) << r;
    }
    EXPECT_EQ(5, ColourAt(4, 10));    // commodity 5
    EXPECT_EQ(14, ColourAt(4, 14));   // hovered
    EXPECT_EQ(12, ColourAt(4, 22));   // 11: selected contraband
    EXPECT_EQ(4, ColourAt(4, 24));    // 12: contraband
    // Selecting commodity 10 with nothing hovered gives it the selected colour 13 at row 20.
    TerminalSelection = 10;
    MouseAt(0, 0);
    DrawTerminalScreen(ExchangeTerminal, 1, "", false);
    EXPECT_EQ(13, ColourAt(4, 20));
    // Buttons, arrows, headings and the frame.
    EXPECT_EQ("\xB3LIST\xB3", ScreenRowText(3, 10, 15));
    // The active view's button is lit in 13, and the others stay 5.
    EXPECT_EQ(13, ColourAt(10, 3));  // the active view
    EXPECT_EQ(5, ColourAt(18, 3));
    EXPECT_EQ("BUY 1  BUY 10  BUY 100", ScreenRowText(3, 48, 69));
    EXPECT_EQ("\xB3\x18\xB3", ScreenRowText(14, 73, 75));
    EXPECT_EQ("\xB3\x19\xB3", ScreenRowText(40, 73, 75));
    EXPECT_EQ("SELL 1  SELL 10  SELL 100", ScreenRowText(46, 27, 51));
    EXPECT_EQ("COMMODITY            AMOUNT   PRICE PAID   PRICE HERE   PROFIT HERE", ScreenRowText(33, 4, 70));
    // A dotted rule across columns 2 to 77 frames the page.
    EXPECT_EQ(std::string(76, '\xFA'), ScreenRowText(6, 2, 77));
    EXPECT_EQ(2, ColourAt(2, 43));
    // The player's 3500 credits are printed with a thousands comma and two decimals.
    EXPECT_EQ("3,500.00", ScreenRowText(47, 2, 9));
}

// Each draw uses one of the StatusMessageFrames frames. Meanwhile the message fills row 17 and the
// list is not drawn. The next draw blanks the message and brings the list back.
TEST_F(ExchangeScreen, TheStatusMessageTakesTheUpperWindowForItsFrames) {
    SetTerminalStatus("NO ROOM ON SHIP");
    for (int frame = 1; frame <= StatusMessageFrames; frame++) {
        ClearScreen();
        DrawTerminalScreen(ExchangeTerminal, 1, "", false);
        ASSERT_EQ("NO ROOM ON SHIP", ScreenRowText(17, 32, 46)) << frame;
        ASSERT_EQ(' ', GlyphAt(4, 10)) << frame;  // no list meanwhile
    }
    ClearScreen();
    DrawTerminalScreen(ExchangeTerminal, 1, "", false);
    EXPECT_EQ(std::string(15, ' '), ScreenRowText(17, 32, 46));
    EXPECT_EQ(TerminalRows[1].Text.substr(0, 5), ScreenRowText(10, 4, 8));
}

// The free room is the hold of 50 minus the held units minus a tenth per repair nanobot, with any
// hidden compartment capacity in brackets. For example, 13 nanobots and 10 units leave 50 - 10 -
// 1.3 = 38.7; whole numbers show no decimals.
TEST_F(ExchangeScreen, TheCargoRoomText) {
    struct Case {
        uint16_t nanobots, held, hidden;
        const char* text;
    } cases[] = {{5, 0, 0, "49.5/50"}, {10, 0, 0, "49/50"}, {10, 0, 2, "49/50 (2)"}, {0, 50, 0, "0/50"}, {13, 10, 0, "38.7/50"}};
    for (const Case& c : cases) {
        RepairNanobots = c.nanobots;
        CargoUnits[1] = c.held;
        HiddenCompartmentCapacity = c.hidden;
        EXPECT_EQ(c.text, CargoRoomText());
    }
    HiddenCompartmentCapacity = 0;
}

// Cargo rows start at TerminalRows 41 and are shown from screen row 35, two lines apart, with
// commodity 9 before 11 though 11 was filled first. CargoSelectedRow 2 picks commodity 11, drawn
// in the selected contraband colour 12; the two unused rows below stay blank.
TEST_F(ExchangeScreen, CargoRowsAndTheirColours) {
    CargoUnits[11] = 3;
    CargoUnits[9] = 4;
    BuildExchangeRows();
    CargoSelectedRow = 2;
    MouseAt(0, 0);
    DrawTerminalScreen(ExchangeTerminal, 1, "", false);
    EXPECT_EQ(TerminalRows[41].Text.substr(0, 20), ScreenRowText(35, 4, 23));
    EXPECT_EQ(2, ColourAt(4, 35));   // commodity 9
    EXPECT_EQ(12, ColourAt(4, 37));  // 11 selected: contraband
    EXPECT_EQ(std::string(60, ' '), ScreenRowText(39, 4, 63));
    EXPECT_EQ(std::string(60, ' '), ScreenRowText(41, 4, 63));
    // A mouse on row 36 still hovers the first cargo row, drawn at 35, which turns 14.
    MouseAt(10, 36);
    DrawTerminalScreen(ExchangeTerminal, 1, "", false);
    EXPECT_EQ(14, ColourAt(4, 35));
}

// GraphLine holds 200 and then thirty prices, the newest first: 112, twenty-eight of 106, and 100
// last. GraphRange takes 112 and 100 as the high and low. Price k is plotted at column 73 - 2k,
// from 71 for the newest to 13 for thirty days ago, and rows 10 to 22 span high to low, so 106
// lands on row 16.
TEST_F(ExchangeScreen, TheGraphPlotsThirtyDays) {
    // With the sell tab active instead of LIST, this view draws the graph for the selected
    // commodity.
    SellTabActive = true;
    BuyTabActive = false;
    TerminalSelection = 9;
    GraphLine = "200";
    for (int k = 1; k <= 30; k++) GraphLine += "-" + std::to_string(100 + (k == 1 ? 12 : k == 30 ? 0 : 6));
    GraphRange(GraphLine, GraphHigh, GraphLow);
    DrawTerminalScreen(ExchangeTerminal, 1, "", false);
    std::string title = "Local Price of " + CommodityName(9);
    EXPECT_EQ(title, ScreenRowText(8, CentredColumn(61, static_cast<int>(title.size()), 11),
                                   CentredColumn(61, static_cast<int>(title.size()), 11) + static_cast<int>(title.size()) - 1));
    // The axis on row 24 runs from column 11 to 71.
    EXPECT_EQ("\xC0\xC4\xC5" + std::string(57, '\xC4') + "\xB4", ScreenRowText(24, 11, 71));
    EXPECT_EQ(194, GlyphAt(11, 10));
    EXPECT_EQ(197, GlyphAt(11, 22));
    EXPECT_EQ("112.00", ScreenRowText(10, 4, 9));
    EXPECT_EQ("100.00", ScreenRowText(22, 4, 9));
    EXPECT_EQ(7, GlyphAt(71, 10));  // the newest, the highest
    EXPECT_EQ(13, ColourAt(71, 10));
    EXPECT_EQ(7, GlyphAt(13, 22));  // 30 days ago, the lowest
    EXPECT_EQ(7, GlyphAt(69, 16));  // 106: half way
    EXPECT_EQ("30 days ago", ScreenRowText(26, 8, 18));
}

// Kind 26 opens commodity 34 by a row of its own, kinds 6 and 22 by the row of
// every other commodity: all three make it traded, so its graph is drawn.
TEST_F(ExchangeScreen, AnUntradedCommodityHasNoGraphUnlessAnEventOpensIt) {
    // Commodity 34 is not traded at base 4, so without an event the illegal notice takes the
    // graph's place and no axis corner is drawn at 11,10.
    RepairTabActive = true;
    BuyTabActive = false;
    TerminalSelection = 34;  // base 4 trades none of it
    GraphLine = UntradedBaseLine;
    GraphRange(GraphLine, GraphHigh, GraphLow);
    DrawTerminalScreen(ExchangeTerminal, 1, "", false);
    EXPECT_EQ("THIS COMMODITY IS ILLEGAL", ScreenRowText(16, 29, 53));
    EXPECT_EQ("AND NOT TRADED HERE", ScreenRowText(18, 32, 50));
    EXPECT_NE(194, GlyphAt(11, 10));
    // Each kind is set as event 1 at base 4 on a fresh feed, and each lets the graph through. The
    // prices from UntradedBaseLine are all equal, so every point sits on the bottom row 22.
    for (uint8_t kind : {26, 6, 22}) {
        ResetNewsFeed();
        MarketEventBases[1] = 4;
        MarketEventKinds[1] = kind;
        ClearScreen();
        DrawTerminalScreen(ExchangeTerminal, 1, "", false);
        EXPECT_NE("THIS COMMODITY IS ILLEGAL", ScreenRowText(16, 29, 53)) << "kind " << int(kind);
        EXPECT_EQ(194, GlyphAt(11, 10)) << "kind " << int(kind);
        for (int k = 1; k <= 30; k++) EXPECT_EQ(7, GlyphAt(73 - 2 * k, 22)) << k;  // equal prices: the bottom row
    }
}

// Rows run from 22 at the low to 10 at the high, with the offset 12 × (value - low) / (high - low)
// cut to a whole number: 5.99 gives an offset of 5 and row 17, while 6 gives row 16. A high equal
// to the low, even both 0, gives the bottom row 22.
TEST(ExchangeGraph, PointRows) {
    struct Case {
        double value, high, low;
        int row;
    } cases[] = {{12, 12, 0, 10}, {0, 12, 0, 22}, {6, 12, 0, 16}, {5.99, 12, 0, 17}, {50, 50, 50, 22}, {0, 0, 0, 22}};
    for (const Case& c : cases) EXPECT_EQ(c.row, GraphPointRow(c.value, c.high, c.low)) << c.value;
}
