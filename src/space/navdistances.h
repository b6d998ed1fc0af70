// The distances of the player's ship to the nav points of the system, which the
// running quest reads.
#pragma once
#include <cstdint>

#include "world/indexedarray.h"

// Cells from the player's ship to nav point n of the current system.
extern IndexedArray<uint16_t, 1, 9> NavPointDistance;

// Measures them again while a quest runs; with raiseEvent the quest hears of
// each nav point with its former distance. Without a quest they keep their values.
void UpdateNavPointDistances(bool raiseEvent);
