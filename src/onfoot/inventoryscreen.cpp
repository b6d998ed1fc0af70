/*
 * Runs the inventory screen of the player or of another present character as a frame loop, and
 * decides what each click there does. Each frame reads the mouse and turns its position into a
 * hover code, draws the page, sends clicks through RunClick, and then draws the cursor, the
 * carried label and, in combat, the time a click would cost. That time comes from running RunClick
 * on a copy of the screen record with Apply off and reading the time it collects. DrawCarriedLabel
 * leaves its placement and width in two globals that PlaceTimePreview reads later in the same
 * frame, so the label must be drawn before the preview.
 */
#include "onfoot/inventoryscreen.h"

#include <string>

#include "world/basemusic.h"
#include "onfoot/captives.h"
#include "onfoot/combat.h"
#include "onfoot/drugs.h"
#include "onfoot/groundobjects.h"
#include "onfoot/inventorypages.h"
#include "onfoot/place.h"
#include "platform/dialogs.h"
#include "platform/input.h"
#include "platform/movie.h"
#include "platform/runstate.h"
#include "platform/screen.h"
#include "platform/timing.h"
#include "platform/video.h"
#include "world/characters.h"
#include "world/credits.h"
#include "world/items.h"
#include "world/loophooks.h"
#include "world/onfootobjects.h"
#include "world/textlines.h"

// These are set only by DrawCarriedLabel, where the width is the text length plus 2 and the
// placement is a code from 1 to 8. PlaceTimePreview reads them only while something is carried.
uint8_t CursorLabelPlacement = 0, CursorLabelWidth = 0;

