// The steps of the war simulation that run as game time passes and while the
// player flies: fleets jumping in, battles, resupply, movement and control.
#pragma once
#include <cstdint>

// Leaving the player's scene (fleets/fleetsinspace.cpp): the live fleet ships of
// CurrentSystem folded back into their fleets, their combat values measured anew
// with values; then fleets still jumping in arrive at once, and live ships of
// fleets that moved on have their leave and arrival told.
void SyncFleetsFromSpace(uint8_t system, bool withValues);
void CompleteFleetJumpsInto(uint8_t system);
// One space tick of the jump-in flashes: the ship comes into space at the
// eleventh frame, the entry is free after the thirteenth.
void AdvanceJumpInArrivals();
void AdvanceJumpingFleets();
void UpdateFleetSpeeds();
void ResolveFleetBattles();
void ResupplyFleets();
void MoveDistantFleets();
void UpdateSystemControl();
