// The steps of the war simulation that run as game time passes and while the
// player flies: fleets jumping in, battles, resupply, movement and control.
#pragma once
#include <cstdint>

// Leaving the player's scene: the live fleet ships of the system folded back into
// their fleets, and fleets still jumping in arrived at once.
void SyncFleetsFromSpace(uint8_t system, bool landing);
void CompleteFleetJumpsInto(uint8_t system);
// The fleet markers of the maps, rebuilt from the fleets (on a base) or kept in
// step with the live ships (in flight).
void RebuildFleetMarkers();
void RefreshFleetMarkers();
void AdvanceJumpInArrivals();
void AdvanceJumpingFleets();
void UpdateFleetSpeeds();
void ResolveFleetBattles();
void ResupplyFleets();
void MoveDistantFleets();
void UpdateSystemControl();