namespace {

// The lengths of the empty texts, which the slot zones use for an empty slot.
constexpr int EmptyLengths[9] = {0, 9, 13, 24, 25, 15, 15, 15, 16};

// The zone of slot 1..8: its rows and, by the shown text's length L, its columns.
struct SlotZoneRecord {
    int Top, Bottom;
    // Example: slot 2 is empty, so its text length is 13 and its zone runs over columns 10..24 and
    // rows 13..15.
    int Left, Right;  // Left - L when LeftGrows, else Right + L
    bool LeftGrows;
};
// Entry 0 is unused so that slots 1..8 index the table directly.
constexpr SlotZoneRecord SlotZones[9] = {
    {},
    {3, 5, 46, 47, false},
    {13, 15, 23, 24, true},
    {7, 9, 29, 30, true},
    {7, 9, 48, 49, false},
    {19, 21, 25, 26, true},
    {19, 21, 52, 53, false},
    {23, 25, 31, 32, true},
    {23, 25, 46, 47, false},
};

// A missing character or an empty slot measures the fixed empty text, so the hover zone matches
// what is drawn either way.
int SlotTextLength(const InventoryScreenRecord& s, uint8_t slot) {
    const CharacterRecord* c = CharacterAt(s.Character);
    if (!c || c->Equipment[slot].Item == 0) return EmptyLengths[slot];
    return static_cast<int>(EquippedItemLabel(false, slot, s.Character, false).size());
}

bool OnSlot(const InventoryScreenRecord& s, uint8_t slot) {
    const SlotZoneRecord& z = SlotZones[slot];
    int n = SlotTextLength(s, slot);
    return z.LeftGrows ? MouseIn(z.Left - n, z.Top, z.Right, z.Bottom) : MouseIn(z.Left, z.Top, z.Right + n, z.Bottom);
}

uint8_t GroundLineHover(const InventoryScreenRecord& s) {
    static constexpr int Columns[4] = {5, 40, 5, 40}, Tops[4] = {42, 42, 45, 45};
    uint8_t code = 0;
    if (CarriesSelection(s)) return 0;
    for (int k = 0; k < 4; k++) {
        int line = ListTopLine + k;
        if (GroundObjectOfLine(line) < 0) continue;
        int n = static_cast<int>(GroundLineText(line).size());
        if (MouseIn(Columns[k] - 1, Tops[k], Columns[k] + n, Tops[k] + 1)) code = static_cast<uint8_t>(10 + k);
    }
    return code;
}

// Only the player's own screen has the button, and only for a selection taken from a slot in the
// carry range. An empty button text means there is no button to hover.
bool ActionButtonHover(const InventoryScreenRecord& s) {
    if (s.Character != 0 || s.Source != SlotOrGroundSource || s.Selection < FirstCarrySlot || s.Selection > RightHandSlot)
        return false;
    const EquipRecord& e = Characters[0].Equipment[s.Selection];
    std::string text = ActionButtonText(e.Item, e.Load);
    return !text.empty() && MouseIn(3, 2, 4 + static_cast<int>(text.size()), 4);
}

// Only forgets the selection; the item stays where it was.
void Drop(InventoryScreenRecord& s) {
    s.Selection = 0;
    s.Source = 0;
}

// Picking with nothing carried; true when something was picked or taken.
void Pick(InventoryScreenRecord& s, MoveContext& m) {
    // The hover ranges do not overlap, so at most one of the three branches picks. List row codes
    // 51.. map to entries from the list's top, so with BackpackListTop 3 a hover of 55 picks entry
    // 7.
    uint8_t h = s.Hover;
    if (s.Page == EquippedPage && h >= 1 && h <= 8) {
        const CharacterRecord* c = CharacterAt(s.Character);
        if (c && c->Equipment[h].Item != 0) {
            s.Selection = h;
            s.Source = SlotOrGroundSource;
        }
    }
    if ((s.Page == BackpackPage || s.Page == LockerPage) && h >= 51 && h <= 67) {
        bool locker = s.Page == LockerPage;
        uint16_t entry = static_cast<uint16_t>((locker ? LockerListTop : BackpackListTop) + h - 51);
        if (entry <= (locker ? Locker.size() : Backpack.size())) {
            s.Selection = entry;
            s.Source = locker ? InventoryLockerSource : InventoryBackpackSource;
        }
    }
    if (s.Page != LockerPage && h >= 10 && h <= 13) {
        int line = ListTopLine + h - 10;
        if (!TakeCreditsOnLine(s, line, m)) {
            // Ground lines are stored as line + 20 so they can't clash with slots 1..8; TakePicked
            // subtracts the 20 again.
            s.Selection = static_cast<uint16_t>(line + 20);
            s.Source = SlotOrGroundSource;
        }
    }
}

void PressButtons(InventoryScreenRecord& s, MoveContext& m) {
    if (s.Page != LockerPage && ListedGroundObjects > 0 && MouseIn(66, 39, 75, 40)) TakeAllFromGround(s, m);
    if (s.Page == BackpackPage && MouseIn(6, 37, 15, 38)) DropAllFromBackpack(s, m);
    if (s.Page == BackpackPage && MouseIn(17, 37, 36, 38)) MoveAllToLocker(s, m);
    if (s.Page == LockerPage && MouseIn(6, 45, 15, 46)) TakeAllFromLocker(s, m);
}

// The ground list moves a whole screen of four lines at a time. Example: with ListLineCount 9, the
// top goes 1, then 5, then 9, and stops because 9 + 3 is not below 9. The backpack list moves one
// row at a time while 12 rows remain below the top, and the locker list while 16 remain.
void Scroll(InventoryScreenRecord& s) {
    if (MouseIn(73, 42, 75, 43) && ListTopLine > 4) ListTopLine = static_cast<uint8_t>(ListTopLine - 4);
    if (MouseIn(73, 45, 75, 46) && ListTopLine + 3 < ListLineCount) ListTopLine = static_cast<uint8_t>(ListTopLine + 4);
    if (s.Page == BackpackPage) {
        if (MouseIn(70, 15, 73, 19) && BackpackListTop > 1) BackpackListTop--;
        if (MouseIn(70, 23, 73, 27) && BackpackListTop + 12u < Backpack.size()) BackpackListTop++;
    }
    if (s.Page == LockerPage) {
        if (MouseIn(70, 19, 73, 23) && LockerListTop > 1) LockerListTop--;
        if (MouseIn(70, 27, 73, 31) && LockerListTop + 16u < Locker.size()) LockerListTop++;
    }
}

// Another character's screen gives at once what was picked.
void TakePicked(InventoryScreenRecord& s, MoveContext& m) {
    // Nothing stays carried on another character's screen: whatever was picked is taken at once,
    // and then the selection is cleared.
    if (s.Selection >= 1 && s.Selection <= 8) TakeFromCharacter(s, static_cast<uint8_t>(s.Selection), m);
    if (s.Selection >= FirstGroundSelection) TakeGroundLineFromCharacter(s, s.Selection - 20, m);
    Drop(s);
}

// The order sets the priority: the close box first, then what is carried, then the captive
// buttons. Scroll runs only when Apply is set because it changes the global list tops, which a
// preview's copy of the record would not protect. Tabs 101..103 become pages 1..3.
void RunClick(InventoryScreenRecord& s, bool unloadKey, bool shift, MoveContext& m) {
    if (s.Hover == 200) {
        s.Leave = true;
        return;
    }
    if (CarriesSelection(s)) {
        if (unloadKey) {
            CarriedRecord c = CarriedThing(s);
            if (c.From == CarriedFrom::Slot) UnloadWeapon(s, c.Slot, m);
            // A thing picked from the backpack or locker stays carried after the unload key.
            if (c.From == CarriedFrom::Slot || c.From == CarriedFrom::Ground || c.From == CarriedFrom::Nothing) Drop(s);
            return;
        }
        // Dropping on the EQUIPPED tab first switches to that page, and the drop is then tried
        // with the same hover code.
        if (s.Hover == 101 && s.Page != EquippedPage) s.Page = EquippedPage;
        if (DropCarriedThing(s, s.Hover, shift, m)) Drop(s);
        return;
    }
    if (s.Character != 0 && ClickCaptiveButton(s, m)) return;
    Pick(s, m);
    PressButtons(s, m);
    if (m.Apply) Scroll(s);
    if (s.Character == 0 && s.Hover >= 101 && s.Hover <= 103) s.Page = static_cast<uint8_t>(s.Hover - 100);
    if (s.Character != 0) TakePicked(s, m);
}

// The counter cycles through 21 values. The colour is 8 from count 1, 7 from 5, 15 from 10 and 7
// again from 15.
void AdvanceBlink(InventoryScreenRecord& s) {
    s.BlinkCounter = s.BlinkCounter >= 20 ? 0 : static_cast<uint8_t>(s.BlinkCounter + 1);
    if (s.BlinkCounter == 1) s.BlinkColour = 8;
    if (s.BlinkCounter == 5 || s.BlinkCounter == 15) s.BlinkColour = 7;
    if (s.BlinkCounter == 10) s.BlinkColour = 15;
}

std::string CarriedLabelText(const InventoryScreenRecord& s) {
    CarriedRecord c = CarriedThing(s);
    switch (c.From) {
        case CarriedFrom::Slot: return EquippedItemLabel(false, c.Slot, s.Character, false);
        case CarriedFrom::Ground: return EquippedItemLabel(false, c.Object, 0, true);
        case CarriedFrom::Nothing: return "";
        // The remaining sources, the backpack and locker lists, carry an item number and load
        // instead of a slot or object.
        default: return ItemLabel(false, c.Item, c.Load);
    }
}

void DrawCarriedLabel(const InventoryScreenRecord& s) {
    CursorLabelPlacement = 0;
    CursorLabelWidth = 0;
    std::string text = CarriedLabelText(s);
    int n = static_cast<int>(text.size());
    CursorLabelRecord p = PlaceCarriedLabel(MouseX, MouseY, n);
    CursorLabelPlacement = p.Placement;
    CursorLabelWidth = static_cast<uint8_t>(n + 2);
    DrawBox(p.BoxLeft, p.BoxTop, p.BoxRight, p.BoxBottom, 15);
    WriteTextOpaque(p.TextX, p.TextY, s.BlinkColour, text);
}

// The preview runs every frame in combat and draws nothing for a time of zero or less. Example: a
// time of 12 gives w = 7, with "TIME " at BoxLeft+1 and "12" at BoxLeft+6.
void DrawTimePreview(InventoryScreenRecord& s) {
    int32_t t = InventoryClickPreview(s, ShiftHeld());
    if (t <= 0) return;
    std::string number = std::to_string(t);
    int w = static_cast<int>(number.size()) + 5;
    CursorLabelRecord p = PlaceTimePreview(MouseX, MouseY, w, CarriesSelection(s));
    DrawBox(p.BoxLeft, p.BoxTop, p.BoxRight, p.BoxBottom, 15);
    WriteTextOpaque(p.BoxLeft + 1, p.BoxTop + 1, 8, "TIME ");
    WriteTextOpaque(p.BoxLeft + 6, p.BoxTop + 1, 15, number);
}

void WheelKeys(const InventoryScreenRecord& s) {
    // The wheel comes in as held keys, which are cleared here so that one notch scrolls once. Up
    // wins when both are set.
    int step = KeyHeld[KeyWheelUp] ? -1 : KeyHeld[KeyWheelDown] ? 1 : 0;
    KeyHeld[KeyWheelUp] = KeyHeld[KeyWheelDown] = false;
    if (step == 0) return;
    if (s.Page != LockerPage && MouseIn(3, 41, 76, 47)) {
        if (step < 0 && ListTopLine > 4) ListTopLine = static_cast<uint8_t>(ListTopLine - 4);
        if (step > 0 && ListTopLine + 3 < ListLineCount) ListTopLine = static_cast<uint8_t>(ListTopLine + 4);
    }
    if (s.Page == BackpackPage && MouseIn(5, 6, 74, 36)) {
        if (step < 0 && BackpackListTop > 1) BackpackListTop--;
        if (step > 0 && BackpackListTop + 12u < Backpack.size()) BackpackListTop++;
    }
    if (s.Page == LockerPage && MouseIn(5, 6, 74, 44)) {
        if (step < 0 && LockerListTop > 1) LockerListTop--;
        if (step > 0 && LockerListTop + 16u < Locker.size()) LockerListTop++;
    }
}

// When Esc drops a carried thing, the keys are cleared so that the same press can't close the
// screen on the next frame. The mouse bounds are set again after the options or quit keys are
// answered.
void AnswerKeys(InventoryScreenRecord& s) {
    WheelKeys(s);
    if (KeyFreshPress(KeyF1 + 5)) ToggleMovieRecording();
    if (KeyHeld[KeyEsc]) {
        if (CarriesSelection(s)) {
            Drop(s);
            ClearKeys();
        } else {
            s.Leave = true;
        }
    }
    if (AnswerOptionsAndQuitKeys()) SetMouseBounds(1, 1, 78, 48);
    if (LetterHeld('p')) PauseGame();
}

// At 91 or more the player can't use the mouse: the loop zeroes its position and ignores clicks.
bool PlayerAble() { return Characters[0].Stunned < 91; }

// A person who is dead, gone or in another place has no screen to open.
bool CanShow(uint8_t character) {
    const CharacterRecord* c = CharacterAt(character);
    if (!c) return false;
    return character == 0 || (c->Present && !c->Dead && IsCharacterHere(character));
}

}  // namespace

