/*
 * The aim loop of combat mode. PlayerAttackAtCursor puts the mouse on a start cell, then runs
 * AimFrame once per frame until a shot or throw is made, Escape is pressed or a quit is confirmed.
 * Each frame draws the view, turns the mouse's screen cell into a map cell by adding the view
 * origin, and checks the line of fire and the target there. It then draws the cursor and the cost
 * label, and hands a fire key to Fire. CursorDescribedCharacter links the two labels:
 * DescribeCellUnderCursor sets it and DrawTimeCostLabel reads it, so the cursor must be drawn
 * before the cost label.
 */
#include "onfoot/aimloop.h"

#include <string>
#include <vector>

#include "onfoot/aimedshot.h"
#include "world/basemusic.h"
#include "onfoot/bodyhit.h"
#include "onfoot/characterattacks.h"
#include "onfoot/characterlinks.h"
#include "onfoot/charactermessage.h"
#include "onfoot/closecombatscreen.h"
#include "onfoot/combat.h"
#include "onfoot/combatmode.h"
#include "onfoot/grenades.h"
#include "onfoot/groundobjects.h"
#include "onfoot/lines.h"
#include "onfoot/lookmode.h"
#include "onfoot/onfootview.h"
#include "onfoot/onfootworld.h"
#include "onfoot/place.h"
#include "onfoot/sceneplace.h"
#include "onfoot/sight.h"
#include "onfoot/statusline.h"
#include "onfoot/walkkeys.h"
#include "onfoot/walkstep.h"
#include "platform/dialogs.h"
#include "platform/input.h"
#include "platform/movie.h"
#include "platform/options.h"
#include "platform/random.h"
#include "platform/runstate.h"
#include "platform/screen.h"
#include "platform/timing.h"
#include "platform/video.h"
#include "world/characters.h"
#include "world/gamestate.h"
#include "world/geometry.h"
#include "world/items.h"
#include "world/loophooks.h"
#include "world/onfootobjects.h"
#include "world/walkingmap.h"

uint16_t CursorDescribedCharacter = 0;

