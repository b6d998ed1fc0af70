// The aim loop of combat mode: an 'X' follows the mouse or the arrows over the view,
// a line of '+' shows how far the line of fire is open (red when it is blocked), one
// label names who stands under the cursor and another tells what the shot or the
// throw costs. A fire key hands a shot to the aimed-shot screen, a throw to the
// grenade; PlayerAttackAtCursor (combat.h) runs it.
#pragma once
#include <cstdint>

#include "onfoot/inventoryscreen.h"

// Target codes of the shooting range: the near and the far paper target.
constexpr uint8_t NearRangeTarget = 254, FarRangeTarget = 255;
// The described "character" of the shooting target's cell.
constexpr uint16_t ShootingTargetDescribed = 250;

// What the name label of the current frame took: its placement (0 none, 1 above,
// 2 right, 3 below, 4 left, 5 right and up, 6 right and down, 7 left and down,
// 8 left and up) and width (text + 2) in CursorLabelPlacement and CursorLabelWidth
// (inventoryscreen.h, whose carried label keeps them alike), and whom it named
// (1..254, 250 the shooting target, 0 nobody). A frame without a description keeps
// the last.
extern uint16_t CursorDescribedCharacter;

// The cursor at screen cell (x, y): the line of '+' from the player (white when the
// line is clear, else light red), the 'X', the status line and the name label.
void DrawAimCursor(int x, int y, bool lineClear);
// The cost label of a shot or throw with the item, beside the cursor and clear of the
// name label; nothing where the item could not be used.
void DrawTimeCostLabel(uint8_t item, bool lineClear);
// The name label of whoever stands under the mouse cell.
void DescribeCellUnderCursor();

// Whether the map cell is the shooting range's paper target.
bool IsShootingTargetCell(int x, int y);
// The target of the fire key at map cell (x, y): whoever stands there in sight, or
// the range's near (within 12 cells) or far target; 0 none.
uint8_t AimTargetAt(int x, int y, bool fireKey);

struct ObjectRecord;
// Puts a ground object on map cell (x, y) in the place that cell belongs to: the
// base, the player's own ship, or the other craft of a scene of two ships.
void PlaceObjectOnCell(ObjectRecord& o, int x, int y);

// After a knock-away: the weapon of the hand slot (7 or 8) flies out of it onto a
// free cell beside the player, announced over the target.
void KnockWeaponAway(uint8_t slot, uint8_t target);
