/*
 * Draws the slot machine screen and runs its frame loop. Each frame counts part of any win into
 * the credits, moves the reels one step, draws either the reels or the pay table with the buttons,
 * and handles one press. The same hit rectangles drive button lighting and presses. Each reel
 * shows two symbols sliding down with the reel phase, clipped to the reel window.
 */
#include "casino/casinogames.h"
#include "casino/casinotext.h"
#include "casino/slotmachine.h"
#include "platform/dialogs.h"
#include "platform/input.h"
#include "platform/runstate.h"
#include "platform/screen.h"

namespace {

const char* const Title[5] = {
    "████ ████ █    ████ █   █ ███ ████ ████ █",
    "█    █  █ █    █  █  █ █   █  █    █    █",
    "█ ██ █  █ █    █  █   █    █  ███  ████ █",
    "█  █ ████ █    ████  █ █   █  █       █",
    "████ █  █ ████ █  █ █   █ ███ ████ ████ █",
};

const char* const BarPicture[5] = {
    "██   █  ██ ", "█ █ █ █ █ █", "██  ███ ██ ", "█ █ █ █ █ █", "██  █ █ █ █",
};

const char* const SpiralPicture[17] = {
    "  ▓▓███▓   ", " ▓██████▒  ", "▓██     █▒ ", "▓█       ░ ", "██▓▒       ", "▓██▓██▓▓   ",
    "▓███████▓  ", "▓████████▓ ", " ▓███████▓ ", " ▓████████▓", "  ▓███████▓", "   ▓▓██▓██▓",
    "       ▒▓██", " ░       █▓", " ▒█     ██▓", "  ▒██████▓ ", "   ▓███▓▓  ",
};

// The amounts for 1, 2 and 3 credits are kept for display apart from SlotPayline and match its
// values, such as 200, 400 and 600 for three green spirals, so a change to either needs the other.
struct PayLineText {
    const char* Name;
    uint16_t One, Two, Three;
};

// The rule lines in the order the pay table lists them; the spiral lines name
// colours, each followed by the spiral's glyph.
const PayLineText PayLines[SlotPayTableLines] = {
    {"Red §, green §, blue §", 2400, 4800, 10000},
    {"Red §, red §, red §", 1200, 2400, 5000},
    {"Green §, green §, green §", 200, 400, 600},
    {"Blue §, blue §, blue §", 150, 300, 450},
    {"Any 3 galaxies", 80, 160, 240},
    {"1 bar, 2 bar, 3 bar", 50, 100, 150},
    {"3 bar, 3 bar, 3 bar", 40, 80, 120},
    {"2 bar, 2 bar, 2 bar", 25, 50, 75},
    {"Any red, any green, any blue", 20, 40, 60},
    {"1 bar, 1 bar, 1 bar", 10, 20, 30},
    {"Any 3 bars", 5, 10, 15},
    {"Any 3 reds", 2, 4, 6},
    {"Any 3 greens", 2, 4, 6},
    {"Any 3 blues", 2, 4, 6},
    {"Blank, blank, blank", 1, 2, 3},
};

// Ends the amount at the 1-based column lastCharacter, so 2400 ending at 40 fills columns 37–40.
// The line must reach that column and the amount must be no longer than lastCharacter.
void PutAmountEndingAt(std::string& line, int lastCharacter, uint16_t amount) {
    std::string text = std::to_string(amount);
    line.replace(static_cast<size_t>(lastCharacter) - text.size(), text.size(), text);
}

void DrawTitle() {
    for (int r = 0; r < 5; r++) WriteText(19, 4 + r, 1, CasinoText(Title[r]));
    for (int y = 4; y <= 8; y++)
        for (int x = 24; x <= 59; x++) {
            // These column ranges are set to colours 4 and 2; all other title cells keep colour 1.
            bool red = (x >= 24 && x <= 27) || (x >= 39 && x <= 43) || (x >= 54 && x <= 57);
            bool green = (x >= 29 && x <= 32) || (x >= 45 && x <= 47) || x == 59;
            if (red) ScreenBuffer[x][y].Colour = 4;
            if (green) ScreenBuffer[x][y].Colour = 2;
        }
}

// The header sits on row 15, the first 14 rule lines on rows 17–30 in alternating colours 15 and
// 7, and the last line on row 31 in colour 15.
void DrawSlotPayTable() {
    WriteText(8, 15, 15, "Result                          1 Credit   2 Credits   3 Credits");
    for (int i = 0; i < SlotPayTableLines - 1; i++)
        WriteText(8, 17 + i, i % 2 == 0 ? 15 : 7, SlotPayTableLine(i));
    WriteText(8, 31, 15, SlotPayTableLine(SlotPayTableLines - 1));
}

// Maps symbols by (s-1)%3, so a bar and a spiral of one colour share a colour. s must be 1..6,
// which DrawSymbol ensures.
uint8_t SymbolColour(SlotSymbol s) {
    static const uint8_t colours[4] = {0, 244, 242, 241};
    return colours[(s - 1) % 3 + 1];
}

// Skips rows outside 13..33, the window between the reel frame lines, which clips symbols sliding
// in or out.
void DrawPictureRows(int x, int top, const char* const* rows, int count, uint8_t colour) {
    for (int i = 0; i < count; i++) {
        int y = top + i;
        if (y < 13 || y > 33) continue;
        WriteText(x, y, colour, CasinoText(rows[i]));
    }
}

// m is the symbol's middle row. A spiral spans m-8..m+8 and one bar m-2..m+2. Two bars take
// m-5..m-1 and m+1..m+5, and three bars start at m-8, m-2 and m+4. Blanks draw nothing.
void DrawSymbol(int x, int m, SlotSymbol s) {
    if (s == 0 || s > 6) return;
    uint8_t colour = SymbolColour(s);
    if (s >= 4) DrawPictureRows(x, m - 8, SpiralPicture, 17, colour);
    if (s == 1) DrawPictureRows(x, m - 2, BarPicture, 5, colour);
    if (s == 2) {
        DrawPictureRows(x, m - 5, BarPicture, 5, colour);
        DrawPictureRows(x, m + 1, BarPicture, 5, colour);
    }
    if (s == 3) {
        DrawPictureRows(x, m - 8, BarPicture, 5, colour);
        DrawPictureRows(x, m - 2, BarPicture, 5, colour);
        DrawPictureRows(x, m + 4, BarPicture, 5, colour);
    }
}

void DrawReels(const SlotMachineRecord& m) {
    for (int y : {12, 34}) WriteText(15, y, 15, CasinoText("─────────────     ─────────────     ─────────────"));
    for (int y = 13; y <= 33; y++) {
        for (int x : {14, 28, 32, 46, 50, 64}) PutCell(x, y, 15, 179);
        for (int x : {15, 33, 51}) WriteText(x, y, 15, CasinoText("█████████████"));
    }
    for (int reel = 1; reel <= 3; reel++) {
        const ReelRecord& r = m.Reels[reel];
        int x = 16 + 18 * (reel - 1);
        // The payline stop is centred on row 23 + Phase and the following stop 21 rows above, so
        // both slide down five rows per frame until the stop advances. Reels start at columns 16,
        // 34 and 52.
        int next = r.Stop >= ReelStops ? 1 : r.Stop + 1;
        DrawSymbol(x, 2 + r.Phase, ReelStrip[next]);
        DrawSymbol(x, 23 + r.Phase, ReelStrip[r.Stop]);
    }
    WriteText(5, 22, 6, CasinoText("═══════╗"));
    WriteText(5, 24, 6, CasinoText("═══════╝"));
    WriteText(66, 22, 6, CasinoText("╔═══════"));
    WriteText(66, 24, 6, CasinoText("╚═══════"));
    WriteText(5, 23, 6, CasinoText("PAYLINE╠═════════════════════════════════════════════════════╣PAYLINE"));
}

// Shared by the button drawing and PressSlotMachine.
bool OnSpin() { return MouseIn(33, 42, 45, 48); }
bool OnPayTable() { return MouseIn(51, 44, 62, 48); }
bool OnQuit() { return MouseIn(68, 44, 78, 48); }

void DrawSlotButton(int x, int y, const char* top, const char* const* middle, int rows, const char* bottom,
                uint8_t colour) {
    WriteText(x, y, colour, CasinoText(top));
    for (int i = 0; i < rows; i++) WriteText(x, y + 1 + i, colour, CasinoText(middle[i]));
    WriteText(x, y + 1 + rows, colour, CasinoText(bottom));
}

}  // namespace

