/*
 * Ranks and pays five-card hands and carries out the round's steps on a VideoPokerRoundRecord.
 * Ranks run from 1 (ace) to 13, with 11–13 as jack to king. PokerDeal charges the coins, refills
 * the deck and deals five cards, after which holds can be toggled. PokerDraw replaces the unheld
 * cards, ranks the hand and leaves the pay in Winnings for the screen to count in.
 */
#include "casino/videopoker.h"

#include "platform/input.h"
#include "world/credits.h"

namespace {

int RankCount(const PlayingCardRecord* c, uint8_t rank) {
    int n = 0;
    for (int i = 0; i < 5; i++) n += c[i].Rank == rank;
    return n;
}

bool HasPartner(const PlayingCardRecord* c, int i) { return RankCount(c, c[i].Rank) >= 2; }

bool OneSuit(const PlayingCardRecord* c) {
    for (int i = 1; i < 5; i++)
        if (c[i].Suit != c[0].Suit) return false;
    return true;
}

// With five cards, each listed rank appearing exactly once means the hand is exactly those ranks.
bool HasRanks(const PlayingCardRecord* c, const uint8_t* ranks) {
    for (int k = 0; k < 5; k++)
        if (RankCount(c, ranks[k]) != 1) return false;
    return true;
}

// Tests five ranks up from the lowest, or 10, J, Q, K, A. So A-2-3-4-5 counts with low 1, while
// Q-K-A-2-3 does not.
bool Consecutive(const PlayingCardRecord* c) {
    uint8_t low = 13;
    for (int i = 0; i < 5; i++) low = c[i].Rank < low ? c[i].Rank : low;
    const uint8_t run[5] = {low, uint8_t(low + 1), uint8_t(low + 2), uint8_t(low + 3), uint8_t(low + 4)};
    static const uint8_t aceHigh[5] = {10, 11, 12, 13, 1};
    return HasRanks(c, run) || HasRanks(c, aceHigh);
}

// b ends as the last rank that differs from the first card's. The hand is full only with exactly
// those two ranks, counted 3 and 2, as in 7, 7, K, K, K.
bool FullHouse(const PlayingCardRecord* c) {
    uint8_t a = c[0].Rank, b = 0;
    for (int i = 0; i < 5; i++)
        if (c[i].Rank != a) b = c[i].Rank;
    int na = RankCount(c, a), nb = RankCount(c, b);
    return b != 0 && ((na == 3 && nb == 2) || (na == 2 && nb == 3));
}

// Finds the first paired card, then any paired card of another rank. A full house also passes,
// which is why RankPokerHand tests the full house first.
bool TwoPair(const PlayingCardRecord* c) {
    int first = -1;
    for (int i = 0; i < 5 && first < 0; i++)
        if (HasPartner(c, i)) first = i;
    if (first < 0) return false;
    for (int i = 0; i < 5; i++)
        if (c[i].Rank != c[first].Rank && HasPartner(c, i)) return true;
    return false;
}

// exactly asks for an exact count (three of a kind); otherwise at least that count (four of a
// kind).
bool Counts(const PlayingCardRecord* c, int count, bool exactly) {
    for (int i = 0; i < 5; i++) {
        int n = RankCount(c, c[i].Rank);
        if (exactly ? n == count : n >= count) return true;
    }
    return false;
}

bool JacksOrBetter(const PlayingCardRecord* c) {
    for (int i = 0; i < 5; i++) {
        uint8_t k = c[i].Rank;
        if ((k == 1 || k >= 11) && HasPartner(c, i)) return true;
    }
    return false;
}

}  // namespace

// Tests run from the best hand down and the first that holds wins, so a royal flush never reports
// as a straight flush or a flush.
PokerHandRank RankPokerHand(const PlayingCardRecord* c) {
    static const uint8_t royal[5] = {10, 11, 12, 13, 1};
    bool flush = OneSuit(c);
    if (flush && HasRanks(c, royal)) return 1;
    bool straight = Consecutive(c);
    if (flush && straight) return 2;
    if (Counts(c, 4, false)) return 3;
    if (FullHouse(c)) return 4;
    if (flush) return 5;
    if (straight) return 6;
    if (Counts(c, 3, true)) return 7;
    if (TwoPair(c)) return 8;
    if (JacksOrBetter(c)) return 9;
    return 0;
}

// Rank 0 pays 0. A royal flush at five coins pays a fixed 4000 instead of 5 × 250; a full house at
// 3 coins pays 9 × 3 = 27.
uint16_t PokerPay(PokerHandRank rank, uint8_t coins) {
    static const uint16_t perCoin[PokerRanks + 1] = {0, 250, 50, 25, 9, 6, 4, 3, 2, 1};
    if (rank > PokerRanks || coins < 1 || coins > 5) return 0;
    if (rank == 1 && coins == 5) return 4000;
    return static_cast<uint16_t>(perCoin[rank] * coins);
}

// Does nothing mid-hand, and too few credits only sets the message. CardsShown stays true after
// the first deal, and Rank is cleared so the pay table drops the last win.
void PokerDeal(VideoPokerRoundRecord& r) {
    if (r.InDeal) return;
    if (r.Coins > PlayerCredits) {
        r.Insufficient = true;
        return;
    }
    r.Insufficient = false;
    SubtractCredits(r.Coins);
    r.Credits = CreditsText();
    RefillDeck(r.Deck);
    for (int s = 1; s <= 5; s++) {
        CasinoPause(5);
        r.Hand[s].Card = DrawCardFrom(&r.Deck, 1);
        r.Hand[s].Held = false;
    }
    r.InDeal = true;
    r.CardsShown = true;
    r.Rank = 0;
}

void PokerToggleHold(VideoPokerRoundRecord& r, int slot) {
    if (r.InDeal && slot >= 1 && slot <= 5) r.Hand[slot].Held = !r.Hand[slot].Held;
}

// Held cards keep their slot. The pay waits in Winnings until the screen counts it or settles it.
void PokerDraw(VideoPokerRoundRecord& r) {
    if (!r.InDeal) return;
    PlayingCardRecord cards[5];
    for (int s = 1; s <= 5; s++) {
        if (!r.Hand[s].Held) r.Hand[s].Card = DrawCardFrom(&r.Deck, 1);
        cards[s - 1] = r.Hand[s].Card;
    }
    r.Rank = RankPokerHand(cards);
    r.Winnings = PokerPay(r.Rank, r.Coins);
    r.InDeal = false;
}

// Clearing Rank stops a past win from lighting the table under the new coin column.
void PokerCoinUp(VideoPokerRoundRecord& r) {
    if (r.InDeal || r.Coins >= 5) return;
    r.Coins++;
    r.Rank = 0;
}

void PokerCoinDown(VideoPokerRoundRecord& r) {
    if (r.InDeal || r.Coins <= 1) return;
    r.Coins--;
    r.Rank = 0;
}

// The arguments are unused; hits come from MouseIn. Card c covers columns 15c-11..15c-1 and rows
// 21–35, so card 2 is columns 19–29.
uint8_t PokerButtonAt(int, int) {
    for (int c = 1; c <= 5; c++)
        if (MouseIn(15 * c - 11, 21, 15 * c - 1, 35)) return static_cast<uint8_t>(c);
    if (MouseIn(14, 42, 18, 44)) return 6;
    if (MouseIn(14, 46, 18, 48)) return 7;
    if (MouseIn(34, 43, 44, 47)) return 8;
    if (MouseIn(68, 44, 78, 48)) return 200;
    return 0;
}
