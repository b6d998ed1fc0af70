// The three-reel slot machine: 1 to 3 credits a spin, reels that stop on
// stops drawn from weight tables before they start, payment by the symbols on
// the payline counted into the credits. The rules are routines on the
// machine's record, apart from the frame loop.
#pragma once
#include <cstdint>
#include <string>

#include "casino/casinoscreen.h"

// 0 blank; 1, 2, 3 one, two, three BARs (red, green, blue); 4, 5, 6 spirals
// in red, green, blue.
using SlotSymbol = uint8_t;
constexpr int ReelStops = 22;
constexpr int ReelWeightTotal = 64;

extern const SlotSymbol ReelStrip[ReelStops + 1];            // stops 1..22
extern const uint8_t ReelStopWeights[4][ReelStops + 1];      // reels 1..3, stops 1..22

struct ReelRecord {
    uint8_t Stop = 1;    // the stop on the payline
    uint8_t Phase = 0;   // 0, 5, 10 or 15
    uint8_t Target = 1;  // the stop to end on
    bool Spinning = false;
};

struct SlotMachineRecord {
    ReelRecord Reels[4];  // 1..3
    uint8_t Passes = 0;
    uint8_t RequiredPasses = 1;
    uint8_t Bet = 1;
    bool Spinning = false;
    bool PayTableShown = false;
    uint16_t Winnings = 0;
    uint16_t LastWin = 0;
    bool ShowWin = false;
    bool Insufficient = false;
    bool Leave = false;
    std::string Credits;
};

// The machine as it stands when the player steps up: the three spirals shown.
void ResetSlotMachine(SlotMachineRecord& m);
// The stop of a reel (1..3) for a drawn value 1..64; 0 outside those.
uint8_t ReelStopForValue(int reel, int value);
// The win for the payline's symbols at a bet of 1..3 credits.
uint16_t SlotPayline(SlotSymbol a, SlotSymbol b, SlotSymbol c, uint8_t bet);

void SlotSpin(SlotMachineRecord& m);
// One frame of the reels; true when the last reel stopped and the payline was paid in it.
bool SlotReelStep(SlotMachineRecord& m);
void SlotBetUp(SlotMachineRecord& m);
void SlotBetDown(SlotMachineRecord& m);
void SlotTogglePayTable(SlotMachineRecord& m);

void DrawSlotMachine(const SlotMachineRecord& m);
// The pay table's rule lines as the player reads them: 64 characters each.
std::string SlotPayTableLine(int index);
constexpr int SlotPayTableLines = 15;