// Pads or cuts the name to 64 characters and ends the amounts at columns 40, 52 and 64, under the
// header's credit titles. An index outside 0..14 gives an empty string.
std::string SlotPayTableLine(int index) {
    if (index < 0 || index >= SlotPayTableLines) return "";
    const PayLineText& p = PayLines[index];
    std::string line = CasinoText(p.Name);
    line.resize(64, ' ');
    PutAmountEndingAt(line, 40, p.One);
    PutAmountEndingAt(line, 52, p.Two);
    PutAmountEndingAt(line, 64, p.Three);
    return line;
}

// SPIN and PAYTABLE light only when the reels are still, and PAYTABLE stays lit while the table is
// open; QUIT lights on hover at any time. The win text is centred on 80 columns, so "YOU WIN 20
// CREDITS!" starts at column 30.
void DrawSlotMachine(const SlotMachineRecord& m) {
    DrawTerminalBorder(false);
    DrawTitle();
    if (m.PayTableShown) DrawSlotPayTable();
    else DrawReels(m);
    DrawCoinBetBox(m.Bet, !m.Spinning, 15, 17);
    DrawCreditsField(22, 44, 18, 16, 46, 8, m.Credits);
    static const char* const payMiddle[1] = {"│PAYTABLE│"};
    uint8_t pay = !m.Spinning && (OnPayTable() || m.PayTableShown) ? 14 : 6;
    DrawSlotButton(52, 45, "┌────────┐", payMiddle, 1, "└────────┘", pay);
    static const char* const spinMiddle[3] = {"│         │", "│ S P I N │", "│         │"};
    DrawSlotButton(34, 43, "┌─────────┐", spinMiddle, 3, "└─────────┘", !m.Spinning && OnSpin() ? 14 : 6);
    static const char* const quitMiddle[1] = {"│Q U I T│"};
    DrawSlotButton(69, 45, "┌───────┐", quitMiddle, 1, "└───────┘", OnQuit() ? 14 : 6);
    if (m.Insufficient) WriteText(30, 39, 15, "INSUFFICIENT CREDITS");
    if (m.ShowWin) {
        std::string text = "YOU WIN " + std::to_string(m.LastWin) + " CREDITS!";
        WriteText((80 - static_cast<int>(text.size())) / 2, 39, 15, text);
    }
}

