// Trading at the commodity exchange: prices, the rows of its two lists, buying
// and selling, and the cargo of the player's transport jobs.
#include <gtest/gtest.h>

#include <string>

#include "marketfixture.h"
#include "quests/questengine.h"
#include "trade/marketprices.h"
#include "world/bases.h"
#include "world/onfootobjects.h"
#include "world/vocabulary.h"
#include "trade/exchange.h"
#include "trade/terminalstate.h"
#include "world/credits.h"
#include "world/missionrecords.h"
#include "world/starmap.h"

namespace {

// Base 4 with the index price of every commodity at 100 and its stock at the
// base's target, a 100-unit hold (ship type 1), plenty of credits and no cargo.
struct Exchange : MarketTest {
    // The rows are built at the end of setup, so every test starts with the exchange and cargo
    // rows already filled. The cargo window and selection start at row 1.
    void SetUp() override {
        MarketTest::SetUp();
        PrepareExchange(1, 100000);
        ActiveMissions.Fill(0);
        QuestRunning = false;
        CargoFirstRow = CargoSelectedRow = 1;
        BuildExchangeRows();
    }
    // Quests are switched off again so a test that turns them on does not affect the next one.
    void TearDown() override {
        QuestRunning = false;
        MarketTest::TearDown();
    }
    // A transport job of `kind` that picks `units` of commodity c up at base 4.
    static void GiveJob(int slot, int kind, int c, int units, int carried = 0) {
        // The record is reset first so that flags such as Completed or Failed from an earlier test
        // do not survive. Params 3–5 name the pickup system, nav point and commodity; Amounts[2]
        // is the units wanted and Amounts[3] the units carried.
        PlayerMissionRecord& m = PlayerMissions[slot];
        m = PlayerMissionRecord{};
        m.Kind = static_cast<uint8_t>(kind);
        m.Params[3] = SystemOfBase(4);
        m.Params[4] = NavOfBase4();
        m.Params[5] = static_cast<uint16_t>(c);
        m.Amounts[2] = units;
        m.Amounts[3] = carried;
    }
    // LookUpUniverse sets UniverseBaseNumber as a side effect, so each nav point of base 4's
    // system is looked up in turn. 0 means base 4 was not found.
    static uint16_t NavOfBase4() {
        for (uint8_t nav = 1; nav <= MaxNavPoints; nav++) {
            LookUpUniverse(SystemOfBase(4), nav);
            if (UniverseBaseNumber == 4) return nav;
        }
        return 0;
    }
    // n counts from 1 within the cargo part of TerminalRows.
    static std::string CargoRow(int n) { return TerminalRows[ExchangeCargoFirstRow - 1 + n].Text; }
};

// The column (from 1) at which a heading's word starts.
int HeadingColumn(const std::string& heading, const std::string& word) {
    return static_cast<int>(heading.find(word)) + 1;
}

// column counts from 1. substr throws std::out_of_range if the column lies past the end of the
// text, and it returns fewer characters when the text is short.
std::string At(const std::string& text, int column, std::size_t length) {
    return text.substr(static_cast<std::size_t>(column - 1), length);
}

}  // namespace

// Prices below 1000 show two decimals and from 1000 up show one. The sell price is 96 %, rounded
// the same way: 22 × 0.96 = 21.12, 1041.67 × 0.96 = 1000.0032 → 1000.0, and 1234.56 × 0.96 =
// 1185.1776 → 1185.2.
TEST(ExchangePrices, RoundAsShownAndSellAtNinetySixPercent) {
    struct Case {
        double local, shown, sell;
    } cases[] = {
        {22, 22.00, 21.12},
        {100, 100.00, 96.00},
        {999.99, 999.99, 959.99},
        {999.994, 999.99, 959.99},
        {999.996, 1000.0, 960.00},  // two decimals by the unrounded price: 1000.00
        {1041.66, 1041.7, 999.99},  // 999.9936 sells with two decimals
        {1041.67, 1041.7, 1000.0},
        {1234.56, 1234.6, 1185.2},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(c.shown, ShownPrice(c.local)) << c.local;
        EXPECT_DOUBLE_EQ(c.sell, SellPriceOf(c.local)) << c.local;
    }
}

