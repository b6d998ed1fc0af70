// The fleet markers of the maps: one per fleet of the player's system, in its
// faction's colour, at the fleet's stored position while he is on a base, or
// at one of its live ships (its first ship when that flies) while he flies.
#pragma once
#include <cstdint>

// The map column (2..44) and row (2..42) of a world position.
uint8_t FleetMarkerColumn(uint16_t x);
uint8_t FleetMarkerRow(uint16_t y);
// Fills marker `marker` (NoFleet: a new one at the end) for the fleet, placed
// at live slot `slot` of Fighters or Capitals, or at the fleet's stored
// position with slot NoFleet.
void MakeFleetMarker(uint16_t fleet, uint16_t slot, bool isFighter, uint16_t marker);

// RebuildFleetMarkers and RefreshFleetMarkers (which keeps the selection on the
// same fleet) are declared with the war's steps (fleets/war.h).
