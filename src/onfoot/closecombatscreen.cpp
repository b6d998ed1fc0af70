/*
 * Runs the player's close-combat screen. Each frame redraws the victim's body figure and the hand
 * and kick buttons. Once a blow is chosen it also draws the clean-blow chance on six zones and a
 * dotted aim line from the chosen button to the mouse. A first click takes the blow under the
 * mouse and computes its six chances through CleanBlowChance; a second click on a body zone ends
 * the loop and hands blow and zone to StrikeCloseBlow. The cell where a blow was chosen is kept in
 * CombatCursorX/Y, and the next screen starts the mouse there.
 */
#include "onfoot/closecombatscreen.h"

#include <cstdlib>

#include "onfoot/closeblow.h"
#include "onfoot/combat.h"
#include "onfoot/landingstrips.h"
#include "onfoot/lines.h"
#include "onfoot/resultboxes.h"
#include "onfoot/statusline.h"
#include "platform/dialogs.h"
#include "platform/input.h"
#include "platform/movie.h"
#include "platform/runstate.h"
#include "platform/screen.h"
#include "platform/timing.h"
#include "platform/video.h"
#include "world/characters.h"
#include "world/items.h"
#include "world/texthelpers.h"
#include "world/vocabulary.h"

namespace {

// One run of cells of a zone on one row; the zones are tested in this order and a
// later match wins.
struct ZoneSpanRecord {
    uint8_t Zone, Row, FirstColumn, LastColumn;
};
// Column 39 on rows 30..34 lies between the two leg blocks and alternates: rows 30, 32 and 34
// count as left leg, 31 and 33 as right leg, so ZoneAtCell(39, 31) gives RightLegZone.
constexpr ZoneSpanRecord ZoneSpans[] = {
    {HeadZone, 9, 38, 40}, {HeadZone, 15, 38, 40}, {HeadZone, 10, 37, 41}, {HeadZone, 11, 37, 41},
    {HeadZone, 12, 37, 41}, {HeadZone, 13, 37, 41}, {HeadZone, 14, 37, 41},
    {LeftArmZone, 16, 33, 33}, {LeftArmZone, 17, 32, 33}, {LeftArmZone, 18, 31, 33}, {LeftArmZone, 19, 30, 33},
    {LeftArmZone, 20, 29, 33}, {LeftArmZone, 29, 30, 31},
    {RightArmZone, 16, 45, 45}, {RightArmZone, 17, 45, 46}, {RightArmZone, 18, 45, 47}, {RightArmZone, 19, 45, 48},
    {RightArmZone, 20, 45, 49}, {RightArmZone, 29, 47, 48},
    {LeftLegZone, 47, 35, 37}, {LeftLegZone, 30, 39, 39}, {LeftLegZone, 32, 39, 39}, {LeftLegZone, 34, 39, 39},
    {RightLegZone, 47, 41, 43}, {RightLegZone, 31, 39, 39}, {RightLegZone, 33, 39, 39},
};

// The runs that span many rows.
struct ZoneBlockRecord {
    uint8_t Zone, FirstRow, LastRow, FirstColumn, LastColumn;
};
// A cell in neither this table nor ZoneSpans is no zone; the torso block (columns 34..44, rows
// 16..29) ends where the arm spans of rows 16..20 begin, at columns 33 and 45.
constexpr ZoneBlockRecord ZoneBlocks[] = {
    {TorsoZone, 16, 29, 34, 44},    {LeftArmZone, 21, 28, 29, 32},  {RightArmZone, 21, 28, 46, 49},
    {LeftLegZone, 30, 46, 34, 38},  {RightLegZone, 30, 46, 40, 44},
};

// The zones in the order of the six chances.
constexpr uint8_t ChanceZones[6] = {HeadZone, TorsoZone, LeftArmZone, RightArmZone, LeftLegZone, RightLegZone};
// The box of each chance: left, top; the text on the row below the top.
constexpr int ChanceBoxes[6][2] = {{36, 11}, {36, 23}, {27, 23}, {45, 23}, {31, 38}, {41, 38}};

// Item 110 counts as a hand weapon only while its Load is above 0; held empty, its button reads
// "HIT WITH" instead of "USE".
bool IsHandWeaponHeld(const EquipRecord& e) {
    return e.Item >= FirstHandWeapon && e.Item <= LastHandWeapon && !(e.Item == 110 && e.Load == 0);
}

// Cut to n characters, the last three "..." when anything was cut.
std::string CutName(const std::string& name, size_t n) {
    if (name.size() <= n) return name;
    return name.substr(0, n - 3) + "...";
}

// The state of one run of the screen, kept from frame to frame by RunScreenFrames.
struct CloseCombatRecord {
    uint8_t Victim = 0;
    uint8_t Action = 0;  // 0 none chosen, else LeftHandBlow..RightKick
    // Filled by ChooseAction in ChanceZones order, and shown only while Action is not 0.
    uint8_t Chances[6] = {};
    // The button labels from CloseCombatHandLabel; their lengths also size the hand buttons' mouse
    // areas and place the aim line's start.
    std::string Left, Right;
    // Stepped by StepButtonBlink; colours the hovered button and the highlighted zone.
    uint8_t Blink = LightGrey;
};

// A hand's button exists only while its arm's condition is above 0; the kick buttons need both
// legs above 0 (KicksShown).
bool HandShown(uint8_t slot) {
    const CharacterRecord& p = Characters[0];
    return slot == LeftHandSlot ? p.LeftArm > 0 : p.RightArm > 0;
}
bool KicksShown() { return Characters[0].LeftLeg > 0 && Characters[0].RightLeg > 0; }

// The action whose button lies under the mouse, a later one winning; 0 none.
uint8_t ButtonUnderMouse(const CloseCombatRecord& s) {
    // All four areas are tested in turn, so where two overlap the later action wins; the right
    // hand's area ends at column 76 and grows leftward with its label.
    uint8_t action = 0;
    if (HandShown(LeftHandSlot) && MouseIn(3, 36, static_cast<int>(s.Left.size()) + 4, 38)) action = LeftHandBlow;
    if (KicksShown() && MouseIn(3, 42, 8, 44)) action = LeftKick;
    if (HandShown(RightHandSlot) && MouseIn(75 - static_cast<int>(s.Right.size()), 36, 76, 38)) action = RightHandBlow;
    if (KicksShown() && MouseIn(71, 42, 76, 44)) action = RightKick;
    return action;
}

// The start of the aim line. With no blow, or a left kick, it is (6, 43). For a left hand labelled
// "HIT" it is x = 3/2.0 + 0.5 → 2, + 4 = 6, y = 37; for a right hand labelled "HIT" it is x = 75 -
// 1 = 74.
void ActionAnchor(const CloseCombatRecord& s, int& x, int& y) {
    x = 6;
    y = 43;
    if (s.Action == LeftHandBlow) x = static_cast<int>(s.Left.size() / 2.0 + 0.5) + 4, y = 37;
    if (s.Action == RightHandBlow) x = 75 - static_cast<int>(s.Right.size() / 2), y = 37;
    if (s.Action == RightKick) x = 73;
}

// A hovered button takes the blinking colour; any other takes the colour of its limb's condition.
uint8_t BlowButtonColour(const CloseCombatRecord& s, uint8_t action, uint8_t condition) {
    return ButtonUnderMouse(s) == action ? s.Blink : HealthColour(condition);
}

void DrawHandButton(const CloseCombatRecord& s, uint8_t action) {
    bool left = action == LeftHandBlow;
    const CharacterRecord& p = Characters[0];
    bool chosen = s.Action == action;
    // The chosen button is drawn in LightGrey with Dot cells instead of its frame, so it does not
    // blink.
    uint8_t colour = chosen ? LightGrey : BlowButtonColour(s, action, left ? p.LeftArm : p.RightArm);
    int column = left ? 3 : 76;
    PutCell(column, 36, colour, chosen ? Dot : left ? 218 : 191);
    PutCell(column, 37, colour, chosen ? Dot : 179);
    PutCell(column, 38, colour, chosen ? Dot : left ? 192 : 217);
    DrawLabelBox(column, 37, !left, left ? s.Left : s.Right, false, chosen, colour, colour);
}

void DrawKickButton(const CloseCombatRecord& s, uint8_t action) {
    int column = action == LeftKick ? 3 : 71;
    bool chosen = s.Action == action;
    const CharacterRecord& p = Characters[0];
    uint8_t colour = chosen ? LightGrey : BlowButtonColour(s, action, action == LeftKick ? p.LeftLeg : p.RightLeg);
    WriteText(column, 42, colour, chosen ? "\xFA\xFA\xFA\xFA\xFA\xFA" : "\xDA\xC4\xC4\xC4\xC4\xBF");
    WriteText(column, 43, colour, chosen ? "\xFAKICK\xFA" : "\xB3KICK\xB3");
    WriteText(column, 44, colour, chosen ? "\xFA\xFA\xFA\xFA\xFA\xFA" : "\xC0\xC4\xC4\xC4\xC4\xD9");
}

void DrawBlowButtons(const CloseCombatRecord& s) {
    if (HandShown(LeftHandSlot)) DrawHandButton(s, LeftHandBlow);
    if (KicksShown()) DrawKickButton(s, LeftKick);
    if (HandShown(RightHandSlot)) DrawHandButton(s, RightHandBlow);
    if (KicksShown()) DrawKickButton(s, RightKick);
    // The time label is shown only before a blow is chosen, for the button under the mouse; kinds
    // 3 and 4 pass no item.
    if (s.Action != 0) return;
    const CharacterRecord& p = Characters[0];
    switch (ButtonUnderMouse(s)) {
        case LeftHandBlow: DrawCloseCombatTimeLabel(1, p.Equipment[LeftHandSlot].Item); break;
        case RightHandBlow: DrawCloseCombatTimeLabel(2, p.Equipment[RightHandSlot].Item); break;
        case LeftKick: DrawCloseCombatTimeLabel(3, 0); break;
        case RightKick: DrawCloseCombatTimeLabel(4, 0); break;
        default: break;
    }
}

void DrawChances(const CloseCombatRecord& s) {
    for (int k = 0; k < 6; k++) {
        int x = ChanceBoxes[k][0], y = ChanceBoxes[k][1];
        DrawBox(x, y, x + 6, y + 2, White);
        std::string text = std::to_string(s.Chances[k]);
        // A three-digit chance such as "100%" starts one column in, so it fits the seven-column
        // box; "45%" starts two columns in.
        WriteText(x + (text.size() >= 3 ? 1 : 2), y + 1, White, text + "%");
    }
    int ax = 0, ay = 0;
    ActionAnchor(s, ax, ay);
    DrawCloseCombatAimLine(ax, ay, MouseX, MouseY);
}

void DrawScreen(const CloseCombatRecord& s) {
    bool hot = MouseOnCloseBox();
    DrawAttackScreenFrame(true, hot);
    DrawCharacterHeader(s.Victim);
    // The zone under the mouse is highlighted only once a blow is chosen.
    DrawBodyFigure(s.Victim, 0, false, true, true, s.Action != 0 ? ZoneUnderMouse() : 0, s.Blink);
    if (s.Action != 0) DrawChances(s);
    DrawBlowButtons(s);
    DrawMouseCursor(1);
}

void ChooseAction(CloseCombatRecord& s) {
    s.Action = ButtonUnderMouse(s);
    // No button under the mouse: nothing is chosen, and the chances and stored cursor cell stay as
    // they were.
    if (s.Action == 0) return;
    // The cell of this click is where WarpToLastChoice puts the mouse when the screen next opens.
    CombatCursorX = static_cast<uint8_t>(MouseX);
    CombatCursorY = static_cast<uint8_t>(MouseY);
    for (int k = 0; k < 6; k++) s.Chances[k] = CleanBlowChance(s.Action, s.Victim, ChanceZones[k]);
}

// One click; the zone struck when it ends the screen into the blow, else 0.
uint8_t Click(CloseCombatRecord& s, bool& closed) {
    bool onCloseBox = MouseOnCloseBox();
    if (s.Action != 0) {
        uint8_t zone = onCloseBox ? 0 : ZoneUnderMouse();
        if (zone == 0) s.Action = 0;
        return zone;
    }
    if (onCloseBox) closed = true;
    else ChooseAction(s);
    return 0;
}

void StepButtonBlink(CloseCombatRecord& s, int counter) {
    // The counter runs 0..20, so colours change at counts 1, 5, 10 and 15 of each 21-frame cycle
    // and hold in between.
    if (counter == 1) s.Blink = 8;
    if (counter == 5 || counter == 15) s.Blink = LightGrey;
    if (counter == 10) s.Blink = White;
}

// The cell where the screen starts the mouse: where the last action was chosen.
void WarpToLastChoice() {
    // A stored cell outside the mouse bounds of 1..78 by 1..48 is replaced by (39, 24).
    if (CombatCursorX < 1 || CombatCursorX > 78 || CombatCursorY < 1 || CombatCursorY > 48) {
        CombatCursorX = 39;
        CombatCursorY = 24;
    }
    WarpMouseToCell(CombatCursorX, CombatCursorY);
}

// The frames of the screen until a zone is taken (returned) or it closes (0).
uint8_t RunScreenFrames(CloseCombatRecord& s) {
    for (int counter = 0;; counter = counter >= 20 ? 0 : counter + 1) {
        StepButtonBlink(s, counter);
        PollInput();
        ClearPlayArea();
        ReadMouse();
        DrawScreen(s);
        MoveMouseByKeys(MouseKeyMode::Diagonals);
        bool closed = QuitRequested;
        if (KeyFreshPress(KeyEsc)) {
            // Esc with a blow chosen only drops the choice; with none it closes the screen.
            closed = s.Action == 0;
            s.Action = 0;
        }
        HandleMovieKey();
        // A click is not handled in a frame that already closes, whether by quit or Esc.
        if (!closed && ItemKeyPressed(false)) {
            uint8_t zone = Click(s, closed);
            if (zone != 0) return zone;
        }
        // Click may also have set `closed` (close box with no blow chosen).
        if (closed) return 0;
        if (KeyHeld[KeyLetterP]) PauseGame();
        PresentScreen();
        WaitAndRecordFrame(FrameMs);
    }
}

}  // namespace

