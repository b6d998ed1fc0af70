// The jacks-or-better video poker machine: 1 to 5 coins of a credit, five
// cards, one draw, paid by the pay table and counted into the credits. The
// rules are routines on the round record, apart from the frame loop.
#pragma once
#include <cstdint>
#include <string>

#include "casino/casinoscreen.h"

// 0 no win, 1 royal flush, 2 straight flush, 3 four of a kind, 4 full house,
// 5 flush, 6 straight, 7 three of a kind, 8 two pair, 9 jacks or better.
using PokerHandRank = uint8_t;
constexpr int PokerRanks = 9;

struct PokerSlotRecord {
    PlayingCardRecord Card;
    bool Held = false;
};

struct VideoPokerRoundRecord {
    PokerSlotRecord Hand[6];  // slots 1..5
    DeckRecord Deck;
    uint8_t Coins = 1;
    bool InDeal = false;
    bool CardsShown = false;
    PokerHandRank Rank = 0;
    uint16_t Winnings = 0;  // still to count into the credits
    bool Insufficient = false;
    bool Leave = false;
    std::string Credits;
};

PokerHandRank RankPokerHand(const PlayingCardRecord* cards);  // five cards
uint16_t PokerPay(PokerHandRank rank, uint8_t coins);

void PokerDeal(VideoPokerRoundRecord& r);
void PokerToggleHold(VideoPokerRoundRecord& r, int slot);
void PokerDraw(VideoPokerRoundRecord& r);
void PokerCoinUp(VideoPokerRoundRecord& r);
void PokerCoinDown(VideoPokerRoundRecord& r);

// 1..5 card, 6 coin up, 7 coin down, 8 DEAL/DRAW, 200 QUIT, 0 none.
uint8_t PokerButtonAt(int column, int row);
void DrawVideoPoker(const VideoPokerRoundRecord& r);
