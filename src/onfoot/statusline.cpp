/*
 * Draws the on-foot screens' frame and the character figure into the text screen with PutCell and
 * WriteText. DrawStatusLine lays the outer frame in the single- or double-line glyph set chosen by
 * CombatMode and adds the time box in combat. It hangs each hand's item label from the top edge,
 * then builds the health box on rows 47..49 and fills it with the player's bar, coloured by wounds
 * and stun. DrawBodyFigure draws a stick figure coloured per body part, then lays armour, hand
 * items, cuffs and state words over it. DrawWoundMark and WoundTreatmentPrice read the player's
 * wounds.
 */
#include "onfoot/statusline.h"

#include <string>

#include "onfoot/combat.h"
#include "onfoot/landingstrips.h"
#include "onfoot/lines.h"
#include "platform/screen.h"
#include "world/characters.h"
#include "world/items.h"
#include "world/onfootobjects.h"

uint8_t BlinkPhase = 0;

namespace {

// The bar's 31 cells run from column 24 to 54; health 124 fills them exactly.
constexpr int HealthBarCells = 31;

// A negative count gives an empty string.
std::string Repeat(uint8_t glyph, int n) { return std::string(static_cast<size_t>(n > 0 ? n : 0), static_cast<char>(glyph)); }

// The bar of a health 0..124 on `row` from column 24: a full block per 4 points,
// then a shade for the rest.
void DrawHealthBarAt(int row, uint8_t health, uint8_t colour) {
    // Blanks the whole bar first, so a lower health leaves no blocks behind.
    WriteTextOpaque(24, row, 0, std::string(HealthBarCells, ' '));
    // Example: health 30 gives 7 blocks on columns 24..30 and glyph 177 on column 31; health 3
    // gives no block and glyph 178 on column 24.
    int full = health / 4, rest = health % 4;
    if (health > 3) WriteText(24, row, colour, Repeat(FullBlock, full));
    if (rest > 0) PutCell(24 + (health > 3 ? full : 0), row, colour, static_cast<uint8_t>(175 + rest));
}

// Draws only the edges between the corners, rows 0 and 49 and columns 0 and 79; the corners are
// left to the caller.
void FrameLines(uint8_t colour, uint8_t horizontal, uint8_t vertical) {
    for (int x = 1; x <= 78; x++) {
        PutCell(x, 0, colour, horizontal);
        PutCell(x, 49, colour, horizontal);
    }
    for (int y = 1; y <= 48; y++) {
        PutCell(0, y, colour, vertical);
        PutCell(79, y, colour, vertical);
    }
}

void BlankCorners() {
    PutCell(0, 0, 0, ' ');
    PutCell(0, 49, 0, ' ');
    PutCell(79, 49, 0, ' ');
    PutCell(79, 0, 0, ' ');
}

struct FrameGlyphs {
    uint8_t Horizontal, Vertical, Tee, LeftFoot, RightFoot, LeftJoin, RightJoin;
};
constexpr FrameGlyphs WalkingGlyphs{196, 179, 194, 217, 192, 195, 180};
constexpr FrameGlyphs CombatGlyphs{205, 186, 203, 188, 200, 204, 185};

// What a hand holds, hung from the top edge into the corner of the view.
void DrawHand(bool left, uint8_t frameColour, const FrameGlyphs& g) {
    // Slot 7 is taken for the left hand and slot 8 for the right, as in DrawHandItem.
    int slot = left ? 7 : 8;
    if (Characters[0].Equipment[slot].Item == 0) return;
    std::string label = EquippedItemLabel(false, static_cast<uint16_t>(slot), 0, false);
    int n = static_cast<int>(label.size());
    std::string bar(1, static_cast<char>(g.Vertical));
    // On the left, the label sits on row 1 from column 1. A tee on the top edge, a vertical and a
    // foot close it at column n + 1, and a line under it on row 2 runs to the left edge's join; a
    // 6-letter label puts the closing line on column 7. The right side mirrors this against column
    // 79: a 6-letter label fills columns 73..78, with its line on column 72.
    if (left) {
        PutCell(n + 1, 0, frameColour, g.Tee);
        WriteTextOpaque(1, 1, White, label);
        WriteTextOpaque(n + 1, 1, frameColour, bar);
        PutCell(n + 1, 2, frameColour, g.LeftFoot);
        PutCell(0, 2, frameColour, g.LeftJoin);
        WriteTextOpaque(1, 2, frameColour, Repeat(g.Horizontal, n));
    } else {
        PutCell(78 - n, 0, frameColour, g.Tee);
        WriteTextOpaque(78 - n, 1, frameColour, bar);
        WriteTextOpaque(79 - n, 1, White, label);
        PutCell(78 - n, 2, frameColour, g.RightFoot);
        PutCell(79, 2, frameColour, g.RightJoin);
        WriteTextOpaque(79 - n, 2, frameColour, Repeat(g.Horizontal, n));
    }
}

void DrawTimeUsedBox() {
    std::string t = std::to_string(TimeUsed);
    // Ten caption cells plus two sides. TimeUsed 45 gives w 14 and c 33, with the number on
    // columns 44..45 and the right side on column 46.
    int w = static_cast<int>(t.size()) + 12, c = (80 - w) / 2;
    PutCell(c, 0, 4, 203);
    PutCell(c + w - 1, 0, 4, 203);
    PutCell(c, 1, 4, 186);
    PutCell(c + w - 1, 1, 4, 186);
    WriteTextOpaque(c + 1, 1, 8, "TIME USED ");
    WriteTextOpaque(c + 11, 1, White, t);
    PutCell(c, 2, 4, 200);
    WriteTextOpaque(c + 1, 2, 4, Repeat(205, w - 2));
    PutCell(c + w - 1, 2, 4, 188);
}

// Gives 2 with no wound and 14 once any wound has severity. It gives 12 once one of them bleeds,
// which later wounds cannot undo. A stun of 91 or more overrides everything with 11.
uint8_t PlayerHealthColour() {
    const CharacterRecord& p = Characters[0];
    uint8_t colour = 2;
    for (const WoundRecord& w : PlayerWounds)
        if (w.Severity > 0 && colour != 12) colour = w.Bleeding ? 12 : 14;
    if (p.Stunned >= 91) colour = 11;
    return colour;
}

// The number of letters of a state word lit for its level: one more per step of
// the table, none at 0 or above 100.
int LitLetters(uint8_t level, const int* upperBounds, int steps) {
    // Example with the drunk table: level 30 passes 12 and 25 and stops at 38, lighting 3 letters,
    // "DRU"; level 100 lights all 5.
    if (level == 0 || level > 100) return 0;
    for (int n = 0; n < steps; n++)
        if (level <= upperBounds[n]) return n + 1;
    return 0;
}

void DrawStateWord(int x, int y, const char* word, uint8_t colour, int lit) {
    std::string text = word;
    // The whole word is written in colour 8, then its lit prefix is written over it in the word's
    // colour.
    WriteText(x, y, 8, text);
    WriteText(x, y, colour, text.substr(0, static_cast<size_t>(lit)));
}

void DrawStates(const CharacterRecord& c, int shift) {
    static constexpr int Drunk[] = {12, 25, 38, 50, 100};
    static constexpr int Sevenths[] = {15, 30, 45, 60, 75, 90, 100};
    static constexpr int Poison[] = {10, 20, 30, 40, 50, 60, 70, 100};
    int xs[4] = {8, 8, 63, 63}, ys[4] = {3, 5, 3, 5};
    // Unshifted, the words sit in two pairs on rows 3 and 5 at columns 8 and 63. Shifted, they
    // stack at column 57, two rows apart, starting at row 37 - shift.
    if (shift != 0)
        for (int k = 0; k < 4; k++) {
            xs[k] = 57;
            ys[k] = 37 + 2 * k - shift;
        }
    DrawStateWord(xs[0], ys[0], "DRUNK", 13, LitLetters(c.Drunk, Drunk, 5));
    DrawStateWord(xs[1], ys[1], "STUNNED", 11, LitLetters(c.Stunned, Sevenths, 7));
    DrawStateWord(xs[2], ys[2], "BLINDED", 15, LitLetters(c.Blinded, Sevenths, 7));
    DrawStateWord(xs[3], ys[3], "POISONED", 10, LitLetters(c.Poisoned, Poison, 8));
}

void DrawHandItem(const CharacterRecord& c, bool left, int shift) {
    int slot = left ? 7 : 8;
    if (c.Equipment[slot].Item == 0) return;
    std::string name = EquippedItemLabel(true, c.Equipment[slot].Item, 0, false);
    // An item with no label draws nothing, not even the bracket.
    if (name.empty()) return;
    int x = left ? 32 : 46;
    // A three-row bracket at column 32 or 46, whose middle row carries the label box.
    PutCell(x, 30 - shift, White, left ? 191 : 218);
    PutCell(x, 31 - shift, White, 179);
    PutCell(x, 32 - shift, White, left ? 217 : 192);
    DrawLabelBox(x, 31 - shift, left, name, false, false, White, White);
}

void DrawCuffs(int shift) {
    // Draws bars over both arms on rows 25..27, joined by a chain of thirteen '8's on row 26 from
    // column 33 to 45. It draws bars over both legs on rows 43..45, joined by one '8' on column
    // 39.
    const std::string block4 = Repeat(FullBlock, 4), block5 = Repeat(FullBlock, 5);
    WriteText(29, 25 - shift, 7, block4);
    WriteText(29, 26 - shift, 7, block4 + std::string(13, '8'));
    WriteText(29, 27 - shift, 7, block4);
    for (int y = 25; y <= 27; y++) WriteText(46, y - shift, 7, block4);
    WriteText(34, 43 - shift, 7, block5);
    WriteText(34, 44 - shift, 7, block5 + "8");
    WriteText(34, 45 - shift, 7, block5);
    for (int y = 43; y <= 45; y++) WriteText(40, y - shift, 7, block5);
}

}  // namespace

