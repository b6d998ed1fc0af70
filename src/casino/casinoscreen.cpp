/*
 * Shared pieces of the casino games: card indexes and multi-deck draws, drawing of cards, signs,
 * totals, banners and result lines, the typed-bet editor, the coin bet box, payment of machine
 * winnings and the frame helpers. A TypedBetRecord passes through StartBetEntry, then TypeBetKeys
 * on each poll, then EndBetEntry or CancelBetEntry. CasinoFrameStart opens a frame and
 * CasinoFrameEnd closes it. CasinoGlobalKeys answers the shared keys and reports when the game
 * must leave. Each routine that moves credits also refreshes the caller's credits text from
 * PlayerCredits.
 */
#include "casino/casinoscreen.h"

#include "casino/casinotext.h"
#include "platform/dialogs.h"
#include "platform/input.h"
#include "platform/movie.h"
#include "platform/options.h"
#include "platform/random.h"
#include "platform/runstate.h"
#include "platform/screen.h"
#include "platform/timing.h"
#include "platform/video.h"
#include "world/credits.h"
#include "world/gamestate.h"
#include "world/loophooks.h"
#include "world/texthelpers.h"

// Held as pointers so the handheld screen and the wait can be replaced; by default they call
// OpenHandheldScreen and DelayMs.
void (*CasinoOpenHandheld)() = OpenHandheldScreen;
void (*CasinoPause)(int16_t ms) = DelayMs;

// Indexes 1..13 are suit 1, 14..26 suit 2, and so on. The rank is index mod 13, with 0 read as 13.
// Example: 26 gives 26 % 13 = 0, so rank 13, and suit 25 / 13 + 1 = 2. Index 14 gives rank 1, suit
// 2.
PlayingCardRecord CardOfIndex(int index) {
    if (index < 1 || index > DeckCards) return {};
    int rank = index <= 13 ? index : index % 13;
    if (rank == 0) rank = 13;
    return {static_cast<uint8_t>((index - 1) / 13 + 1), static_cast<uint8_t>(rank)};
}

// Slot 0 of Available is never used; setting 1..52 puts all 52 cards back.
void RefillDeck(DeckRecord& deck) {
    for (int k = 1; k <= DeckCards; k++) deck.Available[k] = true;
}

// Rejection sampling: it picks a deck (only when there are several; with one, d stays 0) and a
// card index, and retries until that card is still available. At least one card must remain
// available in the first `decks` decks, or the loop never ends. The drawn card is marked taken
// only in its own deck.
PlayingCardRecord DrawCardFrom(DeckRecord* shoe, int decks) {
    int d = 0, k = 0;
    do {
        if (decks > 1) d = Random(decks);
        k = Random(DeckCards) + 1;
    } while (!shoe[d].Available[k]);
    shoe[d].Available[k] = false;
    return CardOfIndex(k);
}

