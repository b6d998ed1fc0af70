// The pieces the four casino games share: cards and decks, the pictures, the
// hand-total box, the result line, the typed bet and the coin numerals.
#include <gtest/gtest.h>

#include <set>

#include "casino/casinoscreen.h"
#include "casino/casinotext.h"
#include "casinofixture.h"
#include "platform/random.h"

// CardOfIndex sets suit = (k-1)/13+1 and rank = (k-1)%13+1, so k = 14 gives suit 2, rank 1. The
// key Suit*100+Rank is unique for each pair, so 52 entries in the set show that no two indexes
// give the same card.
TEST(CasinoCards, The52IndexesRunThroughTheSuitsAceToKing) {
    std::set<int> seen;
    for (int k = 1; k <= 52; k++) {
        PlayingCardRecord c = CardOfIndex(k);
        EXPECT_EQ(c.Suit, (k - 1) / 13 + 1) << k;
        EXPECT_EQ(c.Rank, (k - 1) % 13 + 1) << k;
        seen.insert(c.Suit * 100 + c.Rank);
    }
    EXPECT_EQ(seen.size(), 52u);
    // Indexes outside 1..52, including zero and negatives, come back with rank 0.
    for (int k : {0, 53, -1}) EXPECT_EQ(CardOfIndex(k).Rank, 0) << k;
}

TEST(CasinoCards, ADeckGivesEachCardOnceAndAShoeEachCardEightTimes) {
    SeedRandom(7);
    DeckRecord deck;
    RefillDeck(deck);
    std::set<int> cards;
    for (int i = 0; i < 52; i++) {
        // After RefillDeck, 52 draws from one deck must give 52 different cards.
        PlayingCardRecord c = DrawCardFrom(&deck, 1);
        cards.insert(c.Suit * 100 + c.Rank);
    }
    EXPECT_EQ(cards.size(), 52u);
    // Eight refilled decks, passed as an array with a count of 8, make a shoe of 416 cards.
    // Drawing all of them must give exactly 32 aces, four per deck.
    DeckRecord shoe[8];
    for (DeckRecord& d : shoe) RefillDeck(d);
    int aces = 0;
    for (int i = 0; i < 416; i++) aces += DrawCardFrom(shoe, 8).Rank == 1;
    EXPECT_EQ(aces, 32);
}

TEST(CasinoPictures, TheSignIsTheBackOfACard) {
    ClearScreen();
    DrawCasinoSign(10, 5);
    // Rows 5 and 19 are the top and bottom edges, 14 rows apart. CasinoText gives the glyph bytes
    // that CellsText reads back.
    EXPECT_EQ(CellsText(10, 5, 11), CasinoText(" ───────── "));
    EXPECT_EQ(CellsText(10, 19, 11), CasinoText(" ───────── "));
    EXPECT_EQ(CellsText(10, 11, 11), CasinoText("│L U C K Y│"));
    EXPECT_EQ(CellsText(10, 13, 11), CasinoText("│ L A D Y │"));
    EXPECT_EQ(ColourAt(15, 12), 110);  // inside, drawn opaque
}

