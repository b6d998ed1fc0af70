// Finding the live copy of a stored fleet ship while its fleet stands in the
// player's scene.
#pragma once
#include <cstdint>

// The first slot of Fighters (a fighter class) or Capitals (a capital class)
// 1..count - 1 linked to ship `ship` of fleet `fleet`; with activeOnly only an
// active one. 65500 when there is none.
uint16_t LiveSlotOfFleetShip(uint16_t fleet, uint16_t ship, bool isFighter, bool activeOnly);
