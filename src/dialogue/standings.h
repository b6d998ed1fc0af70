// The player's standing with the factions as his kills change it.
#pragma once
#include <cstdint>

// A ship or person of the faction 1..7 destroyed by the player.
void AdjustStandingsForKill(uint8_t faction);
// The same for a ship of a faction fleet, which weighs more.
void AdjustStandingsForCapitalKill(uint8_t faction);