// Near the left or right edge the label goes beside the cursor, to its right when x < 40 and else
// to its left, moved down on row 1 and up on row 48. Otherwise it is centred below the cursor when
// y < 25 and above it from row 25. Example: n 10, x 40, y 30 gives h 5 and placement 1, with a box
// over columns 35..45 and rows 26..28 and the text at 36,27.
CursorLabelRecord PlaceCarriedLabel(int x, int y, int n) {
    int h = n / 2;
    if (x < h + 2 || x > 76 - h) {
        bool right = x < 40;
        if (right) {
            if (y == 1) return {6, x + 2, y, x + n + 3, y + 2, x + 3, y + 1};
            if (y == 48) return {5, x + 2, y - 2, x + n + 3, y, x + 3, y - 1};
            return {2, x + 2, y - 1, x + n + 3, y + 1, x + 3, y};
        }
        if (y == 1) return {7, x - n - 3, y, x - 2, y + 2, x - n - 2, y + 1};
        if (y == 48) return {8, x - n - 3, y - 2, x - 2, y, x - n - 2, y - 1};
        return {4, x - n - 3, y - 1, x - 2, y + 1, x - n - 2, y};
    }
    if (y < 25) return {3, x - h - 1, y + 2, x - h + n, y + 4, x - h, y + 3};
    return {1, x - h - 1, y - 4, x - h + n, y - 2, x - h, y - 3};
}

