/*
 * Draws the roulette screen and runs its frame loop. The wheel is a ring of pockets, numbered 1 to
 * 38 by RoulettePocketPlace, around the screen edge, with the betting table inside it. While
 * betting is open, the numbers covered by the spot under the mouse are lit along with that spot's
 * payout. PlayRoulette resets one static round record, then each frame draws everything and either
 * advances a running spin or advances the blink counter and reads input. An action key goes
 * through PressRoulette, which tries the result, a table spot and then the buttons in a fixed
 * order, and a press on the leave mark ends the visit.
 */
#include "casino/casinogames.h"
#include "casino/casinotext.h"
#include "casino/roulette.h"
#include "platform/dialogs.h"
#include "platform/input.h"
#include "platform/runstate.h"
#include "platform/screen.h"

namespace {

constexpr uint8_t Grid = 47;

// Draws the fixed lines and labels of the betting table. DrawRouletteTable paints the numbers and
// zeros into the boxes left between these lines.
void DrawGrid() {
    WriteText(27, 11, Grid, CasinoText("┌────────┬────────┐"));
    WriteText(15, 13, Grid, CasinoText("┌─────┬─────┼─────┬──┴──┬─────┤"));
    for (int y : {17, 25, 33}) WriteText(15, y, Grid, CasinoText("├─────┤"));
    for (int y : {21, 29}) WriteText(15, y, Grid, CasinoText("├─────┼─────┼─────┼─────┼─────┤"));
    WriteText(15, 37, Grid, CasinoText("└─────┴─────┴─────┴─────┴─────┘"));
    for (int y : {15, 17, 19, 23, 25, 27, 31, 33, 35}) WriteText(27, y, Grid, CasinoText("├─────┼─────┼─────┤"));
    for (int y = 12; y <= 36; y++) {
        PutCell(27, y, Grid, 179);
        PutCell(45, y, Grid, 179);
    }
    PutCell(36, 12, Grid, 179);
    for (int y = 14; y <= 36; y++)
        for (int x : {15, 21, 33, 39}) PutCell(x, y, Grid, 179);
    WriteText(16, 15, Grid, "1-18");
    WriteText(16, 19, Grid, "odd");
    WriteText(16, 31, Grid, "even");
    WriteText(16, 35, Grid, "19-36");
    WriteText(23, 16, Grid, "1st");
    WriteText(23, 18, Grid, "12");
    WriteText(23, 24, Grid, "2nd");
    WriteText(23, 26, Grid, "12");
    WriteText(23, 32, Grid, "3rd");
    WriteText(23, 34, Grid, "12");
    // The two swatches between "odd" and "even" use fills 4 and 0, the same fills
    // DrawRouletteTable gives red and other numbers.
    for (int y = 22; y <= 24; y++) WriteText(16, y, 4, CasinoText("█████"));
    for (int y = 26; y <= 28; y++) WriteText(16, y, 0, CasinoText("█████"));
}

// For a kind whose RoulettePayout is 35 this gives "PAYS 35:1".
std::string PaysLabel(uint8_t kind) { return "PAYS " + std::to_string(RoulettePayout(kind)) + ":1"; }

// 40 when the action is unavailable; otherwise 46 while the mouse is over the button and 38 when
// it is not.
uint8_t RouletteButtonColour(bool enabled, bool hot) {
    if (!enabled) return 40;
    return hot ? 46 : 38;
}

bool Spinning(const RouletteRoundRecord& r) { return r.SpinCounter > 0; }

bool BettingOpen(const RouletteRoundRecord& r) { return !Spinning(r) && !r.ShowResult; }

// Re-bet is offered only with betting open, a previous round's bets remembered and no bet placed
// yet, so it never stacks onto fresh bets.
bool ReBetEnabled(const RouletteRoundRecord& r) {
    return BettingOpen(r) && r.LastBetCount > 0 && r.BetCount == 0;
}

void DrawRouletteButtons(const RouletteRoundRecord& r) {
    // SPIN and CLEAR BETS share one state: lit only while betting is open and at least one bet is
    // on the table.
    bool open = BettingOpen(r) && RouletteHasBets(r);
    // These hover rectangles are the same ones PressRoulette tests, so a lit button matches what a
    // press there would hit.
    uint8_t spin = RouletteButtonColour(open, MouseIn(56, 12, 63, 16));
    WriteText(56, 12, spin, CasinoText("┌──────┐"));
    for (int y : {13, 15}) {
        PutCell(56, y, spin, 179);
        PutCell(63, y, spin, 179);
    }
    WriteText(56, 14, spin, CasinoText("│ SPIN │"));
    WriteText(56, 16, spin, CasinoText("└──────┘"));
    uint8_t rebet = RouletteButtonColour(ReBetEnabled(r), MouseIn(56, 18, 63, 20));
    WriteText(56, 18, rebet, CasinoText("┌──────┐"));
    WriteText(56, 19, rebet, CasinoText("│RE-BET│"));
    WriteText(56, 20, rebet, CasinoText("└──────┘"));
    uint8_t clear = RouletteButtonColour(open, MouseIn(54, 22, 65, 24));
    WriteText(54, 22, clear, CasinoText("┌──────────┐"));
    WriteText(54, 23, clear, CasinoText("│CLEAR BETS│"));
    WriteText(54, 24, clear, CasinoText("└──────────┘"));
}

void DrawChipValue(const RouletteRoundRecord& r) {
    // The chip field greys once betting closes, and stays hot while a value is being typed even if
    // the mouse leaves it.
    uint8_t colour = !BettingOpen(r) ? 40 : (r.Chip.Entry || MouseIn(56, 34, 62, 36)) ? 46 : 38;
    WriteText(58, 33, colour, "BET");
    WriteText(56, 34, colour, CasinoText("┌─────┐"));
    WriteText(56, 35, colour, CasinoText("│     │"));
    WriteText(56, 36, colour, CasinoText("└─────┘"));
    DrawTypedBet(r.Chip, 60, 35, colour, r.Blink);
}

// Paints one pocket's cells in its fill, then a face strip in colour 14 if the ball is there, then
// the number. Pockets 6 and 25 are green; the rest alternate by pocket index. Pocket 7 fills with
// 4 and writes in 79, and pocket 8 fills with 0 and writes in 15.
void DrawPocket(int pocket, bool ball) {
    PocketPlaceRecord p = RoulettePocketPlace(pocket);
    uint8_t n = RouletteWheel[pocket];
    bool green = pocket == 6 || pocket == 25;
    uint8_t fill = green ? 2 : pocket % 2 ? 4 : 0;
    uint8_t text = green ? 47 : pocket % 2 ? 79 : 15;
    for (int x = p.X1; x <= p.X2; x++)
        for (int y = p.Y1; y <= p.Y2; y++) PutCell(x, y, fill, 219);
    if (ball)
        for (int x = p.FaceX1; x <= p.FaceX2; x++)
            for (int y = p.FaceY1; y <= p.FaceY2; y++) PutCell(x, y, 14, 219);
    WriteText(p.NumberX, p.NumberY, text, n == DoubleZero ? "00" : std::to_string(n));
}

// Separators between pockets: columns 4, 11, ..., 74 on the top and bottom three rows, corner and
// tee pieces on rows 4 and 45, and side separators on rows 6, 10, ..., 42 between the four-row
// side pockets.
void DrawRingLines() {
    for (int c = 1; c <= 11; c++)
        for (int y : {1, 2, 3, 46, 47, 48}) PutCell(7 * c - 3, y, Grid, 179);
    for (int x = 4; x <= 74; x++) {
        PutCell(x, 4, Grid, 196);
        PutCell(x, 45, Grid, 196);
    }
    PutCell(4, 4, Grid, 192);
    PutCell(74, 4, Grid, 217);
    PutCell(4, 45, Grid, 218);
    PutCell(74, 45, Grid, 191);
    for (int c = 2; c <= 10; c++) {
        PutCell(7 * c - 3, 4, Grid, 193);
        PutCell(7 * c - 3, 45, Grid, 194);
    }
    WriteText(1, 6, Grid, CasinoText("────┐"));
    WriteText(74, 6, Grid, CasinoText("┌────"));
    for (int r = 1; r <= 8; r++) {
        WriteText(1, 4 * r + 6, Grid, CasinoText("────┤"));
        WriteText(74, 4 * r + 6, Grid, CasinoText("├────"));
    }
    WriteText(1, 42, Grid, CasinoText("────┘"));
    WriteText(74, 42, Grid, CasinoText("└────"));
    for (int y = 7; y <= 41; y++) {
        PutCell(5, y, Grid, 179);
        PutCell(74, y, Grid, 179);
    }
}

}  // namespace