namespace {

// The filler of a cell the player has never seen: never a place to aim at.
bool IsUnrevealedFiller(int x, int y) {
    // Cells off the screen are not filler, so they never block a shot on this test alone.
    if (x < 0 || x >= ScreenColumns || y < 0 || y >= ScreenRows) return false;
    return ScreenBuffer[x][y].Glyph == '0' && ScreenBuffer[x][y].Colour == 7;
}

bool IsBlankScreenCell(int x, int y) {
    // Off the screen counts as blank, so no cost label is drawn there.
    if (x < 0 || x >= ScreenColumns || y < 0 || y >= ScreenRows) return true;
    return ScreenBuffer[x][y].Glyph == ' ' && ScreenBuffer[x][y].Colour == 0;
}

// The map cell shows what stands there: inside, revealed, lit and free of smoke.
bool IsCellInSight(int x, int y) {
    return IsOnWalkingMap(x, y) && IsCellRevealed(x, y) && !WalkingMap[x][y].Dark && !SmokeAt(x, y);
}

// Builds the name label's text, and sets its colour and CursorDescribedCharacter as a side effect;
// it returns an empty string when there is nothing to name.
std::string DescribedText(int x, int y, uint8_t& colour) {
    // Nobody (255) there counts as 0, as an unrevealed cell's occupant does.
    uint8_t o = IsCellRevealed(x, y) ? WalkingMap[x][y].Occupant : 0;
    if (o == NoOccupant) o = 0;
    // The range 1..254 leaves out the player, who is character 0. Only one suffix is added, tried
    // in the order captive, fixer, wingman.
    if (o >= 1 && o <= 254 && IsCharacterIndex(o)) {
        const CharacterRecord& c = Characters[o];
        std::string text = CharacterDisplayName(o);
        if (c.Stance == CaptiveStance) text += " (Captive)";
        else if (FixerContactMission(o) > 0) text += " (Fixer)";
        else if (WingmanForHireIndex(o) > 0) text += " (Wingman)";
        colour = c.Colour;
        CursorDescribedCharacter = o;
        return text;
    }
    // The player also reads as occupant 0, so his own cell must be ruled out by position before
    // the target test.
    bool own = x == PlayerX && y == PlayerY;
    if (o == 0 && !own && IsShootingTargetCell(x, y)) {
        colour = White;
        CursorDescribedCharacter = ShootingTargetDescribed;
        return "Shooting Target";
    }
    return "";
}

// Where the aim starts: on the last target when he is still to be seen, else on
// the player, else in the middle of the view.
void WarpToStartCell() {
    // (40, 25) is the fallback cell used when neither the last target nor the player is on screen.
    int x = 40, y = 25;
    const CharacterRecord* t = LastAimTarget > 0 ? CharacterAt(LastAimTarget) : nullptr;
    if (t && IsCharacterHere(LastAimTarget) && !t->Dead && IsCellOnScreen(t->X, t->Y)) {
        x = t->X - ViewOriginX;
        y = t->Y - ViewOriginY;
    } else if (IsCellOnScreen(PlayerX, PlayerY)) {
        x = PlayerX - ViewOriginX;
        y = PlayerY - ViewOriginY;
    }
    // The mouse is kept to columns 1..78 and rows 1..48. The same bounds are set again after each
    // sub-screen this loop opens.
    SetMouseBounds(1, 1, 78, 48);
    WarpMouseToCell(static_cast<uint8_t>(x), static_cast<uint8_t>(y));
}

// A fire key on map cell (mx, my) under the cursor at screen (x, y): the shot or
// the throw; true when it was made and the aim loop ends.
bool Fire(uint8_t slot, uint8_t weapon, uint8_t target, bool lineClear, int x, int y, int mx, int my) {
    // A blocked line or an unrevealed cell makes the key do nothing, and the loop goes on.
    if (!lineClear || IsUnrevealedFiller(x, y)) return false;
    bool left = slot == LeftHandSlot, done = false;
    // A firearm needs someone or a range target under the cursor. A grenade is thrown at the map
    // cell (mx, my) even when the cell is empty.
    if (target != 0 && IsFirearmItem(weapon)) {
        // Range targets (254, 255) and codes from 250 up are never remembered as the next start
        // cell.
        if (target < 250) LastAimTarget = target;
        done = RunAimedShotScreen(target, 0, left);
        // The weapon is only knocked away when the shot screen reported a result and set
        // WeaponKnockedAway.
        if (done && WeaponKnockedAway) KnockWeaponAway(slot, target);
        SetMouseBounds(1, 1, 78, 48);
    } else if (IsGrenadeItem(weapon)) {
        if (target != 0 && target < 250) LastAimTarget = target;
        done = ThrowGrenade(static_cast<uint8_t>(mx), static_cast<uint8_t>(my), left);
    } else {
        return false;
    }
    // The mouse goes back to the aimed cell and the keys are cleared, so the key that fired is not
    // read again next frame.
    WarpMouseToCell(static_cast<uint8_t>(x), static_cast<uint8_t>(y));
    ClearKeys();
    return done;
}

// The keys of the loop besides the fire keys; true when the loop ends.
bool HandleLoopKeys() {
    HandleMovieKey();
    // Escape ends the loop with nothing fired.
    if (KeyFreshPress(KeyEsc)) return true;
    if (KeyHeld[KeyLetterP]) PauseGame();
    if (ShiftHeld() && LetterHeld('o')) {
        RunOptionsScreen();
        ClearKeys();
        SetMouseBounds(1, 1, 78, 48);
    }
    // A confirmed quit sets QuitRequested, which AimFrame returns as the end of the loop.
    if (ShiftHeld() && LetterHeld('q') && ConfirmQuitGameBox()) QuitRequested = true;
    return false;
}

// One frame of the aim loop; true when it ends.
bool AimFrame(uint8_t slot, uint8_t weapon, int counter) {
    ChooseBaseMusic();
    LatchWalkKeys();
    ScrollViewByKeys();
    DrawWalkingView(true);
    ReadMouse();
    int x = MouseX, y = MouseY;
    ScrollAtEdges(x, y, counter);
    // Screen to map: with the mouse at column 30 and ViewOriginX 10, the map column is 40.
    int mx = x + ViewOriginX, my = y + ViewOriginY;
    bool onMap = IsOnWalkingMap(mx, my);
    bool lineClear = onMap && IsShotLineClear(PlayerX, PlayerY, mx, my);
    // A fire key off the map is not taken, so Fire and AimTargetAt never see a cell outside it.
    bool fire = onMap && ItemKeyPressed(true);
    // The fire flag is passed on because a range target is only resolved while a fire key is
    // pressed.
    uint8_t target = AimTargetAt(mx, my, fire);
    DrawAimCursor(x, y, lineClear);
    DrawTimeCostLabel(weapon, lineClear);
    bool done = fire && Fire(slot, weapon, target, lineClear, x, y, mx, my);
    // HandleLoopKeys comes first in the `||`, so Escape, pause and quit are read even in the frame
    // that fired.
    done = HandleLoopKeys() || done;
    // Keyboard movement of the mouse happens only on even frames, which halves its speed.
    if (counter % 2 == 0) MoveMouseByKeys(MouseKeyMode::Diagonals);
    PresentScreen();
    // Once a quit is requested the delay is skipped, but the movie still records a frame of
    // FrameMs.
    if (!QuitRequested) DelayMs(FrameMs);
    RecordMovieFrame(FrameMs);
    return done || QuitRequested;
}

// The cells beside the player a knocked weapon may land on, column by column.
std::vector<std::pair<int, int>> FreeCellsBesidePlayer() {
    std::vector<std::pair<int, int>> cells;
    for (int dx = -1; dx <= 1; dx++)
        for (int dy = -1; dy <= 1; dy++) {
            int x = PlayerX + dx, y = PlayerY + dy;
            // (dx || dy) skips the player's own cell. Of the other neighbours, only walkable cells
            // on the map with nobody on them count.
            if ((dx || dy) && IsOnWalkingMap(x, y) && WalkingMap[x][y].Walkable && WalkingMap[x][y].Occupant == NoOccupant)
                cells.emplace_back(x, y);
        }
    return cells;
}

void DropKnockedWeapon(uint8_t slot) {
    EquipRecord& hand = Characters[0].Equipment[slot];
    std::vector<std::pair<int, int>> cells = FreeCellsBesidePlayer();
    // With no free neighbour, the weapon lands on the player's own cell.
    std::pair<int, int> cell{PlayerX, PlayerY};
    if (!cells.empty()) cell = cells[static_cast<size_t>(Random(static_cast<uint16_t>(cells.size())))];
    uint16_t n = AllocGroundObject();
    // With no free ground-object slot, the function returns before the hand is cleared, so the
    // weapon stays held and the weight is unchanged. AllocGroundObject counts from 1, which is why
    // the object is at n - 1.
    if (n == 0) return;
    ObjectRecord& object = GroundObjects[n - 1];
    PlaceObjectOnCell(object, cell.first, cell.second);
    object.Item = hand.Item;
    // The load goes with the object only for items that have a default load, or for item 250;
    // otherwise it is 0.
    object.Load = DefaultItemLoad(hand.Item) > 0 || hand.Item == 250 ? hand.Load : 0;
    // The weight removed is computed with the load the object kept, and only then is the hand slot
    // emptied.
    CarriedWeight -= ItemWeightLoaded(hand.Item, object.Load);
    hand = EquipRecord{};
}

}  // namespace

