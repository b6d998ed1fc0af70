/*
 * Rules of the double-zero roulette table, kept apart from drawing and the frame loop. Bets live
 * in Bets[1..BetCount], where Kind 0 marks a freed entry. RoulettePlaceOrTake, RouletteRefund,
 * RouletteReBet and RouletteSettle move credits between PlayerCredits and the table and refresh
 * the Credits text. A round is RouletteStartSpin, then RouletteSpinStep once per frame until it
 * returns true after settling, then RouletteTakeResult, which saves the layout for RE-BET and
 * empties the table. RouletteSpotAt maps a screen cell to a bet, and RouletteChipCell maps a bet
 * back to its chip's cell.
 */
#include "casino/roulette.h"

#include "platform/random.h"
#include "world/credits.h"

// Index 0 is unused so that pocket numbers 1..38 index the table directly.
const uint8_t RouletteWheel[RoulettePockets + 1] = {
    0,  12, 29, 25, 10, 27, 100, 1,  13, 36, 24, 3, 15, 34, 22, 5,  17, 32, 20, 7,
    11, 30, 26, 9,  28, 0,  2,   14, 35, 23, 4,  16, 33, 21, 6, 18, 31, 19, 8,
};

// Indexed by kind. Kind 1 (one number) pays 35; kinds 2 and 16 (two numbers) pay 17; kind 7 (0,
// 00, 1, 2, 3) pays 6; kinds 8 and 9 (twelve numbers) pay 2; kinds 10..15 pay even money. Kinds
// above 16 pay 0.
int RoulettePayout(uint8_t kind) {
    static const uint8_t pays[17] = {0, 35, 17, 11, 8, 5, 11, 6, 2, 2, 1, 1, 1, 1, 1, 1, 17};
    return kind <= 16 ? pays[kind] : 0;
}

bool RouletteRed(uint8_t n) {
    static const bool red[37] = {false, true,  false, true,  false, true,  false, true,  false, true,
                                 false, false, true,  false, true,  false, true,  false, true,  true,
                                 false, true,  false, true,  false, true,  false, true,  false, false,
                                 true,  false, true,  false, true,  false, true};
    // The table covers 0..36; 0, 00 and anything out of range are never red.
    return n >= 1 && n <= 36 && red[n];
}

// Any result other than 0, 100 or 1..36 loses every bet. Kind 2 with number 0 is the 0/00 split.
// Kind 6 covers 0, 1, 2 for number 0 and 00, 2, 3 for 100. Kind 7 covers 0, 00, 1, 2, 3. All other
// kinds lose on either zero. Example: kind 8 number 1 covers 7, since (7 - 1) % 3 + 1 = 1.
bool RouletteBetCovers(uint8_t kind, uint8_t n, uint8_t r) {
    bool zero = r == 0 || r == DoubleZero;
    if (!zero && (r < 1 || r > 36)) return false;
    switch (kind) {
        case 1: return r == n;
        case 2: return n == 0 ? zero : !zero && (r == n || r == n + 1);
        case 16: return !zero && (r == n || r == n + 3);
        case 3: return !zero && r >= n && r <= n + 2;
        case 6:
            if (n == 0) return r == 0 || r == 1 || r == 2;
            return n == DoubleZero && (r == DoubleZero || r == 2 || r == 3);
        case 4: return !zero && (r == n || r == n + 1 || r == n + 3 || r == n + 4);
        case 7: return zero || r <= 3;
        case 5: return !zero && r >= n && r <= n + 5;
        case 8: return !zero && (r - 1) % 3 + 1 == n;
        case 9: return !zero && (r - 1) / 12 + 1 == n;
        case 10: return !zero && r % 2 == 1;
        case 11: return !zero && r % 2 == 0;
        case 12: return !zero && RouletteRed(r);
        case 13: return !zero && !RouletteRed(r);
        case 14: return !zero && r <= 18;
        case 15: return !zero && r >= 19;
        default: return false;
    }
}

