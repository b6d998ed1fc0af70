// A stored fleet ship measured as a live one: built into a slot of Fighters or
// Capitals as a copy that takes no part in the scene, and its combat value, the
// strength the off-screen battles add up.
#pragma once
#include <cstdint>

// Builds ship `ship` of fleet `fleet` into `slot` of the table of its class at
// (1, 1), out of the proximity grid, linked to its fleet and raised to top grade,
// with its stored damage when applyDamage is set. False, with nothing built,
// when the pair names no stored ship or the slot or the class is not in a table.
bool MaterialiseFleetShip(uint16_t fleet, uint16_t ship, uint16_t slot, bool applyDamage);

// The combat value of a fleet ship: from its guns, launchers, pilot, speed,
// manoeuvring jets and generator. With slot 0 a temporary copy with the stored
// damage is measured in a scratch slot past the end of its table (which keeps
// its count); otherwise the live ship in that slot. 0 when the pair names no
// stored ship or no slot is left for the copy.
uint16_t FleetShipCombatValue(uint16_t fleet, uint16_t ship, uint16_t slot);

// Rewrites the damage list of the fleet ship linked to the live ship in `slot`
// of Fighters (isFighter) or Capitals from what that ship has lost.
void StoreLiveShipDamage(bool isFighter, uint16_t slot);
