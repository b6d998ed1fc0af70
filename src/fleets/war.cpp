#include "fleets/war.h"

// interim: no fleet jumps in yet.
void AdvanceJumpInArrivals() {}
// interim: see AdvanceJumpInArrivals.
void AdvanceJumpingFleets() {}
// interim: fleets keep their speeds until the fleets fly.
void UpdateFleetSpeeds() {}
// interim: no battles are fought yet.
void ResolveFleetBattles() {}
// interim: fleets are not resupplied yet.
void ResupplyFleets() {}
// interim: fleets do not move yet.
void MoveDistantFleets() {}
// interim: control of the systems does not change yet.
void UpdateSystemControl() {}

// interim: no fleet ship flies in the player's scene yet.
void SyncFleetsFromSpace(uint8_t, bool) {}
// interim: fleets do not jump yet.
void CompleteFleetJumpsInto(uint8_t) {}
// interim: the maps show no fleet markers yet.
void RebuildFleetMarkers() {}
// interim: see RebuildFleetMarkers.
void RefreshFleetMarkers() {}
