// The video poker machine's rules on its round record: ranking every hand,
// the pay table by coins, one deck for deal and draw, and the count-up.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "casino/casinotext.h"
#include "casino/videopoker.h"
#include "casinofixture.h"
#include "platform/random.h"
#include "platform/timing.h"
#include "world/credits.h"

namespace {

// Builds a hand from (rank, suit) pairs, written rank first for reading. PlayingCardRecord takes
// the suit first, so each pair is swapped as it is stored.
std::vector<PlayingCardRecord> Hand(std::initializer_list<std::pair<int, int>> cards) {
    std::vector<PlayingCardRecord> h;
    for (auto [rank, suit] : cards) h.push_back({static_cast<uint8_t>(suit), static_cast<uint8_t>(rank)});
    return h;
}

// A pause that returns at once, installed as CasinoPause so deal and draw run without waiting.
// Each test that installs it puts DelayMs back at its end.
void NoPause(int16_t) {}

}  // namespace

// Walks every set of 5 card indices with a < b < d < e < f, so each hand is ranked once: C(52,5) =
// 2598960. The counts for ranks 1..9 are the well-known poker hand counts, but rank 9 covers only
// pairs of jacks or better: 4 of the 13 pair ranks, 4 × 84480 = 337920.
TEST(VideoPokerRules, All2598960HandsRanked) {
    long counts[PokerRanks + 1] = {};
    PlayingCardRecord c[5];
    for (int a = 1; a <= 52; a++)
        for (int b = a + 1; b <= 52; b++)
            for (int d = b + 1; d <= 52; d++)
                for (int e = d + 1; e <= 52; e++)
                    for (int f = e + 1; f <= 52; f++) {
                        c[0] = CardOfIndex(a);
                        c[1] = CardOfIndex(b);
                        c[2] = CardOfIndex(d);
                        c[3] = CardOfIndex(e);
                        c[4] = CardOfIndex(f);
                        counts[RankPokerHand(c)]++;
                    }
    // Rank 0, which pays nothing, is every hand left over after ranks 1..9.
    const long expected[PokerRanks + 1] = {2598960 - 4 - 36 - 624 - 3744 - 5108 - 10200 - 54912 - 123552 - 337920,
                                           4, 36, 624, 3744, 5108, 10200, 54912, 123552, 337920};
    for (int k = 0; k <= PokerRanks; k++) EXPECT_EQ(counts[k], expected[k]) << "rank " << k;
}

// The cards are given out of order, so the rank must not depend on position. An ace can start a
// straight (A 2 3 4 5), but Q K A 2 3 does not count as a run.
TEST(VideoPokerRules, HandsInAnyOrder) {
    struct Case {
        std::vector<PlayingCardRecord> Cards;
        PokerHandRank Rank;
    };
    const Case cases[] = {
        {Hand({{1, 3}, {13, 3}, {10, 3}, {12, 3}, {11, 3}}), 1},
        {Hand({{1, 3}, {13, 3}, {10, 2}, {12, 3}, {11, 3}}), 6},  // mixed suits: a straight
        {Hand({{3, 1}, {1, 2}, {5, 3}, {2, 4}, {4, 1}}), 6},      // ace low
        {Hand({{12, 1}, {13, 2}, {1, 3}, {2, 4}, {3, 1}}), 0},    // no run through the ace
        {Hand({{9, 2}, {13, 2}, {10, 2}, {12, 2}, {11, 2}}), 2},
        {Hand({{7, 1}, {2, 2}, {7, 2}, {7, 3}, {7, 4}}), 3},
        {Hand({{2, 1}, {9, 2}, {2, 3}, {9, 4}, {9, 1}}), 4},
        {Hand({{2, 1}, {9, 1}, {4, 1}, {13, 1}, {6, 1}}), 5},
        {Hand({{2, 1}, {9, 1}, {2, 3}, {13, 1}, {2, 4}}), 7},
        {Hand({{5, 1}, {9, 1}, {5, 3}, {13, 1}, {9, 4}}), 8},
        {Hand({{10, 1}, {9, 1}, {10, 3}, {13, 1}, {2, 4}}), 0},   // tens pay nothing
        {Hand({{1, 1}, {9, 1}, {3, 3}, {1, 2}, {2, 4}}), 9},
        {Hand({{11, 1}, {9, 1}, {3, 3}, {11, 2}, {2, 4}}), 9},
    };
    for (const Case& c : cases) EXPECT_EQ(RankPokerHand(c.Cards.data()), c.Rank) << int(c.Rank);
}

TEST(VideoPokerRules, ThePayTableByCoins) {
    // Pay per coin for ranks 0..9. The only departure from per-coin × coins is rank 1 at five
    // coins, which pays 4000 instead of 1250. More than 5 coins or a rank past 9 pays 0.
    const uint16_t perCoin[PokerRanks + 1] = {0, 250, 50, 25, 9, 6, 4, 3, 2, 1};
    for (uint8_t coins = 1; coins <= 5; coins++)
        for (PokerHandRank rank = 0; rank <= PokerRanks; rank++) {
            uint16_t expected = rank == 1 && coins == 5 ? 4000 : perCoin[rank] * coins;
            EXPECT_EQ(PokerPay(rank, coins), expected) << int(rank) << " x " << int(coins);
        }
    EXPECT_EQ(PokerPay(1, 6), 0);
    EXPECT_EQ(PokerPay(10, 1), 0);
}

