// The player's standing with the factions as his deeds in space and on foot
// change it: a kill costs him the victim's faction and its friends and wins him
// its enemies. Every change is told to the running quest.
#pragma once
#include <cstdint>

// A ship of faction 1..7 that belongs to no fleet, or a person of that faction
// on foot, has died by the player's hand. Any other faction changes nothing.
void AdjustStandingsForKill(uint8_t faction);
// The same for a ship of a faction fleet, which weighs more.
void AdjustStandingsForFleetKill(uint8_t faction);
