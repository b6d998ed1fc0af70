// What happens when a ship's next cell is taken: asteroids smashed, ships
// rammed, containers and pilots scooped.
#pragma once
#include <cstdint>

// The ship (of Fighters when isFighter) enters or bumps into cell (x, y) moving
// along course. The first kind of thing on the cell decides: an asteroid is
// smashed, a fighter or a capital ship rammed; the player's ship scoops or
// smashes a cargo container or an ejected pilot, a computer ship leaves them be.
void EnterCell(uint16_t x, uint16_t y, uint8_t course, uint16_t ship, bool isFighter);
// How hard two ships meet: by the sum of their speeds when both move within a
// quarter turn of each other's course, else by the difference.
double CollisionFactor(uint8_t speedA, uint8_t courseA, uint8_t speedB, uint8_t courseB);
// Every obstacle under the capital ship's picture placed at (x, y); another
// capital ship is rammed once however many of its cells lie there.
void CapitalFootprintCollisions(uint16_t capital, uint8_t course, uint16_t x, uint16_t y);
