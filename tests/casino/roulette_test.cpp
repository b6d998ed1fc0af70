// The roulette table's rules on its round record: what each bet covers, the
// spots and chips on the layout, the wheel's ring, placing and taking back,
// CLEAR BETS, RE-BET, refunds and the spin.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "casino/roulette.h"
#include "casinofixture.h"
#include "platform/random.h"
#include "world/credits.h"

namespace {

// The numbers a bet covers among 0, 00 and 1..36.
std::set<int> Covered(uint8_t kind, uint8_t number) {
    std::set<int> s;
    for (int n : {0, 100}) if (RouletteBetCovers(kind, number, static_cast<uint8_t>(n))) s.insert(n);
    for (int n = 1; n <= 36; n++) if (RouletteBetCovers(kind, number, static_cast<uint8_t>(n))) s.insert(n);
    return s;
}

struct Anchor {
    uint8_t Kind, Number;
};

// Every bet the layout offers, found by walking its cells.
std::vector<Anchor> AllSpots() {
    std::set<int> seen;
    std::vector<Anchor> spots;
    for (int x = 0; x < 80; x++)
        for (int y = 0; y < 50; y++) {
            uint8_t k = 0, n = 0;
            if (!RouletteSpotAt(x, y, k, n)) continue;
            if (seen.insert(k * 1000 + n).second) spots.push_back({k, n});
        }
    return spots;
}

}  // namespace

// Each kind anchored anywhere on the layout pays 36 for what it covers, the
// five numbers 35: the table's edge comes only from the zeros.
TEST(RouletteRules, EachKindAndAnchorAgainstAll38Numbers) {
    std::vector<Anchor> spots = AllSpots();
    EXPECT_EQ(spots.size(), 38u + 1 + 24 + 33 + 12 + 22 + 11 + 2 + 1 + 3 + 3 + 6);
    for (const Anchor& a : spots) {
        std::set<int> s = Covered(a.Kind, a.Number);
        int expected = a.Kind == 7 ? 35 : 36;
        EXPECT_EQ(static_cast<int>(s.size()) * (RoulettePayout(a.Kind) + 1), expected)
            << int(a.Kind) << "/" << int(a.Number);
    }
    struct Case {
        uint8_t Kind, Number;
        std::set<int> Numbers;
    };
    const std::vector<Case> cases = {
        {1, 0, {0}}, {1, 100, {100}}, {1, 17, {17}}, {2, 0, {0, 100}}, {2, 1, {1, 2}}, {2, 35, {35, 36}},
        {16, 33, {33, 36}}, {3, 34, {34, 35, 36}}, {6, 0, {0, 1, 2}}, {6, 100, {100, 2, 3}},
        {4, 32, {32, 33, 35, 36}}, {7, 0, {0, 100, 1, 2, 3}}, {5, 31, {31, 32, 33, 34, 35, 36}},
        {8, 3, {3, 6, 9, 12, 15, 18, 21, 24, 27, 30, 33, 36}}, {9, 2, {13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24}},
    };
    for (const Case& c : cases) EXPECT_EQ(Covered(c.Kind, c.Number), c.Numbers) << int(c.Kind);
    // The outside bets lose on both zeros.
    for (uint8_t kind = 8; kind <= 15; kind++)
        for (uint8_t n : {1, 2, 3}) {
            EXPECT_FALSE(RouletteBetCovers(kind, n, 0));
            EXPECT_FALSE(RouletteBetCovers(kind, n, 100));
        }
    EXPECT_EQ(Covered(12, 0).size(), 18u);
    EXPECT_EQ(Covered(10, 0).count(35), 1u);
}

