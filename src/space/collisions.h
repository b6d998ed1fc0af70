// What happens when a ship's next cell is taken: asteroids smashed, ships
// rammed, containers and pilots scooped.
#pragma once
#include <cstdint>

// The ship (of Fighters when isFighter) enters or bumps into cell (x, y) moving along course.
void EnterCell(uint16_t x, uint16_t y, uint8_t course, uint16_t ship, bool isFighter);
// Every obstacle under the capital ship's picture placed at (x, y).
void CapitalFootprintCollisions(uint16_t capital, uint8_t course, uint16_t x, uint16_t y);
