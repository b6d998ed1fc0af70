/*
 * Plays the rules of a blackjack round on a BlackjackRoundRecord. A deal takes the bet and gives
 * the dealer one card and slot 2 two cards. The player's actions then move CurrentHand through the
 * used slots 2..5; once it reaches 0, the dealer's turn runs frame by frame on DealerCounter and
 * ends in the settlement, which credits the returns. SplitPause and DealerCounter are frame
 * counters stepped by the caller, and while either is nonzero every action routine does nothing.
 * Each routine that takes a stake checks it against PlayerCredits through Affordable first.
 */
#include "casino/blackjack.h"

#include "platform/input.h"
#include "world/credits.h"

namespace {

// Rank 1 is an ace at its high value; ranks 10 and above count 10.
int CardValue(uint8_t rank) {
    if (rank == 1) return 11;
    return rank >= 10 ? 10 : rank;
}

bool SlotUsed(const BlackjackRoundRecord& r, int slot) { return slot >= 2 && slot <= 5 && r.Hands[slot].InUse; }

// Returns 0 when no used slot follows, which callers take as the end of the player's turn.
int NextUsedSlot(const BlackjackRoundRecord& r, int slot) {
    for (int s = slot + 1; s <= 5; s++)
        if (SlotUsed(r, s)) return s;
    return 0;
}

BlackjackHandRecord& PlayedHand(BlackjackRoundRecord& r) { return r.Hands[r.CurrentHand]; }

// Actions are refused outside a round, once CurrentHand is 0, during a split pause and during the
// dealer's turn.
bool InPlayerTurn(const BlackjackRoundRecord& r) {
    return r.InRound && r.CurrentHand >= 2 && r.CurrentHand <= 5 && r.SplitPause == 0 && r.DealerCounter == 0;
}

// Sets Insufficient either way, so a later successful check clears the message.
bool Affordable(BlackjackRoundRecord& r) {
    if (r.Bet.Amount > PlayerCredits) {
        r.Insufficient = true;
        return false;
    }
    r.Insufficient = false;
    return true;
}

// A hand finished by a double or a bust: play passes to the next hand after a
// pause, or the player's turn ends.
void FinishCurrentHand(BlackjackRoundRecord& r) {
    // This does not start the dealer: BlackjackAfterAction, which runs after each click, sets
    // DealerCounter once CurrentHand is 0.
    if (r.NumHands > 1 && NextUsedSlot(r, r.CurrentHand)) r.SplitPause = 40;
    else r.CurrentHand = 0;
}

void EndDeal(BlackjackRoundRecord& r) {
    r.InRound = false;
    r.DealerCounter = 0;
}

}  // namespace

// Every ace first counts 11, then 10 comes off per ace, in card order, only while the total is
// over 21: A, A, 9 sums 31, the first ace brings it to 21 and the loop stops.
int BlackjackTotal(const BlackjackHandRecord& hand) {
    int total = 0;
    for (int c = 1; c <= hand.Count; c++) total += CardValue(hand.Cards[c].Rank);
    for (int c = 1; c <= hand.Count && total > 21; c++)
        if (hand.Cards[c].Rank == 1) total -= 10;
    return total;
}

bool GiveBlackjackCard(BlackjackRoundRecord& r, uint8_t hand) {
    if (hand < 1 || hand > 5) return false;
    BlackjackHandRecord& h = r.Hands[hand];
    if (h.Count >= BlackjackHandCards) return false;
    // Cards are numbered from 1, so the pre-increment puts the first card in Cards[1]; Total is
    // refreshed on every card.
    h.Cards[++h.Count] = DrawCardFrom(r.Shoe, BlackjackDecks);
    h.Total = static_cast<uint8_t>(BlackjackTotal(h));
    return true;
}

void BlackjackDeal(BlackjackRoundRecord& r) {
    // Resetting to NoBlackjackResult hides the last result line, even when the bet then proves
    // unaffordable.
    r.LastResult = NoBlackjackResult;
    if (!Affordable(r)) return;
    r.InRound = true;
    for (DeckRecord& d : r.Shoe) RefillDeck(d);
    for (BlackjackHandRecord& h : r.Hands) h = BlackjackHandRecord{};
    GiveBlackjackCard(r, DealerHand);
    GiveBlackjackCard(r, 2);
    GiveBlackjackCard(r, 2);
    r.Hands[2].InUse = true;
    r.NumHands = 1;
    r.CurrentHand = 2;
    r.SplitPause = 0;
    r.DealerCounter = 0;
    // Only slot 2 carries a stake at the deal; other slots get one only by splitting.
    for (uint16_t& b : r.Bets) b = 0;
    r.Bets[2] = r.Bet.Amount;
    SubtractCredits(r.Bet.Amount);
    r.Credits = CreditsText();
}

