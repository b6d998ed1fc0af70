// The ships remembered at the last two jump-outs, so that a player who jumps
// straight back finds the same ships waiting at the jump point. Entries 1..10
// of the fighters (1..5 of the capital ships) are the latest bank, the rest the
// one before; an entry is in use while its Active is set. Not saved.
#pragma once
#include <cstdint>

#include "world/indexedarray.h"
#include "world/ships.h"

constexpr int RememberedFighterBank = 10;
constexpr int RememberedCapitalBank = 5;

extern IndexedArray<FighterRecord, 1, 2 * RememberedFighterBank> RememberedFighters;
extern IndexedArray<CapitalRecord, 1, 2 * RememberedCapitalBank> RememberedCapitals;
// The slot each remembered ship flew in, so that the orders the ships give one
// another can follow them into their new slots.
extern IndexedArray<uint16_t, 1, 2 * RememberedFighterBank> RememberedFighterSlots;
extern IndexedArray<uint16_t, 1, 2 * RememberedCapitalBank> RememberedCapitalSlots;
extern uint8_t LastJumpSystem;      // system of the latest jump-out, 0 none
extern uint8_t LastJumpNavPoint;    // its jump point
extern uint8_t RememberedSystem;    // system of the jump-out before; the previous bank is its
extern uint8_t RememberedNavPoint;  // its jump point

// Empties both banks and the jump history (a launch from a base, a loaded game).
void ForgetNavPointShips();
// The player leaves CurrentSystem through jump point navPoint: the latest bank
// becomes the previous one, and the computer ships near the jump point (no
// fleet, quest or wingman ships, none exploding, jumping or landing) are copied
// into the latest bank, at most 10 fighters and 5 capital ships in slot order.
void RememberNavPointShips(uint8_t navPoint);
// Brings the previous bank back into space in fresh slots, standing still and
// facing north, registered in the proximity grid. Targets among the restored
// ships follow them into their new slots; an order aimed at a ship that did not
// come back ends. A ship that finds no slot stays away.
void RestoreNavPointShips();
