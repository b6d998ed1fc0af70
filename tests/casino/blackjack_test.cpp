// The blackjack table's rules on its round record: totals, the settlement,
// splitting and doubling, the dealer's pace and the full hand.
#include <gtest/gtest.h>

#include <vector>

#include "casino/blackjack.h"
#include "casino/casinotext.h"
#include "casinofixture.h"
#include "platform/random.h"
#include "world/credits.h"

namespace {

void SetHand(BlackjackRoundRecord& r, uint8_t slot, std::vector<uint8_t> ranks, uint8_t suit = 1) {
    BlackjackHandRecord& h = r.Hands[slot];
    h = BlackjackHandRecord{};
    h.InUse = slot != DealerHand;
    for (uint8_t rank : ranks) h.Cards[++h.Count] = {suit, rank};
    h.Total = static_cast<uint8_t>(BlackjackTotal(h));
}

// A deal in its player's turn: the dealer's and slot 2's cards as given, the
// stake taken.
BlackjackRoundRecord Table(std::vector<uint8_t> dealer, std::vector<uint8_t> player, uint16_t bet = 5) {
    BlackjackRoundRecord r;
    for (DeckRecord& d : r.Shoe) RefillDeck(d);
    r.Bet.Amount = bet;
    r.InRound = true;
    SetHand(r, DealerHand, dealer);
    SetHand(r, 2, player);
    r.NumHands = 1;
    r.CurrentHand = 2;
    r.Bets[2] = bet;
    r.LastResult = NoBlackjackResult;
    return r;
}

void RunDealer(BlackjackRoundRecord& r) {
    for (int i = 0; i < 2000 && r.DealerCounter > 0; i++) BlackjackDealerStep(r);
}

}  // namespace