bool BlackjackCanHit(const BlackjackRoundRecord& r) {
    return InPlayerTurn(r) && r.Hands[r.CurrentHand].Count < BlackjackHandCards;
}

void BlackjackHit(BlackjackRoundRecord& r) {
    if (!InPlayerTurn(r)) return;
    r.Insufficient = false;
    GiveBlackjackCard(r, r.CurrentHand);
}

void BlackjackStand(BlackjackRoundRecord& r) {
    if (!InPlayerTurn(r)) return;
    // Standing moves straight to the next used slot with no pause, or to 0, which lets
    // BlackjackAfterAction start the dealer.
    r.CurrentHand = static_cast<uint8_t>(NextUsedSlot(r, r.CurrentHand));
    r.Insufficient = false;
}

bool BlackjackCanDouble(const BlackjackRoundRecord& r) {
    return InPlayerTurn(r) && r.Hands[r.CurrentHand].Count == 2;
}

void BlackjackDouble(BlackjackRoundRecord& r) {
    if (!BlackjackCanDouble(r) || !Affordable(r)) return;
    SubtractCredits(r.Bet.Amount);
    r.Credits = CreditsText();
    // The doubled hand gets exactly one card and is then finished, bust or not.
    r.Bets[r.CurrentHand] = static_cast<uint16_t>(r.Bets[r.CurrentHand] + r.Bet.Amount);
    GiveBlackjackCard(r, r.CurrentHand);
    FinishCurrentHand(r);
}

bool BlackjackCanSplit(const BlackjackRoundRecord& r) {
    if (!InPlayerTurn(r)) return false;
    int s = r.CurrentHand;
    const BlackjackHandRecord& h = r.Hands[s];
    if (h.Count != 2 || h.Cards[1].Rank != h.Cards[2].Rank) return false;
    // Slots 3 and 5 never split again. Slot 2 splits into 4 first and into 3 next, and slot 4
    // splits into 5, so there are never more than four hands.
    if (s == 3 || s == 5) return false;
    if (s == 2 && SlotUsed(r, 3)) return false;
    if (s == 4 && SlotUsed(r, 5)) return false;
    return true;
}

void BlackjackSplit(BlackjackRoundRecord& r) {
    if (!BlackjackCanSplit(r) || !Affordable(r)) return;
    SubtractCredits(r.Bet.Amount);
    r.Credits = CreditsText();
    int s = r.CurrentHand;
    // Example: the first split of slot 2 fills slot 4; a second split of slot 2, with 4 now used,
    // fills slot 3.
    int n = (s == 2 && !SlotUsed(r, 4)) ? 4 : s + 1;
    BlackjackHandRecord& cur = r.Hands[s];
    BlackjackHandRecord& added = r.Hands[n];
    added = BlackjackHandRecord{};
    added.InUse = true;
    added.Cards[1] = cur.Cards[2];
    added.Count = 1;
    r.Bets[n] = r.Bet.Amount;
    r.NumHands++;
    cur.Count = 1;
    GiveBlackjackCard(r, static_cast<uint8_t>(s));
    GiveBlackjackCard(r, static_cast<uint8_t>(n));
}

void BlackjackAfterAction(BlackjackRoundRecord& r) {
    if (!r.InRound || r.Leave) return;
    // A hand in a split pause is already finished, so the bust check is skipped. Otherwise a hand
    // over 21 passes play on after a 40-frame pause, or it ends the turn.
    if (r.CurrentHand != 0 && r.SplitPause == 0 && PlayedHand(r).Total > 21) {
        if (r.NumHands > 1 && NextUsedSlot(r, r.CurrentHand)) r.SplitPause = 40;
        else r.CurrentHand = 0;
    }
    // The dealer's turn starts at 5; the zero check keeps a running dealer turn from restarting.
    if (r.CurrentHand == 0 && r.DealerCounter == 0) r.DealerCounter = 5;
}