// Example: condition 60 passes 25 and 50 and gets 14; only 100 and above gives 10.
uint8_t BodyPartColour(uint8_t condition) {
    if (condition == 0) return 8;
    if (condition <= 25) return 4;
    if (condition <= 50) return 12;
    if (condition <= 75) return 14;
    if (condition <= 99) return 2;
    return 10;
}

void DrawHealthBar(uint8_t i) {
    // An index that CharacterAt does not resolve draws nothing.
    const CharacterRecord* c = CharacterAt(i);
    if (c) DrawHealthBarAt(5, c->Health, c->Colour);
}

void DrawBodyFigure(uint8_t i, uint8_t shift, bool plain, bool items, bool states, uint8_t zone, uint8_t zoneColour) {
    const CharacterRecord* found = CharacterAt(i);
    if (!found) return;
    const CharacterRecord& c = *found;
    int s = shift;
    // The target zone's colour wins over the condition; the plain figure draws every part in
    // colour 2.
    auto colourOf = [&](uint8_t partZone, uint8_t condition) -> uint8_t {
        if (zone != 0 && zone == partZone) return zoneColour;
        return plain ? 2 : BodyPartColour(condition);
    };
    auto text = [&](int x, int y, uint8_t colour, const std::string& t) { WriteText(x, y - s, colour, t); };
    // Helmet and armour show only when the slot holds an item with a nonzero load, and never on
    // the plain figure.
    bool helmet = c.Equipment[1].Item > 0 && c.Equipment[1].Load > 0 && !plain;
    bool armour = c.Equipment[2].Item > 0 && c.Equipment[2].Load > 0 && !plain;

    uint8_t head = colourOf(1, c.Head);
    text(38, 9, head, "---");
    for (int y = 10; y <= 14; y++) text(37, y, head, "|   |");
    text(38, 15, head, "| |");
    if (helmet)
        for (int y = 10; y <= 14; y++) text(38, y, 1, Repeat(FullBlock, 3));

    uint8_t torso = colourOf(2, c.Torso);
    text(34, 16, torso, "----" + Repeat(Dot, 3) + "----");
    // The plain figure blanks the three dots in the middle of the shoulder line.
    if (plain) WriteTextOpaque(38, 16 - s, 0, "   ");
    for (int y = 20; y <= 29; y++) {
        text(34, y, torso, "|");
        text(44, y, torso, "|");
    }
    if (CharacterDisplayName(i) == "Pole Dancer") {
        text(36, 22, torso, "*");
        text(42, 22, torso, "*");
    }
    // Armour is drawn after the torso outline, so it covers columns 35..43 between the sides on
    // rows 17..29.
    if (armour)
        for (int y = 17; y <= 29; y++) text(35, y, 1, Repeat(FullBlock, 9));

    uint8_t leftArm = colourOf(7, c.LeftArm);
    text(33, 16, leftArm, ".");
    text(32, 17, leftArm, "/");
    text(31, 18, leftArm, "/");
    text(30, 19, leftArm, "/");
    text(29, 20, leftArm, ".   /");
    text(29, 21, leftArm, "|  .");
    for (int y = 22; y <= 28; y++) text(29, y, leftArm, "|  |");
    text(30, 29, leftArm, "--");

    uint8_t rightArm = colourOf(8, c.RightArm);
    text(45, 16, rightArm, ".");
    text(46, 17, rightArm, "\\");
    text(47, 18, rightArm, "\\");
    text(48, 19, rightArm, "\\");
    text(45, 20, rightArm, "\\   .");
    text(46, 21, rightArm, ".  |");
    for (int y = 22; y <= 28; y++) text(46, y, rightArm, "|  |");
    text(47, 29, rightArm, "--");

    uint8_t leftLeg = colourOf(9, c.LeftLeg);
    for (int y = 31; y <= 34; y++) text(34, y, leftLeg, "|");
    for (int y = 35; y <= 46; y++) text(34, y, leftLeg, "|   |");
    text(35, 47, leftLeg, "---");

    uint8_t rightLeg = colourOf(10, c.RightLeg);
    for (int y = 31; y <= 34; y++) text(44, y, rightLeg, "|");
    for (int y = 35; y <= 46; y++) text(40, y, rightLeg, "|   |");
    text(41, 47, rightLeg, "---");

    if (plain) {
        WriteText(34, 30, 2, "|         |");  // the medical terminal's figure stands unshifted
    } else {
        // Draws the waist and spine dots, then the neck and shoulder cells over what the torso
        // line drew: dots, or blocks in colour 1 with armour.
        text(35, 30, 8, Repeat(Dot, 9));
        for (int y = 31; y <= 34; y++) text(39, y, 8, std::string(1, static_cast<char>(Dot)));
        uint8_t fill = armour ? FullBlock : Dot, colour = armour ? 1 : 8;
        text(38, 16, colour, Repeat(fill, 3));
        for (int y = 17; y <= 19; y++) {
            text(34, y, colour, Repeat(fill, 1));
            text(44, y, colour, Repeat(fill, 1));
        }
        if (armour) {
            for (int y = 31; y <= 34; y++) text(38, y, 1, Repeat(FullBlock, 3));
            text(35, 30, 1, Repeat(FullBlock, 9));
        }
    }
    // Hand items, cuffs and state words come last, so they lie over the figure.
    if (items) {
        DrawHandItem(c, true, s);
        DrawHandItem(c, false, s);
    }
    if (c.Stance == CaptiveStance) DrawCuffs(s);
    if (states) DrawStates(c, s);
}

