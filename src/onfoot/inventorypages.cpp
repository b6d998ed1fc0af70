/*
 * Draws the inventory screen each frame from an InventoryScreenRecord: the frame, close box, page
 * tabs, weight line and combat time box, then the equipped, backpack or locker page and the ground
 * box. The hover codes that decide what lights up are the same codes DropCarriedThing routes by.
 * SlotTakesCarried and CarriedReloadsSlot read the carried thing through CarriedThing to colour
 * the slot frames. The text helpers build the slot labels, injury warnings, weights and the
 * backpack and locker rows.
 */
#include "onfoot/inventorypages.h"

#include <algorithm>

#include "onfoot/captives.h"
#include "onfoot/combat.h"
#include "onfoot/drugs.h"
#include "onfoot/landingstrips.h"
#include "onfoot/lines.h"
#include "onfoot/statusline.h"
#include "platform/input.h"
#include "platform/screen.h"
#include "world/characters.h"
#include "world/gamestate.h"
#include "world/items.h"
#include "world/onfootobjects.h"
#include "world/textlines.h"

namespace {

// Indexed by slot; entry 0 is unused so slot numbers index directly.
constexpr const char* EmptyTexts[9] = {"",
                                       "no helmet",
                                       "no body armor",
                                       "nothing on left shoulder",
                                       "nothing on right shoulder",
                                       "nothing in belt",
                                       "nothing in belt",
                                       "left hand empty",
                                       "right hand empty"};

// How each slot is drawn: the corners of its box, the connector, where its label goes.
struct SlotLayoutRecord {
    int Corner1X, Corner1Y;
    uint8_t Corner1;
    int Corner2X, Corner2Y;
    uint8_t Corner2;
    int Corner3X, Corner3Y;  // 0: none
    uint8_t Corner3;
    const char* Connector;   // empty: none
    int ConnectorX, ConnectorY;
    int LabelX, LabelY;
    bool Left, Double;
};
// Indexed by slot like EmptyTexts, with entry 0 left empty. Left and Double are passed straight to
// DrawLabelBox.
constexpr SlotLayoutRecord SlotLayouts[9] = {
    {},
    {46, 3, 218, 46, 5, 192, 0, 0, 0, "\xC4\xC4\xC4\xC4\xC4\xC4\xB4", 40, 4, 46, 4, false, false},
    {24, 13, 191, 24, 15, 217, 0, 0, 0, "\xC3\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4", 24, 14, 24, 14,
     true, false},
    {30, 7, 187, 30, 9, 188, 35, 9, 186, "\xCC\xCD\xCD\xCD\xCD\xBB", 30, 8, 30, 8, true, true},
    {48, 7, 201, 48, 9, 200, 43, 9, 186, "\xC9\xCD\xCD\xCD\xCD\xB9", 43, 8, 48, 8, false, true},
    {26, 19, 187, 26, 21, 188, 36, 21, 186, "\xCC\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xBB", 26, 20, 26, 20, true, true},
    {52, 19, 201, 52, 21, 200, 42, 21, 186, "\xC9\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xB9", 42, 20, 52, 20, false, true},
    {32, 23, 191, 32, 25, 217, 32, 24, 179, "", 0, 0, 32, 24, true, false},
    {46, 23, 218, 46, 25, 192, 46, 24, 179, "", 0, 0, 46, 24, false, false},
};

bool IsPlayerScreen(const InventoryScreenRecord& s) { return s.Character == 0; }

std::string Padded(std::string text, const std::string& field, size_t end) {
    // Spaces fill the gap so the result is end characters long: a 10-character text with field "3"
    // and end 39 gets 28 spaces. A text that already reaches end gets the field appended with no
    // space.
    if (text.size() + field.size() < end) text.append(end - field.size() - text.size(), ' ');
    return text + field;
}

// The share of a value that a load is of the full load; a full load of 0 counts nothing.
int32_t LoadShare(int32_t value, uint8_t load, uint8_t full) { return full == 0 ? 0 : value * load / full; }

void DrawCloseBoxCorner(bool hot) {
    PutCell(77, 0, 15, 194);
    WriteText(77, 1, 15, "\xB3X");
    WriteText(77, 2, 15, "\xC0\xC4\xB4");
    if (hot) PutCell(78, 1, 14, 'X');
}

void DrawInventoryTab(const InventoryScreenRecord& s, uint8_t page, const char* letters, int top, uint8_t hover) {
    int n = static_cast<int>(std::string(letters).size());
    // The current page's tab, a hovered tab and any other tab each take their own colour. The
    // hover codes passed in are those DropCarriedThing tests.
    uint8_t colour = s.Page == page ? 15 : s.Hover == hover ? 14 : 8;
    for (int i = 0; i < n; i++) PutCell(78, top + i, colour, static_cast<uint8_t>(letters[i]));
    if (s.Page == page) return;
    // The tab above the current page joins it; the others stand apart in a frame.
    if (page == EquippedPage || s.Page == page - 1)
        WriteText(77, top - 1, 15, "\xDA\xC4\xD9");
    else {
        WriteTextOpaque(77, top - 1, 15, "\xB3 ");
        PutCell(79, top - 1, 8, 179);
    }
    // Side frame along the letters; the bottom edge closes below them.
    for (int y = top; y < top + n; y++) {
        PutCell(77, y, 15, 179);
        PutCell(79, y, 8, 179);
    }
    WriteText(77, top + n, 15, "\xC0\xC4\xBF");
}

void DrawInventoryTimeBox() {
    std::string t = std::to_string(TimeUsed);
    // Centres the box in the left 38 columns. With TimeUsed 1234, n is 4 and u is 17, so the box
    // runs from column 17 to 32 and the digits start at 28.
    int n = static_cast<int>(t.size()), u = (38 - n) / 2;
    PutCell(u, 0, 15, 194);
    PutCell(u + n + 11, 0, 15, 194);
    PutCell(u, 1, 15, 179);
    PutCell(u, 2, 15, 192);
    WriteTextOpaque(u + 1, 1, 8, "TIME USED ");
    WriteText(u + 11, 1, 15, t);
    for (int x = u + 1; x <= u + n + 10; x++) PutCell(x, 2, 15, 196);
    PutCell(u + n + 11, 1, 15, 179);
    PutCell(u + n + 11, 2, 15, 217);
}

uint8_t SlotFrameColour(const InventoryScreenRecord& s, uint8_t slot) {
    bool shift = ShiftHeld();
    // A hovered slot that accepts the carried item lights its frame. A reload lights the label
    // text instead.
    return s.Hover == slot && SlotTakesCarried(s, slot, shift) && !CarriedReloadsSlot(s, slot, shift) ? 14 : 15;
}

void DrawEquipmentSlot(const InventoryScreenRecord& s, uint8_t slot) {
    const SlotLayoutRecord& l = SlotLayouts[slot];
    const CharacterRecord& c = Characters[s.Character];
    uint8_t frame = SlotFrameColour(s, slot);
    bool empty = c.Equipment[slot].Item == 0;
    uint8_t text = empty ? 8 : 15;
    // Later rules win, so the label of the slot being carried from gets 0 whatever the hover.
    if (!empty && !CarriesSelection(s) && s.Hover == slot) text = 14;
    if (CarriedReloadsSlot(s, slot, ShiftHeld()) && s.Hover == slot) text = 14;
    if (CarriesSelection(s) && s.Source == SlotOrGroundSource && s.Selection == slot) text = 0;
    PutCell(l.Corner1X, l.Corner1Y, frame, l.Corner1);
    PutCell(l.Corner2X, l.Corner2Y, frame, l.Corner2);
    if (l.Corner3X != 0) PutCell(l.Corner3X, l.Corner3Y, frame, l.Corner3);
    if (l.Connector[0] != 0) WriteText(l.ConnectorX, l.ConnectorY, frame, l.Connector);
    DrawLabelBox(l.LabelX, l.LabelY, l.Left, SlotText(s.Character, slot), l.Double, false, text, frame);
}

// Worn armour shows over the connectors, blue, lit with the frame it lies on.
void DrawWornArmour(const InventoryScreenRecord& s) {
    const CharacterRecord& c = Characters[s.Character];
    // Armour pieces take 30 when their slot's frame is lit, else 31.
    auto colour = [&](uint8_t slot) -> uint8_t { return SlotFrameColour(s, slot) == 14 ? 30 : 31; };
    // Drawn only when the piece has a nonzero load.
    if (c.Equipment[HeadSlot].Item != 0 && c.Equipment[HeadSlot].Load != 0) PutCell(40, 4, colour(HeadSlot), 196);
    if (c.Equipment[BodySlot].Item == 0 || c.Equipment[BodySlot].Load == 0) return;
    WriteText(35, 14, colour(BodySlot), "\xC4\xC4\xC4\xC4");
    // Body armour also covers the connector pieces of slots 5 and 6, lit with those slots' frames.
    WriteText(35, 20, colour(5), "\xCD\xBB");
    PutCell(36, 21, colour(5), 186);
    WriteText(42, 20, colour(6), "\xC9\xCD");
    PutCell(42, 21, colour(6), 186);
}

void DrawActionButton(const InventoryScreenRecord& s) {
    // Only the player's slot 3..8 picked up from a slot. No button shows when ActionButtonText
    // gives nothing for the item.
    if (!CarriesSelection(s) || s.Source != SlotOrGroundSource || s.Selection < FirstCarrySlot || s.Selection > RightHandSlot)
        return;
    const EquipRecord& e = Characters[0].Equipment[s.Selection];
    std::string text = ActionButtonText(e.Item, e.Load);
    if (text.empty()) return;
    // Hover code 100 is the code DropOnEquippedPage passes to UseCarriedSlot.
    uint8_t colour = s.Hover == 100 ? 14 : 15;
    PutCell(3, 2, colour, 218);
    PutCell(3, 3, colour, 179);
    PutCell(3, 4, colour, 192);
    DrawLabelBox(3, 3, false, text, false, false, colour, colour);
}

void DrawInjuryLines(const InventoryScreenRecord& s) {
    // A count above zero raises its line's colour. The bleeding warning spans three rows with the
    // hours line in the middle.
    WriteText(3, 30, s.Injuries > 0 ? 14 : 8, s.InjuryLines[0]);
    WriteText(3, 32, s.CriticalWounds > 0 ? 12 : 8, s.InjuryLines[1]);
    if (s.InjuryLines[2].empty()) return;
    WriteText(3, 34, 12, "If you do not receive medical");
    WriteText(3, 35, 12, s.InjuryLines[2]);
    WriteText(3, 36, 12, "will bleed to death");
}

void DrawEquippedPage(const InventoryScreenRecord& s) {
    DrawBodyFigure(s.Character, 7, false, false, IsPlayerScreen(s), 0, 0);
    // Another character's screen shows captive buttons; only the player's own screen shows
    // injuries and the action button.
    if (!IsPlayerScreen(s)) DrawCaptiveButtons(s);
    if (IsPlayerScreen(s)) {
        DrawInjuryLines(s);
        DrawActionButton(s);
    }
    for (uint8_t slot = 1; slot <= 8; slot++) DrawEquipmentSlot(s, slot);
    DrawWornArmour(s);
}

void DrawDoubleBox(int top, int bottom, uint8_t colour) {
    // 68 fill characters plus two corners span columns 5..74, the rectangle MouseIn tests for the
    // list.
    std::string line(68, '\xCD');
    WriteText(5, top, colour, "\xC9" + line + "\xBB");
    WriteText(5, bottom, colour, "\xC8" + line + "\xBC");
    for (int y = top + 1; y < bottom; y++) {
        PutCell(5, y, colour, 186);
        PutCell(74, y, colour, 186);
    }
}

void DrawButtonUnderBox(int x, int row, const std::string& text, bool hot) {
    uint8_t colour = hot ? 14 : 15;
    int width = static_cast<int>(text.size());
    // Joins the box edge on the row above; the button spans the text width plus 2 columns.
    PutCell(x, row - 1, colour, 209);
    PutCell(x + width + 1, row - 1, colour, 209);
    WriteText(x, row, colour, "\xB3" + text + "\xB3");
    WriteText(x, row + 1, colour, "\xC0" + std::string(width, '\xC4') + "\xD9");
}

void DrawScrollButton(int top, uint8_t arrow, bool hot) {
    uint8_t colour = hot ? 14 : 15;
    WriteText(70, top, colour, "\xDA\xC4\xBF");
    WriteText(70, top + 1, colour, std::string("\xB3") + static_cast<char>(arrow) + "\xB3");
    WriteText(70, top + 2, colour, "\xC0\xC4\xD9");
}

// The backpack (13 rows) or the locker (17 rows) with its buttons.
void DrawStackPage(const InventoryScreenRecord& s, bool locker) {
    const std::vector<BackpackItemRecord>& list = locker ? Locker : Backpack;
    // The locker box is taller and shows 17 entries to the backpack's 13.
    int bottom = locker ? 44 : 36, rows = locker ? 17 : 13, top = locker ? LockerListTop : BackpackListTop;
    bool carrying = CarriesSelection(s);
    // The whole box lights while a carried thing is over it, as the page's drop target.
    DrawDoubleBox(6, bottom, carrying && MouseIn(5, 6, 74, bottom) ? 14 : 15);
    WriteText(7, 8, 8, "Item                             Amount      Weight      Value");
    if (list.empty()) {
        if (locker)
            WriteText(31, 25, 8, "nothing in locker");
        else
            WriteText(30, 21, 8, "nothing in backpack");
    } else if (locker) {
        DrawButtonUnderBox(6, 45, "TAKE ALL", !carrying && MouseIn(6, 45, 15, 46));
    } else {
        DrawButtonUnderBox(6, 37, "DROP ALL", !carrying && MouseIn(6, 37, 15, 38));
        if (s.LockerAvailable) DrawButtonUnderBox(17, 37, "MOVE ALL TO LOCKER", !carrying && MouseIn(17, 37, 36, 38));
    }
    int upTop = locker ? 20 : 16, downTop = locker ? 28 : 24;
    // An up arrow shows when entries are hidden above, a down arrow when the list runs past the
    // last shown row. 20 entries from top 1 in 13 rows show entries 1..13 and a down arrow.
    if (top > 1) DrawScrollButton(upTop, 24, !carrying && MouseIn(70, upTop - 1, 73, upTop + 3));
    if (top + rows - 1 < static_cast<int>(list.size()))
        DrawScrollButton(downTop, 25, !carrying && MouseIn(70, downTop - 1, 73, downTop + 3));
    uint8_t source = locker ? InventoryLockerSource : InventoryBackpackSource;
    // Entries count from 1 and sit two rows apart from row 10. Hover code 51 is the first shown
    // row.
    for (int i = top; i < top + rows && i <= static_cast<int>(list.size()); i++) {
        uint8_t colour = i % 2 == 1 ? 7 : 15;
        if (!carrying && s.Hover == 50 + (i - top + 1)) colour = 14;
        // The carried entry's selection equals its entry number, as CarriedThing reads it.
        if (carrying && s.Source == source && s.Selection == i) colour = 0;
        WriteText(7, 10 + 2 * (i - top), colour, StackRowText(list[i - 1]));
    }
}

void DrawGroundBox(const InventoryScreenRecord& s) {
    bool carrying = CarriesSelection(s);
    uint8_t colour = carrying && s.Hover == 9 ? 14 : 15;
    std::string line(72, '\xCD');
    WriteText(3, 41, colour, "\xC9" + line + "\xBB");
    WriteText(3, 47, colour, "\xC8" + line + "\xBC");
    for (int y = 42; y <= 46; y++) {
        PutCell(3, y, colour, 186);
        PutCell(76, y, colour, 186);
    }
    // TAKE ALL shows only while ground objects are listed.
    if (ListedGroundObjects > 0) {
        uint8_t button = !carrying && MouseIn(66, 39, 75, 40) ? 14 : 15;
        PutCell(66, 41, button, 207);
        PutCell(75, 41, button, 207);
        WriteText(66, 39, button, "\xDA\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xBF");
        WriteText(66, 40, button, "\xB3TAKE ALL\xB3");
    }
    if (ListLineCount == 0) {
        WriteText(29, 44, 8, "nothing on the ground");
        return;
    }
    // The four shown lines sit two to a row: k 0 and 1 on row 43, k 2 and 3 on row 45. Their hover
    // codes are 10..13.
    static constexpr int Columns[4] = {5, 40, 5, 40}, Rows[4] = {43, 43, 45, 45};
    for (int k = 0; k < 4; k++) {
        int line = ListTopLine + k;
        if (line > ListLineCount) break;
        uint8_t c = s.Hover == 10 + k ? 14 : 15;
        // A ground selection is line + 20, matching CarriedThing.
        if (carrying && s.Source == SlotOrGroundSource && s.Selection == line + 20) c = 0;
        WriteText(Columns[k], Rows[k], c, GroundLineText(line));
    }
    // Arrows show when lines lie before the top or past the four shown.
    bool up = ListTopLine > 1, down = ListTopLine + 3 < ListLineCount;
    if (up) PutCell(74, 43, !carrying && MouseIn(73, 42, 75, 43) ? 14 : 15, 24);
    if (down) PutCell(74, 45, !carrying && MouseIn(73, 45, 75, 46) ? 14 : 15, 25);
}

}  // namespace

