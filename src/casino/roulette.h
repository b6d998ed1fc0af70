// The double-zero roulette table: chips of a typed value on the layout, the
// ball on a ring of 38 pockets round the screen, payment by the kinds' odds.
// The rules are routines on the round record, apart from the frame loop.
#pragma once
#include <cstdint>
#include <string>

#include "casino/casinoscreen.h"

constexpr uint8_t DoubleZero = 100;  // 00 as a number
constexpr int RoulettePockets = 38;
constexpr int MaxRouletteBets = 250;

// A chip on the layout: Kind 0 is a free entry.
struct BetRecord {
    uint8_t Kind = 0;
    uint8_t Number = 0;
    uint16_t Amount = 0;
};

// The pocket order round the wheel, pockets 1..38 (00 as 100).
extern const uint8_t RouletteWheel[RoulettePockets + 1];

struct RouletteRoundRecord {
    BetRecord Bets[MaxRouletteBets + 1];  // 1..BetCount
    uint16_t BetCount = 0;
    BetRecord LastBets[MaxRouletteBets + 1];
    uint16_t LastBetCount = 0;
    uint8_t BallPocket = 0;    // 0 until the first spin of the visit
    TypedBetRecord Chip;
    uint16_t SpinCounter = 0;  // 0 while the wheel stands
    uint8_t BallTimer = 0;
    uint8_t Blink = 0;
    bool ShowResult = false;
    float LastResult = 0;
    float RoundReturn = 0;
    bool Insufficient = false;
    bool Leave = false;
    std::string Credits;
};

// Credits won per credit staked (the stake comes back on top); 0 for no kind.
int RoulettePayout(uint8_t kind);
// The bet (kind, number) wins when the ball stops on `result` (0, 100, 1..36).
bool RouletteBetCovers(uint8_t kind, uint8_t number, uint8_t result);
bool RouletteRed(uint8_t number);

// The bet spot at a cell; false outside all spots.
bool RouletteSpotAt(int column, int row, uint8_t& kind, uint8_t& number);
// The cell a bet's chip lies on; false for kind 0 or a bet off the layout.
bool RouletteChipCell(uint8_t kind, uint8_t number, int& x, int& y);

bool RouletteHasBets(const RouletteRoundRecord& r);
// A click on a spot: the chip there comes back, or a chip of the chip value
// goes down. Refused with Insufficient when the chip value is above the credits.
void RoulettePlaceOrTake(RouletteRoundRecord& r, uint8_t kind, uint8_t number);
void RouletteClearBets(RouletteRoundRecord& r);
// RE-BET: the last spin's chips again, refused as a whole when unaffordable.
void RouletteReBet(RouletteRoundRecord& r);
// After a result, the next action clears the table and keeps it for RE-BET.
void RouletteTakeResult(RouletteRoundRecord& r);
// Every chip's stake paid back and the table emptied (leaving while the wheel stands).
void RouletteRefund(RouletteRoundRecord& r);
void RouletteStartSpin(RouletteRoundRecord& r);
// One frame of the ball; true when the spin was settled in it.
bool RouletteSpinStep(RouletteRoundRecord& r);
void RouletteSettle(RouletteRoundRecord& r, uint8_t result);
uint8_t RouletteBallNumber(const RouletteRoundRecord& r);

void DrawRouletteTable(uint8_t kind, uint8_t number, bool resultShown);
void DrawRouletteChip(uint8_t kind, uint8_t number, uint16_t amount);
void DrawRouletteWheel(uint8_t ballPocket);
// The cells of a pocket on the ring: columns x1..x2, rows y1..y2, and the
// cell its number starts on.
struct PocketPlaceRecord {
    int X1, X2, Y1, Y2, NumberX, NumberY, FaceX1, FaceX2, FaceY1, FaceY2;
};
PocketPlaceRecord RoulettePocketPlace(int pocket);
void DrawRoulette(const RouletteRoundRecord& r);