TEST(BlackjackRules, TotalsWithAces) {
    struct Case {
        std::vector<uint8_t> Ranks;
        int Total;
    };
    const Case cases[] = {
        {{1, 13}, 21}, {{1, 1}, 12}, {{1, 1, 1}, 13}, {{1, 9, 1}, 21}, {{1, 5, 9}, 15},
        {{10, 12, 2}, 22}, {{1, 1, 9}, 21}, {{5, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 16}, {{11, 12}, 20},
    };
    for (const Case& c : cases) {
        BlackjackHandRecord h;
        for (uint8_t k : c.Ranks) h.Cards[++h.Count] = {1, k};
        EXPECT_EQ(BlackjackTotal(h), c.Total) << c.Ranks.size();
    }
}

// Each row of the settlement at bets 5 and 10: return and net per credit.
TEST(BlackjackRules, EachSettlementRow) {
    struct Case {
        const char* Name;
        std::vector<uint8_t> Dealer, Player;
        float Return, Net;  // per credit of the bet
    };
    const Case cases[] = {
        {"player busts, dealer stands", {10, 8}, {10, 5, 9}, 0, -1},
        {"player below dealer", {10, 9}, {10, 8}, 0, -1},
        {"player above dealer", {10, 7}, {10, 9}, 2, 1},
        {"dealer busts", {10, 6, 8}, {10, 2}, 2, 1},
        {"natural beats 20", {10, 10}, {1, 13}, 2.5f, 1.5f},
        {"natural against a busted dealer", {10, 6, 9}, {1, 12}, 2.5f, 1.5f},
        {"three-card 21 loses to a dealer natural", {1, 10}, {7, 7, 7}, 0, -1},
        {"natural pushes a dealer natural", {1, 10}, {1, 11}, 1, 0},
        {"natural pays against a three-card 21", {7, 7, 7}, {1, 13}, 2.5f, 1.5f},
        {"two three-card 21s push", {7, 7, 7}, {5, 6, 10}, 1, 0},
        {"equal below 21 pushes", {10, 8}, {9, 9}, 1, 0},
        {"three-card 21 beats 20", {10, 10}, {5, 6, 10}, 2, 1},
    };
    for (uint16_t bet : {5, 10}) {
        for (const Case& c : cases) {
            BlackjackRoundRecord r = Table(c.Dealer, c.Player, bet);
            PlayerCredits = 100;
            BlackjackSettle(r);
            EXPECT_FLOAT_EQ(r.RoundReturn, c.Return * bet) << c.Name;
            EXPECT_FLOAT_EQ(r.LastResult, c.Net * bet) << c.Name;
            EXPECT_DOUBLE_EQ(PlayerCredits, 100 + c.Return * bet) << c.Name;
            EXPECT_FALSE(r.InRound);
        }
    }
}

TEST(BlackjackRules, ABustedHandEndsTheDealWithoutTheDealerDrawing) {
    BlackjackRoundRecord r = Table({6}, {10, 6}, 5);
    SeedRandom(3);
    while (r.Hands[2].Total <= 21) BlackjackHit(r);
    BlackjackAfterAction(r);
    EXPECT_EQ(r.CurrentHand, 0);
    EXPECT_EQ(r.DealerCounter, 5);
    PlayerCredits = 50;
    RunDealer(r);
    EXPECT_EQ(r.Hands[DealerHand].Count, 1);
    EXPECT_FLOAT_EQ(r.LastResult, -5);
    EXPECT_DOUBLE_EQ(PlayerCredits, 50);
    EXPECT_FALSE(r.InRound);
}

TEST(BlackjackRules, ASplitHandThatBustedGetsItsStakeBackWhenTheDealerBusts) {
    BlackjackRoundRecord r = Table({10, 6, 10}, {10, 5, 9});
    SetHand(r, 4, {10, 9});
    r.Bets[4] = 5;
    r.NumHands = 2;
    PlayerCredits = 0;
    BlackjackSettle(r);
    EXPECT_FLOAT_EQ(r.RoundReturn, 5 + 10);
    EXPECT_FLOAT_EQ(r.LastResult, 5);
}

TEST(BlackjackRules, TheDealerDrawsInFrames5_25_45AndStandsOnSoft17) {
    // Deals start from a seed until the dealer needs three more cards.
    for (uint32_t seed = 1; seed < 500; seed++) {
        BlackjackRoundRecord r = Table({2}, {10, 9});
        SeedRandom(seed);
        r.CurrentHand = 0;
        BlackjackAfterAction(r);
        std::vector<int> frames;
        for (int frame = 1; r.DealerCounter > 0 && frame < 1000; frame++) {
            int before = r.Hands[DealerHand].Count;
            BlackjackDealerStep(r);
            if (r.Hands[DealerHand].Count > before) frames.push_back(frame);
        }
        const BlackjackHandRecord& d = r.Hands[DealerHand];
        EXPECT_GE(d.Total, 17);
        // He stopped at his first total of 17 or more, soft ones included.
        BlackjackHandRecord less = d;
        less.Count--;
        EXPECT_LT(BlackjackTotal(less), 17);
        if (frames.size() < 3) continue;
        EXPECT_EQ(frames[0], 5);
        EXPECT_EQ(frames[1], 25);
        EXPECT_EQ(frames[2], 45);
        return;
    }
    FAIL() << "no seed gave the dealer three cards";
}

TEST(BlackjackRules, ADealTakesTheBetAndDrawsDealerThenSlot2) {
    BlackjackRoundRecord r;
    r.Bet.Amount = 20;
    r.LastResult = 5;
    PlayerCredits = 19;
    BlackjackDeal(r);
    EXPECT_TRUE(r.Insufficient);
    EXPECT_FALSE(r.InRound);
    EXPECT_EQ(r.LastResult, NoBlackjackResult);  // cleared even though refused
    PlayerCredits = 100;
    SeedRandom(99);
    BlackjackDeal(r);
    EXPECT_FALSE(r.Insufficient);
    EXPECT_DOUBLE_EQ(PlayerCredits, 80);
    EXPECT_EQ(r.Credits, "80.00");
    DeckRecord shoe[8];
    for (DeckRecord& d : shoe) RefillDeck(d);
    SeedRandom(99);
    PlayingCardRecord expected[3];
    for (PlayingCardRecord& c : expected) c = DrawCardFrom(shoe, 8);
    EXPECT_EQ(r.Hands[DealerHand].Cards[1].Rank, expected[0].Rank);
    EXPECT_EQ(r.Hands[2].Cards[1].Suit * 100 + r.Hands[2].Cards[1].Rank, expected[1].Suit * 100 + expected[1].Rank);
    EXPECT_EQ(r.Hands[2].Cards[2].Suit * 100 + r.Hands[2].Cards[2].Rank, expected[2].Suit * 100 + expected[2].Rank);
    EXPECT_EQ(r.Bets[2], 20);
    EXPECT_EQ(r.CurrentHand, 2);
}

TEST(BlackjackRules, SplitSlotsAndTheirOrder) {
    SeedRandom(5);
    BlackjackRoundRecord r = Table({9}, {8, 8});
    PlayerCredits = 100;
    ASSERT_TRUE(BlackjackCanSplit(r));
    BlackjackSplit(r);
    EXPECT_TRUE(r.Hands[4].InUse);  // slot 2 splits into 4 first
    EXPECT_EQ(r.Hands[4].Cards[1].Rank, 8);
    EXPECT_EQ(r.NumHands, 2);
    EXPECT_DOUBLE_EQ(PlayerCredits, 95);
    // Split again from slot 2 into 3, then from 4 into 5.
    SetHand(r, 2, {8, 8});
    BlackjackSplit(r);
    EXPECT_TRUE(r.Hands[3].InUse);
    SetHand(r, 2, {8, 8});
    EXPECT_FALSE(BlackjackCanSplit(r));  // slot 3 is taken
    r.CurrentHand = 3;
    SetHand(r, 3, {8, 8});
    EXPECT_FALSE(BlackjackCanSplit(r));  // slot 3 never splits
    r.CurrentHand = 4;
    SetHand(r, 4, {8, 8});
    BlackjackSplit(r);
    EXPECT_TRUE(r.Hands[5].InUse);
    EXPECT_EQ(r.NumHands, 4);
    EXPECT_DOUBLE_EQ(PlayerCredits, 85);
    SetHand(r, 4, {8, 8});
    EXPECT_FALSE(BlackjackCanSplit(r));
    // A king and a queen are worth the same but do not split.
    BlackjackRoundRecord kq = Table({9}, {13, 12});
    EXPECT_FALSE(BlackjackCanSplit(kq));
}

TEST(BlackjackRules, ASplitAndADoubleCost15AtABetOf5) {
    SeedRandom(11);
    BlackjackRoundRecord r = Table({9}, {1, 1});
    PlayerCredits = 95;  // the deal's 5 already taken
    BlackjackSplit(r);
    // Each ace got one new card; a second ace counts 12.
    for (int s : {2, 4}) {
        EXPECT_EQ(r.Hands[s].Count, 2);
        EXPECT_EQ(r.Hands[s].Cards[1].Rank, 1);
        if (r.Hands[s].Cards[2].Rank == 1) {
            EXPECT_EQ(r.Hands[s].Total, 12);
        }
    }
    BlackjackDouble(r);
    EXPECT_EQ(r.Hands[2].Count, 3);
    EXPECT_EQ(r.SplitPause, 40);  // slot 4 still to play
    EXPECT_DOUBLE_EQ(PlayerCredits, 85);
    EXPECT_EQ(r.Bets[2] + r.Bets[4], 15);
    for (int i = 0; i < 40; i++) BlackjackSplitPauseStep(r);
    EXPECT_EQ(r.CurrentHand, 4);
    // The dealer stands on 19: each hand is paid on its own bet.
    SetHand(r, DealerHand, {10, 9});
    SetHand(r, 2, {10, 1, 10});
    SetHand(r, 4, {1, 13});
    BlackjackSettle(r);
    EXPECT_FLOAT_EQ(r.RoundReturn, 20 + 2.5f * 5);  // doubled 21 of three cards, then a natural
}

TEST(BlackjackRules, RefusedDoubleOrSplitOnlySetsInsufficient) {
    BlackjackRoundRecord r = Table({9}, {8, 8});
    PlayerCredits = 4;
    BlackjackDouble(r);
    EXPECT_TRUE(r.Insufficient);
    EXPECT_EQ(r.Hands[2].Count, 2);
    BlackjackSplit(r);
    EXPECT_FALSE(r.Hands[4].InUse);
    EXPECT_DOUBLE_EQ(PlayerCredits, 4);
    BlackjackStand(r);
    EXPECT_FALSE(r.Insufficient);
}

// With 32 aces in the shoe a hand could take a sixteenth card: it stops at
// fifteen, HIT is disabled there and the dealer stands with his total.
TEST(BlackjackRules, AHandOfFifteenCardsTakesNoMore) {
    BlackjackRoundRecord r = Table({2}, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1});
    EXPECT_EQ(r.Hands[2].Total, 15);
    EXPECT_FALSE(BlackjackCanHit(r));
    BlackjackHit(r);
    EXPECT_EQ(r.Hands[2].Count, 15);
    MouseX = 36;
    MouseY = 45;
    DrawBlackjack(r);
    EXPECT_EQ(CellsText(37, 45, 5), "H I T");
    EXPECT_EQ(ColourAt(37, 45), 8);
    BlackjackStand(r);
    BlackjackAfterAction(r);
    SetHand(r, DealerHand, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1});  // 15 again
    r.DealerCounter = 1;
    PlayerCredits = 0;
    BlackjackDealerStep(r);
    EXPECT_EQ(r.Hands[DealerHand].Count, 15);
    EXPECT_FALSE(r.InRound);
    EXPECT_FLOAT_EQ(r.LastResult, 0);  // 15 against 15: a push
}