TEST(RouletteLayout, BetSpotsAndChipCells) {
    struct Case {
        int X, Y;
        uint8_t Kind, Number;
        int ChipX, ChipY;
    };
    const Case cases[] = {
        {30, 12, 1, 0, 31, 12},   {44, 12, 1, 100, 40, 12}, {36, 12, 2, 0, 35, 12},  {28, 14, 1, 1, 29, 14},
        {44, 36, 1, 36, 41, 36},  {33, 14, 2, 1, 32, 14},   {39, 20, 2, 11, 38, 20}, {45, 18, 3, 7, 44, 18},
        {36, 15, 16, 2, 35, 15},  {33, 35, 4, 31, 32, 35},  {39, 15, 4, 2, 38, 15},  {45, 35, 5, 31, 44, 35},
        {33, 13, 6, 0, 32, 13},   {39, 13, 6, 100, 38, 13}, {45, 13, 7, 0, 44, 13},  {30, 37, 8, 1, 29, 37},
        {42, 37, 8, 3, 41, 37},   {24, 14, 9, 1, 23, 17},   {26, 36, 9, 3, 23, 33},  {16, 14, 14, 0, 17, 15},
        {20, 20, 10, 0, 17, 19},  {18, 23, 12, 0, 17, 23},  {18, 27, 13, 0, 17, 27}, {18, 31, 11, 0, 17, 31},
        {18, 35, 15, 0, 17, 35},
    };
    for (const Case& c : cases) {
        uint8_t k = 0, n = 0;
        ASSERT_TRUE(RouletteSpotAt(c.X, c.Y, k, n)) << c.X << "," << c.Y;
        EXPECT_EQ(k, c.Kind) << c.X << "," << c.Y;
        EXPECT_EQ(n, c.Number) << c.X << "," << c.Y;
        int x = 0, y = 0;
        ASSERT_TRUE(RouletteChipCell(k, n, x, y));
        EXPECT_EQ(x, c.ChipX) << int(k) << "/" << int(n);
        EXPECT_EQ(y, c.ChipY) << int(k) << "/" << int(n);
    }
    uint8_t k = 0, n = 0;
    for (auto [x, y] : {std::pair{27, 12}, {21, 14}, {16, 17}, {46, 20}, {60, 14}, {30, 38}})
        EXPECT_FALSE(RouletteSpotAt(x, y, k, n)) << x << "," << y;
    int x = 0, y = 0;
    EXPECT_FALSE(RouletteChipCell(0, 0, x, y));
    EXPECT_FALSE(RouletteChipCell(1, 37, x, y));
    ClearScreen();
    DrawRouletteChip(1, 5, 300);
    EXPECT_EQ(CellsText(35, 16, 3), "300");
    DrawRouletteChip(1, 4, 25);
    EXPECT_EQ(CellsText(29, 16, 3), "\xDB" "25");
}

TEST(RouletteLayout, TheRingsPocketsAndColours) {
    std::set<int> numbers;
    std::set<int> cells;
    for (int p = 1; p <= RoulettePockets; p++) {
        uint8_t n = RouletteWheel[p];
        numbers.insert(n);
        bool green = p == 6 || p == 25;
        EXPECT_EQ(green, n == 0 || n == DoubleZero) << p;
        if (!green) {
            EXPECT_EQ(p % 2 == 1, RouletteRed(n)) << p;
        }
        PocketPlaceRecord place = RoulettePocketPlace(p);
        for (int x = place.X1; x <= place.X2; x++)
            for (int y = place.Y1; y <= place.Y2; y++) {
                EXPECT_TRUE(cells.insert(x * 100 + y).second) << "pocket " << p << " overlaps";
                EXPECT_TRUE(x >= 1 && x <= 78 && y >= 1 && y <= 48);
            }
    }
    EXPECT_EQ(numbers.size(), 38u);
    ClearScreen();
    DrawRouletteWheel(7);
    EXPECT_EQ(CellsText(70, 1, 2), "12");  // pocket 1 at the top right
    EXPECT_EQ(ColourAt(70, 1), 79);
    EXPECT_EQ(CellsText(35, 1, 2), "00");
    EXPECT_EQ(ColourAt(36, 2), 2);
    EXPECT_EQ(CellsText(1, 12, 2), "15");  // pocket 12 on the left
    EXPECT_EQ(CellsText(7, 48, 2), "11");  // pocket 20 at the bottom left
    EXPECT_EQ(CellsText(78, 8, 1), "8");  // pocket 38 at the top of the right side
    // The ball in pocket 7 (the 1) lights the side facing the table.
    EXPECT_EQ(ColourAt(28, 3), 14);
    EXPECT_EQ(ColourAt(28, 2), 4);
}

TEST(RouletteLayout, TheHoveredBetIsLitWithItsPays) {
    ClearScreen();
    DrawRouletteTable(4, 1, false);
    for (auto [x, y] : {std::pair{29, 14}, {35, 14}, {29, 16}, {35, 16}}) EXPECT_EQ(ColourAt(x, y), 14);
    EXPECT_EQ(ColourAt(41, 14), 4);
    EXPECT_EQ(CellsText(26, 41, 8), "PAYS 8:1");
    ClearScreen();
    DrawRouletteTable(4, 1, true);
    EXPECT_EQ(ColourAt(29, 14), 4);
    EXPECT_NE(CellsText(26, 41, 4), "PAYS");
}