bool RouletteSpotAt(int x, int y, uint8_t& kind, uint8_t& number) {
    auto set = [&](int k, int n) {
        kind = static_cast<uint8_t>(k);
        number = static_cast<uint8_t>(n);
        return true;
    };
    // Row 12 holds 0 and 00, with the 0/00 split at column 36 between them.
    if (y == 12) {
        if (x >= 28 && x <= 35) return set(1, 0);
        if (x >= 37 && x <= 44) return set(1, DoubleZero);
        if (x == 36) return set(2, 0);
        return false;
    }
    // Row 13 has only three spots; its other cells fall through to checks that all miss on this
    // row.
    if (y == 13) {
        if (x == 33) return set(6, 0);
        if (x == 39) return set(6, DoubleZero);
        if (x == 45) return set(7, 0);
    }
    // The numbers' rows, the lines between them and the column bets below.
    int j = x >= 28 && x <= 32 ? 1 : x >= 34 && x <= 38 ? 2 : x >= 40 && x <= 44 ? 3 : 0;
    // Even offsets from row 14 are number rows; odd offsets are the lines between them. A gap at
    // column 33 or 39 gives a bet across it, and other cells without a column j give the bet on
    // the whole row. Example: (35, 18) has j = 2 and r = 2, so it is the straight bet on 8. (33,
    // 19) is a line row, so it is kind 4 from 7, covering 7, 8, 10 and 11.
    if (y >= 14 && y <= 36 && x >= 28 && x <= 45) {
        int r = (y - 14) / 2;
        bool numberRow = (y - 14) % 2 == 0;
        int base = 3 * r + 1;
        if (numberRow) {
            if (j) return set(1, 3 * r + j);
            if (x == 33) return set(2, base);
            if (x == 39) return set(2, base + 1);
            return set(3, base);
        }
        if (j) return set(16, 3 * r + j);
        if (x == 33) return set(4, base);
        if (x == 39) return set(4, base + 1);
        return set(5, base);
    }
    // Row 37 below the numbers takes the column bets by j.
    if (y == 37 && j) return set(8, j);
    if (x >= 22 && x <= 26) {
        if (y >= 14 && y <= 20) return set(9, 1);
        if (y >= 22 && y <= 28) return set(9, 2);
        if (y >= 30 && y <= 36) return set(9, 3);
    }
    // Outside bets sit in three-row blocks every four rows from row 14: low, odd, red, black,
    // even, high.
    if (x >= 16 && x <= 20) {
        static const uint8_t kinds[6] = {14, 10, 12, 13, 11, 15};
        for (int i = 0; i < 6; i++)
            if (y >= 14 + 4 * i && y <= 16 + 4 * i) return set(kinds[i], 0);
    }
    return false;
}

