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

// The markers of the player's system, rebuilt from the fleets (on a base) or
// from the live ships (in flight); the refresh keeps the selection on the same
// fleet. The maps of the flight and of the handheld draw them, and the fleets
// and the flight redo them as fleets come, go and lose ships.
void RebuildFleetMarkers();
void RefreshFleetMarkers();
