// The market's rules: base prices, price texts, local prices, the index walk
// and the stock move, with the draws scripted.
#include <gtest/gtest.h>

#include "fleets/marketevents.h"
#include "fleets/news.h"
#include "marketfixture.h"
#include "trade/marketprices.h"

TEST(MarketPrices, BasePricesOfTheCommodities) {
    struct Case {
        int commodity, price;
    } cases[] = {{1, 22}, {8, 965}, {11, 1110}, {14, 20}, {29, 485}, {36, 21}, {40, 1110}, {0, 0}, {41, 0}, {-1, 0},
                 {250, 0}};
    // Commodities outside 1 to 40, including 0, negatives and 250, have a base price of 0.
    for (const Case& c : cases) EXPECT_EQ(c.price, CommodityBasePrice(c.commodity)) << c.commodity;
}

TEST(MarketPrices, PriceTexts) {
    struct Case {
        double price;
        const char *market, *index, *local;
    } cases[] = {
        {22, "22.00", "22.00", "22.00"},
        {999.99, "999.99", "999.99", "999.99"},
        {1000, "1000.0", "1000.0", "1000.0"},
        {1110, "1110.0", "1110.0", "1110.0"},
        {999.996, "1000.00", "1000.00", "1000.00"},  // the decimals follow the unrounded price
        {1234.56, "1234.6", "1234.6", "1234.6"},
        {0, "0.00", "0.01", "0.00"},  // an index price stays above 0
        {0.004, "0.00", "0.01", "0.00"},
        {99999.96, "100000.0", "99999.9", "99999.9"},  // and every price below 100000
        {250000, "250000.0", "99999.9", "99999.9"},
    };
    // FormatMarketPrice writes two decimals below 1000 and one from 1000 up, choosing by the
    // unrounded price, so 999.996 becomes "1000.00"; it has no bounds. The index text keeps
    // between 0.01 and 99999.9, and the local text caps at 99999.9 but lets 0 through.
    for (const Case& c : cases) {
        EXPECT_EQ(c.market, FormatMarketPrice(c.price)) << c.price;
        EXPECT_EQ(c.index, FormatIndexPrice(c.price)) << c.price;
        EXPECT_EQ(c.local, FormatLocalPrice(c.price)) << c.price;
    }
}

TEST(MarketPrices, LocalPriceFollowsTheStockAndTheBands) {
    ResetNewsFeed();
    // Base 20 trades nothing (no band); base 1 consumes commodity 1; base 4 produces it.
    struct Case {
        int base;
        uint16_t stock, target;
        double index, expected;
    } cases[] = {
        {20, 0, 5000, 100, 275},      // 2.75 x index
        {20, 5000, 0, 100, 44},       // 0.44 x index
        {20, 350, 350, 80, 80},       // at target: the index price
        {20, 100, 350, 10, 10.875},    // 250 short
        {20, 600, 350, 10, 9.72},     // 250 over
        // A surplus counts up to 5000 units: the price never reaches 0 or below.
        {20, 8928, 0, 100, 44},
        {20, 65535, 0, 100, 44},
        {20, 65535, 60000, 100, 44},
        {20, 5100, 100, 100, 44},
        {20, 5099, 100, 100, 100 - 4999 / 5000.0 * 56},
        // A consumer sells at 1 % over the index at least.
        {1, 400, 350, 100, 101},
        {1, 350, 350, 100, 101},
        {1, 349, 350, 100, 101},
        {1, 0, 350, 100, 112.25},
        // A producer at 1 % under the index at most.
        {4, 5, 10, 100, 99},
        {4, 10, 10, 100, 99},
        {4, 11, 10, 100, 99},
        {4, 5000, 10, 100, 44.112},
    };
    // The expected prices are linear in the gap from target, over 5000 units. A shortfall s raises
    // the index by s / 5000 x 1.75: 250 short at 10 gives 10 x 1.0875 = 10.875, and 350 short at
    // 100 gives 112.25. A surplus u lowers it by u / 5000 x 0.56: 4990 over at 100 gives 44.112. A
    // consumer's price is then raised to at least 1 % over the index, and a producer's lowered to
    // at most 1 % under it.
    for (const Case& c : cases)
        EXPECT_NEAR(c.expected, LocalPrice(c.base, 1, c.stock, c.target, c.index), 1e-9)
            << "base " << c.base << ", stock " << c.stock << ", target " << c.target;
    // The band edges are met exactly, as the exchange writes them.
    EXPECT_EQ("101.00", FormatMarketPrice(LocalPrice(1, 1, 350, 350, 100)));
    EXPECT_EQ("99.00", FormatMarketPrice(LocalPrice(4, 1, 10, 10, 100)));
}

