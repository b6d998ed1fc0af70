// Taking a mission offer from a board or a fixer.
#pragma once
#include <cstdint>

// Takes the offer (table 2, 3 or 4, offer index) into the first free mission
// slot and empties it from its board. False, with nothing changed, when all
// fifteen slots are held, when the table or index names no offer, or when the
// offer slot is empty.
bool AcceptMissionOffer(uint8_t table, int offer);
