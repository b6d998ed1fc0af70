#include "fleets/war.h"

// interim: no fleet jumps in yet.
void AdvanceJumpInArrivals() {}

// interim: no fleet ship flies in the player's scene yet.
void SyncFleetsFromSpace(uint8_t, bool) {}
// interim: fleets do not jump yet.
void CompleteFleetJumpsInto(uint8_t) {}
// interim: the maps show no fleet markers yet.
void RebuildFleetMarkers() {}
// interim: see RebuildFleetMarkers.
void RefreshFleetMarkers() {}