// Each rank in black (clubs) and red (hearts): labels, pips and a cell of
// each picture.
TEST(CasinoPictures, EachRankInBlackAndRed) {
    // One glyph expected at a given cell of a card drawn at 0,0 with this rank and suit.
    struct PictureCell {
        uint8_t Rank, Suit;
        int X, Y;
        uint8_t Glyph;
    };
    const PictureCell pictures[] = {
        {1, 1, 5, 4, 95},  {1, 1, 5, 7, 179}, {1, 2, 5, 5, 249}, {1, 2, 4, 8, '_'}, {1, 3, 4, 5, '_'},
        {1, 3, 5, 6, 'V'}, {1, 4, 5, 10, 249}, {11, 1, 5, 4, '~'}, {11, 3, 2, 10, 179}, {12, 1, 5, 4, 186},
        {12, 3, 5, 3, 'V'}, {13, 1, 6, 9, '~'}, {13, 3, 6, 7, '-'},
    };
    for (const PictureCell& p : pictures) {
        ClearScreen();
        DrawPlayingCard(0, 0, p.Rank, p.Suit);
        EXPECT_EQ(GlyphAt(p.X, p.Y), p.Glyph) << int(p.Rank) << "/" << int(p.Suit);
        // Cell 2,4 of every card holds its suit glyph: 5 for suit 1, 6 for suit 2, 3 for suit 3
        // and 4 for suit 4.
        EXPECT_EQ(GlyphAt(2, 4), p.Suit == 1 ? 5 : p.Suit == 2 ? 6 : p.Suit == 3 ? 3 : 4);
    }
    // Index 0 is empty, so labels[rank] lines up with ranks 1..13.
    const char* labels[14] = {"", "A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
    for (uint8_t suit : {1, 3}) {
        // Suit 1 is checked in colour 240 and suit 3 in colour 244, and each uses its own pip
        // glyph.
        uint8_t colour = suit == 1 ? 240 : 244;
        uint8_t pip = suit == 1 ? 5 : 3;
        for (uint8_t rank = 1; rank <= 13; rank++) {
            ClearScreen();
            DrawPlayingCard(20, 10, rank, suit);
            std::string label = labels[rank];
            // The top label starts two columns and two rows in from the card's corner at 20,10.
            // Its length follows the label, so the ten checks two cells.
            EXPECT_EQ(CellsText(22, 12, static_cast<int>(label.size())), label) << int(rank);
            EXPECT_EQ(ColourAt(22, 12), colour);
            // The ten's bottom label starts one column further left.
            EXPECT_EQ(CellsText(rank == 10 ? 27 : 28, 22, static_cast<int>(label.size())), label) << int(rank);
            EXPECT_EQ(ColourAt(20, 11), 240);  // the frame is always black on white
            // Counts the suit's pip glyphs over the card's inside, x 21..29 and y 11..23, and
            // checks that each is in the suit's colour.
            int pips = 0;
            for (int x = 21; x <= 29; x++)
                for (int y = 11; y <= 23; y++)
                    if (GlyphAt(x, y) == pip) {
                        pips++;
                        EXPECT_EQ(ColourAt(x, y), colour);
                    }
            // Ranks 2 to 10 must show as many pips as their rank. Ace, jack, queen and king must
            // each show exactly two.
            int expected = rank >= 2 && rank <= 10 ? rank : 2;
            EXPECT_EQ(pips, expected) << int(rank);
        }
    }
}

TEST(CasinoPictures, HandTotalsAndBanner) {
    struct Case {
        int Total;
        bool Natural;
        std::string Text;
    };
    // Natural only changes the text at 21, where it gives "BJ" instead of "21". Any total over 21
    // shows BUST, natural or not.
    const Case cases[] = {{7, false, "7"}, {17, false, "17"}, {21, true, "BJ"}, {21, false, "21"},
                          {23, false, "BUST"}, {24, true, "BUST"}};
    for (const Case& c : cases) {
        ClearScreen();
        DrawHandTotal(40, 10, c.Total, c.Natural);
        // The box grows with its text. The text starts at x+1, y+1 and the right-hand corners sit
        // at column 41+n, so "BUST" puts them at 45 and "7" at 42.
        int n = static_cast<int>(c.Text.size());
        EXPECT_EQ(CellsText(41, 11, n), c.Text);
        EXPECT_EQ(GlyphAt(40, 10), 218);
        EXPECT_EQ(GlyphAt(41 + n, 10), 191);
        EXPECT_EQ(GlyphAt(41 + n, 12), 217);
        EXPECT_EQ(ColourAt(41, 11), 110);
    }
    ClearScreen();
    DrawOutcomeBanner(5, 5, 4);
    // Banner code 4 puts "W I N" three columns and two rows from the origin 5,5. WordsText reads
    // the full blocks in its gaps as spaces.
    EXPECT_EQ(WordsText(8, 7, 5), "W I N");
    EXPECT_EQ(GlyphAt(15, 9), 217);
    EXPECT_EQ(ColourAt(9, 7), 6 + 0);  // the gap in the word shows the filling
}

TEST(CasinoResultLine, LossWinAndEvenCentredOnTheirRow) {
    struct Case {
        double Amount;
        std::string Text;
    };
    const Case cases[] = {{-10, "YOU LOSE 10.00 CREDITS"}, {7.5, "YOU WIN 7.50 CREDITS"}, {0, "YOU BREAK EVEN"},
                          {3500, "YOU WIN 3,500.00 CREDITS"}};
    for (const Case& c : cases) {
        EXPECT_EQ(ResultLineText(c.Amount), c.Text);
        ClearScreen();
        DrawResultLine(c.Amount, 21);
        // The line is centred on a width of 79. "YOU WIN 7.50 CREDITS" has 20 characters, so it
        // starts at (79-20)/2 = 29.
        int column = (79 - static_cast<int>(c.Text.size())) / 2;
        EXPECT_EQ(WordsText(column, 21, static_cast<int>(c.Text.size())), c.Text);
        EXPECT_EQ(ColourAt(column, 21), 110);
        EXPECT_EQ(GlyphAt(column - 1, 21), 179);  // the box's frame, one cell to the left
    }
}

TEST(CasinoTypedBet, DigitsBackspaceEscAndTheLimits) {
    struct Case {
        // Up to five key groups per case. The unused slots are empty lists, which press nothing.
        std::initializer_list<int> Keys[5];
        bool Esc;
        uint16_t Amount;
    };
    // Row digits and keypad digits are offsets from these two bases, and case three mixes them.
    const int d0 = KeyDigit0, k0 = KeyKeypad0;
    const Case cases[] = {
        {{{d0}}, false, 5},                                           // "0" keeps the amount
        {{{d0 + 3}, {d0 + 5}, {d0}}, false, 300},                     // "350" gives 300
        {{{d0 + 1}, {d0 + 2}, {k0 + 3}, {d0 + 4}}, false, 123},       // a fourth digit is ignored
        {{{d0 + 4}, {d0 + 2}, {KeyBackspace}}, false, 4},             // Backspace takes the last
        {{{d0 + 4}, {KeyDelete}, {KeyDelete}, {d0 + 9}}, false, 9},   // an empty text stays empty
        {{{d0 + 4}, {d0 + 2}}, true, 5},                              // Esc keeps the amount
        {{{KeyBackspace}}, false, 5},                                 // nothing typed
    };
    for (const Case& c : cases) {
        TypedBetRecord bet;
        StartBetEntry(bet, false);
        // The text is emptied after the start, so each case types from nothing while the amount
        // stays at 5.
        bet.Text.clear();
        for (auto keys : c.Keys) {
            // PressCasinoKeys clears every held key before setting the group, so each TypeBetKeys
            // call sees only that group as fresh presses.
            PressCasinoKeys(keys);
            TypeBetKeys(bet);
        }
        // Releasing everything leaves no key held for the later cases or tests.
        ReleaseCasinoKeys();
        if (c.Esc) CancelBetEntry(bet);
        else EndBetEntry(bet);
        EXPECT_EQ(bet.Amount, c.Amount);
        // However the entry ends, the text is rewritten as the resulting amount, so typing "350"
        // leaves the text "300".
        EXPECT_EQ(bet.Text, std::to_string(c.Amount));
        EXPECT_FALSE(bet.Entry);
    }
}

TEST(CasinoTypedBet, TheTextStandsRightAlignedWithItsBlinkingBlock) {
    TypedBetRecord bet;
    bet.Amount = 250;
    // Here the text is not cleared, so it is expected to show the amount 250.
    StartBetEntry(bet, true);
    ClearScreen();
    DrawTypedBet(bet, 25, 46, 14, 3);
    // The text is right-aligned to column 25, so "250" fills columns 23..25 and the block sits one
    // cell past it, at 26.
    EXPECT_EQ(CellsText(23, 46, 3), "250");
    EXPECT_EQ(GlyphAt(26, 46), 219);
    ClearScreen();
    // The last argument is 12 instead of 3, and this draw must not show the block at column 26.
    DrawTypedBet(bet, 25, 46, 14, 12);
    EXPECT_NE(GlyphAt(26, 46), 219);
}

TEST(CasinoCoinBox, TheNumeralsOneToFive) {
    // rows[0] is empty, so rows[amount] matches amounts 1..5. Each numeral is three rows of three
    // cells.
    const char* rows[6][3] = {{}, {" ┐ ", " │ ", " ┴ "}, {"┌─┐", "┌─┘", "└─┘"}, {"┌─┐", " ─┤", "└─┘"},
                              {"┌ ┐", "└─┤", "  ┘"}, {"┌─┐", "└─┐", "└─┘"}};
    for (uint8_t amount = 1; amount <= 5; amount++) {
        ClearScreen();
        DrawCoinBetBox(amount, false, 15, 17);
        // With arguments 15 and 17, the numeral fills columns 10..12 on rows 44..46, and the word
        // BET sits on row 42.
        for (int r = 0; r < 3; r++) EXPECT_EQ(CellsText(10, 44 + r, 3), CasinoText(rows[amount][r])) << int(amount);
        EXPECT_EQ(ColourAt(11, 45), 14);
        EXPECT_EQ(CellsText(10, 42, 3), "BET");
        EXPECT_EQ(GlyphAt(16, 44), ' ');  // no arrows
    }
    // The mouse at 16,43 with arrows on lights the cell at 16,44 (glyph 24) in colour 14. The cell
    // at 16,46 stays colour 6.
    MouseX = 16;
    MouseY = 43;
    ClearScreen();
    DrawCoinBetBox(3, true, 15, 17);
    EXPECT_EQ(GlyphAt(16, 44), 24);
    EXPECT_EQ(ColourAt(16, 44), 14);
    EXPECT_EQ(ColourAt(16, 46), 6);
}