// Returns the cell range, the number position and the ball-face range of a pocket. Pockets 1–10
// run right to left along the top (pocket 1 at columns 68–73), 11–19 down the left, 20–29 left to
// right along the bottom, and 30–38 up the right (30 on rows 39–41, 38 on rows 7–9). Any other
// pocket gets an all-zero record.
PocketPlaceRecord RoulettePocketPlace(int pocket) {
    PocketPlaceRecord p{};
    if (pocket >= 1 && pocket <= 10) {
        int c = 11 - pocket;
        p = {7 * c - 2, 7 * c + 3, 1, 3, 7 * c, 1, 7 * c - 2, 7 * c + 3, 3, 3};
    } else if (pocket >= 11 && pocket <= 19) {
        int r = pocket - 10;
        p = {1, 4, 4 * r + 3, 4 * r + 5, 1, 4 * r + 4, 4, 4, 4 * r + 3, 4 * r + 5};
    } else if (pocket >= 20 && pocket <= 29) {
        int c = pocket - 19;
        p = {7 * c - 2, 7 * c + 3, 46, 48, 7 * c, 48, 7 * c - 2, 7 * c + 3, 46, 46};
    } else if (pocket >= 30 && pocket <= 38) {
        int r = 39 - pocket;
        uint8_t n = RouletteWheel[pocket];
        // Right-side numbers end at column 78: a two-character number starts at 77, a one-digit
        // number at 78.
        int width = n == DoubleZero || n >= 10 ? 2 : 1;
        p = {75, 78, 4 * r + 3, 4 * r + 5, 79 - width, 4 * r + 4, 75, 75, 4 * r + 3, 4 * r + 5};
    }
    return p;
}

