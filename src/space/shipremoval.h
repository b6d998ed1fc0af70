// The end of a ship in space: it leaves the scene.
#pragma once
#include <cstdint>

// Takes the ship (kind 0 fighter, 1 capital ship) out of the space scene.
void RemoveShip(uint8_t kind, uint16_t slot);