// The preview takes the side the carried-label rule would choose for its own width. When the
// carried label took the same placement, it moves three rows further out above or below, or by the
// label's width sideways.
CursorLabelRecord PlaceTimePreview(int x, int y, int w, bool carrying) {
    uint8_t placement = PlaceCarriedLabel(x, y, w).Placement;
    int h = w / 2, sx = 0, uy = 0;
    switch (placement) {
        case 1: sx = x - h - 1, uy = y - 4; break;
        case 2: sx = x + 2, uy = y - 1; break;
        case 3: sx = x - h - 1, uy = y + 2; break;
        case 4: sx = x - w - 3, uy = y - 1; break;
        case 5: sx = x + 2, uy = y - 2; break;
        case 6: sx = x + 2, uy = y; break;
        case 7: sx = x - w - 3, uy = y; break;
        default: sx = x - w - 3, uy = y - 2;
    }
    if (carrying && CursorLabelPlacement == placement) {
        switch (placement) {
            case 1: uy = y - 7; break;
            case 3: uy = y + 5; break;
            case 2:
            case 5:
            case 6: sx += CursorLabelWidth; break;
            default: sx -= CursorLabelWidth;
        }
    }
    return {placement, sx, uy, sx + w + 1, uy + 2, sx + 1, uy + 1};
}

