// A fleet at the end of its journey, and how fleets recover: up to three damaged
// ships repaired at a time, and one lost ship at a time rebuilt, sooner at a
// base and soonest at one of the fleet's own kind.
#pragma once
#include <cstdint>
#include <string>

// Where the fleet stands: 1 by a nav point without a base, 2 by a base not of
// its own kind, 3 by one of its own kind (the first nav point of its system
// within 79 cells on both axes decides); 1 too when it stands by none.
uint8_t FleetBaseCategory(uint16_t fleet);
// The numeral after a name's suffix ("2" → "3", "II" → "III", "Two" → "Three");
// empty when there is none.
std::string NextNameSuffix(const std::string& suffix);
// Puts the first damaged ship that is not under repair into the first free
// repair slot; false when no ship needs repairs.
bool FillRepairSlot(uint16_t fleet);
// Starts rebuilding the fleet's first lost (or stood-in-for) ship, its
// countdown the ship's value, halved at a foreign base and quartered at an own
// one; false, with no rebuild, when no ship needs it.
bool StartShipReplacement(uint16_t fleet);
// The value of a live ship out of its shields, armour, guns, launchers, speed
// and countermeasures, a fifth of their sum: the steps its rebuild takes.
uint16_t LiveShipValue(uint16_t slot, bool isFighter);
// The rebuild of ship `ship` is finished. A ship that stood in for a lost one
// hands that one its present self and is built anew; with live the new ship
// comes into space near the fleet.
void CompleteShipReplacement(uint16_t fleet, uint16_t ship, bool live);
