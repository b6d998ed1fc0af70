// The two ships that come into space by their own rules, not the traffic's:
// the player's hired wingman, who takes off beside him and follows him through
// his jumps, and the casino ship "Lucky Lady", which stands guarded in its
// system until it is destroyed.
#pragma once
#include <cstdint>

// Puts the hired wingman's fighter into space, equipped as his contract says:
// at (x, y), or with (0, 0) 6 to 11 cells off the player's ship on each axis.
// Without a wingman under contract (or a contract that names no hull) there is
// none: WingmanShip is 0.
void SpawnEscorts(uint16_t x, uint16_t y);

// Puts the casino ship and its five guards into space when the player is in its
// system and it is still afloat; it stands still at its nav point.
void SpawnCasinoShip();