// Only the pocket equal to ballPocket gets the ball face; a value outside 1..RoulettePockets
// lights none.
void DrawRouletteWheel(uint8_t ballPocket) {
    DrawRingLines();
    for (int p = 1; p <= RoulettePockets; p++) DrawPocket(p, p == ballPocket);
}

// Lighting is off while a result is shown or when kind is 0, meaning no spot is under the mouse.
// Number n sits in column (n-1)%3 and row (n-1)/3, so n = 17 lands at x = 34, y = 24.
void DrawRouletteTable(uint8_t kind, uint8_t number, bool resultShown) {
    bool lit = !resultShown && kind != 0;
    for (int n = 1; n <= 36; n++) {
        int r = (n - 1) / 3, j = (n - 1) % 3;
        int x = 28 + 6 * j, y = 14 + 2 * r;
        bool hi = lit && RouletteBetCovers(kind, number, static_cast<uint8_t>(n));
        bool red = RouletteRed(static_cast<uint8_t>(n));
        for (int c = x; c <= x + 4; c++) PutCell(c, y, hi ? 14 : red ? 4 : 0, 219);
        // Centres the number in its five-cell box: one digit at x+2, two digits at x+1.
        WriteText(n < 10 ? x + 2 : x + 1, y, hi ? 239 : red ? 79 : 15, std::to_string(n));
    }
    // 0 fills columns 28–35 and 00 fills columns 37–44 on row 12, each lit by the same cover test
    // as the numbers.
    for (uint8_t zero : {uint8_t(0), DoubleZero}) {
        int x1 = zero == 0 ? 28 : 37;
        bool hi = lit && RouletteBetCovers(kind, number, zero);
        for (int c = x1; c <= x1 + 7; c++) PutCell(c, 12, hi ? 14 : 2, 219);
        WriteText(zero == 0 ? 31 : 40, 12, hi ? 239 : 47, zero == 0 ? "0" : "00");
    }
    if (lit) WriteText(26, 41, 46, PaysLabel(kind));
}

// A bet with no cell from RouletteChipCell is skipped. Amounts of up to two digits shift one cell
// right inside the three-cell chip.
void DrawRouletteChip(uint8_t kind, uint8_t number, uint16_t amount) {
    int x = 0, y = 0;
    if (!RouletteChipCell(kind, number, x, y)) return;
    WriteText(x, y, 6, CasinoText("███"));
    std::string text = std::to_string(amount);
    WriteText(text.size() <= 2 ? x + 1 : x, y, 110, text);
}