void DrawWoundMark(uint8_t w) {
    if (!PlayerWounds.Holds(w)) return;
    const WoundRecord& wound = PlayerWounds[w];
    // Severity up to 12 gives colour 8, up to 24 gives 4, and above that 12.
    uint8_t colour = wound.Severity <= 12 ? 8 : wound.Severity <= 24 ? 4 : 12;
    if (wound.Bleeding && BlinkPhase <= 120) {
        static constexpr uint8_t Blink[] = {8, 4, 12, 15, 12, 4};
        // Each 20 steps of the phase take the next blink colour: phase 45 gives (45 - 1) / 20 = 2,
        // colour 12. Past 120 the severity colour stays.
        colour = Blink[BlinkPhase == 0 ? 0 : (BlinkPhase - 1) / 20];
    }
    PutCell(wound.X, wound.Y, colour, wound.Glyph);
}

uint16_t WoundTreatmentPrice(uint8_t w) {
    if (!PlayerWounds.Holds(w)) return 0;
    const WoundRecord& wound = PlayerWounds[w];
    // Example: severity 10 on region 2 costs 480, or 720 when bleeding; an odd product rounds down
    // after taking the half.
    int rate = wound.Region == 1 ? 66 : wound.Region == 2 ? 48 : 33;
    int price = wound.Severity * rate;
    if (wound.Bleeding) price = price * 3 / 2;
    return static_cast<uint16_t>(price);
}