void PlaceObjectOnCell(ObjectRecord& o, int x, int y) {
    // PlaceDroppedObject reads its cell from a character record, so one is built here with only X
    // and Y set to (x, y).
    CharacterRecord spot;
    spot.X = static_cast<uint8_t>(x);
    spot.Y = static_cast<uint8_t>(y);
    PlaceDroppedObject(o, spot);
}

bool IsShootingTargetCell(int x, int y) {
    if (!IsOnWalkingMap(x, y)) return false;
    const BaseFieldRecord& cell = WalkingMap[x][y];
    return cell.Kind == 'I' && cell.Glyph == '-' && cell.Colour == White;
}

uint8_t AimTargetAt(int x, int y, bool fireKey) {
    // An occupant only counts as a target when its cell is in sight; 255 (nobody) becomes 0 on the
    // next line.
    uint8_t target = IsCellInSight(x, y) ? WalkingMap[x][y].Occupant : 0;
    if (target == NoOccupant) target = 0;
    // Anyone found, no fire key, or a cell that is not a paper target returns as it is. A range
    // code is only produced when fire is pressed on an empty target cell.
    if (target != 0 || !fireKey || !IsShootingTargetCell(x, y)) return target;
    if (!IsCellVisible(x, y) || WalkingMap[x][y].Dark) return 0;
    // CellDistance takes both x values, then both y values. A distance of 12 gives 254 (near); 13
    // gives 255 (far).
    return CellDistance(static_cast<uint16_t>(PlayerX), static_cast<uint16_t>(x), static_cast<uint16_t>(PlayerY),
                        static_cast<uint16_t>(y)) <= 12
               ? NearRangeTarget
               : FarRangeTarget;
}

void DescribeCellUnderCursor() {
    // These are reset on every call, so an empty cell leaves no stale placement for the cost label
    // to avoid.
    CursorLabelPlacement = 0;
    CursorLabelWidth = 0;
    CursorDescribedCharacter = 0;
    int x = MouseX + ViewOriginX, y = MouseY + ViewOriginY;
    if (!IsOnWalkingMap(x, y)) return;
    uint8_t colour = White;
    std::string text = DescribedText(x, y, colour);
    if (text.empty()) return;
    int length = static_cast<int>(text.size());
    LookLabelRecord p = PlaceLookLabel(MouseX, MouseY, length);
    // The placement is worked out with the same text length the cost label uses, so
    // DrawTimeCostLabel can tell whether both would fall on the same side.
    CursorLabelPlacement = TimeLabelPlacement(MouseX, MouseY, length);
    CursorLabelWidth = static_cast<uint8_t>(length + 2);
    DrawBox(p.BoxLeft, p.BoxTop, p.BoxRight, p.BoxBottom, White);
    WriteTextOpaque(p.TextX, p.TextY, colour, text);
}