TEST(MarketPrices, LocalPriceUsesTheBandOfTheRunningEvents) {
    ResetNewsFeed();
    // With this event the at-target price is 101, the consumer edge, where
    // LocalPriceFollowsTheStockAndTheBands expects 99 at base 4.
    MarketEventBases[1] = 4;
    MarketEventKinds[1] = 2;  // commodity 1 at base 4 is consumed now
    EXPECT_NEAR(101, LocalPrice(4, 1, 10, 10, 100), 1e-9);
    ResetNewsFeed();
}

TEST(MarketPrices, TheIndexPriceWalksOnMostlyInItsDirection) {
    struct Case {
        const char* name;
        double cur, prev;
        std::vector<int32_t> draws, asked;
        double expected;
    } cases[] = {
        {"rising goes on", 100, 99, {5, 3}, {10, 6}, 100.05},
        {"rising turns", 100, 99, {5, 0}, {10, 6}, 99.95},
        {"falling goes on", 100, 101, {9, 1}, {10, 6}, 99.91},
        {"falling turns", 100, 101, {9, 0}, {10, 6}, 100.09},
        {"level rises", 100, 100, {2, 0}, {10, 2}, 100.02},
        {"level falls", 100, 100, {2, 1}, {10, 2}, 99.98},
        {"no earlier price rises", 100, 0, {1, 0}, {10, 2}, 100.01},
        {"no earlier price falls", 100, 0, {1, 1}, {10, 2}, 99.99},
        {"no step", 500, 400, {0, 4}, {10, 6}, 500},
    };
    // The first draw, Random(10), is the step, in hundredths at price 100, so 5 gives 0.05. A
    // rising price (cur above prev) then draws Random(6) and turns only on 0, and a falling one
    // does the same the other way. A level price, or prev 0 meaning no earlier price, draws
    // Random(2): 0 rises and 1 falls. A step of 0 leaves the price unchanged but still takes the
    // second draw.
    for (const Case& c : cases) {
        DrawScript script(c.draws);
        EXPECT_NEAR(c.expected, WalkIndexPrice(c.cur, c.prev), 1e-9) << c.name;
        EXPECT_EQ(c.asked, script.Asked()) << c.name;
        EXPECT_TRUE(script.Used()) << c.name;
    }
}

TEST(MarketPrices, TheStockMovesByRateAndDriftsNowAndThen) {
    struct Case {
        const char* name;
        uint16_t stock;
        int16_t rate;
        uint16_t target;
        bool free;
        std::vector<int32_t> draws, asked;
        uint16_t expected;
    } cases[] = {
        {"producer grows", 100, 25, 200, true, {4, 1}, {12, 48}, 121},
        {"producer grows by the whole rate", 100, 25, 200, true, {0, 1}, {12, 48}, 125},
        {"producer stops below 5000", 4999, 1, 200, true, {0, 1}, {0, 48}, 4999},
        {"producer reaches 4999", 4998, 1, 200, true, {0, 1}, {0, 48}, 4999},
        {"producer far past the limit keeps", 65535, 40, 200, true, {0, 1}, {20, 48}, 65535},
        {"occupied producer loses", 100, 25, 200, false, {4, 1}, {12, 48}, 79},
        {"consumer loses", 100, -10, 350, true, {3, 1}, {5, 48}, 93},
        {"small rates move by the whole rate", 100, -3, 350, true, {0, 1}, {1, 48}, 97},
        {"rate 1", 100, -1, 350, true, {0, 1}, {0, 48}, 99},
        {"a consumer keeps what it cannot pay", 3, -5, 350, true, {0, 1}, {2, 48}, 3},
        {"a consumer can sell out", 5, -5, 350, true, {0, 1}, {2, 48}, 0},
        {"no rate", 100, 0, 350, true, {0, 1}, {0, 48}, 100},
        {"drift up", 100, -10, 350, true, {0, 0, 200}, {5, 48, 260}, 290},
        {"drift down", 600, -10, 350, true, {0, 0, 100}, {5, 48, 240}, 490},
        {"drift at target", 360, -10, 350, true, {0, 0}, {5, 48}, 350},
        {"largest rate", 1000, -200, 350, true, {99, 1}, {100, 48}, 899},
    };
    // Each case first draws Random(|rate| / 2), halved as an integer, so rate 25 asks 12 and -3
    // asks 1. The stock then moves by |rate| less that draw: 100 + 25 - 4 = 121, or 100 - (10 - 3)
    // = 93. A producer that is not free moves down instead. A move that would end below 0, or a
    // producer's move that would reach 5000 or more, is skipped.
    for (const Case& c : cases) {
        DrawScript script(c.draws);
        // Random(48) follows, and only 0 drifts. The drift draws below the gap to target and moves
        // that far toward it: 600 - 10 = 590, a gap of 240, and a draw of 100 gives 490. Right at
        // target no third draw is asked.
        EXPECT_EQ(c.expected, MoveStock(c.stock, c.rate, c.target, c.free)) << c.name;
        EXPECT_EQ(c.asked, script.Asked()) << c.name;
        EXPECT_TRUE(script.Used()) << c.name;
    }
}