// Number-based kinds start from the number's own cell, at row 2 * ((n - 1) / 3) + 14 and column
// 29, 35 or 41 by n % 3, then shift. Example: n = 8 gives row 18, column 35. Kinds 6..9 and the
// outside bets take fixed cells without checking n.
bool RouletteChipCell(uint8_t kind, uint8_t n, int& x, int& y) {
    auto numberCell = [&](bool needNumber) {
        if (needNumber && (n < 1 || n > 36)) return false;
        y = 2 * ((n - 1) / 3) + 14;
        x = n % 3 == 1 ? 29 : n % 3 == 2 ? 35 : 41;
        return true;
    };
    switch (kind) {
        case 1:
            if (n == 0 || n == DoubleZero) {
                x = n == 0 ? 31 : 40;
                y = 12;
                return true;
            }
            return numberCell(true);
        case 2:
            if (n == 0) {
                x = 35;
                y = 12;
                return true;
            }
            if (!numberCell(true)) return false;
            // A split chip sits on the gap to the right of n: column 32 when n is in the first
            // column, otherwise 38.
            x = n % 3 == 1 ? 32 : 38;
            return true;
        case 16:
            if (!numberCell(true)) return false;
            y++;
            return true;
        case 3:
            if (!numberCell(true)) return false;
            x = 44;
            return true;
        case 4:
            if (!numberCell(true)) return false;
            y++;
            x = n % 3 == 1 ? 32 : 38;
            return true;
        case 5:
            if (!numberCell(true)) return false;
            y++;
            x = 44;
            return true;
        case 6:
            x = n == 0 ? 32 : 38;
            y = 13;
            return true;
        case 7:
            x = 44;
            y = 13;
            return true;
        case 8:
            // Column bets 1..3 land at columns 29, 35 and 41 on row 37. Dozens 1..3 land at rows
            // 17, 25 and 33.
            x = 6 * n + 23;
            y = 37;
            return true;
        case 9:
            x = 23;
            y = 8 * n + 9;
            return true;
        case 10: case 11: case 12: case 13: case 14: case 15: {
            // Indexed by kind - 10, so odd, even, red, black, low and high map to rows 19, 31, 23,
            // 27, 15 and 35, inside their spots' blocks.
            static const uint8_t rows[6] = {19, 31, 23, 27, 15, 35};
            x = 17;
            y = rows[kind - 10];
            return true;
        }
        default: return false;
    }
}

// Freed entries keep Kind 0 inside 1..BetCount, so the count alone cannot tell whether any chips
// remain.
bool RouletteHasBets(const RouletteRoundRecord& r) {
    for (int i = 1; i <= r.BetCount; i++)
        if (r.Bets[i].Kind != 0) return true;
    return false;
}

// The credit check comes first, so while the chip value exceeds the credits even a click on an
// existing chip is refused. A matching chip comes back at its own stored amount, not the current
// chip value; once no chips remain, BetCount drops to 0. A new chip reuses the first freed entry,
// or else appends. With all 250 entries taken, the click does nothing and no credits move.
void RoulettePlaceOrTake(RouletteRoundRecord& r, uint8_t kind, uint8_t number) {
    if (r.Chip.Amount > PlayerCredits) {
        r.Insufficient = true;
        return;
    }
    r.Insufficient = false;
    for (int i = 1; i <= r.BetCount; i++) {
        BetRecord& b = r.Bets[i];
        if (b.Kind != kind || b.Number != number) continue;
        AddCredits(b.Amount);
        r.Credits = CreditsText();
        b = BetRecord{};
        if (!RouletteHasBets(r)) r.BetCount = 0;
        return;
    }
    r.Blink = 0;
    int slot = 0;
    for (int i = 1; i <= r.BetCount && !slot; i++)
        if (r.Bets[i].Kind == 0) slot = i;
    if (!slot && r.BetCount < MaxRouletteBets) slot = ++r.BetCount;
    if (!slot) return;
    r.Bets[slot] = {kind, number, r.Chip.Amount};
    SubtractCredits(r.Chip.Amount);
    r.Credits = CreditsText();
}

void RouletteRefund(RouletteRoundRecord& r) {
    for (int i = 1; i <= r.BetCount; i++)
        if (r.Bets[i].Kind != 0) AddCredits(r.Bets[i].Amount);
    // Entries past the new count of 0 keep their old contents; only 1..BetCount is read.
    r.BetCount = 0;
    r.Credits = CreditsText();
}

void RouletteClearBets(RouletteRoundRecord& r) {
    if (RouletteHasBets(r)) RouletteRefund(r);
}

void RouletteReBet(RouletteRoundRecord& r) {
    // Works only on an empty table with a saved layout. The total is summed in 32 bits because 250
    // chips of up to 300 exceed 16 bits. Freed entries are copied too, but they cost nothing.
    if (r.LastBetCount == 0 || r.BetCount != 0) return;
    uint32_t total = 0;
    for (int i = 1; i <= r.LastBetCount; i++)
        if (r.LastBets[i].Kind != 0) total += r.LastBets[i].Amount;
    if (total > PlayerCredits) {
        r.Insufficient = true;
        return;
    }
    r.Insufficient = false;
    SubtractCredits(total);
    r.Credits = CreditsText();
    for (int i = 1; i <= r.LastBetCount; i++) r.Bets[i] = r.LastBets[i];
    r.BetCount = r.LastBetCount;
}

