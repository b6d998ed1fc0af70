// Cargo that missions want at bases: the market of the base the player is on
// keeps the goods of a pick-up in stock and empties the goods of a delivery.
#pragma once
#include <cstdint>

// The base at a place of a mission (system and nav point); 0 for none and for
// places off the star map.
int MissionPlaceBase(uint16_t system, uint16_t nav);

// FindCargoMission's answer for a commodity to be taken from the base.
constexpr uint8_t CargoPickUpHere = 250;

// True when a Merchants' Guild offer or a running accepted mission takes cargo
// from this base (kinds 1 and 7) or delivers cargo to it (kinds 2, 4, 5, 6 and,
// accepted, 107).
bool BaseHasCargoMission(int base);
// Which mission wants the commodity at the base: 0 none; CargoPickUpHere for
// goods to be taken from it; 1..16 the Merchants' Guild offer, 100 + m the
// accepted mission m that delivers it there. Offers are searched first, then
// the accepted missions; the last match counts.
uint8_t FindCargoMission(int base, int commodity);
// The units required by offer 1..16, or by accepted mission reference - 100; 0 for other references.
uint16_t MissionCargoUnits(int reference);