// For 200 seeds, five cards are dealt, card 2 is held and card 4 is toggled twice so it ends
// unheld, then the draw runs. Cards are keyed as suit × 100 + rank. The five dealt and the four
// drawn must be 9 different cards, so the draw comes from the same deck as the deal and repeats
// none of them. The held card stays and the round leaves InDeal.
TEST(VideoPokerRounds, DealAndDrawShareOneDeck) {
    CasinoPause = NoPause;
    PlayerCredits = 1000;
    for (uint32_t seed = 1; seed <= 200; seed++) {
        SeedRandom(seed);
        VideoPokerRoundRecord r;
        r.Coins = 5;
        PokerDeal(r);
        std::set<int> cards;
        for (int s = 1; s <= 5; s++) cards.insert(r.Hand[s].Card.Suit * 100 + r.Hand[s].Card.Rank);
        PokerToggleHold(r, 2);
        PokerToggleHold(r, 4);
        PokerToggleHold(r, 4);
        PlayingCardRecord held = r.Hand[2].Card;
        PokerDraw(r);
        for (int s = 1; s <= 5; s++)
            if (s != 2) cards.insert(r.Hand[s].Card.Suit * 100 + r.Hand[s].Card.Rank);
        EXPECT_EQ(cards.size(), 9u);
        EXPECT_EQ(r.Hand[2].Card.Rank, held.Rank);
        EXPECT_FALSE(r.InDeal);
    }
    CasinoPause = DelayMs;
}

// Coins stop at 5 after six presses. With 3 credits a 5-coin deal is refused and shows no cards.
// At 3 coins the deal takes all 3 credits, and coins no longer change until the draw.
TEST(VideoPokerRounds, CoinsStakesAndTheCountUp) {
    CasinoPause = NoPause;
    VideoPokerRoundRecord r;
    PlayerCredits = 3;
    for (int i = 0; i < 6; i++) PokerCoinUp(r);
    EXPECT_EQ(r.Coins, 5);
    PokerDeal(r);
    EXPECT_TRUE(r.Insufficient);
    EXPECT_FALSE(r.CardsShown);
    PokerCoinDown(r);
    PokerCoinDown(r);
    PokerDeal(r);
    EXPECT_FALSE(r.Insufficient);
    EXPECT_DOUBLE_EQ(PlayerCredits, 0);
    PokerCoinUp(r);  // no change between DEAL and DRAW
    EXPECT_EQ(r.Coins, 3);
    // A full house drawn to.
    auto fh = Hand({{2, 1}, {9, 2}, {2, 3}, {9, 4}, {9, 1}});
    // Every card is held, so the draw replaces none and the hand ranks as set: full house, rank 4,
    // paying 9 × 3 = 27.
    for (int s = 1; s <= 5; s++) {
        r.Hand[s].Card = fh[s - 1];
        r.Hand[s].Held = true;
    }
    PokerDraw(r);
    EXPECT_EQ(r.Rank, 4);
    EXPECT_EQ(r.Winnings, 27);
    // Two count-up steps move 2 credits, and Credits shows them with two decimals as "2.00". The
    // rest then moves the other 25, leaving Winnings at 0.
    CountWinningsStep(r.Winnings, r.Credits);
    CountWinningsStep(r.Winnings, r.Credits);
    EXPECT_DOUBLE_EQ(PlayerCredits, 2);
    EXPECT_EQ(r.Credits, "2.00");
    PayRestOfWinnings(r.Winnings, r.Credits);
    EXPECT_DOUBLE_EQ(PlayerCredits, 27);
    EXPECT_EQ(r.Winnings, 0);
    CasinoPause = DelayMs;
}

// Draws a 2-coin full house with card 3 held and reads the screen cell by cell at (column, row).
// The full-house row is row 7. In the 2-coin column it shows 18, which is 9 × 2, in a colour
// unlike the row above (78 against 70), while the other coin columns keep colour 6.
TEST(VideoPokerScreen, TheWinningRowIsLitInTheCoinsColumn) {
    VideoPokerRoundRecord r;
    r.Coins = 2;
    r.Rank = 4;
    r.CardsShown = true;
    for (int s = 1; s <= 5; s++) r.Hand[s].Card = {1, static_cast<uint8_t>(s)};
    r.Hand[3].Held = true;
    MouseX = 1;
    MouseY = 1;
    ClearScreen();
    DrawVideoPoker(r);
    EXPECT_EQ(CellsText(11, 7, 10), "FULL HOUSE");
    EXPECT_EQ(ColourAt(11, 7), 14);
    EXPECT_EQ(ColourAt(11, 6), 6);
    EXPECT_EQ(CellsText(42, 7, 2), "18");
    EXPECT_EQ(ColourAt(42, 7), 78);
    EXPECT_EQ(ColourAt(42, 6), 70);
    EXPECT_EQ(GlyphAt(38, 7), 219);  // blanks of the column turn red
    EXPECT_EQ(ColourAt(38, 7), 4);
    EXPECT_EQ(ColourAt(34, 7), 6);   // the other columns dim
    // The held card's HOLD label sits in row 19 under card 3.
    EXPECT_EQ(CellsText(36, 19, 7), "H O L D");
    EXPECT_EQ(CellsText(34, 45, 11), CasinoText("│ D E A L │"));
    EXPECT_EQ(GlyphAt(16, 44), 24);  // coins may change
}
