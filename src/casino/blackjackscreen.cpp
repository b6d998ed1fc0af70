/*
 * Draws the blackjack table from a BlackjackRoundRecord and runs the frame loop that drives the
 * rule routines. Each frame redraws the whole table and advances Blink. It then does exactly one
 * thing: it takes a click when BlackjackTakesInput allows, steps the split pause, or steps the
 * dealer's turn. Clicks go through BlackjackButtonAt to the rule routines, and
 * BlackjackAfterAction follows each one, so a bust or a finished turn is handled before the next
 * frame.
 */
#include "casino/blackjack.h"
#include "casino/casinogames.h"
#include "casino/casinotext.h"
#include "platform/dialogs.h"
#include "platform/input.h"
#include "platform/runstate.h"
#include "platform/screen.h"

namespace {

constexpr uint8_t Disabled = 8, HotButton = 14, Plain = 6;

// An enabled button under the mouse is drawn hot.
uint8_t ButtonColour(uint8_t button, bool enabled) {
    if (!enabled) return Disabled;
    return BlackjackButtonAt(MouseX, MouseY) == button ? HotButton : Plain;
}

// This accepts any nonzero CurrentHand and only decides the colour of STAND.
bool PlayerTurn(const BlackjackRoundRecord& r) {
    return r.InRound && r.CurrentHand != 0 && r.SplitPause == 0 && r.DealerCounter == 0;
}

void DrawCasinoBoxButton(int x, int y, const std::string& label, uint8_t colour) {
    std::string line;
    // The code adds one border piece per byte of the label, so the box fits ASCII labels.
    for (size_t i = 0; i < label.size(); i++) line += "─";
    WriteText(x, y, colour, CasinoText("┌" + line + "┐"));
    WriteText(x, y + 1, colour, CasinoText("│" + label + "│"));
    WriteText(x, y + 2, colour, CasinoText("└" + line + "┘"));
}

void DrawBlackjackButtons(const BlackjackRoundRecord& r) {
    // BET stays hot while a bet is being typed; otherwise it is enabled only between rounds.
    uint8_t bet = r.Bet.Entry ? HotButton : ButtonColour(1, !r.InRound);
    WriteText(23, 44, bet, "BET");
    DrawCasinoBoxButton(21, 45, "     ", bet);
    DrawTypedBet(r.Bet, 25, 46, bet, r.Blink);

    // DEAL between rounds and HIT during the turn share one button; HIT is enabled while the hand
    // can take a card.
    bool dealEnabled = !r.InRound || BlackjackCanHit(r);
    uint8_t deal = ButtonColour(2, dealEnabled);
    WriteText(34, 43, deal, CasinoText("┌─────────┐"));
    for (int y = 44; y <= 46; y++) {
        PutCell(34, y, deal, 179);
        PutCell(44, y, deal, 179);
    }
    WriteText(34, 47, deal, CasinoText("└─────────┘"));
    if (r.InRound) WriteText(37, 45, deal, "H I T");
    else WriteText(36, 45, deal, "D E A L");

    DrawCasinoBoxButton(46, 44, "STAND", ButtonColour(3, PlayerTurn(r)));
    DrawCasinoBoxButton(54, 44, "DOUBLE", ButtonColour(4, BlackjackCanDouble(r)));
    DrawCasinoBoxButton(63, 44, "SPLIT", ButtonColour(5, BlackjackCanSplit(r)));
}

// Moves the start left until a spread of count cards ends by column 78. Each card takes 4 columns,
// plus 16 for the last card and the total: at 32 with 9 cards, 32 + 16 + 32 = 80, so the start
// becomes 30.
int SpreadLeft(int x, int count) {
    while (x > 0 && x + 16 + 4 * (count - 1) > 78) x--;
    return x;
}

void DrawSpreadHand(const BlackjackHandRecord& h, int x, int y) {
    for (int c = 1; c <= h.Count; c++) DrawPlayingCard(x + 4 * (c - 1), y, h.Cards[c].Rank, h.Cards[c].Suit);
    DrawHandTotal(x + 12 + 4 * (h.Count - 1), y + 1, h.Total, h.Count == 2 && h.Total == 21);
}

void DrawDealer(const BlackjackRoundRecord& r) {
    const BlackjackHandRecord& d = r.Hands[DealerHand];
    if (d.Count == 0) return;
    // With one card, the casino sign is drawn beside it and the total sits at a fixed column.
    if (d.Count == 1) {
        DrawPlayingCard(32, 2, d.Cards[1].Rank, d.Cards[1].Suit);
        DrawCasinoSign(36, 2);
        DrawHandTotal(48, 3, d.Total, false);
        return;
    }
    DrawSpreadHand(d, SpreadLeft(32, d.Count), 2);
}

// The first split fills slot 4 and later ones fill slot 3 or 5. One hand sits at 32, two at 14 and
// 50, and four at 5, 23, 41 and 59. With three hands, the split pair takes its four-hand columns
// and the other hand keeps its two-hand column.
int SlotLeft(const BlackjackRoundRecord& r, int slot) {
    int n = r.NumHands;
    switch (slot) {
        case 2:
            if (n == 1) return 32;
            if (n == 2) return 14;
            if (n == 3) return r.Hands[3].InUse ? 5 : 14;
            return 5;
        case 3: return 23;
        case 4:
            if (n == 2) return 50;
            if (n == 3) return r.Hands[5].InUse ? 41 : 50;
            return 41;
        default: return 59;
    }
}

void DrawPlayerHand(const BlackjackRoundRecord& r, int slot, bool current) {
    const BlackjackHandRecord& h = r.Hands[slot];
    int x = SlotLeft(r, slot);
    if (!current) {
        // Hands not being played are stacked, one column per card.
        for (int c = 1; c <= h.Count; c++) DrawPlayingCard(x + c - 1, 26, h.Cards[c].Rank, h.Cards[c].Suit);
        DrawHandTotal(x + 2 + h.Count, 31, h.Total, h.Count == 2 && h.Total == 21);
        return;
    }
    x = SpreadLeft(x, h.Count);
    if (r.NumHands > 1) {
        // The frame is wider for a two-digit total and wider still over 21. It blinks only outside
        // a split pause, as Blink counts 0 to 20.
        int w = h.Total < 10 ? 16 : h.Total > 21 ? 19 : 17;
        uint8_t colour = (r.Blink < 10 && r.SplitPause == 0) ? 14 : 6;
        DrawFilledBox(x, 26, x + 4 * (h.Count - 1) + w, 42, colour, 2);
    }
    DrawSpreadHand(h, x, 26);
}

void DrawPlayerHands(const BlackjackRoundRecord& r) {
    int top = r.CurrentHand;
    // After the turn, a single hand is still drawn spread, but several hands all go back to
    // stacks.
    if (top == 0 && r.NumHands == 1) top = 2;
    for (int s = 2; s <= 5; s++)
        if (r.Hands[s].InUse && s != top) DrawPlayerHand(r, s, false);
    // The played hand is drawn last so it lies over its neighbours.
    if (top >= 2 && top <= 5 && r.Hands[top].InUse) DrawPlayerHand(r, top, true);
}

}  // namespace