namespace {

constexpr uint8_t SignColour = 110, CardFrame = 240;

// The 11-wide, 15-tall card shape: top row, 13 side rows, bottom row. It is written opaque so it
// covers what lay beneath.
void DrawCardOutline(int x, int y, uint8_t colour) {
    WriteTextOpaque(x, y, colour, CasinoText(" ───────── "));
    for (int r = 1; r <= 13; r++) WriteTextOpaque(x, y + r, colour, CasinoText("│         │"));
    WriteTextOpaque(x, y + 14, colour, CasinoText(" ───────── "));
}

// Index 0 and any suit above 4 give glyph 0.
uint8_t SuitGlyph(uint8_t suit) {
    static const uint8_t glyphs[5] = {0, 5, 6, 3, 4};
    return suit <= 4 ? glyphs[suit] : 0;
}

struct Offset {
    int8_t X, Y;
};

// The pips of ranks 2..10 as lists of offsets; zero ends a list.
const Offset Pips[11][11] = {
    {}, {},
    {{5, 4}, {5, 10}},
    {{5, 4}, {5, 7}, {5, 10}},
    {{3, 4}, {7, 4}, {3, 10}, {7, 10}},
    {{3, 4}, {7, 4}, {3, 10}, {7, 10}, {5, 7}},
    {{3, 4}, {7, 4}, {3, 7}, {7, 7}, {3, 10}, {7, 10}},
    {{3, 4}, {7, 4}, {3, 7}, {7, 7}, {3, 10}, {7, 10}, {5, 5}},
    {{3, 4}, {7, 4}, {3, 7}, {7, 7}, {3, 10}, {7, 10}, {5, 5}, {5, 9}},
    {{3, 4}, {7, 4}, {3, 6}, {7, 6}, {3, 8}, {7, 8}, {3, 10}, {7, 10}, {5, 7}},
    {{3, 4}, {7, 4}, {3, 6}, {7, 6}, {3, 8}, {7, 8}, {3, 10}, {7, 10}, {5, 5}, {5, 9}},
};

// An offset within the card, plus either a string or a single glyph number.
struct CasinoPictureLine {
    int8_t X, Y;
    const char* Text;  // one cell when it is a single glyph number (Glyph set)
    uint8_t Glyph;
};

// The pictures of the aces (by suit) and of jack, queen and king.
const CasinoPictureLine AcePictures[5][8] = {
    {},
    {{5, 4, nullptr, 95}, {4, 5, "/ \\", 0}, {4, 6, "\\ /", 0}, {3, 7, "/\\│/\\", 0}, {3, 8, "\\/│\\/", 0},
     {5, 9, nullptr, 179}, {5, 10, nullptr, 196}},
    {{5, 5, nullptr, 249}, {4, 6, "/ \\", 0}, {3, 7, "/   \\", 0}, {3, 8, "\\_ _/", 0}, {5, 9, nullptr, 179},
     {5, 10, nullptr, 196}},
    {{4, 5, "_ _", 0}, {3, 6, "/ V \\", 0}, {3, 7, "\\   /", 0}, {4, 8, "\\ /", 0}, {5, 9, nullptr, 249}},
    {{5, 5, nullptr, 249}, {4, 6, "/ \\", 0}, {3, 7, "/   \\", 0}, {3, 8, "\\   /", 0}, {4, 9, "\\ /", 0},
     {5, 10, nullptr, 249}},
};
const CasinoPictureLine FacePictures[3][9] = {
    {{5, 4, "~~~", 0}, {4, 5, "~o o", 0}, {4, 6, "~ \\", 0}, {4, 7, "~ -", 0}, {3, 8, "/   |", 0},
     {2, 9, nullptr, 249}, {2, 10, nullptr, 179}},
    {{5, 3, "VVV", 0}, {4, 4, "/║║║", 0}, {4, 5, "║o o", 0}, {4, 6, "║ \\", 0}, {4, 7, "║ -", 0},
     {3, 8, "/   |", 0}, {2, 9, nullptr, 249}, {2, 10, nullptr, 179}},
    {{5, 3, "VVV", 0}, {5, 4, "~~~", 0}, {4, 5, "~o o", 0}, {4, 6, "~ \\", 0}, {4, 7, "~~-~", 0},
     {3, 8, "/ ~~", 0}, {2, 9, nullptr, 249}, {6, 9, "~", 0}, {2, 10, nullptr, 179}},
};

void DrawCasinoPicture(int x, int y, uint8_t colour, const CasinoPictureLine* lines, int count) {
    for (int i = 0; i < count; i++) {
        const CasinoPictureLine& l = lines[i];
        // Text wins over Glyph. A zero-filled padding entry has null Text and Glyph 0, so nothing
        // is drawn, which lets shorter pictures fill their fixed-size rows.
        if (l.Text) WriteText(x + l.X, y + l.Y, colour, CasinoText(l.Text));
        else if (l.Glyph) PutCell(x + l.X, y + l.Y, colour, l.Glyph);
    }
}

// Ranks 1..13 give their label; 0 and anything above 13 give an empty string.
std::string RankLabel(uint8_t rank) {
    static const char* labels[14] = {"", "A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
    return rank <= 13 ? labels[rank] : "";
}

}  // namespace

void DrawCasinoSign(int x, int y) {
    DrawCardOutline(x, y, SignColour);
    WriteText(x + 1, y + 6, SignColour, "L U C K Y");
    WriteText(x + 2, y + 8, SignColour, "L A D Y");
}

// An out-of-range rank or suit draws nothing. Suits 1 and 2 use CardFrame, and suits 3 and 4 use
// colour 244, for the label, pips and picture. The outline always uses CardFrame.
void DrawPlayingCard(int x, int y, uint8_t rank, uint8_t suit) {
    if (rank < 1 || rank > 13 || suit < 1 || suit > 4) return;
    uint8_t c = suit <= 2 ? CardFrame : 244;
    DrawCardOutline(x, y, CardFrame);
    std::string label = RankLabel(rank);
    WriteText(x + 2, y + 2, c, label);
    // The bottom label ends in column x+8 for every rank, so the two-character "10" starts one
    // column earlier.
    WriteText(x + (rank == 10 ? 7 : 8), y + 12, c, label);
    uint8_t pip = SuitGlyph(suit);
    // Ranks 2..10 are drawn only as pips from their Pips row, skipping entries whose X is 0. Aces
    // and court cards instead get two corner pips and a picture.
    if (rank >= 2 && rank <= 10) {
        for (const Offset& o : Pips[rank])
            if (o.X) PutCell(x + o.X, y + o.Y, c, pip);
        return;
    }
    PutCell(x + 2, y + 4, c, pip);
    PutCell(x + 8, y + 10, c, pip);
    // Aces pick their picture by suit; jack, queen and king use FacePictures rows 0, 1 and 2 (rank
    // - 11).
    if (rank == 1) DrawCasinoPicture(x, y, c, AcePictures[suit], 8);
    else DrawCasinoPicture(x, y, c, FacePictures[rank - 11], 9);
}

// Bust is tested before the natural flag, so a total over 21 reads BUST even when natural is set.
// Otherwise 17 gives "17".
std::string HandTotalText(int total, bool natural) {
    if (total > 21) return "BUST";
    if (natural) return "BJ";
    return std::to_string(total);
}

// The frame is n + 2 columns wide around the n-character text. For "BUST" it covers columns x..x+5
// and rows y..y+2, with the text on the middle row.
void DrawHandTotal(int x, int y, int total, bool natural) {
    std::string text = HandTotalText(total, natural);
    int n = static_cast<int>(text.size());
    PutCell(x, y, SignColour, 218);
    PutCell(x, y + 1, SignColour, 179);
    PutCell(x, y + 2, SignColour, 192);
    for (int i = 1; i <= n; i++) {
        PutCell(x + i, y, SignColour, 196);
        PutCell(x + i, y + 2, SignColour, 196);
    }
    PutCell(x + n + 1, y, SignColour, 191);
    PutCell(x + n + 1, y + 1, SignColour, 179);
    PutCell(x + n + 1, y + 2, SignColour, 217);
    WriteTextOpaque(x + 1, y + 1, SignColour, text);
}

// Frame and fill are drawn before the kind check, so a kind outside 1..4 leaves an empty filled
// banner. The inner width is 9: the seven-character words start at x+2 and the five-character "W I
// N" at x+3, so both are centred.
void DrawOutcomeBanner(int x, int y, uint8_t kind) {
    DrawBoxFrame(x, y, x + 10, y + 4, SignColour);
    for (int cx = x + 1; cx <= x + 9; cx++)
        for (int cy = y + 1; cy <= y + 3; cy++) PutCell(cx, cy, 6, 219);
    static const char* words[5] = {"", "B U S T", "L O S E", "P U S H", "W I N"};
    if (kind < 1 || kind > 4) return;
    WriteText(x + (kind == 4 ? 3 : 2), y + 2, SignColour, words[kind]);
}

// The amount is shown without a sign: a loss passes -amount to FormatCredits.
std::string ResultLineText(double amount) {
    if (amount < 0) return "YOU LOSE " + FormatCredits(-amount) + " CREDITS";
    if (amount > 0) return "YOU WIN " + FormatCredits(amount) + " CREDITS";
    return "YOU BREAK EVEN";
}

void DrawResultLine(double amount, int row) {
    std::string text = ResultLineText(amount);
    int n = static_cast<int>(text.size());
    // Centred on columns 0..79. Example: "YOU BREAK EVEN" has 14 characters, so column = (79 - 14)
    // / 2 = 32.
    int column = (79 - n) / 2;
    DrawFilledBox(column, row, column + n + 1, row + 2, 14, 6);
    WriteText(column, row, SignColour, text);
}

// Marks entry as running. With fromAmount the text restarts from the current amount; otherwise the
// text already typed is kept.
void StartBetEntry(TypedBetRecord& bet, bool fromAmount) {
    bet.Entry = true;
    if (fromAmount) bet.Text = std::to_string(bet.Amount);
}

void TypeBetKeys(TypedBetRecord& bet) {
    // Deletion is handled before digits, so one poll can both delete and type. No more than three
    // digits are kept, and EndBetEntry later caps the value.
    if ((KeyFreshPress(KeyDelete) || KeyFreshPress(KeyBackspace)) && !bet.Text.empty()) bet.Text.pop_back();
    for (int d = 0; d <= 9; d++) {
        if (!KeyFreshPress(KeyDigit0 + d) && !KeyFreshPress(KeyKeypad0 + d)) continue;
        if (bet.Text.size() < 3) bet.Text += static_cast<char>('0' + d);
    }
}

// Empty text or a value of 0 keeps the old amount. Larger values are capped, so "450" becomes 300.
// The text is rewritten from the amount either way, so "007" shows as "7".
void EndBetEntry(TypedBetRecord& bet) {
    bet.Entry = false;
    if (!bet.Text.empty()) {
        int value = std::stoi(bet.Text);
        if (value > 0) bet.Amount = static_cast<uint16_t>(value > MaxTypedBet ? MaxTypedBet : value);
    }
    bet.Text = std::to_string(bet.Amount);
}

void CancelBetEntry(TypedBetRecord& bet) {
    bet.Entry = false;
    bet.Text = std::to_string(bet.Amount);
}

void DrawTypedBet(const TypedBetRecord& bet, int lastColumn, int row, uint8_t colour, uint8_t blink) {
    // Right-aligned: with lastColumn 40, "25" occupies columns 39..40 and the entry block goes at
    // 41.
    WriteText(lastColumn + 1 - static_cast<int>(bet.Text.size()), row, colour, bet.Text);
    if (bet.Entry && blink < 10) PutCell(lastColumn + 1, row, 14, 219);
}

void DrawCoinBetBox(uint8_t amount, bool arrows, int buttonLeft, int buttonRight) {
    WriteText(10, 42, 6, "BET");
    WriteText(9, 43, 6, CasinoText("┌───┐"));
    for (int r = 44; r <= 46; r++) WriteText(9, r, 6, CasinoText("│   │"));
    WriteText(9, 47, 6, CasinoText("└───┘"));
    static const char* numerals[6][3] = {
        {"", "", ""},          {" ┐", " │", " ┴"},    {"┌─┐", "┌─┘", "└─┘"},
        {"┌─┐", " ─┤", "└─┘"}, {"┌ ┐", "└─┤", "  ┘"}, {"┌─┐", "└─┐", "└─┘"},
    };
    // Only amounts 1..5 get a three-row numeral; 0 or anything above 5 leaves the box empty.
    if (amount >= 1 && amount <= 5)
        for (int r = 0; r < 3; r++) WriteText(10, 44 + r, 14, CasinoText(numerals[amount][r]));
    if (!arrows) return;
    static const char* box[5] = {"┌─┐", "│ │", "├─┤", "│ │", "└─┘"};
    for (int r = 0; r < 5; r++) WriteText(15, 43 + r, 6, CasinoText(box[r]));
    // Each arrow lights while the mouse is in its button area: rows 42..44 for the upper one, rows
    // 46..48 for the lower one.
    PutCell(16, 44, MouseIn(buttonLeft, 42, buttonRight, 44) ? 14 : 6, 24);
    PutCell(16, 46, MouseIn(buttonLeft, 46, buttonRight, 48) ? 14 : 6, 25);
}

std::string CreditsText() { return FormatCredits(PlayerCredits); }

// Pays one credit per call, so winnings count up over frames. Zero winnings do nothing, and the
// credits text changes only when something was paid.
void CountWinningsStep(uint16_t& winnings, std::string& credits) {
    if (winnings == 0) return;
    AddCredits(1);
    winnings--;
    credits = CreditsText();
}

// Pays everything still owed at once and zeroes the count.
void PayRestOfWinnings(uint16_t& winnings, std::string& credits) {
    if (winnings == 0) return;
    AddCredits(winnings);
    winnings = 0;
    credits = CreditsText();
}

void DrawCreditsField(int labelX, int labelY, int fieldStart, int fieldWidth, int row, uint8_t colour,
                      const std::string& text) {
    WriteText(labelX, labelY, colour, "CREDITS:");
    // Centred in the field: a 6-character text in a 10-wide field starting at column 20 begins at
    // column 22.
    WriteText(fieldStart + (fieldWidth - static_cast<int>(text.size())) / 2, row, colour, text);
}

bool MouseOnLeaveMark() { return MouseIn(77, 1, 78, 2); }

void DrawLeaveMark() {
    PutCell(77, 0, 15, 194);
    PutCell(77, 1, 15, 179);
    WriteText(77, 2, 15, CasinoText("└─┤"));
    // The X is highlighted while the mouse is over the cells that MouseOnLeaveMark checks.
    PutCell(78, 1, MouseOnLeaveMark() ? 14 : 15, 'X');
}

bool CasinoActionKey(bool keypadEnter) {
    if (KeyFreshPress(KeyEnter) || KeyFreshPress(KeySpace) || KeyFreshPress(KeyAnyMouseButton)) return true;
    // Keypad Enter counts only when the caller passes keypadEnter.
    return keypadEnter && KeyFreshPress(KeyKeypadEnter);
}

void ClearActionKeys() {
    // Resets all four action keys, including keypad Enter whether or not the game accepts it.
    KeyHeld[KeyEnter] = KeyHeld[KeySpace] = KeyHeld[KeyAnyMouseButton] = KeyHeld[KeyKeypadEnter] = false;
}

// Input and mouse are read first, then music is chosen; the play area is cleared only when asked.
void CasinoFrameStart(bool clearPlayArea) {
    PollInput();
    ReadMouse();
    ChooseMusicOfPlace();
    if (clearPlayArea) ClearPlayArea();
}

// Esc is checked as held rather than freshly pressed, so escRule runs on any frame the key reads
// as held. After the options screen or the handheld, the mouse bounds are set back to 1..78 by
// 1..48. The quit check returns true whenever QuitRequested is set after the dialog.
// HandheldGameLoaded is cleared before the handheld opens, so true afterwards means a game was
// loaded during this visit.
bool CasinoGlobalKeys(void (*escRule)(void* game), void* game, bool keepKeysOnEsc) {
    if (KeyFreshPress(KeyF1 + 5)) ToggleMovieRecording();
    if (KeyHeld[KeyEsc]) {
        escRule(game);
        if (!keepKeysOnEsc) ClearKeys();
    }
    if (ShiftHeld() && LetterHeld('o')) {
        RunOptionsScreen();
        SetMouseBounds(1, 1, 78, 48);
        ClearKeys();
    }
    if (ShiftHeld() && LetterHeld('q')) {
        if (ConfirmQuitGameBox()) QuitRequested = true;
        ClearKeys();
        if (QuitRequested) return true;
    }
    if (LetterHeld('p')) PauseGame();
    if (KeyFreshPress(LetterKey('c'))) {
        HandheldGameLoaded = false;
        CasinoOpenHandheld();
        ClearKeys();
        SetMouseBounds(1, 1, 78, 48);
        if (HandheldGameLoaded) return true;
    }
    return false;
}

void CasinoFrameEnd() {
    PresentScreen();
    // There is no wait once QuitRequested is set; the frame is still presented and recorded.
    if (!QuitRequested) CasinoPause(FrameMs);
    RecordMovieFrame(35);
}

void CasinoLeave() {
    ClearKeys();
    ScreenJustClosed = true;
}
