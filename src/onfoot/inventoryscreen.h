// The inventory and character-status screen: the player manages what he wears,
// holds and carries, his backpack, his locker aboard his own ship and what lies
// on the ground of his cell, and sees his wounds; on another person's screen he
// takes that person's things or captures, releases, enslaves or transfers him.
// An item is picked up with one click and put down with a second.
#pragma once
#include <cstdint>

#include "onfoot/inventorymoves.h"

// Where the carried item's label went beside the cursor (placements 1..8) and
// its width; kept from the last frame that carried something.
extern uint8_t CursorLabelPlacement, CursorLabelWidth;

// The screen of a character (0 the player) on page 1 EQUIPPED, 2 BACKPACK or
// 3 LOCKER; the locker's tab and buttons exist only when it is available (at the
// locker of the player's own ship). Runs until left.
void RunInventoryScreen(uint8_t character, uint8_t page, uint8_t lockerAvailable);

// The opening of a run: the under-list, the injury lines, the list tops, the free cargo units.
InventoryScreenRecord OpenInventoryScreen(uint8_t character, uint8_t page, bool lockerAvailable);
// What the mouse cell is over: 1..8 slots, 9 the ground box, 10..13 the shown
// ground lines, 51.. list rows, 100 the action button, 101..103 the tabs, 200
// the close box; 0 nothing.
uint8_t InventoryHoverCode(const InventoryScreenRecord& s);
// A click (Enter, Space, a mouse button, or 'u' while carrying) on the hovered thing.
void HandleInventoryClick(InventoryScreenRecord& s, bool unloadKey, bool shift);
// The time the click under the cursor would charge; 0 when it charges none.
int32_t InventoryClickPreview(InventoryScreenRecord& s, bool shift);

// The box of a label of n characters at the cursor (x, y): placement 1 above,
// 2 right, 3 below, 4 left, 5..8 right or left lifted off the bottom row or
// lowered off the top row.
struct CursorLabelRecord {
    uint8_t Placement;
    int BoxLeft, BoxTop, BoxRight, BoxBottom, TextX, TextY;
};
CursorLabelRecord PlaceCarriedLabel(int x, int y, int n);
// The time preview's box for a text of length w at the cursor, moved out of the
// way of a carried label of the same placement.
CursorLabelRecord PlaceTimePreview(int x, int y, int w, bool carrying);
// One whole frame's picture: the page, the carried label and the time preview.
void DrawInventoryFrame(InventoryScreenRecord& s);
