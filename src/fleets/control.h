// Who holds each star system, as the war simulation leaves it, and the fleets
// that stand in each system when a game starts.
#pragma once
#include <array>
#include <cstdint>

#include "world/fleetrecords.h"  // NoFaction

// Per system 1..32 three FactionCode slots (1..3); slot 1 is the controlling
// faction, NoFaction none.
extern std::array<std::array<uint8_t, 4>, 33> SystemControl;
// Per system 1..32 the faction that last gained control; NoFaction none.
extern std::array<uint8_t, 33> SystemOwner;

// Sets the system's three control slots, its owner and its occupying faction to none.
void ClearSystemControl(uint8_t system);
// The faction holding the system at the start of a game; NoFaction when none.
uint8_t HomeFactionOfSystem(uint8_t system);
// Appends to Fleets the fleets that stand in the system at the start of a game.
void CreateStartingFleets(uint8_t system);