// Later tests overwrite earlier ones, so the close box wins over the tabs, the tabs over the
// action button, and so on down to the slots. Row k of the lists spans rows 2k+8..2k+9, 13 rows in
// the backpack and 17 in the locker.
uint8_t InventoryHoverCode(const InventoryScreenRecord& s) {
    uint8_t code = 0;
    if (s.Page == EquippedPage)
        for (uint8_t slot = 1; slot <= 8; slot++)
            if (OnSlot(s, slot)) code = slot;
    if (MouseIn(3, 41, 76, 47)) code = 9;
    if (s.Page != LockerPage)
        if (uint8_t line = GroundLineHover(s)) code = line;
    if (s.Page == BackpackPage || s.Page == LockerPage) {
        int rows = s.Page == LockerPage ? 17 : 13;
        for (int k = 1; k <= rows; k++)
            if (MouseIn(7, 2 * k + 8, 68, 2 * k + 9)) code = static_cast<uint8_t>(50 + k);
    }
    if (s.Page == EquippedPage && ActionButtonHover(s)) code = 100;
    if (s.Character == 0) {
        if (MouseIn(77, 13, 79, 20)) code = 101;
        if (MouseIn(77, 22, 79, 29)) code = 102;
        if (s.LockerAvailable && MouseIn(77, 31, 79, 36)) code = 103;
    }
    if (MouseOnCloseBox()) code = 200;
    return code;
}

// Other characters always open on the EQUIPPED page. The locker is offered only to the player, and
// a requested locker page falls back to EQUIPPED without it. All list tops restart at 1.
InventoryScreenRecord OpenInventoryScreen(uint8_t character, uint8_t page, bool lockerAvailable) {
    InventoryScreenRecord s;
    s.Character = character;
    s.Page = character == 0 && page >= EquippedPage && page <= LockerPage ? page : EquippedPage;
    s.LockerAvailable = lockerAvailable && character == 0;
    if (s.Page == LockerPage && !s.LockerAvailable) s.Page = EquippedPage;
    ListThingsUnderCharacter(character);
    if (character == 0) FillInjuryLines(s);
    ListTopLine = 1;
    BackpackListTop = LockerListTop = 1;
    s.FreeCargoUnits = static_cast<int16_t>(PlayerCargoCapacity() - CargoUnitsUsed());
    return s;
}

// The blink restarts at colour 7 after every click.
void HandleInventoryClick(InventoryScreenRecord& s, bool unloadKey, bool shift) {
    MoveContext m;
    RunClick(s, unloadKey, shift, m);
    s.BlinkColour = 7;
    s.BlinkCounter = 0;
}

// The copy keeps the selection and page changes of the trial click off the real screen. The unload
// key is never previewed.
int32_t InventoryClickPreview(InventoryScreenRecord& s, bool shift) {
    InventoryScreenRecord copy = s;
    MoveContext m;
    m.Apply = false;
    RunClick(copy, false, shift, m);
    return m.Time;
}

void DrawInventoryFrame(InventoryScreenRecord& s) {
    DrawInventoryPage(s);
    if (PlayerAble()) DrawMouseCursor(1);
    if (CarriesSelection(s)) DrawCarriedLabel(s);
    if (CombatMode) DrawTimePreview(s);
}

// The keys are cleared before and after opening so that the key which opened the screen doesn't
// act in it. The hover code is worked out before the click, and the carried label is drawn after
// it, so the label shows the new selection. A quit request skips the delay and ends the loop.
void RunInventoryScreen(uint8_t character, uint8_t page, uint8_t lockerAvailable) {
    if (!CanShow(character)) return;
    SetMouseBounds(1, 1, 78, 48);
    ClearKeys();
    InventoryScreenRecord s = OpenInventoryScreen(character, page, lockerAvailable != 0);
    ClearKeys();
    while (!s.Leave) {
        PollInput();
        ChooseBaseMusic();
        AdvanceBlink(s);
        if (PlayerAble()) {
            ReadMouse();
        } else {
            MouseX = MouseY = 0;
        }
        s.Hover = InventoryHoverCode(s);
        DrawInventoryPage(s);
        bool unloadKey = CarriesSelection(s) && LetterHeld('u');
        if (PlayerAble() && (ItemKeyPressed(false) || unloadKey)) HandleInventoryClick(s, unloadKey, ShiftHeld());
        if (PlayerAble()) {
            DrawMouseCursor(1);
            MoveMouseByKeys(true);
        }
        AnswerKeys(s);
        if (CarriesSelection(s)) DrawCarriedLabel(s);
        if (CombatMode) DrawTimePreview(s);
        PresentScreen();
        if (!QuitRequested) DelayMs(FrameMs);
        RecordMovieFrame(35);
        if (QuitRequested) s.Leave = true;
    }
    ClearKeys();
    FreeCabinCells.clear();
}
