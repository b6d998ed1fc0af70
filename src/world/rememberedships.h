// The ships remembered at the last two jump-outs, so that a player who jumps
// straight back finds the same ships waiting at the jump point. Entries 1..10
// of the fighters (1..5 of the capital ships) are the latest bank, the rest the
// one before; an entry is in use while its Active is set. Not saved. The flight
// fills and empties the banks (space/navpointmemory.h); the missions renumber
// the mission tags the remembered ships carry.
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
