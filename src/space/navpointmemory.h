// The ships remembered at the last two jump-outs, so that a player who jumps
// straight back finds the same ships waiting at the jump point. Entries 1..10
// of the fighters (1..5 of the capital ships) are the latest bank, the rest the
// one before; an entry is in use while its Active is set. Not saved.
#pragma once
#include "world/ships.h"
#include "world/indexedarray.h"

extern IndexedArray<FighterRecord, 1, 20> RememberedFighters;
extern IndexedArray<CapitalRecord, 1, 10> RememberedCapitals;

// Sets up the space of the system being entered: entry k of NavPoints becomes its
// nav point k (a base, a jump point or a plain nav point), each asteroid field a
// swarm. The space scene has been emptied first (ResetSpaceObjects).
void EnterSystem(uint8_t system);
