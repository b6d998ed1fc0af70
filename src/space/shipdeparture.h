// What a ship that leaves the scene leaves behind: the links to its slot that
// would otherwise pass to the next ship built there.
#pragma once
#include <cstdint>

// Lets go of every link to the ship (a fighter when isFighter) that outlives
// it: the player's target and lock and the stop beside it, the remembered hold
// of a ship he boarded, other ships' docking orders with it, and the contraband
// search it leads. Whether the ship was destroyed or jumped out, lands or
// leaves otherwise, these go with it.
void ForgetShip(bool isFighter, uint16_t slot);
