// The end of a ship in space: it leaves the scene, and a fleet ship's loss is
// told to its fleet.
#pragma once
#include <cstdint>

// Takes the ship (kind 0 fighter, 1 capital ship) out of the space scene.
void RemoveShip(uint8_t kind, uint16_t slot);
// Tells fleet `fleet` that its stored ship `ship` (live in `slot` of Fighters
// when isFighter, else of Capitals) is lost; live when it happened in the space
// of the current system.
void RemoveShipFromFleet(uint16_t fleet, uint16_t ship, bool isFighter, uint16_t slot, bool live);
