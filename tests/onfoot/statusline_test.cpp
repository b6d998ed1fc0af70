// The status line, the body figure, wound marks and their prices, read from ScreenBuffer.
#include <gtest/gtest.h>

#include "onfoot/combat.h"
#include "onfoot/lines.h"
#include "onfoot/statusline.h"
#include "platform/screen.h"
#include "testenv.h"
#include "world/characters.h"
#include "world/items.h"
#include "world/onfootobjects.h"

namespace {

// The fixture gives the player colour 2 and no wounds, and turns combat off. TearDown runs SetUp
// again so the next test finds the same state. G and C read the glyph and the colour at column x,
// row y, since ScreenBuffer is indexed column first.
struct StatusLineTest : ::testing::Test {
    void SetUp() override {
        ClearScreen();
        ResetCharactersToPlayer();
        Characters[0] = CharacterRecord{};
        Characters[0].Present = true;
        Characters[0].Colour = 2;
        PlayerWounds.Fill(WoundRecord{});
        CombatMode = false;
        TimeUsed = 0;
        BlinkPhase = 0;
    }
    void TearDown() override { SetUp(); }
    static uint8_t G(int x, int y) { return ScreenBuffer[x][y].Glyph; }
    static uint8_t C(int x, int y) { return ScreenBuffer[x][y].Colour; }
};

TEST_F(StatusLineTest, WalkingFrameWithBothHands) {
    Characters[0].Equipment[7] = {52, 10};
    Characters[0].Equipment[8] = {1, 80};
    // The labels come from the same function the status line uses, so box widths follow the item
    // names without hard-coding them. Slot 7 is drawn on the left and slot 8 on the right.
    std::string left = EquippedItemLabel(false, 7, 0, false), right = EquippedItemLabel(false, 8, 0, false);
    int n = static_cast<int>(left.size()), m = static_cast<int>(right.size());
    DrawStatusLine();
    EXPECT_EQ(196, G(40, 0));
    EXPECT_EQ(196, G(40, 49));
    EXPECT_EQ(179, G(0, 20));
    EXPECT_EQ(179, G(79, 20));
    EXPECT_EQ(15, C(40, 0));
    for (auto [x, y] : {std::pair{0, 0}, {0, 49}, {79, 49}, {79, 0}}) EXPECT_EQ(' ', G(x, y));
    // The left label fills columns 1 to n, and the box edge sits at column n + 1 on rows 0 to 2.
    EXPECT_EQ(left + "\xb3", ScreenRowText(1, 1, n + 1));
    EXPECT_EQ(194, G(n + 1, 0));
    EXPECT_EQ(217, G(n + 1, 2));
    EXPECT_EQ(195, G(0, 2));
    EXPECT_EQ(196, G(1, 2));
    // The right box mirrors the left one: its edge is at 78 - m and the label runs to column 78.
    EXPECT_EQ("\xb3" + right, ScreenRowText(1, 78 - m, 78));
    EXPECT_EQ(194, G(78 - m, 0));
    EXPECT_EQ(192, G(78 - m, 2));
    EXPECT_EQ(180, G(79, 2));
    EXPECT_EQ(218, G(23, 47));
    EXPECT_EQ(191, G(55, 47));
    EXPECT_EQ(193, G(23, 49));
    EXPECT_EQ(193, G(55, 49));
    // The health bar runs along row 48 from column 24 to 54, 31 cells in all.
    EXPECT_EQ(std::string(31, '\xdb'), ScreenRowText(48, 24, 54));  // health 124
    EXPECT_EQ(2, C(24, 48));
}

// In combat the frame changes to the second set of border glyphs and colour 4, and a box shows
// TimeUsed in the middle of the top rows.
TEST_F(StatusLineTest, CombatFrameShowsTheTimeUsed) {
    CombatMode = true;
    TimeUsed = -5;
    Characters[0].Equipment[8] = {52, 10};
    DrawStatusLine();
    EXPECT_EQ(205, G(10, 0));
    EXPECT_EQ(186, G(79, 30));
    EXPECT_EQ(4, C(10, 0));
    // "-5": a box 14 wide, columns 33..46
    EXPECT_EQ(203, G(33, 0));
    EXPECT_EQ(203, G(46, 0));
    // The caption is in colour 8 and the number in colour 15.
    EXPECT_EQ("TIME USED -5", ScreenRowText(1, 34, 45));
    EXPECT_EQ(8, C(34, 1));
    EXPECT_EQ(15, C(44, 1));
    EXPECT_EQ(200, G(33, 2));
    EXPECT_EQ(188, G(46, 2));
    int m = static_cast<int>(EquippedItemLabel(false, 8, 0, false).size());
    // The right hand's box edge stays at 78 - m as when walking, drawn with the combat glyphs.
    EXPECT_EQ(203, G(78 - m, 0));
    EXPECT_EQ(186, G(78 - m, 1));
    EXPECT_EQ(4, C(78 - m, 1));
    EXPECT_EQ(15, C(79 - m, 1));
    EXPECT_EQ(185, G(79, 2));
    EXPECT_EQ(201, G(23, 47));
    EXPECT_EQ(202, G(55, 49));
}

// Each full block stands for 4 health: 124 gives 31 blocks, and 5 gives one block plus a partial
// cell for the remaining 1. The colour follows the worst condition in each case: severity 3 wounds
// give 14, bleeding gives 12, and being stunned at 91 gives 11.
TEST_F(StatusLineTest, HealthBarColourAndShape) {
    struct Case {
        uint8_t health;
        uint8_t severity;
        bool bleeding;
        uint8_t stunned;
        uint8_t colour;
        std::string bar;
    } cases[] = {
        {124, 0, false, 0, 2, std::string(31, '\xdb')},
        {5, 3, false, 0, 14, "\xdb\xb0"},
        {2, 3, true, 0, 12, "\xb1"},
        {7, 3, true, 91, 11, "\xdb\xb2"},
        {0, 0, false, 0, 2, ""},
    };
    for (const Case& c : cases) {
        SetUp();
        Characters[0].Health = c.health;
        Characters[0].Stunned = c.stunned;
        // Wounds go in slots 4 and 9 with the case's severity, and only slot 4 carries the
        // bleeding flag.
        PlayerWounds[4] = {c.bleeding, 'x', c.severity, 1, 1, 2};
        PlayerWounds[9] = {false, 'x', c.severity, 1, 1, 3};
        DrawStatusLine();
        std::string row = ScreenRowText(48, 24, 54);
        // The bar is padded with blanks to its full 31 cells. A health of 0 gives a blank row, and
        // its colour is not checked.
        EXPECT_EQ(c.bar + std::string(31 - c.bar.size(), ' '), row) << int(c.health);
        if (!c.bar.empty()) {
            EXPECT_EQ(c.colour, C(24, 48)) << int(c.health);
        }
    }
}

TEST_F(StatusLineTest, BodyPartsTakeTheColourOfTheirCondition) {
    // The colour bands are 0 → 8, 1 to 25 → 4, 26 to 50 → 12, 51 to 75 → 14, 76 to 99 → 2 and 100
    // → 10. Each edge value is tested on both sides.
    const std::pair<uint8_t, uint8_t> colours[] = {{0, 8}, {1, 4}, {25, 4}, {26, 12}, {50, 12}, {51, 14}, {75, 14}, {76, 2}, {99, 2}, {100, 10}};
    for (auto [condition, colour] : colours) {
        SetUp();
        Characters[0].LeftLeg = condition;
        DrawBodyFigure(0, 0, false, false, false, 0, 0);
        EXPECT_EQ('-', G(35, 47));
        EXPECT_EQ(colour, C(35, 47)) << int(condition);
    }
    SetUp();
    Characters[0].Head = 10;
    // The last two arguments pick zone 1 and colour 9, which is drawn on the head cell at (38, 9).
    DrawBodyFigure(0, 0, false, false, false, 1, 9);
    EXPECT_EQ(9, C(38, 9)) << "the highlighted zone";
    SetUp();
    Characters[0].Head = 10;
    DrawBodyFigure(0, 0, true, false, false, 0, 0);
    EXPECT_EQ(2, C(38, 9)) << "the plain figure is green";
    EXPECT_EQ("|         |", ScreenRowText(30, 34, 44));
}

// Captive stance with the fourth argument set draws the cuffs view. The hand label is
// right-aligned to end at column 31, and a bracket at column 32 spans rows 30 to 32.
TEST_F(StatusLineTest, ArmourHandsAndCuffs) {
    Characters[0].Equipment[1] = {11, 100};
    Characters[0].Equipment[2] = {1, 0};  // worn out: not drawn
    Characters[0].Equipment[7] = {51, 10};
    Characters[0].Stance = CaptiveStance;
    DrawBodyFigure(0, 0, false, true, false, 0, 0);
    EXPECT_EQ(219, G(39, 12));
    EXPECT_EQ(1, C(39, 12));
    EXPECT_EQ(250, G(38, 16)) << "no body armour";
    std::string name = EquippedItemLabel(true, 51, 0, false);
    EXPECT_EQ(name, ScreenRowText(31, 32 - static_cast<int>(name.size()), 31));
    EXPECT_EQ(191, G(32, 30));
    EXPECT_EQ(179, G(32, 31));
    EXPECT_EQ(217, G(32, 32));
    EXPECT_EQ(std::string(4, '\xdb') + std::string(13, '8'), ScreenRowText(26, 29, 45));
    EXPECT_EQ(std::string(5, '\xdb') + "8", ScreenRowText(44, 34, 39));
    EXPECT_EQ(7, C(29, 26));
}

TEST_F(StatusLineTest, StateWordsLightByLevel) {
    Characters[0].Drunk = 13;     // 2 letters
    Characters[0].Stunned = 91;   // all 7
    Characters[0].Blinded = 101;  // none
    Characters[0].Poisoned = 71;  // all 8
    // The fifth argument turns the state words on. With 0 as the second argument they sit in rows
    // 3 and 5 on both sides; with 7 they move to the rows from 30 and start at column 57.
    DrawBodyFigure(0, 0, false, false, true, 0, 0);
    EXPECT_EQ("DRUNK", ScreenRowText(3, 8, 12));
    EXPECT_EQ(13, C(9, 3));
    EXPECT_EQ(8, C(10, 3));
    EXPECT_EQ("STUNNED", ScreenRowText(5, 8, 14));
    EXPECT_EQ(11, C(14, 5));
    EXPECT_EQ(8, C(63, 3));
    EXPECT_EQ(10, C(70, 5));
    ClearScreen();
    DrawBodyFigure(0, 7, false, false, true, 0, 0);
    EXPECT_EQ("DRUNK", ScreenRowText(30, 57, 61));
    EXPECT_EQ("POISONED", ScreenRowText(36, 57, 64));
}

TEST_F(StatusLineTest, WoundMarksAndPrices) {
    PlayerWounds[1] = {true, '*', 10, 37, 11, 1};
    PlayerWounds[2] = {false, '*', 30, 40, 20, 2};
    PlayerWounds[3] = {false, '*', 13, 30, 25, 4};
    // A bleeding wound costs half as much again as the same wound not bleeding: 660 × 1.5 = 990.
    // Indices 0 and 21 are outside the wound slots and cost nothing.
    EXPECT_EQ(990, WoundTreatmentPrice(1));
    PlayerWounds[1].Bleeding = false;
    EXPECT_EQ(660, WoundTreatmentPrice(1));
    EXPECT_EQ(1440, WoundTreatmentPrice(2));
    EXPECT_EQ(429, WoundTreatmentPrice(3));
    EXPECT_EQ(0, WoundTreatmentPrice(0));
    EXPECT_EQ(0, WoundTreatmentPrice(21));
    DrawWoundMark(2);
    EXPECT_EQ(12, C(40, 20));
    DrawWoundMark(3);
    EXPECT_EQ(4, C(30, 25));
    DrawWoundMark(1);
    EXPECT_EQ(8, C(37, 11));
    PlayerWounds[1].Bleeding = true;
    // For a bleeding wound the mark's colour follows BlinkPhase: 8 up to 20, 4 from 21, 15 at 61,
    // 12 at 100, 4 at 120, and 8 again from 121.
    const std::pair<uint8_t, uint8_t> blink[] = {{0, 8}, {20, 8}, {21, 4}, {61, 15}, {100, 12}, {120, 4}, {121, 8}};
    for (auto [phase, colour] : blink) {
        BlinkPhase = phase;
        DrawWoundMark(1);
        EXPECT_EQ(colour, C(37, 11)) << int(phase);
    }
    // Only checks that the calls return for indices outside the wound slots.
    DrawWoundMark(0);
    DrawWoundMark(21);
}

// The header prints the first and last names with one space between them from column 35.
// ClearPlayArea blanks the view, and the border leaves the bottom right corner blank.
TEST_F(StatusLineTest, HeaderBorderAndClearedView) {
    Characters[0].FirstName = "Dana";
    Characters[0].LastName = "Kell";
    DrawCharacterHeader(0);
    EXPECT_EQ("Dana Kell", ScreenRowText(3, 35, 43));
    EXPECT_EQ(179, G(55, 4));
    EXPECT_EQ(217, G(55, 6));
    ClearPlayArea();
    EXPECT_EQ(' ', G(40, 3));
    EXPECT_EQ(' ', G(23, 2));
    DrawScreenBorder();
    EXPECT_EQ(196, G(1, 0));
    EXPECT_EQ(179, G(79, 48));
    EXPECT_EQ(' ', G(79, 49));
}

}  // namespace
