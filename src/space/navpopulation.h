// The ships of a system the player enters: the traffic, mission and quest ships,
// the fleets at every nav point, and his hired wingman and escorts.
#pragma once
#include <cstdint>

// Fills every nav point of the system with its ships.
void PopulateNavPoints(uint8_t system);
// Brings in the hired wingman and the escorts that fly with the player.
void SpawnEscorts(uint16_t x, uint16_t y);
