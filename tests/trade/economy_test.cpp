// The base economies and the market events laid over them.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "fleets/marketevents.h"
#include "fleets/news.h"
#include "trade/economy.h"

namespace {

struct MarketEvents : ::testing::Test {
    void SetUp() override { ResetNewsFeed(); }
    void TearDown() override { ResetNewsFeed(); }
    static void Start(int slot, int base, int kind) {
        MarketEventBases[slot] = static_cast<uint8_t>(base);
        MarketEventKinds[slot] = static_cast<uint8_t>(kind);
    }
};

}  // namespace

// Sums of each base's targets and rates and its count of traded commodities:
// a slip in any value of the tables changes one of them.
TEST(BaseEconomy, EveryBaseHasItsTargetsAndRates) {
    struct Row {
        int base, targets, rates, traded;
    } rows[] = {
        {1, 3210, -183, 33}, {2, 2505, -195, 36}, {3, 1351, -121, 37}, {4, 2605, -17, 36},
        {5, 4005, -32, 33}, {6, 4106, -182, 39}, {7, 1351, -108, 37}, {8, 3490, -163, 37},
        {9, 3260, -11, 36}, {10, 3075, -11, 33}, {11, 3158, -96, 40}, {12, 1401, -131, 39},
        {13, 3490, -163, 37}, {14, 3395, -143, 35}, {15, 3395, -143, 35}, {16, 4138, -154, 35},
        {17, 3955, -163, 33}, {18, 2605, -27, 36}, {19, 1351, -116, 37}, {20, 0, 0, 0},
        {21, 2218, -80, 40}, {22, 3680, -186, 37}, {23, 1441, -106, 37}, {24, 3490, -210, 36},
        {25, 3855, -204, 36}, {26, 0, 0, 0}, {27, 0, 0, 0}, {28, 2880, -27, 36},
        {29, 2888, -129, 35}, {30, 3540, -74, 33}, {31, 3395, -143, 35}, {32, 3490, -163, 37},
        {33, 2405, -28, 36}, {34, 1351, -121, 37}, {35, 1351, -121, 37}, {36, 3490, -163, 37},
        {37, 4138, -105, 40}, {38, 0, 0, 0}, {39, 3810, -193, 34}, {40, 3490, -163, 37},
        {41, 4106, -182, 39}, {42, 3205, -215, 36}, {43, 1837, -23, 38}, {44, 1741, -88, 37},
        {45, 4025, -28, 35}, {46, 4870, -312, 33},
    };
    int pairs = 0;
    for (const Row& row : rows) {
        int targets = 0, rates = 0, traded = 0;
        for (int c = 1; c <= 40; c++) {
            targets += BaseTargetStock(row.base, c);
            rates += BaseStockRate(row.base, c);
            traded += BaseTradesCommodity(row.base, c);
            // A traded commodity has both a normal stock and a rate.
            EXPECT_EQ(BaseTargetStock(row.base, c) != 0, BaseStockRate(row.base, c) != 0) << row.base << "/" << c;
        }
        EXPECT_EQ(row.targets, targets) << "base " << row.base;
        EXPECT_EQ(row.rates, rates) << "base " << row.base;
        EXPECT_EQ(row.traded, traded) << "base " << row.base;
        pairs += traded;
    }
    EXPECT_EQ(1522, pairs);
}

TEST(BaseEconomy, SingleValuesAndTheEdgesOfTheTables) {
    struct Case {
        int base, commodity, target, rate;
    } cases[] = {
        {1, 1, 350, -10}, {1, 34, 0, 0}, {39, 34, 600, -10}, {4, 1, 10, 25}, {46, 40, 0, 0},
        {46, 39, 0, 0}, {46, 35, 20, 15}, {25, 37, 800, -15}, {7, 32, 5, 15}, {43, 11, 2, -1},
        // Off the tables.
        {0, 1, 0, 0}, {47, 1, 0, 0}, {1, 0, 0, 0}, {1, 41, 0, 0}, {-3, 5, 0, 0}, {300, 1, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.target, BaseTargetStock(c.base, c.commodity)) << c.base << "/" << c.commodity;
        EXPECT_EQ(c.rate, BaseStockRate(c.base, c.commodity)) << c.base << "/" << c.commodity;
    }
}

TEST_F(MarketEvents, AnEventReplacesTheValuesOfItsBaseOnly) {
    Start(1, 4, 1);  // a record harvest where commodity 1 was produced
    EXPECT_EQ(0, BaseTargetStock(4, 1));
    EXPECT_EQ(100, BaseStockRate(4, 1));
    EXPECT_EQ(5, BaseTargetStock(4, 2));  // untouched commodity
    EXPECT_EQ(10, BaseTargetStock(18, 1));  // another base

    Start(2, 7, 4);
    EXPECT_EQ(250, BaseTargetStock(8, 5));
    EXPECT_EQ(2450, BaseTargetStock(7, 5));  // +2400
    EXPECT_EQ(-50, BaseStockRate(7, 5));
}

