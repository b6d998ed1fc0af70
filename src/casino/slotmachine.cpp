/*
 * Holds the slot machine's rules: the reel strip, the weight tables, the pay rules and the steps
 * that change a SlotMachineRecord. SlotSpin charges the bet, draws each reel's target stop in
 * advance and sets the reels turning. SlotReelStep then moves them one frame at a time and stops
 * reel 1 on its target after the required passes. Each later reel stops on its target only once
 * the reel before it has stopped, and the line is paid when reel 3 stops.
 */
#include "casino/slotmachine.h"

#include "platform/random.h"
#include "world/credits.h"

const SlotSymbol ReelStrip[ReelStops + 1] = {0, 2, 0, 3, 0, 5, 0, 1, 0, 6, 0, 2, 0, 3, 0, 4, 0, 3, 0, 2, 0, 1, 0};

// Each reel's weights over stops 1..22 sum to 64, ReelWeightTotal, so every value 1..64 lands on a
// stop; row 0 and column 0 are unused.
const uint8_t ReelStopWeights[4][ReelStops + 1] = {
    {},
    {0, 3, 2, 2, 3, 6, 3, 3, 3, 6, 3, 2, 2, 1, 5, 1, 5, 3, 2, 2, 2, 3, 2},
    {0, 2, 2, 2, 3, 1, 3, 4, 3, 7, 3, 2, 2, 2, 5, 3, 5, 3, 2, 2, 2, 4, 2},
    {0, 3, 2, 1, 3, 7, 3, 5, 3, 1, 3, 3, 2, 1, 5, 1, 5, 3, 2, 3, 2, 4, 2},
};

void ResetSlotMachine(SlotMachineRecord& m) {
    m = SlotMachineRecord{};
    // Stops 15, 5 and 9 show the red, green and blue spirals, the jackpot line.
    const uint8_t spirals[4] = {0, 15, 5, 9};
    for (int reel = 1; reel <= 3; reel++) m.Reels[reel].Stop = spirals[reel];
    m.Credits = CreditsText();
}

// Walks the reel's running weight total up to the first stop whose total reaches value. For reel
// 1, value 6 passes totals 3 and 5 and lands on stop 3.
uint8_t ReelStopForValue(int reel, int value) {
    if (reel < 1 || reel > 3 || value < 1 || value > ReelWeightTotal) return 0;
    int end = 0;
    for (int stop = 1; stop <= ReelStops; stop++) {
        end += ReelStopWeights[reel][stop];
        if (value <= end) return static_cast<uint8_t>(stop);
    }
    return 0;
}

namespace {

// 1 red, 2 green, 3 blue, 0 for a blank.
int SymbolColourGroup(SlotSymbol s) { return s == 0 || s > 6 ? 0 : (s - 1) % 3 + 1; }
bool Bar(SlotSymbol s) { return s >= 1 && s <= 3; }
bool Spiral(SlotSymbol s) { return s >= 4 && s <= 6; }

// The 1-credit win of the first rule that holds, or for the two spiral
// jackpots the win at the bet itself.
uint16_t PerCredit(SlotSymbol a, SlotSymbol b, SlotSymbol c) {
    bool same = a == b && b == c;
    if (same && a == 5) return 200;
    if (same && a == 6) return 150;
    // Reached only when the spirals are neither all green nor all blue, because the first rule
    // that holds wins.
    if (Spiral(a) && Spiral(b) && Spiral(c)) return 80;
    // "1 bar, 2 bar, 3 bar" as the pay table lists it: in the order of the reels.
    if (a == 1 && b == 2 && c == 3) return 50;
    if (same && a == 3) return 40;
    if (same && a == 2) return 25;
    // "Any red, any green, any blue": in the order of the reels.
    if (SymbolColourGroup(a) == 1 && SymbolColourGroup(b) == 2 && SymbolColourGroup(c) == 3) return 20;
    if (same && a == 1) return 10;
    if (Bar(a) && Bar(b) && Bar(c)) return 5;
    int group = SymbolColourGroup(a);
    if (group != 0 && group == SymbolColourGroup(b) && group == SymbolColourGroup(c)) return 2;
    // Three blanks are reached only here, since group 0 is excluded from the colour rule above.
    if (same && a == 0) return 1;
    return 0;
}

}  // namespace

