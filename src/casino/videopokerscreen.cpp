/*
 * Draws the video poker screen and runs its frame loop. The pay table lights the column for the
 * current coins and, after a win, the won row; the cards show as casino signs until the first
 * deal. Each frame counts part of a win into the credits, draws the screen and handles one press,
 * which first settles any win still counting.
 */
#include "casino/casinogames.h"
#include "casino/casinotext.h"
#include "casino/videopoker.h"
#include "platform/dialogs.h"
#include "platform/input.h"
#include "platform/runstate.h"
#include "platform/screen.h"

namespace {

// Row k, for rank k, is written at screen row k+3, so royal flush is on row 4 and jacks or better
// on row 12.
const char* const PayRows[PokerRanks] = {
    "│ ROYAL FLUSH...... │   250 │   500 │   750 │  1000 │  4000 │",
    "│ STRAIGHT FLUSH... │    50 │   100 │   150 │   200 │   250 │",
    "│ FOUR OF A KIND... │    25 │    50 │    75 │   100 │   125 │",
    "│ FULL HOUSE....... │     9 │    18 │    27 │    36 │    45 │",
    "│ FLUSH............ │     6 │    12 │    18 │    24 │    30 │",
    "│ STRAIGHT......... │     4 │     8 │    12 │    16 │    20 │",
    "│ THREE OF A KIND.. │     3 │     6 │     9 │    12 │    15 │",
    "│ TWO PAIR......... │     2 │     4 │     6 │     8 │    10 │",
    "│ JACKS OR BETTER.. │     1 │     2 │     3 │     4 │     5 │",
};

// Left column of a coin's pay box: 1 coin gives 30 and 5 coins give 62, each box 7 cells wide.
int CoinColumn(int coins) { return 30 + 8 * (coins - 1); }

// win is the screen row of the won hand, so a rank 4 full house is row 7. Other coin columns dim
// to 6 only after a win. In the chosen column blanks become filled cells and text takes 78. After
// a win only the won row keeps 78, the rest take 70, and the label column is dimmed except for the
// won row.
void LightPayTable(const VideoPokerRoundRecord& r) {
    int win = r.Rank + 3;
    for (int coins = 1; coins <= 5; coins++) {
        int x0 = CoinColumn(coins);
        for (int x = x0; x <= x0 + 6; x++)
            for (int y = 3; y <= 13; y++) {
                ScreenBufferRecord& cell = ScreenBuffer[x][y];
                if (coins != r.Coins) {
                    if (r.Rank != 0) cell.Colour = 6;
                } else if (cell.Glyph == ' ') {
                    cell = {219, 4};
                } else {
                    cell.Colour = (r.Rank == 0 || y == win) ? 78 : 70;
                }
            }
    }
    if (r.Rank == 0) return;
    for (int y = 4; y <= 12; y++)
        for (int x = 11; x <= 27; x++) ScreenBuffer[x][y].Colour = y == win ? 14 : 6;
}

// Rows 3 and 13 are empty padding around the nine pay rows; LightPayTable colours the whole box
// afterwards.
void DrawPokerPayTable(const VideoPokerRoundRecord& r) {
    WriteText(9, 2, 14, CasinoText("┌───────────────────┬───────┬───────┬───────┬───────┬───────┐"));
    const std::string empty = CasinoText("│                   │       │       │       │       │       │");
    WriteText(9, 3, 14, empty);
    WriteText(9, 13, 14, empty);
    for (int k = 1; k <= PokerRanks; k++) WriteText(9, k + 3, 14, CasinoText(PayRows[k - 1]));
    WriteText(9, 14, 14, CasinoText("└───────────────────┴───────┴───────┴───────┴───────┴───────┘"));
    LightPayTable(r);
}

// 14 while the mouse is on the given button number, 6 otherwise.
uint8_t PokerButtonColour(uint8_t button) { return PokerButtonAt(MouseX, MouseY) == button ? 14 : 6; }

}  // namespace

void DrawVideoPoker(const VideoPokerRoundRecord& r) {
    DrawTerminalBorder(false);
    DrawPokerPayTable(r);
    for (int c = 1; c <= 5; c++) {
        int x = 15 * c - 11;
        if (!r.CardsShown) {
            DrawCasinoSign(x, 21);
            continue;
        }
        DrawPlayingCard(x, 21, r.Hand[c].Card.Rank, r.Hand[c].Card.Suit);
        if (r.Hand[c].Held) WriteText(15 * c - 9, 19, 14, "H O L D");
    }
    uint8_t deal = PokerButtonColour(8);
    WriteText(34, 43, deal, CasinoText("┌─────────┐"));
    WriteText(34, 44, deal, CasinoText("│         │"));
    // The label follows InDeal, the same test PressVideoPoker uses to choose between draw and
    // deal.
    WriteText(34, 45, deal, CasinoText(r.InDeal ? "│ D R A W │" : "│ D E A L │"));
    WriteText(34, 46, deal, CasinoText("│         │"));
    WriteText(34, 47, deal, CasinoText("└─────────┘"));
    DrawCoinBetBox(r.Coins, !r.InDeal, 14, 18);
    DrawCreditsField(22, 44, 18, 16, 46, 8, r.Credits);
    uint8_t quit = PokerButtonColour(200);
    WriteText(69, 45, quit, CasinoText("┌───────┐"));
    WriteText(69, 46, quit, CasinoText("│Q U I T│"));
    WriteText(69, 47, quit, CasinoText("└───────┘"));
    if (r.Insufficient) WriteText(30, 39, 15, "INSUFFICIENT CREDITS");
}

namespace {

// Every press first pays out any win still counting. Button 8 draws mid-hand and deals otherwise;
// the hold and coin steps refuse out-of-phase presses themselves.
void PressVideoPoker(VideoPokerRoundRecord& r) {
    PayRestOfWinnings(r.Winnings, r.Credits);
    uint8_t b = PokerButtonAt(MouseX, MouseY);
    if (b >= 1 && b <= 5) PokerToggleHold(r, b);
    else if (b == 6) PokerCoinUp(r);
    else if (b == 7) PokerCoinDown(r);
    else if (b == 8 && r.InDeal) PokerDraw(r);
    else if (b == 8) PokerDeal(r);
    else if (b == 200) r.Leave = true;
}

// Esc leaves only when no win is still counting; otherwise it does nothing.
void PokerEsc(void* game) {
    auto& r = *static_cast<VideoPokerRoundRecord*>(game);
    if (r.Winnings == 0) r.Leave = true;
}

}  // namespace

void PlayVideoPoker() {
    VideoPokerRoundRecord r;
    r.Credits = CreditsText();
    SetMouseBounds(1, 1, 78, 48);
    ClearKeys();
    while (!r.Leave) {
        CasinoFrameStart(true);
        // Counting runs before drawing, so the credits shown include this frame's step.
        CountWinningsStep(r.Winnings, r.Credits);
        DrawVideoPoker(r);
        DrawMouseCursor(1);
        MoveMouseByKeys(true);
        if (CasinoActionKey(false)) PressVideoPoker(r);
        // QUIT pays what is still counting; a load or a confirmed quit drops it.
        if (r.Leave) PayRestOfWinnings(r.Winnings, r.Credits);
        if (CasinoGlobalKeys(PokerEsc, &r, true)) r.Leave = true;
        if (QuitRequested) r.Leave = true;
        CasinoFrameEnd();
    }
    CasinoLeave();
}