TEST(BlackjackScreen, HandsAndButtonsAsDealt) {
    BlackjackRoundRecord r = Table({10}, {1, 13});
    r.Credits = "95.00";
    MouseX = 1;
    MouseY = 1;
    DrawBlackjack(r);
    EXPECT_EQ(WordsText(29, 20, 21), "BLACKJACK PAYS 3 TO 2");
    EXPECT_EQ(CellsText(37, 8, 9), "L U C K Y");          // the hole card
    EXPECT_EQ(CellsText(49, 4, 2), "10");                 // the dealer's total
    EXPECT_EQ(CellsText(49, 28, 2), "BJ");                // slot 2 spread at 32
    EXPECT_EQ(ColourAt(47, 45), 6);                       // STAND enabled
    EXPECT_EQ(ColourAt(23, 44), 8);                       // BET disabled in a deal
    EXPECT_EQ(ColourAt(64, 45), 8);                       // an ace and a king do not split
    EXPECT_EQ(CellsText(2 + (16 - 5) / 2, 46, 5), "95.00");
    r.Insufficient = true;
    DrawBlackjack(r);
    EXPECT_EQ(WordsText(30, 21, 20), "INSUFFICIENT CREDITS");
}

TEST(BlackjackScreen, LongHandsGrowToTheLeft) {
    BlackjackRoundRecord r = Table({2, 2, 2, 2, 2, 2, 2, 3, 3}, {2, 2, 2, 2, 2, 2, 2, 2, 2, 2});
    DrawBlackjack(r);
    // Ten cards spread from X with X + 16 + 36 = 78: the first card's frame at 26.
    EXPECT_EQ(CellsText(26, 26, 2), CasinoText(" ─"));
    EXPECT_EQ(GlyphAt(26, 27), 179);
    // Nine dealer cards: X = 30.
    EXPECT_EQ(GlyphAt(30, 3), 179);
    EXPECT_EQ(CellsText(30 + 12 + 32 + 1, 4, 2), "20");
}
