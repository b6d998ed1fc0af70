// Taking a mission offer from a board or a fixer.
#pragma once
#include <cstdint>
#include <string>

// Takes the offer (table 2, 3 or 4, offer index) into the first free mission
// slot and empties it from its board. False, with nothing changed, when all
// fifteen slots are held, when the table or index names no offer, or when the
// offer slot is empty.
bool AcceptMissionOffer(uint8_t table, int offer);

// A passenger job taken while its passenger stands in the place marks him among
// the people on foot (MarkPassengerCharacter). The missions do not reach the
// walking world themselves: the loops hand the marking in at start-up
// (InstallMissionHooks, loops/missionhooks.cpp); empty, it follows the hook rule
// of platform/hooks.h.
extern void (*OfferMarkPassenger)(const std::string& nameKey, uint8_t slot);