// Slots outside 1..8 give an empty text.
const char* EmptySlotText(uint8_t slot) { return slot >= 1 && slot <= 8 ? EmptyTexts[slot] : ""; }

std::string SlotText(uint8_t character, uint8_t slot) {
    const CharacterRecord* c = CharacterAt(character);
    if (!c || slot < 1 || slot > 8) return "";
    if (c->Equipment[slot].Item == 0) return EmptySlotText(slot);
    return EquippedItemLabel(false, slot, character, false);
}

void FillInjuryLines(InventoryScreenRecord& s) {
    s.Injuries = s.CriticalWounds = 0;
    // Wounds count from 1. Severity 0 means no wound, and a bleeding wound counts as critical.
    for (int w = 1; w <= MaxPlayerWounds; w++) {
        if (PlayerWounds[w].Severity == 0) continue;
        if (PlayerWounds[w].Bleeding)
            s.CriticalWounds++;
        else
            s.Injuries++;
    }
    auto counted = [](int n, const char* one, const char* many) {
        return "You have " + std::to_string(n) + " " + (n == 1 ? one : many);
    };
    s.InjuryLines[0] = counted(s.Injuries, "INJURY", "INJURIES");
    s.InjuryLines[1] = counted(s.CriticalWounds, "CRITICAL WOUND", "CRITICAL WOUNDS");
    s.InjuryLines[2].clear();
    if (s.CriticalWounds == 0) return;
    const CharacterRecord& p = Characters[0];
    // Hours are the lowest of head, torso and health over 6 per critical wound, plus one. Two
    // wounds with head 50, torso 30 and health 40 give 30/12 + 1 = 3.
    int per = 6 * s.CriticalWounds;
    int hours = std::min({p.Head / per, p.Torso / per, p.Health / per}) + 1;
    s.InjuryLines[2] = hours == 1 ? "attention within 1 HOUR, you"
                                  : "attention within " + std::to_string(hours) + " HOURS, you";
}

