// The home factions of the star systems and the fleets that stand in each
// system when a game starts.
#pragma once
#include <cstdint>

// The faction holding the system at the start of a game; NoFaction when none.
uint8_t HomeFactionOfSystem(uint8_t system);
// Appends to Fleets the fleets that stand in the system at the start of a game.
void CreateStartingFleets(uint8_t system);