void DrawBlackjack(const BlackjackRoundRecord& r) {
    DrawTerminalBorder(false);
    for (int x = 1; x <= 78; x++) {
        for (int y = 1; y <= 41; y++) PutCell(x, y, 2, 219);
        for (int y = 42; y <= 48; y++) PutCell(x, y, 0, ' ');
    }
    DrawLeaveMark();
    WriteText(29, 20, 46, "BLACKJACK PAYS 3 TO 2");
    WriteText(26, 22, 46, "DEALER MUST STAND ON ALL 17");
    // The line shows only after a settlement, because each deal resets the result.
    if (r.LastResult != NoBlackjackResult) DrawResultLine(r.LastResult, 21);
    DrawCreditsField(6, 44, 2, 16, 46, 8, r.Credits);
    DrawBlackjackButtons(r);
    DrawDealer(r);
    DrawPlayerHands(r);
    // The message is drawn last, over the table.
    if (r.Insufficient) {
        DrawFilledBox(30, 21, 51, 23, 14, 6);
        WriteText(30, 21, 110, "INSUFFICIENT CREDITS");
    }
}

namespace {

void PressBlackjack(BlackjackRoundRecord& r) {
    switch (BlackjackButtonAt(MouseX, MouseY)) {
        case 1:
            if (!r.InRound) {
                StartBetEntry(r.Bet, true);
                r.Blink = 0;
            }
            break;
        case 2:
            if (!r.InRound) BlackjackDeal(r);
            else BlackjackHit(r);
            break;
        case 3: BlackjackStand(r); break;
        case 4: BlackjackDouble(r); break;
        case 5: BlackjackSplit(r); break;
        case 200: r.Leave = true; break;
        default: break;
    }
}

void TakeBlackjackInput(BlackjackRoundRecord& r) {
    // While a bet is being typed, all keys go to it and the action key only ends the entry.
    if (r.Bet.Entry) {
        TypeBetKeys(r.Bet);
        if (CasinoActionKey(true)) {
            ClearActionKeys();
            EndBetEntry(r.Bet);
        }
        return;
    }
    DrawMouseCursor(1);
    MoveMouseByKeys(true);
    if (!CasinoActionKey(true)) return;
    ClearActionKeys();
    PressBlackjack(r);
    // Runs after every pressed action, including one the rules refused.
    BlackjackAfterAction(r);
}

// Escape cancels a bet being typed; only outside bet entry does it leave the table.
void BlackjackEsc(void* game) {
    auto& r = *static_cast<BlackjackRoundRecord*>(game);
    if (r.Bet.Entry) CancelBetEntry(r.Bet);
    else r.Leave = true;
}

}  // namespace

void PlayBlackjack() {
    static BlackjackRoundRecord r;  // a big shoe; every visit starts it afresh
    // The round is reset on every visit, so nothing of an earlier game remains.
    r = BlackjackRoundRecord{};
    r.Credits = CreditsText();
    SetMouseBounds(1, 1, 78, 48);
    ClearKeys();
    while (!r.Leave) {
        CasinoFrameStart(false);
        DrawBlackjack(r);
        r.Blink = static_cast<uint8_t>(r.Blink >= 20 ? 0 : r.Blink + 1);
        // Input waits while either counter runs, and the split pause is stepped before the
        // dealer's turn.
        if (BlackjackTakesInput(r)) TakeBlackjackInput(r);
        else if (r.SplitPause > 0) BlackjackSplitPauseStep(r);
        else BlackjackDealerStep(r);
        if (CasinoGlobalKeys(BlackjackEsc, &r, false)) r.Leave = true;
        if (QuitRequested) r.Leave = true;
        CasinoFrameEnd();
    }
    CasinoLeave();
}
