// The words and colours of the factions, ship types and commodities.
#pragma once
#include <cstdint>

// The colour of a faction's ships; 7 above 7.
uint8_t FactionColour(uint8_t faction);
// A random colour for a person: one of 3 to 7 and 11 to 15.
uint8_t RandomPersonColour();
