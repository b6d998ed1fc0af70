// What a fleet does when one of its ships is lost: the ship's entry is marked
// gone; the last one ends the fleet; a lost leader hands its escorts to a ship
// that leads none, and a lost ship that was jumping out hands its jump on.
#pragma once
#include <cstdint>

// Tells fleet `fleet` that its stored ship `ship` (live in `slot` of Fighters
// when isFighter, else of Capitals) is lost; live when it happened in the space
// of the current system.
void RemoveShipFromFleet(uint16_t fleet, uint16_t ship, bool isFighter, uint16_t slot, bool live);