TEST_F(Exchange, TheIndexTextShowsTodaysChange) {
    struct Case {
        double now, before;
        std::string text;
    } cases[] = {
        {22.53, 22.00, "22.53 (\x1E 0.53)"},
        {21.50, 22.00, "21.50 (\x1F 0.50)"},
        {22.00, 22.00, "22.00"},
        {1110.97, 1100.00, "1111.0 (\x1E 10.97)"},
    };
    // Only commodity 1 is changed. An unchanged price gives the bare value, while the change
    // always keeps two decimals even when the price is shown with one (1111.0 against 10.97).
    for (const Case& c : cases) {
        IndexPrice[1] = c.now;
        YesterdayIndexPrice[1] = c.before;
        EXPECT_EQ(c.text, IndexPriceText(1)) << c.now;
    }
}

TEST_F(Exchange, CommodityRowsStandUnderTheirHeadings) {
    const std::string heading = "COMMODITY            AMOUNT      LOCAL PRICE      INDEX PRICE";
    ExchangeStock[9] = 1234;
    IndexPrice[9] = 22.53;
    YesterdayIndexPrice[9] = 22.00;
    BuildExchangeRows();
    const std::string& row = TerminalRows[9].Text;
    // Every exchange row has a fixed width of 69 characters, so each field can be read at its
    // heading's column.
    ASSERT_EQ(69u, row.size());
    EXPECT_EQ(CommodityName(9), At(row, HeadingColumn(heading, "COMMODITY"), CommodityName(9).size()));
    EXPECT_EQ("1234 ", At(row, HeadingColumn(heading, "AMOUNT"), 5));
    std::string local = FormatMarketPrice(ExchangeLocalPrice(9));
    EXPECT_EQ(local + " ", At(row, HeadingColumn(heading, "LOCAL"), local.size() + 1));
    EXPECT_EQ("22.53 (\x1E 0.53)", At(row, HeadingColumn(heading, "INDEX"), 14));
    // An exchange row's Code holds the stock amount rather than the commodity number.
    EXPECT_EQ(1234, TerminalRows[9].Code);

    // Base 4 does not trade commodity 34: its row keeps its old code.
    TerminalRows[34].Code = 77;
    BuildExchangeRows();
    EXPECT_EQ("N/A", At(TerminalRows[34].Text, HeadingColumn(heading, "AMOUNT"), 3));
    EXPECT_EQ("N/A", At(TerminalRows[34].Text, HeadingColumn(heading, "LOCAL"), 3));
    EXPECT_EQ(77, TerminalRows[34].Code);
}