// The spans are tested first and then the blocks; the last match wins, and 0 means no zone.
uint8_t ZoneAtCell(int x, int y) {
    uint8_t zone = 0;
    for (const ZoneSpanRecord& r : ZoneSpans)
        if (y == r.Row && x >= r.FirstColumn && x <= r.LastColumn) zone = r.Zone;
    for (const ZoneBlockRecord& r : ZoneBlocks)
        if (CellWithin(x, y, r.FirstColumn, r.FirstRow, r.LastColumn, r.LastRow)) zone = r.Zone;
    return zone;
}

uint8_t ZoneUnderMouse() { return ZoneAtCell(MouseX, MouseY); }

// The cut lengths keep every label at 26 characters on the left and 27 on the right: "USE " + 22 =
// "HIT WITH " + 17 = 26.
std::string CloseCombatHandLabel(uint8_t slot) {
    if (slot != LeftHandSlot && slot != RightHandSlot) return "HIT";
    const EquipRecord& e = Characters[0].Equipment[slot];
    if (e.Item == NoItem) return "HIT";
    std::string name = UpperCaseText(EquippedItemLabel(true, e.Item, 0, false));
    bool left = slot == LeftHandSlot;
    if (IsHandWeaponHeld(e)) return "USE " + CutName(name, left ? 22 : 23);
    return "HIT WITH " + CutName(name, left ? 17 : 18);
}

