// The hostile fighters the player's running missions draw in flight.
#pragma once

// Once a frame: pirates may ambush a transport run with its cargo aboard, and
// raiders a convoy or an escorted ship, in waves that grow likelier the further
// the ships have come along their route.
void SpawnMissionShips();