// RouletteSettle already paid the round, so the table is emptied without a refund. The copy is
// what RouletteReBet restores.
void RouletteTakeResult(RouletteRoundRecord& r) {
    r.ShowResult = false;
    for (int i = 1; i <= r.BetCount; i++) r.LastBets[i] = r.Bets[i];
    r.LastBetCount = r.BetCount;
    r.BetCount = 0;
}

void RouletteStartSpin(RouletteRoundRecord& r) {
    // The ball keeps its pocket from the previous spin of the visit; only pocket 0 is replaced by
    // a random pocket. SpinCounter starts at 350 plus Random(100); the frames above 300 are the
    // fast phase of RouletteSpinStep.
    if (r.BallPocket == 0) r.BallPocket = static_cast<uint8_t>(Random(RoulettePockets) + 1);
    r.SpinCounter = static_cast<uint16_t>(Random(100) + 350);
    r.BallTimer = 30;
}

namespace {

void MoveBall(RouletteRoundRecord& r) {
    // Steps to the next pocket, wrapping from 38 back to 1.
    r.BallPocket = static_cast<uint8_t>(r.BallPocket >= RoulettePockets ? 1 : r.BallPocket + 1);
}

}  // namespace

uint8_t RouletteBallNumber(const RouletteRoundRecord& r) {
    // Pocket 0 (no spin yet) also yields 0, the same value as the zero pocket.
    return r.BallPocket >= 1 && r.BallPocket <= RoulettePockets ? RouletteWheel[r.BallPocket] : 0;
}

// Above 300, the ball advances one pocket per frame. Below that, BallTimer falls every frame, but
// SpinCounter falls only when Random(3) is non-zero. The ball moves when SpinCounter / 10 exceeds
// the timer, which then restarts at 30. Example: at counter 300 the timer drops to 29, and 30 >
// 29, so the ball moves every frame. At counter 100 the timer must fall to 9 first, about 21
// frames per pocket. The spin settles in the frame the counter reaches 0.
bool RouletteSpinStep(RouletteRoundRecord& r) {
    if (r.SpinCounter == 0) return false;
    if (r.SpinCounter > 300) {
        r.SpinCounter--;
        MoveBall(r);
        return false;
    }
    r.BallTimer--;
    if (Random(3) > 0) r.SpinCounter--;
    if (r.SpinCounter / 10.0 > r.BallTimer) {
        MoveBall(r);
        r.BallTimer = 30;
    }
    if (r.SpinCounter > 0) return false;
    RouletteSettle(r, RouletteBallNumber(r));
    return true;
}

// Stakes left PlayerCredits when placed, so only RoundReturn goes back: each winner's payout plus
// its stake. LastResult is the net figure, with losing stakes counted negative. Example: 10 on
// number 17 and 5 on red, and 17 lands. The table does not mark 17 red, so LastResult is 350 - 5 =
// 345 and RoundReturn is 360.
void RouletteSettle(RouletteRoundRecord& r, uint8_t result) {
    r.ShowResult = true;
    r.LastResult = 0;
    r.RoundReturn = 0;
    for (int i = 1; i <= r.BetCount; i++) {
        const BetRecord& b = r.Bets[i];
        if (b.Kind == 0) continue;
        if (RouletteBetCovers(b.Kind, b.Number, result)) {
            float won = static_cast<float>(b.Amount) * static_cast<float>(RoulettePayout(b.Kind));
            r.LastResult += won;
            r.RoundReturn += won + b.Amount;
        } else {
            r.LastResult -= b.Amount;
        }
    }
    AddCredits(r.RoundReturn);
    r.Credits = CreditsText();
}
