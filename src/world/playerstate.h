// The player's standings, equipment and records that a new game sets up.
// interim: only FactionStanding so far; the rest of the new-game player state
// joins this unit when it is built.
#pragma once
#include <cstdint>

#include "world/indexedarray.h"

// The player's standing with each faction 1..7; a ship of a faction whose
// standing is below -19 is hostile to the player from the start.
extern IndexedArray<int8_t, 1, 7> FactionStanding;