// h is half the label width. A cursor within h + 2 of the left edge, or beyond 76 - h, gets a side
// placement: left of the cursor from column 40 on, otherwise right, turned down on row 1 and up on
// row 48. Elsewhere the label goes above from row 25 down, and below above that. With length 8 (h
// = 4), column 3 and row 10 give 2; column 40 and row 30 give 1.
uint8_t TimeLabelPlacement(int column, int row, int length) {
    int h = length / 2;
    if (column < h + 2 || column > 76 - h) {
        if (column >= 40) return row == 1 ? 7 : row == 48 ? 8 : 4;
        return row == 1 ? 6 : row == 48 ? 5 : 2;
    }
    return row > 24 ? 1 : 3;
}

void TimeLabelCorner(uint8_t placement, int column, int row, int length, int& x, int& y) {
    int h = length / 2;
    // Placements 1 and 3 centre the label on the column, 2, 5 and 6 start two columns right of it,
    // and 4, 7 and 8 end left of it. For example, placement 1 at (40, 30) with length 8 gives x =
    // 35, y = 26.
    x = placement == 1 || placement == 3 ? column - h - 1 : placement == 2 || placement == 5 || placement == 6 ? column + 2 : column - length - 3;
    switch (placement) {
        case 1: y = row - 4; break;
        case 3: y = row + 2; break;
        case 5: case 8: y = row - 3; break;
        case 6: case 7: y = row + 1; break;
        default: y = row - 1; break;
    }
}

