// The faction fleets standing in the player's system, as live ships.
#pragma once
#include <cstdint>

// Builds the ships of every fleet standing in the system into space.
void PlaceFleetsInSpace(uint8_t system);
