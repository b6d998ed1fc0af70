// Patrols searching the player's ship for contraband, and the scan of his target.
#pragma once
#include <cstdint>

#include "world/indexedarray.h"

// Per nav point 1..9 of the system: what the patrols there hold against the
// player this flight; a launch clears it.
extern IndexedArray<uint8_t, 1, 9> NavPointIncidents;

void RunPatrolSearch();
void ScanTarget();
