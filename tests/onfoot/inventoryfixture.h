// The scene the inventory tests start from and leave behind.
#pragma once
#include <cstdint>

// The player alone at (x, y) on a base: fresh, able, nothing held, no stores,
// no ground objects, no time used, not in combat mode.
void PutPlayerAloneOnBase(uint8_t x, uint8_t y);
// Back to no scene: no stores, the player off the base and off any ship.
void LeaveInventoryScene();