TEST_F(Exchange, CargoRowsShowOwnAndMissionCargo) {
    const std::string heading = "COMMODITY            AMOUNT   PRICE PAID   PRICE HERE   PROFIT HERE";
    // The player holds 30 units of commodity 9. The own row shows 20 because job 2 carries 10;
    // completed job 5 still gets its own row of 5.
    CargoUnits[9] = 30;
    CargoPurchasePrice[9] = 150;
    CargoUnits[34] = 2;  // not traded here
    CargoPurchasePrice[34] = 300;
    GiveJob(2, 4, 9, 20, 10);
    GiveJob(5, 2, 9, 20, 5);
    PlayerMissions[5].Completed = true;  // its units are the player's own again
    BuildExchangeRows();
    ASSERT_EQ(4, TerminalRowCount);
    struct Expected {
        uint16_t code;
        uint8_t slot;
        uint16_t amount;
        std::string name;
    } rows[] = {
        {9, 0, 20, CommodityName(9)},
        {9, 2, 10, "Mission " + CommodityShortName(9)},
        {9, 5, 5, "Mission " + CommodityShortName(9)},
        {34, 0, 2, CommodityName(34)},
    };
    // The cargo rows start at TerminalRows[41]. They are ordered by commodity, with the own row
    // first and then job rows by slot.
    for (int n = 1; n <= 4; n++) {
        const ItemRecord& row = TerminalRows[40 + n];
        const Expected& e = rows[n - 1];
        EXPECT_EQ(e.code, row.Code) << n;
        EXPECT_EQ(e.slot, row.Slot) << n;
        EXPECT_EQ(e.amount, row.Amount) << n;
        EXPECT_EQ(e.name, row.Text.substr(0, e.name.size())) << n;
        std::string units = std::to_string(e.amount) + " ";
        EXPECT_EQ(units, At(row.Text, HeadingColumn(heading, "AMOUNT"), units.size())) << n;
    }
    std::string sell = FormatMarketPrice(ExchangeSellPrice(9));
    EXPECT_EQ("150.00 ", At(CargoRow(1), HeadingColumn(heading, "PRICE PAID"), 7));
    EXPECT_EQ(sell + " ", At(CargoRow(1), HeadingColumn(heading, "PRICE HERE"), sell.size() + 1));
    // Bought dearer than it sells here: a loss.
    std::string loss = "-" + FormatMarketPrice(150 - ExchangeSellPrice(9));
    // The profit column shows a loss as a minus sign followed by the difference.
    EXPECT_EQ(loss, At(CargoRow(1), HeadingColumn(heading, "PROFIT"), loss.size()));
    // A commodity not traded here shows N/A under both the price and the profit.
    EXPECT_EQ("N/A          N/A", At(CargoRow(4), HeadingColumn(heading, "PRICE HERE"), 16));
    // Rows past the list are emptied.
    EXPECT_EQ(0, TerminalRows[45].Code);
}

TEST_F(Exchange, BuyingStopsAtCreditsRoomAndStock) {
    const int c = 9;  // consumed at base 4, traded
    // The price is read again after each SetUp so the expected credits use the price in force for
    // that case.
    double price = ExchangeBuyPrice(c);
    struct Case {
        const char* name;
        double credits;
        uint16_t held, nanobots, stock, count;
        uint16_t bought;
        const char* message;
    } cases[] = {
        {"credits for 7 of 100", price * 7 + 1, 0, 0, 200, 100, 7, ""},
        {"credits of exactly one", price, 0, 0, 200, 10, 1, ""},
        {"too few credits", price - 0.01, 0, 0, 200, 1, 0, "INSUFFICIENT CREDITS"},
        {"half a unit of room", 1e6, 99, 5, 200, 1, 0, "NO ROOM ON SHIP"},
        {"room for one and a nanobot", 1e6, 98, 1, 200, 10, 1, ""},  // two would fill 100.1 units
        {"room for 2", 1e6, 98, 0, 200, 10, 2, ""},
        {"no stock", 1e6, 0, 0, 0, 10, 0, ""},
        {"the stock runs out", 1e6, 0, 0, 3, 10, 3, ""},
    };
    for (const Case& k : cases) {
        SetUp();
        PlayerCredits = k.credits;
        CargoUnits[1] = k.held;
        RepairNanobots = k.nanobots;
        ExchangeStock[c] = k.stock;
        TerminalStatusText.clear();
        price = ExchangeBuyPrice(c);
        BuyCommodity(c, k.count);
        EXPECT_EQ(k.bought, CargoUnits[c]) << k.name;
        EXPECT_EQ(k.stock - k.bought, ExchangeStock[c]) << k.name;
        EXPECT_NEAR(k.credits - k.bought * price, PlayerCredits, 1e-6) << k.name;
        EXPECT_EQ(k.message, TerminalStatusText) << k.name;
        // The status text is shown for StatusMessageFrames frames only when there is a message;
        // otherwise the frame count stays 0.
        EXPECT_EQ(k.message[0] ? StatusMessageFrames : 0, TerminalStatusFrames) << k.name;
    }
}

TEST_F(Exchange, TheAveragePricePaidFollowsEachPurchase) {
    CargoUnits[9] = 10;
    CargoPurchasePrice[9] = 50;
    double price = ExchangeBuyPrice(9);
    BuyCommodity(9, 10);
    // The price paid becomes a weighted average: 10 units at 50 and 10 at the current price,
    // divided by 20.
    EXPECT_NEAR((10 * 50 + 10 * price) / 20, CargoPurchasePrice[9], 1e-9);
    ASSERT_EQ(1, TerminalRowCount);
    EXPECT_EQ(20, TerminalRows[41].Amount);
}