uint16_t SlotPayline(SlotSymbol a, SlotSymbol b, SlotSymbol c, uint8_t bet) {
    if (bet < 1 || bet > 3) return 0;
    // The red, green and blue spirals in the order of the reels, and three red spirals.
    static const uint16_t jackpot[4] = {0, 2400, 4800, 10000};
    static const uint16_t redSpirals[4] = {0, 1200, 2400, 5000};
    // These two lines pay fixed amounts, not multiples: three credits on the jackpot pay 10000
    // rather than 3 × 2400. The largest multiple, 200 × 3 = 600, fits easily.
    if (a == 4 && b == 5 && c == 6) return jackpot[bet];
    if (a == 4 && b == 4 && c == 4) return redSpirals[bet];
    return static_cast<uint16_t>(PerCredit(a, b, c) * bet);
}

// Pressing spin again while spinning does nothing, and a bet above the player's credits only sets
// the message. Otherwise the pay table closes and each reel starts at phase 0, 5, 10 or 15. Reel 1
// must pass its target once or twice, and the bet is taken before any reel moves.
void SlotSpin(SlotMachineRecord& m) {
    if (m.Spinning) return;
    if (m.Bet > PlayerCredits) {
        m.Insufficient = true;
        return;
    }
    m.Insufficient = false;
    m.Spinning = true;
    m.PayTableShown = false;
    for (int reel = 1; reel <= 3; reel++) {
        m.Reels[reel].Spinning = true;
        m.Reels[reel].Phase = static_cast<uint8_t>(Random(4) * 5);
    }
    m.Passes = 0;
    m.RequiredPasses = static_cast<uint8_t>(Random(2) + 1);
    for (int reel = 1; reel <= 3; reel++)
        m.Reels[reel].Target = ReelStopForValue(reel, Random(ReelWeightTotal) + 1);
    SubtractCredits(m.Bet);
    m.Credits = CreditsText();
}

namespace {

// Reel 1's pass count grows only when this is called, which happens when reel 1 reaches its
// target. With RequiredPasses 2 it rolls past its target once and stops the next time.
bool ReelMayStop(SlotMachineRecord& m, int reel) {
    if (reel == 1) return ++m.Passes >= m.RequiredPasses;
    return !m.Reels[reel - 1].Spinning;
}

void PayLine(SlotMachineRecord& m) {
    m.Spinning = false;
    m.Winnings = SlotPayline(ReelStrip[m.Reels[1].Stop], ReelStrip[m.Reels[2].Stop], ReelStrip[m.Reels[3].Stop],
                             m.Bet);
    // LastWin keeps the shown amount while Winnings is counted into the credits.
    if (m.Winnings > 0) {
        m.LastWin = m.Winnings;
        m.ShowWin = true;
    }
}

}  // namespace

bool SlotReelStep(SlotMachineRecord& m) {
    if (!m.Spinning || m.PayTableShown) return false;
    for (int reel = 1; reel <= 3; reel++) {
        ReelRecord& r = m.Reels[reel];
        if (!r.Spinning) continue;
        // On every fourth frame of a turning reel, when the phase reaches 20, the stop advances by
        // one and wraps from 22 to 1.
        r.Phase = static_cast<uint8_t>(r.Phase + 5);
        if (r.Phase < 20) continue;
        r.Phase = 0;
        r.Stop = static_cast<uint8_t>(r.Stop >= ReelStops ? 1 : r.Stop + 1);
        if (r.Stop != r.Target || !ReelMayStop(m, reel)) continue;
        r.Spinning = false;
        // Only reel 3 stopping ends the spin and pays; reels 1 and 2 just stop.
        if (reel == 3) {
            PayLine(m);
            return true;
        }
    }
    return false;
}

void SlotBetUp(SlotMachineRecord& m) {
    if (!m.Spinning && m.Bet < 3) m.Bet++;
}

void SlotBetDown(SlotMachineRecord& m) {
    if (!m.Spinning && m.Bet > 1) m.Bet--;
}

void SlotTogglePayTable(SlotMachineRecord& m) {
    if (!m.Spinning) m.PayTableShown = !m.PayTableShown;
}