// Draws in layers: the green background first, then the table, buttons, credits and messages, then
// the chips over the table, and the wheel last. The hover spot is looked up only while betting is
// open, so the table stays unlit during a spin.
void DrawRoulette(const RouletteRoundRecord& r) {
    DrawTerminalBorder(false);
    for (int x = 1; x <= 78; x++)
        for (int y = 1; y <= 48; y++) PutCell(x, y, 2, 219);
    DrawLeaveMark();
    DrawGrid();
    uint8_t kind = 0, number = 0;
    if (BettingOpen(r)) RouletteSpotAt(MouseX, MouseY, kind, number);
    DrawRouletteTable(kind, number, r.ShowResult);
    DrawRouletteButtons(r);
    WriteText(56, 28, 40, "CREDITS:");
    // Centres the credits in 28 columns from 46: six characters start at 46 + 11 = 57.
    WriteText(46 + (28 - static_cast<int>(r.Credits.size())) / 2, 30, 40, r.Credits);
    DrawChipValue(r);
    if (r.Insufficient) {
        DrawFilledBox(30, 7, 51, 9, 14, 6);
        WriteText(30, 7, 110, "INSUFFICIENT CREDITS");
    }
    if (r.ShowResult) DrawResultLine(r.LastResult, 7);
    // With betting open, chips show for Blink 0..9 and hide for 10..20. During a spin or with a
    // result up they stay visible. Bets sit at indexes 1..BetCount.
    if (Spinning(r) || r.ShowResult || r.Blink < 10)
        for (int i = 1; i <= r.BetCount; i++) DrawRouletteChip(r.Bets[i].Kind, r.Bets[i].Number, r.Bets[i].Amount);
    DrawRouletteWheel(r.BallPocket);
}

namespace {

// The chain of what an action key does while the wheel stands; false when it
// only ended chip-value entry.
bool PressRoulette(RouletteRoundRecord& r) {
    // While a chip value is typed, the press only finishes the entry, so the same press cannot
    // also place a bet.
    if (r.Chip.Entry) {
        EndBetEntry(r.Chip);
        return false;
    }
    // Only one action runs per press. A shown result is cleared first, a table spot comes before
    // the buttons, and the chip field is tried last.
    uint8_t kind = 0, number = 0;
    if (r.ShowResult) RouletteTakeResult(r);
    else if (RouletteSpotAt(MouseX, MouseY, kind, number)) RoulettePlaceOrTake(r, kind, number);
    else if (MouseIn(54, 22, 65, 24) && RouletteHasBets(r)) RouletteClearBets(r);
    else if (MouseIn(56, 18, 63, 20) && ReBetEnabled(r)) RouletteReBet(r);
    else if (MouseIn(56, 12, 63, 16) && RouletteHasBets(r)) RouletteStartSpin(r);
    else if (MouseIn(56, 34, 62, 36)) StartBetEntry(r.Chip, false);
    // true lets the caller test the leave mark for this same press.
    return true;
}

// While a chip value is typed, keys go to it and the cursor is neither drawn nor moved. An action
// press that lands on the leave mark refunds the bets unless spinning, clears them and ends the
// visit.
void TakeRouletteInput(RouletteRoundRecord& r) {
    if (r.Chip.Entry) TypeBetKeys(r.Chip);
    else {
        DrawMouseCursor(1);
        MoveMouseByKeys(true);
    }
    if (!CasinoActionKey(true)) return;
    ClearActionKeys();
    if (!PressRoulette(r) || !MouseOnLeaveMark()) return;
    if (!Spinning(r)) RouletteRefund(r);
    r.BetCount = 0;
    r.Leave = true;
}

// Esc first cancels a chip value being typed. Otherwise bets are refunded only while betting is
// open, not while a result is shown, and the visit ends.
void RouletteEsc(void* game) {
    auto& r = *static_cast<RouletteRoundRecord*>(game);
    if (r.Chip.Entry) {
        CancelBetEntry(r.Chip);
        return;
    }
    if (BettingOpen(r)) RouletteRefund(r);
    r.Leave = true;
}

}  // namespace

// Each frame draws first, then runs either one spin step, with no input read, or the blink step
// and input. Esc, a global key or a quit request also end the loop, and CasinoLeave runs after it.
void PlayRoulette() {
    static RouletteRoundRecord r;  // two lists of 250 chips; every visit starts afresh
    r = RouletteRoundRecord{};
    r.Credits = CreditsText();
    SetMouseBounds(1, 1, 78, 48);
    ClearKeys();
    while (!r.Leave) {
        CasinoFrameStart(false);
        DrawRoulette(r);
        if (r.SpinCounter > 0) RouletteSpinStep(r);
        else {
            // Blink counts 0..20 and wraps, a 21-frame cycle that drives the chip blinking.
            r.Blink = static_cast<uint8_t>(r.Blink >= 20 ? 0 : r.Blink + 1);
            TakeRouletteInput(r);
        }
        if (CasinoGlobalKeys(RouletteEsc, &r, false)) r.Leave = true;
        if (QuitRequested) r.Leave = true;
        CasinoFrameEnd();
    }
    CasinoLeave();
}