TEST_F(Exchange, OnlyTradedCommoditiesOneToFortyTrade) {
    // Base 4 does not trade commodity 34; codes 0 and 41 (an empty cargo row
    // that a market event made look traded) must not reach the tables.
    CargoUnits[34] = 5;
    BuildExchangeRows();
    // Each of these codes is refused before any table is touched. Cargo, credits and the status
    // line all stay as they were.
    for (int c : {34, 0, 41}) {
        BuyCommodity(static_cast<uint8_t>(c), 1);
        SellCommodity(static_cast<uint8_t>(c), 0, 1);
    }
    EXPECT_EQ(5, CargoUnits[34]);
    EXPECT_EQ(0, TerminalStatusFrames);
    EXPECT_EQ(100000, PlayerCredits);
}

TEST_F(Exchange, SellingStopsAtTheBaseLimit) {
    CargoUnits[9] = 20;
    CargoPurchasePrice[9] = 10;
    ExchangeStock[9] = 4998;
    BuildExchangeRows();
    double price = ExchangeSellPrice(9);
    // Stock 4998 under a limit of 5000 lets only 2 of the 10 units sell. The player is paid for 2,
    // and no message is shown for this partial sale.
    SellCommodity(9, 0, 10);
    EXPECT_EQ(18, CargoUnits[9]);
    EXPECT_EQ(5000, ExchangeStock[9]);
    EXPECT_NEAR(100000 + 2 * price, PlayerCredits, 1e-6);
    EXPECT_EQ(0, TerminalStatusFrames);
    SellCommodity(9, 0, 1);
    EXPECT_EQ("COMMODITY LIMIT OF 5000 AT BASE", TerminalStatusText);
    EXPECT_EQ(18, CargoUnits[9]);
    // Above the limit (raised there for a job) nothing sells, and nothing is said.
    ExchangeStock[9] = 5200;
    TerminalStatusFrames = 0;
    SellCommodity(9, 0, 1);
    EXPECT_EQ(18, CargoUnits[9]);
    EXPECT_EQ(0, TerminalStatusFrames);
}

TEST_F(Exchange, SellingTheLastUnitClosesTheRow) {
    for (int c : {1, 2, 3}) {
        CargoUnits[c] = 1;
        CargoPurchasePrice[c] = 5;
    }
    BuildExchangeRows();
    ASSERT_EQ(3, TerminalRowCount);
    CargoSelectedRow = 3;
    // Removing the last row moves the selection up from 3 to 2. Only the emptied commodity's
    // purchase price is cleared to 0.
    SellCommodity(3, 0, 1);
    EXPECT_EQ(2, TerminalRowCount);
    EXPECT_EQ(2, CargoSelectedRow);
    EXPECT_EQ(1, CargoFirstRow);
    EXPECT_EQ(0, CargoPurchasePrice[3]);
    EXPECT_EQ(5, CargoPurchasePrice[1]);
}

TEST_F(Exchange, SellingAtTheEndOfALongListScrollsBack) {
    // k rows before the sale, the selection and first row before and after.
    struct Case {
        int k, first, selected, firstAfter, selectedAfter;
    } cases[] = {
        {6, 3, 6, 2, 5},  // the last row sold: both go back
        {6, 3, 5, 2, 4},  // the list is about to end above the window
        {6, 1, 2, 1, 2},
        {1, 1, 1, 1, 1},
        {4, 1, 4, 1, 3},
    };
    for (const Case& k : cases) {
        SetUp();
        // Each case holds one unit of commodities 1 to k, so each cargo row is a separate
        // commodity.
        for (int c = 1; c <= k.k; c++) CargoUnits[c] = 1;
        BuildExchangeRows();
        ASSERT_EQ(k.k, TerminalRowCount);
        CargoFirstRow = static_cast<uint8_t>(k.first);
        CargoSelectedRow = static_cast<uint8_t>(k.selected);
        // The commodity sold is the one on the selected row, TerminalRows[40 + selected].
        SellCommodity(static_cast<uint8_t>(TerminalRows[40 + k.selected].Code), 0, 1);
        EXPECT_EQ(k.firstAfter, CargoFirstRow) << k.k << " " << k.selected;
        EXPECT_EQ(k.selectedAfter, CargoSelectedRow) << k.k << " " << k.selected;
    }
}

