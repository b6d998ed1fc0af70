#include "fleets/war.h"

// interim: no fleet jumps in yet.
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