namespace {

// Every press first clears the win message and pays out any winnings still counting, so a new spin
// starts from settled credits. Only QUIT works during a spin.
void PressSlotMachine(SlotMachineRecord& m) {
    m.ShowWin = false;
    PayRestOfWinnings(m.Winnings, m.Credits);
    if (OnSpin() && !m.Spinning) SlotSpin(m);
    else if (MouseIn(15, 42, 17, 44) && !m.Spinning) SlotBetUp(m);
    else if (MouseIn(15, 46, 17, 48) && !m.Spinning) SlotBetDown(m);
    else if (OnPayTable() && !m.Spinning) SlotTogglePayTable(m);
    else if (OnQuit()) m.Leave = true;
}

// Esc closes an open pay table first; otherwise it settles any counting winnings and leaves.
void SlotEsc(void* machine) {
    auto& m = *static_cast<SlotMachineRecord*>(machine);
    if (m.PayTableShown) {
        m.PayTableShown = false;
        return;
    }
    PayRestOfWinnings(m.Winnings, m.Credits);
    m.Leave = true;
}

}  // namespace

void RunSlotMachine() {
    SlotMachineRecord m;
    ResetSlotMachine(m);
    SetMouseBounds(1, 1, 78, 48);
    ClearKeys();
    while (!m.Leave) {
        CasinoFrameStart(true);
        // Counting runs before the reel step, so a win set when reel 3 stops starts counting on
        // the next frame.
        CountWinningsStep(m.Winnings, m.Credits);
        SlotReelStep(m);
        DrawSlotMachine(m);
        DrawMouseCursor(1);
        MoveMouseByKeys(true);
        if (CasinoActionKey(false)) PressSlotMachine(m);
        if (CasinoGlobalKeys(SlotEsc, &m, false)) m.Leave = true;
        if (QuitRequested) m.Leave = true;
        CasinoFrameEnd();
    }
    CasinoLeave();
}

void PlaySlotMachine() { RunSlotMachine(); }
