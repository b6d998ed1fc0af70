// The home factions of the star systems and the fleets that stand in each
// system when a game starts.
#pragma once
#include <cstdint>

// The faction holding the system at the start of a game; NoFaction when none.
uint8_t HomeFactionOfSystem(uint8_t system);
// Appends to Fleets the fleets that stand in the system at the start of a game.
void CreateStartingFleets(uint8_t system);

// The faction stands in one of the system's three control slots.
bool FactionHasControlSlot(uint8_t system, uint8_t faction);
// The first fleet standing in the system whose faction differs, built or not;
// NoFleet when there is none.
uint16_t FindOpposingFleet(uint8_t system, uint8_t faction);
// The fleet stands in the player's system while he flies: its ships are live.
bool IsFleetLive(uint16_t fleet);