std::string KilogramText(int64_t grams) {
    // Whole kilograms print without a decimal, so 3000 gives 3.
    if (grams % 1000 == 0) return std::to_string(grams / 1000);
    // Anything else rounds to tenths, half away from zero: 1250 gives 1.3, −1250 gives −1.3, and
    // 1950 gives 2.0.
    int64_t tenths = (grams + (grams < 0 ? -50 : 50)) / 100;
    std::string sign = tenths < 0 ? "-" : "";
    tenths = tenths < 0 ? -tenths : tenths;
    return sign + std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

std::string WeightLineText(int32_t grams) { return "WEIGHT: " + KilogramText(grams) + "/100 kg"; }

uint8_t WeightLineColour(int32_t grams, uint8_t blinkCounter) {
    // Up to CarryThreshold one colour is used. From MaxCarriedWeight up, the colour alternates
    // with BlinkCounter's halves.
    if (grams <= CarryThreshold) return 10;
    if (grams >= MaxCarriedWeight) return blinkCounter >= 10 ? 12 : 4;
    // In between, the percent of the range picks one of four colours by quarter, so halfway gives
    // 50 and the second colour.
    int64_t p = (static_cast<int64_t>(grams) - CarryThreshold) * 100 / (MaxCarriedWeight - CarryThreshold);
    return p <= 25 ? 2 : p <= 50 ? 14 : p <= 75 ? 12 : 4;
}

int32_t StackItemValue(uint8_t item, uint8_t load) {
    // Half the list price, then scaled. Armour scales by load percent (price 200 at load 50 gives
    // 50), and used-up items by their share of the full load. A firearm adds its clip's value the
    // same way.
    int32_t v = ItemPrice(item) / 2;
    if (IsArmourItem(item)) v = v * load / 100;
    if (IsUsedUpItem(item)) v = LoadShare(v, load, DefaultItemLoad(item));
    if (IsFirearmWithClip(item)) {
        uint8_t clip = static_cast<uint8_t>(item + ClipOffset);
        v += LoadShare(ItemPrice(clip) / 2, load, DefaultItemLoad(clip));
    }
    return v;
}

std::string StackRowText(const BackpackItemRecord& stack) {
    // Columns end at 39, 51 and 62: the count, the weight of the whole stack, and the value of one
    // item.
    std::string row = Padded(ItemLabel(false, stack.Item, stack.Load), std::to_string(stack.Count), 39);
    // Each item's loaded weight times the count, in 64 bits.
    int64_t grams = static_cast<int64_t>(ItemWeightLoaded(stack.Item, stack.Load)) * stack.Count;
    row = Padded(row, KilogramText(grams), 51);
    return Padded(row, std::to_string(StackItemValue(stack.Item, stack.Load)), 62);
}

std::string GroundLineText(int line) {
    if (line < 1 || line > ListLineCount) return "";
    int object = GroundObjectOfLine(line);
    // Ground objects get their item label; character lines keep the list's own text.
    std::string text = object >= 0 ? EquippedItemLabel(false, static_cast<uint16_t>(object), 0, true) : ListLines[line];
    // A text longer than 33 becomes its first 30 plus three dots, 33 in all.
    return text.size() > 33 ? text.substr(0, 30) + "..." : text;
}

bool CarriedReloadsSlot(const InventoryScreenRecord& s, uint8_t slot, bool shift) {
    // FillKind's Reload test, used for colouring: only slots 3..8, and never with Shift.
    if (slot < FirstCarrySlot || slot > RightHandSlot || shift) return false;
    CarriedRecord c = CarriedThing(s);
    const EquipRecord& t = Characters[0].Equipment[slot];
    return c.From != CarriedFrom::Nothing && IsClipItem(c.Item) && t.Item != 0 &&
           c.Item == t.Item + ClipOffset && t.Load == 0;
}

bool SlotTakesCarried(const InventoryScreenRecord& s, uint8_t slot, bool) {
    CarriedRecord c = CarriedThing(s);
    // Slots 1 and 2 take only their own kind. An empty slot 3..8 takes anything. An occupied one
    // refuses only a helmet or armour carried from slot 1 or 2.
    if (c.From == CarriedFrom::Nothing || slot < 1 || slot > 8) return false;
    if (slot == HeadSlot) return IsHelmetItem(c.Item);
    if (slot == BodySlot) return IsBodyArmourItem(c.Item);
    if (Characters[0].Equipment[slot].Item == 0) return true;
    return !(c.From == CarriedFrom::Slot && (c.Slot == HeadSlot || c.Slot == BodySlot));
}

void DrawInventoryPage(const InventoryScreenRecord& s) {
    DrawTerminalBorder(false);  // the same frame as the terminals'
    ClearPlayArea();
    // Hover code 200 is the close box.
    DrawCloseBoxCorner(s.Hover == 200);
    if (IsPlayerScreen(s)) {
        DrawInventoryTab(s, EquippedPage, "EQUIPPED", 13, 101);
        DrawInventoryTab(s, BackpackPage, "BACKPACK", 22, 102);
        if (s.LockerAvailable) DrawInventoryTab(s, LockerPage, "LOCKER", 31, 103);
        // Only the player's screen has a weight line. It sits at a fixed place on page 1 and ends
        // at column 74 on the other pages.
        std::string weight = WeightLineText(CarriedWeight);
        uint8_t colour = WeightLineColour(CarriedWeight, s.BlinkCounter);
        if (s.Page == EquippedPage)
            WriteText(54, 14, colour, weight);
        else
            WriteText(74 - static_cast<int>(weight.size()), 4, colour, weight);
    }
    if (CombatMode) DrawInventoryTimeBox();
    if (s.Page == EquippedPage) DrawEquippedPage(s);
    if (s.Page == BackpackPage) DrawStackPage(s, false);
    if (s.Page == LockerPage) DrawStackPage(s, true);
    // The ground box shares the screen with pages 1 and 2.
    if (s.Page != LockerPage) DrawGroundBox(s);
}