TEST_F(Exchange, EachUnitBoughtCountsForEveryJobPickingItUpHere) {
    GiveJob(1, 2, 9, 5);
    GiveJob(2, 5, 9, 3);
    GiveJob(3, 2, 9, 5);
    PlayerMissions[3].Failed = true;  // a failed job wants nothing any more
    // 4 units enter the hold once, but each one counts for every job collecting here. Job 1
    // reaches 4 of 5 and job 2 is capped at its 3; the failed job 3 stays at 0.
    BuyCommodity(9, 4);
    EXPECT_EQ(4, PlayerMissions[1].Amounts[3]);
    EXPECT_EQ(3, PlayerMissions[2].Amounts[3]);
    EXPECT_EQ(0, PlayerMissions[3].Amounts[3]);
    EXPECT_EQ(4, CargoUnits[9]);
    // Both job rows sold: the second sale stops once the hold is empty.
    BuildExchangeRows();
    ASSERT_EQ(2, TerminalRowCount);
    // Selling 4 from job 1's row empties the hold, so job 2's sale below finds nothing to sell and
    // its count stays 3.
    SellCommodity(9, 1, 4);
    EXPECT_EQ(0, CargoUnits[9]);
    EXPECT_EQ(0, PlayerMissions[1].Amounts[3]);
    SellCommodity(9, 2, 3);
    EXPECT_EQ(3, PlayerMissions[2].Amounts[3]);
}

TEST_F(Exchange, AFullLoadStartsTheRun) {
    GiveJob(4, 4, 9, 20);
    BuyCommodity(9, 19);
    EXPECT_EQ(0, ActiveMissions[1]);
    // Only the unit that completes the 20 wanted makes the job active in ActiveMissions[1].
    // Selling one back clears it and leaves 19 carried.
    BuyCommodity(9, 1);
    EXPECT_EQ(4, ActiveMissions[1]);
    ASSERT_EQ(1, TerminalRowCount);
    EXPECT_EQ(4, TerminalRows[41].Slot);
    SellCommodity(9, 4, 1);
    EXPECT_EQ(0, ActiveMissions[1]);
    EXPECT_EQ(19, PlayerMissions[4].Amounts[3]);
}

TEST_F(Exchange, AnEndedJobIsNotStartedAgain) {
    GiveJob(4, 6, 9, 2, 1);
    PlayerMissions[4].Completed = true;
    // A completed job neither counts the new unit nor becomes active.
    BuyCommodity(9, 1);
    EXPECT_EQ(1, PlayerMissions[4].Amounts[3]);
    EXPECT_EQ(0, ActiveMissions[1]);
}

TEST_F(Exchange, TradesTellTheQuest) {
    QuestRunning = true;
    PlayerCredits = 1000.75;
    uint32_t before = QuestEventsOffered;
    BuyCommodity(9, 2);
    EXPECT_EQ(before + 6, QuestEventsOffered);  // credits, bought, in hold, per unit
    EXPECT_EQ(QuestEventCargoInHold, LastQuestEvent.Kind);
    EXPECT_EQ(9, LastQuestEvent.Number);
    EXPECT_EQ(1, LastQuestEvent.Value);  // the hold's count before the unit
    BuildExchangeRows();
    // Selling 1 unit offers 3 more events. The last one reports the 2 units in the hold before the
    // sale.
    SellCommodity(9, 0, 1);
    EXPECT_EQ(before + 9, QuestEventsOffered);
    EXPECT_EQ(QuestEventCargoInHold, LastQuestEvent.Kind);
    EXPECT_EQ(2, LastQuestEvent.Value);
}