void DrawTimeLabelBox(int x, int y, const std::string& units) {
    // `length` covers "TIME " plus the units; the frame spans length + 2 columns, e.g. units "150"
    // give length 8 and a box from x to x + 9.
    int length = static_cast<int>(units.size()) + 5;
    DrawBox(x, y, x + length + 1, y + 2, White);
    WriteTextOpaque(x + 1, y + 1, 8, "TIME ");
    WriteTextOpaque(x + 6, y + 1, White, units);
}

void DrawCloseCombatTimeLabel(uint8_t kind, uint8_t item) {
    // Kicks (kinds 3 and 4) cost 300, a hand weapon its ItemUseTime, and anything else in the
    // hand, or nothing, 200. ActionTime then scales this by the player's Speed.
    uint16_t base = kind >= 3 ? 300 : item >= FirstHandWeapon && item <= LastHandWeapon ? ItemUseTime(item) : 200;
    std::string units = std::to_string(ActionTime(base, Characters[0].Speed, 0));
    int length = static_cast<int>(units.size()) + 5, x = 0, y = 0;
    TimeLabelCorner(TimeLabelPlacement(MouseX, MouseY, length), MouseX, MouseY, length, x, y);
    DrawTimeLabelBox(x, y, units);
}

// Steps along the longer axis and moves along the shorter one each time the error, started at half
// the major distance, reaches it. This gives major + 1 cells; the end cell (the mouse) and cells
// off the screen are skipped, so a zero-length line draws nothing.
void DrawCloseCombatAimLine(int x1, int y1, int x2, int y2) {
    int dx = x2 - x1, dy = y2 - y1;
    bool alongX = std::abs(dx) > std::abs(dy);
    int major = alongX ? std::abs(dx) : std::abs(dy), minor = alongX ? std::abs(dy) : std::abs(dx);
    int sx = (dx > 0) - (dx < 0), sy = (dy > 0) - (dy < 0);
    int error = major / 2, x = x1, y = y1;
    for (int i = 0; i <= major; i++) {
        if ((x != x2 || y != y2) && x >= 0 && x < ScreenColumns && y >= 0 && y < ScreenRows) {
            const ScreenBufferRecord& cell = ScreenBuffer[x][y];
            bool figure = cell.Glyph == 177 || cell.Glyph == 178 || cell.Glyph == 219;
            uint8_t colour = LightGrey;
            // Over glyphs 177, 178 or 219 with a colour below 16, the dot takes LightGrey plus 16
            // times that colour modulo 8. Over other cells with colours 16..127 it keeps 16 times
            // the cell's colour / 16, so what lies beneath still shows.
            if (figure && cell.Colour < 16) colour = static_cast<uint8_t>(LightGrey + 16 * (cell.Colour % 8));
            if (!figure && cell.Colour >= 16 && cell.Colour <= 127) colour = static_cast<uint8_t>(LightGrey + 16 * (cell.Colour / 16));
            PutCell(x, y, colour, Dot);
        }
        error += minor;
        if (error >= major) {
            error -= major;
            x += sx;
            y += sy;
        } else {
            x += alongX ? sx : 0;
            y += alongX ? 0 : sy;
        }
    }
}

bool RunCloseCombatScreen(uint8_t victim, uint8_t) {
    // The player (index 0) or an index with no character cannot be attacked; false is returned
    // without showing anything.
    if (victim == 0 || !CharacterAt(victim)) return false;
    for (int x : {0, 79})
        for (int y : {0, 49}) PutCell(x, y, 0, ' ');
    // The mouse stays off the outer border, whose four corners have just been blanked.
    SetMouseBounds(1, 1, 78, 48);
    WarpToLastChoice();
    // Keys pressed before the screen, and again those pressed in it, are cleared so they are not
    // read a second time.
    ClearKeys();
    CloseCombatRecord s;
    s.Victim = victim;
    s.Left = CloseCombatHandLabel(LeftHandSlot);
    s.Right = CloseCombatHandLabel(RightHandSlot);
    uint8_t action = 0, zone = RunScreenFrames(s);
    // Read after the loop, since Esc or a click off the figure may have reset the action; a
    // returned zone always comes with a blow still chosen.
    action = s.Action;
    ClearKeys();
    if (zone == 0 || action == 0) return false;
    return StrikeCloseBlow(victim, action, zone);
}