TEST_F(MarketEvents, LaterSlotsWinAndTargetsAddUp) {
    Start(1, 5, 2);
    Start(2, 5, 1);
    EXPECT_EQ(0, BaseTargetStock(5, 1));  // slot 2's kind 1
    EXPECT_EQ(100, BaseStockRate(5, 1));
    EXPECT_EQ(3000, BaseTargetStock(5, 2));  // kind 2 alone
    EXPECT_EQ(2000, BaseTargetStock(5, 3));
    EXPECT_EQ(-25, BaseStockRate(5, 3));

    // Kind 4 adds to what the slots before it left.
    Start(3, 5, 4);
    Start(4, 5, 4);
    EXPECT_EQ(100 + 4800, BaseTargetStock(5, 5));
    Start(5, 5, 5);
    EXPECT_EQ(10 + 2400, BaseTargetStock(5, 6));

    // Freed slots count no more, even when their base is left.
    MarketEventKinds[1] = 0;
    MarketEventKinds[2] = 0;
    EXPECT_EQ(900, BaseTargetStock(5, 2));
    EXPECT_EQ(800, BaseTargetStock(5, 1));
}

TEST_F(MarketEvents, KindsSixAndTwentyTwoTradeEverythingAtTheirBase) {
    Start(1, 20, 6);  // base 20 trades nothing by its tables
    for (int c = 1; c <= 40; c++) {
        EXPECT_EQ(c == 7 ? 0 : 2000, BaseTargetStock(20, c)) << c;
        EXPECT_EQ(c == 7 ? 100 : -50, BaseStockRate(20, c)) << c;
        EXPECT_TRUE(BaseTradesCommodity(20, c));
    }
    Start(2, 26, 22);
    for (int c = 1; c <= 40; c++) {
        EXPECT_EQ(c == 3 ? 2400 : 1600, BaseTargetStock(26, c)) << c;
        EXPECT_EQ(c == 3 ? -50 : -40, BaseStockRate(26, c)) << c;
    }
    EXPECT_EQ(0, BaseTargetStock(20, 41));
    EXPECT_EQ(0, BaseStockRate(26, 0));
}

TEST_F(MarketEvents, WhatEachKindTouchesAndOpens) {
    // Per kind the commodities it touches (kept when the market is made anew)
    // and those it opens at base 12, which trades every commodity but 34:
    // the kinds that give 34 a stock, its own row or every other commodity's.
    struct Case {
        int kind;
        std::vector<int> touched, opened;
    } cases[] = {
        {1, {1}, {}},          {2, {1}, {}},          {3, {4}, {}},         {4, {5}, {}},
        {5, {6}, {}},          {6, {7}, {34}},        {7, {8}, {}},         {8, {9, 10}, {}},
        {9, {11, 12}, {}},     {10, {13}, {}},        {11, {13}, {}},       {12, {14, 24, 36}, {}},
        {13, {15}, {}},        {14, {16}, {}},        {15, {18, 31}, {}},   {16, {19}, {}},
        {17, {20}, {}},        {18, {21, 23}, {}},    {19, {22}, {}},       {20, {25}, {}},
        {21, {27}, {}},        {22, {3}, {34}},       {23, {30}, {}},       {24, {32}, {}},
        {25, {33}, {}},        {26, {34}, {34}},      {27, {35}, {}},       {28, {37, 40}, {}},
        {29, {38}, {}},
    };
    for (const Case& k : cases) {
        ResetNewsFeed();
        Start(3, 12, k.kind);
        for (int c = 1; c <= 40; c++) {
            bool touched = std::find(k.touched.begin(), k.touched.end(), c) != k.touched.end();
            bool opened = std::find(k.opened.begin(), k.opened.end(), c) != k.opened.end();
            EXPECT_EQ(touched, MarketEventTouchesCommodity(12, c)) << "kind " << k.kind << ", commodity " << c;
            EXPECT_EQ(opened, MarketEventOpensCommodity(12, c)) << "kind " << k.kind << ", commodity " << c;
            EXPECT_FALSE(MarketEventTouchesCommodity(13, c));
        }
    }
    // A free slot touches nothing, whatever base it names.
    ResetNewsFeed();
    MarketEventBases[1] = 12;
    EXPECT_FALSE(MarketEventTouchesCommodity(12, 1));
}

// An event opens a commodity by the rule every trade follows: the base's own
// tables do not trade it, the event gives it a stock or a rate. At base 20,
// whose tables are empty, kinds 6 and 22 open all 40 commodities.
TEST_F(MarketEvents, AnEventOpensWhatItMakesTradedWhereTheTablesTradeNothing) {
    struct Case {
        int kind;
        std::vector<int> opened;
    } cases[] = {{1, {1}}, {9, {11, 12}}, {28, {37, 40}}, {6, {}}, {22, {}}};
    for (const Case& k : cases) {
        ResetNewsFeed();
        Start(2, 20, k.kind);
        bool all = k.kind == 6 || k.kind == 22;
        for (int c = 1; c <= 40; c++) {
            bool opened = all || std::find(k.opened.begin(), k.opened.end(), c) != k.opened.end();
            EXPECT_EQ(opened, MarketEventOpensCommodity(20, c)) << "kind " << k.kind << ", commodity " << c;
            EXPECT_FALSE(MarketEventOpensCommodity(21, c));
        }
    }
}

TEST_F(MarketEvents, ResettingTheNewsEmptiesEverySlot) {
    for (int slot = 1; slot <= 5; slot++) Start(slot, slot, slot);
    ResetNewsFeed();
    for (int slot = 1; slot <= 5; slot++) {
        EXPECT_EQ(0, MarketEventBases[slot]);
        EXPECT_EQ(0, MarketEventKinds[slot]);
    }
    ClearMarketEvent(0);  // off the slots: nothing happens
    ClearMarketEvent(6);
}
