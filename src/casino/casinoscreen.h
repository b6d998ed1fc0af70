// What the four games of the casino share: the playing cards and their decks,
// the drawing pieces, the result line, the typed bet amount, the coin bet box
// and the frame loop with its global keys.
#pragma once
#include <cstdint>
#include <string>

// A card: Suit 1 clubs, 2 spades (black), 3 hearts, 4 diamonds (red); Rank 1
// ace, 2..10, 11 jack, 12 queen, 13 king. Zero in both: no card.
struct PlayingCardRecord {
    uint8_t Suit = 0;
    uint8_t Rank = 0;
};

constexpr int DeckCards = 52;

// A card index 1..52: clubs ace..king, then spades, hearts, diamonds. An index
// outside 1..52 gives no card.
PlayingCardRecord CardOfIndex(int index);

// One deck's availability: a flag per card index, true while the card is in it.
struct DeckRecord {
    bool Available[DeckCards + 1] = {};
};
void RefillDeck(DeckRecord& deck);
// Draws a card from a shoe of `decks` decks (1 for video poker, 8 for
// blackjack): with more than one deck a deck is picked first, then an index;
// both are drawn again until the card is still there. The shoe is never
// emptied within one deal, so the draws end.
PlayingCardRecord DrawCardFrom(DeckRecord* shoe, int decks);

// The 11 by 15 pictures: the casino sign (the back of a card) and a card.
void DrawCasinoSign(int x, int y);
void DrawPlayingCard(int x, int y, uint8_t rank, uint8_t suit);
// The box with a blackjack total: "BJ" for a natural, "BUST" above 21.
void DrawHandTotal(int x, int y, int total, bool natural);
std::string HandTotalText(int total, bool natural);
// An 11 by 5 banner: 1 "B U S T", 2 "L O S E", 3 "P U S H", 4 "W I N".
void DrawOutcomeBanner(int x, int y, uint8_t kind);

// "YOU WIN ...", "YOU LOSE ..." or "YOU BREAK EVEN" for a deal's net amount,
// and the line centred in its box on row `row`.
std::string ResultLineText(double amount);
void DrawResultLine(double amount, int row);

// The typed amount of blackjack's bet and roulette's chip value: 1..300.
struct TypedBetRecord {
    uint16_t Amount = 5;
    bool Entry = false;
    std::string Text = "5";
};
constexpr uint16_t MaxTypedBet = 300;
void StartBetEntry(TypedBetRecord& bet, bool fromAmount);
// The keys of this poll while entry runs: Delete or Backspace, digits.
void TypeBetKeys(TypedBetRecord& bet);
// An action key ends entry: a non-zero text becomes the amount (at most 300).
void EndBetEntry(TypedBetRecord& bet);
// Esc ends entry and keeps the amount.
void CancelBetEntry(TypedBetRecord& bet);
// The text right-aligned to end in column `lastColumn`, and the blinking
// block after it while entry runs and the blink counter is below 10.
void DrawTypedBet(const TypedBetRecord& bet, int lastColumn, int row, uint8_t colour, uint8_t blink);

// Video poker's coins (1..5) and the slot machine's credits (1..3) in line
// numerals; the arrow box when the amount may change, its buttons in columns
// buttonLeft..buttonRight.
void DrawCoinBetBox(uint8_t amount, bool arrows, int buttonLeft, int buttonRight);

// "CREDITS:" and the credits text centred in a field below it.
void DrawCreditsField(int labelX, int labelY, int fieldStart, int fieldWidth, int row, uint8_t colour,
                      const std::string& text);
std::string CreditsText();
// A machine's winnings still to count into the player's credits: one credit of
// the count-up, or the rest at once; the credits shown follow the payment.
void CountWinningsStep(uint16_t& winnings, std::string& credits);
void PayRestOfWinnings(uint16_t& winnings, std::string& credits);

// The leave mark of blackjack and roulette at the top right, and its cells.
void DrawLeaveMark();
bool MouseOnLeaveMark();

// A fresh press of Enter, Space or a mouse button (and keypad Enter where the
// game takes it).
bool CasinoActionKey(bool keypadEnter);
// Clears the held action keys after one acted.
void ClearActionKeys();

// The start of a frame: input, mouse, music, and for the machines the cleared
// play area.
void CasinoFrameStart(bool clearPlayArea);
// The keys every game answers after its own: F6, Esc (the game's rule, then
// the keys forgotten unless keepKeysOnEsc), Shift+O, Shift+Q, p and c. True
// when the game must leave now: a confirmed quit or a game loaded on the
// handheld. `escRule` gets `game`.
bool CasinoGlobalKeys(void (*escRule)(void* game), void* game, bool keepKeysOnEsc);
// The end of a frame: present, wait FrameMs unless quitting, record.
void CasinoFrameEnd();
// Leaving a game: keys forgotten, the view below told a screen closed.
void CasinoLeave();

// The handheld as the games open it (a stand-in in tests), and the waits of
// the games: the FrameMs of a frame and the 5 ms between the cards of a deal
// (none in tests, so that rounds run without waits).
extern void (*CasinoOpenHandheld)();
extern void (*CasinoPause)(int16_t ms);
