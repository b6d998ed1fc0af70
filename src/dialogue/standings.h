// The player's standing with the factions as his deeds in space change it.
#pragma once
#include <cstdint>

// A ship or person of faction 1..7 has died by the player's hand.
void AdjustStandingsForKill(uint8_t faction);
// The same for a ship of a faction fleet, which weighs more.
void AdjustStandingsForCapitalKill(uint8_t faction);
