// The blackjack table: a bet of 1 to 300 credits, up to four hands by
// splitting, a dealer who draws to 17. The rules are routines on the round
// record, apart from the frame loop and the drawing.
#pragma once
#include <cstdint>
#include <string>

#include "casino/casinoscreen.h"

constexpr int BlackjackHandCards = 15;  // a hand takes no card beyond these
constexpr int BlackjackDecks = 8;
constexpr uint8_t DealerHand = 1;       // hand 1 is the dealer's, 2..5 the player's slots
constexpr float NoBlackjackResult = 30000.0f;

struct BlackjackHandRecord {
    bool InUse = false;
    PlayingCardRecord Cards[BlackjackHandCards + 1];  // 1..15
    uint8_t Count = 0;
    uint8_t Total = 0;
};

struct BlackjackRoundRecord {
    BlackjackHandRecord Hands[6];  // 1 dealer, 2..5 player
    uint16_t Bets[6] = {};         // per player slot 2..5
    DeckRecord Shoe[BlackjackDecks];
    TypedBetRecord Bet;
    uint8_t NumHands = 1;
    uint8_t CurrentHand = 0;     // 0: the player's turn is over
    bool InRound = false;
    uint8_t DealerCounter = 0;   // frames of the dealer's turn, 0 outside it
    uint8_t SplitPause = 0;      // frames before the next split hand is played
    float LastResult = NoBlackjackResult;
    float RoundReturn = 0;
    bool Insufficient = false;
    uint8_t Blink = 0;
    bool Leave = false;
    std::string Credits;
};

// A hand's value: aces count 11 until the total passes 21, then 1 in turn.
int BlackjackTotal(const BlackjackHandRecord& hand);
// False when the hand already holds 15 cards.
bool GiveBlackjackCard(BlackjackRoundRecord& r, uint8_t hand);

void BlackjackDeal(BlackjackRoundRecord& r);
bool BlackjackCanHit(const BlackjackRoundRecord& r);
void BlackjackHit(BlackjackRoundRecord& r);
void BlackjackStand(BlackjackRoundRecord& r);
bool BlackjackCanDouble(const BlackjackRoundRecord& r);
void BlackjackDouble(BlackjackRoundRecord& r);
bool BlackjackCanSplit(const BlackjackRoundRecord& r);
void BlackjackSplit(BlackjackRoundRecord& r);
// After an action: a busted hand passes play on or ends the player's turn.
void BlackjackAfterAction(BlackjackRoundRecord& r);
// One frame of the split pause and of the dealer's turn; the dealer's turn
// ends in the settlement.
void BlackjackSplitPauseStep(BlackjackRoundRecord& r);
void BlackjackDealerStep(BlackjackRoundRecord& r);
void BlackjackSettle(BlackjackRoundRecord& r);
bool BlackjackTakesInput(const BlackjackRoundRecord& r);

// The buttons: 1 BET, 2 DEAL/HIT, 3 STAND, 4 DOUBLE, 5 SPLIT, 200 leave, 0 none.
uint8_t BlackjackButtonAt(int column, int row);
void DrawBlackjack(const BlackjackRoundRecord& r);