void BlackjackSplitPauseStep(BlackjackRoundRecord& r) {
    if (r.SplitPause == 0) return;
    // When the pause runs out, play moves to the next used slot; FinishCurrentHand and
    // BlackjackAfterAction only start a pause when one exists.
    if (--r.SplitPause == 0) r.CurrentHand = static_cast<uint8_t>(NextUsedSlot(r, r.CurrentHand));
    if (r.CurrentHand == 0 && r.InRound) r.DealerCounter = 5;
}

void BlackjackDealerStep(BlackjackRoundRecord& r) {
    if (r.DealerCounter == 0) return;
    bool standing = false;
    float staked = 0;
    for (int s = 2; s <= 5; s++) {
        if (!SlotUsed(r, s)) continue;
        staked += r.Bets[s];
        if (r.Hands[s].Total < 22) standing = true;
    }
    // With every hand bust the dealer draws nothing: the round ends with the whole stake lost.
    if (!standing) {
        EndDeal(r);
        r.RoundReturn = 0;
        r.LastResult = -staked;
        return;
    }
    BlackjackHandRecord& dealer = r.Hands[DealerHand];
    // A dealer holding 15 cards stands with what he has.
    bool full = dealer.Count >= BlackjackHandCards;
    // The dealer draws only when the counter is 1 and then waits 20 frames. Starting from 5, the
    // first card comes on the fifth frame and each further card 20 frames later.
    if (r.DealerCounter == 1 && dealer.Total < 17 && !full) GiveBlackjackCard(r, DealerHand);
    full = dealer.Count >= BlackjackHandCards;
    if (dealer.Total < 17 && !full) {
        r.DealerCounter = r.DealerCounter == 1 ? 20 : static_cast<uint8_t>(r.DealerCounter - 1);
        return;
    }
    BlackjackSettle(r);
}

// RoundReturn is what goes back to the credits, stakes included, and LastResult is the net shown.
// A bet of 100 on a two-card 21 against a dealer's 20 returns 250 and shows +150; a plain win
// returns 200 and shows +100.
void BlackjackSettle(BlackjackRoundRecord& r) {
    EndDeal(r);
    r.LastResult = 0;
    r.RoundReturn = 0;
    const BlackjackHandRecord& dealer = r.Hands[DealerHand];
    int d = dealer.Total, m = dealer.Count;
    for (int s = 2; s <= 5; s++) {
        if (!SlotUsed(r, s)) continue;
        float b = r.Bets[s];
        int p = r.Hands[s].Total, n = r.Hands[s].Count;
        bool natural = p == 21 && n == 2;
        float stakeBack = b, win = 2 * b, blackjack = 2 * b + b / 2;
        if (p > 21) {
            if (d <= 21) r.LastResult -= b;
            else r.RoundReturn += stakeBack;
        } else if (d > 21 || p > d) {
            r.RoundReturn += natural ? blackjack : win;
            r.LastResult += natural ? b + b / 2 : b;
        } else if (p < d) {
            r.LastResult -= b;
        } else if (p == 21 && m == 2 && !natural) {
            r.LastResult -= b;
        } else if (p == 21 && m > 2 && natural) {
            r.RoundReturn += blackjack;
            r.LastResult += b + b / 2;
        } else {
            r.RoundReturn += stakeBack;
        }
    }
    // Stakes were already taken at the deal, the double and the split, so only the returns are
    // added here.
    if (r.RoundReturn > 0) AddCredits(r.RoundReturn);
    r.Credits = CreditsText();
}

bool BlackjackTakesInput(const BlackjackRoundRecord& r) { return r.DealerCounter == 0 && r.SplitPause == 0; }

// The mouse position is read directly; the column and row arguments are unused.
uint8_t BlackjackButtonAt(int, int) {
    if (MouseIn(20, 44, 28, 48)) return 1;
    if (MouseIn(34, 43, 44, 47)) return 2;
    if (MouseIn(46, 43, 52, 47)) return 3;
    if (MouseIn(54, 43, 61, 47)) return 4;
    if (MouseIn(63, 43, 69, 47)) return 5;
    if (MouseOnLeaveMark()) return 200;
    return 0;
}