void DrawStatusLine() {
    bool combat = CombatMode;
    const FrameGlyphs& g = combat ? CombatGlyphs : WalkingGlyphs;
    uint8_t frameColour = combat ? 4 : White;
    FrameLines(frameColour, g.Horizontal, g.Vertical);
    if (combat) DrawTimeUsedBox();
    DrawHand(true, frameColour, g);
    DrawHand(false, frameColour, g);
    // The health box has its top on row 47 with its two corners and sides on row 48 around 31
    // blank cells. Feet join it to the bottom edge at columns 23 and 55.
    uint8_t left = combat ? 201 : 218, right = combat ? 187 : 191;
    WriteTextOpaque(23, 47, frameColour, std::string(1, static_cast<char>(left)) + Repeat(g.Horizontal, HealthBarCells) +
                                             std::string(1, static_cast<char>(right)));
    std::string side(1, static_cast<char>(g.Vertical));
    WriteTextOpaque(23, 48, frameColour, side + std::string(HealthBarCells, ' ') + side);
    uint8_t foot = combat ? 202 : 193;
    PutCell(23, 49, frameColour, foot);
    PutCell(55, 49, frameColour, foot);
    // Clears whatever an earlier draw left in the four corners.
    BlankCorners();
    // The bar goes last, on row 48 inside the box drawn just above.
    DrawHealthBarAt(48, Characters[0].Health, PlayerHealthColour());
}

void DrawStatusLineOrBorder() {
    if (GameOver)
        DrawScreenBorder();
    else
        DrawStatusLine();
}

void DrawScreenBorder() {
    // Uses the same single-line glyphs as the walking status line, without hands or a health box.
    FrameLines(White, 196, 179);
    BlankCorners();
}

void DrawCharacterHeader(uint8_t i) {
    const CharacterRecord* c = CharacterAt(i);
    if (!c) return;
    WriteText(23, 2, White, std::string(1, static_cast<char>(218)) + Repeat(196, HealthBarCells) + std::string(1, static_cast<char>(191)));
    WriteText(23, 6, White, std::string(1, static_cast<char>(192)) + Repeat(196, HealthBarCells) + std::string(1, static_cast<char>(217)));
    for (int y = 3; y <= 5; y++) {
        PutCell(23, y, White, 179);
        PutCell(55, y, White, 179);
    }
    std::string name = CharacterDisplayName(i);
    // The name is centred on row 3, so a 9-letter name starts at column (79 - 9) / 2 = 35; the bar
    // lands on row 5 inside the box.
    WriteText((79 - static_cast<int>(name.size())) / 2, 3, c->Colour, name);
    DrawHealthBar(i);
}