TEST(RouletteBets, PlaceTakeBackClearAndInsufficient) {
    RouletteRoundRecord r;
    PlayerCredits = 100;
    r.Chip.Amount = 30;
    RoulettePlaceOrTake(r, 12, 0);
    RoulettePlaceOrTake(r, 1, 17);
    EXPECT_DOUBLE_EQ(PlayerCredits, 40);
    EXPECT_EQ(r.Credits, "40.00");
    // The same spot again gives the chip back with its own amount.
    r.Chip.Amount = 5;
    RoulettePlaceOrTake(r, 12, 0);
    EXPECT_DOUBLE_EQ(PlayerCredits, 70);
    EXPECT_EQ(r.Bets[1].Kind, 0);
    EXPECT_EQ(r.BetCount, 2);
    RoulettePlaceOrTake(r, 13, 0);  // takes the free entry
    EXPECT_EQ(r.Bets[1].Kind, 13);
    // A chip value above the credits refuses even a take-back.
    r.Chip.Amount = 300;
    RoulettePlaceOrTake(r, 1, 17);
    EXPECT_TRUE(r.Insufficient);
    EXPECT_DOUBLE_EQ(PlayerCredits, 65);
    RouletteClearBets(r);
    EXPECT_DOUBLE_EQ(PlayerCredits, 100);
    EXPECT_EQ(r.BetCount, 0);
    // Taking back the last chip empties the list.
    r.Chip.Amount = 5;
    RoulettePlaceOrTake(r, 1, 17);
    RoulettePlaceOrTake(r, 1, 17);
    EXPECT_EQ(r.BetCount, 0);
    EXPECT_FALSE(r.Insufficient);
}

TEST(RouletteBets, TwoHundredFiftyChipsAndNoMore) {
    RouletteRoundRecord r;
    PlayerCredits = 1000;
    r.Chip.Amount = 1;
    std::vector<Anchor> spots = AllSpots();
    ASSERT_GE(spots.size(), 155u);
    for (int round = 0; round < 2; round++)
        for (const Anchor& a : spots) {
            if (r.BetCount == MaxRouletteBets && round == 1) break;
            // The second round re-uses the kinds with numbers no spot has.
            uint8_t n = round == 0 ? a.Number : static_cast<uint8_t>(a.Number + 150);
            RoulettePlaceOrTake(r, a.Kind, n);
        }
    EXPECT_EQ(r.BetCount, MaxRouletteBets);
    EXPECT_DOUBLE_EQ(PlayerCredits, 750);
    RoulettePlaceOrTake(r, 1, 200);  // silently refused
    EXPECT_DOUBLE_EQ(PlayerCredits, 750);
    EXPECT_FALSE(r.Insufficient);
    RouletteRefund(r);
    EXPECT_DOUBLE_EQ(PlayerCredits, 1000);
}

TEST(RouletteBets, ReBetCostsTheLastBetsAsAWhole) {
    RouletteRoundRecord r;
    PlayerCredits = 100;
    r.Chip.Amount = 20;
    RoulettePlaceOrTake(r, 12, 0);
    RoulettePlaceOrTake(r, 1, 5);
    RoulettePlaceOrTake(r, 1, 5);  // taken back: a free entry
    RoulettePlaceOrTake(r, 9, 1);
    RouletteSettle(r, 2);           // red loses, the first dozen wins 40 + 20
    EXPECT_TRUE(r.ShowResult);
    EXPECT_FLOAT_EQ(r.LastResult, 20);
    EXPECT_FLOAT_EQ(r.RoundReturn, 60);
    EXPECT_DOUBLE_EQ(PlayerCredits, 120);
    RouletteTakeResult(r);
    EXPECT_EQ(r.BetCount, 0);
    PlayerCredits = 39;
    RouletteReBet(r);
    EXPECT_TRUE(r.Insufficient);
    EXPECT_EQ(r.BetCount, 0);
    PlayerCredits = 40;
    RouletteReBet(r);
    EXPECT_FALSE(r.Insufficient);
    EXPECT_DOUBLE_EQ(PlayerCredits, 0);
    EXPECT_TRUE(RouletteHasBets(r));
    RouletteReBet(r);  // only onto an empty table
    EXPECT_DOUBLE_EQ(PlayerCredits, 0);
}

TEST(RouletteSpin, TheBallSlowsStopsAndContinuesFromWhereItStopped) {
    RouletteRoundRecord r;
    PlayerCredits = 10;
    r.Chip.Amount = 1;
    RoulettePlaceOrTake(r, 2, 0);
    SeedRandom(1234);
    RouletteStartSpin(r);
    SeedRandom(1234);
    EXPECT_EQ(r.BallPocket, Random(38) + 1);
    EXPECT_EQ(r.SpinCounter, Random(100) + 350);
    int frames = 0, moves = 0, lastGap = 0, gap = 0;
    uint8_t pocket = r.BallPocket;
    while (!RouletteSpinStep(r)) {
        ASSERT_LT(++frames, 5000);
        gap++;
        if (r.BallPocket != pocket) {
            moves++;
            lastGap = gap;
            gap = 0;
            pocket = r.BallPocket;
        }
    }
    EXPECT_GT(moves, 50);
    EXPECT_GE(lastGap, 20);  // one pocket in up to 31 frames at the end
    EXPECT_TRUE(r.ShowResult);
    uint8_t n = RouletteBallNumber(r);
    EXPECT_FLOAT_EQ(r.LastResult, (n == 0 || n == 100) ? 17 : -1);
    uint8_t stopped = r.BallPocket;
    RouletteTakeResult(r);
    RouletteReBet(r);
    RouletteStartSpin(r);
    EXPECT_EQ(r.BallPocket, stopped);
}