void DrawAimCursor(int x, int y, bool lineClear) {
    uint8_t colour = lineClear ? White : LightRed;
    int mx = x + ViewOriginX, my = y + ViewOriginY;
    // The '+' line is drawn first, so the player's marker and the 'X' are drawn over it.
    if (IsOnWalkingMap(mx, my)) DrawAimLine(PlayerX, PlayerY, mx, my, colour, '+');
    if (IsCellOnScreen(PlayerX, PlayerY)) PutCell(PlayerX - ViewOriginX, PlayerY - ViewOriginY, 2, 7);
    PutCell(x, y, colour, 'X');
    DrawStatusLine();
    // The name label is only redrawn on a lit, smoke-free map cell. In a dark or smoky cell,
    // CursorDescribedCharacter keeps the value from an earlier frame.
    if (IsOnWalkingMap(mx, my) && !WalkingMap[mx][my].Dark && !SmokeAt(mx, my)) DescribeCellUnderCursor();
}

void DrawTimeCostLabel(uint8_t item, bool lineClear) {
    int column = MouseX, row = MouseY;
    // A grenade label shows anywhere except unrevealed filler; a firearm label only shows when a
    // character or the paper target was named.
    bool usable = (IsGrenadeItem(item) && !IsUnrevealedFiller(column, row)) || (IsFirearmItem(item) && CursorDescribedCharacter != 0);
    if (!lineClear || !usable || IsBlankScreenCell(column, row)) return;
    std::string units = std::to_string(ActionTime(ItemUseTime(item), Characters[0].Speed, 0));
    // The label is the digit count plus 5 cells wide; a cost of 12 units gives 7.
    int length = static_cast<int>(units.size()) + 5, x = 0, y = 0;
    uint8_t placement = TimeLabelPlacement(column, row, length);
    TimeLabelCorner(placement, column, row, length, x, y);
    // Clear of the name label on the same side.
    if (placement == CursorLabelPlacement) {
        if (placement == 1) y = row - 7;
        if (placement == 3) y = row + 5;
        if (placement == 2 || placement == 5 || placement == 6) x += CursorLabelWidth;
        if (placement == 4 || placement == 7 || placement == 8) x -= CursorLabelWidth;
    }
    DrawTimeLabelBox(x, y, units);
}

void KnockWeaponAway(uint8_t slot, uint8_t target) {
    // Only the two hand slots are handled, and only when the target is a character.
    if ((slot != LeftHandSlot && slot != RightHandSlot) || !CharacterAt(target)) return;
    EquipRecord& hand = Characters[0].Equipment[slot];
    uint8_t weapon = hand.Item;
    // The shot used one round. When it empties the clip, the weight of item weapon + 100 comes off
    // the carried weight.
    if (IsFirearmWithClip(weapon) && hand.Load > 0 && --hand.Load == 0)
        CarriedWeight -= ItemWeight(static_cast<uint8_t>(weapon + 100));
    SetMessageBoxLines(CharacterDisplayName(target) + " knocks", EquippedItemLabel(true, weapon, 0, false) + " away", "");
    RedrawOnFootView();
    ShowCharacterMessage(target);
    PresentScreen();
    WaitAnnouncement(50);
    // The weapon is dropped only after the message has been shown over the target.
    DropKnockedWeapon(slot);
}

void PlayerAttackAtCursor(uint8_t slot) {
    // Any other slot returns before the mouse or keys are touched.
    if (slot != LeftHandSlot && slot != RightHandSlot) return;
    uint8_t weapon = Characters[0].Equipment[slot].Item;
    WarpToStartCell();
    ClearKeys();
    // The counter cycles 1..20: 20 % 20 + 1 gives 1.
    for (int counter = 1;; counter = counter % 20 + 1)
        if (AimFrame(slot, weapon, counter)) break;
    // Walking commands latched while aiming are cleared, so the player does not start walking when
    // the loop ends.
    for (bool& command : WalkCommands) command = false;
    ClearKeys();
    // An Alt+X latched while aiming ends nothing.
    EndBaseLoop = false;
    GameRunning = true;
}
