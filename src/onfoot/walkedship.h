// The craft the player walks aboard: the interior layout it is built from and
// the seed that furnishes a mission craft alike every time it is boarded.
#pragma once
#include <cstdint>

// The layout type of WalkedShip: a fighter's by its glyph (and a Kelvite 'V' its
// own), a capital ship's its class, the casino ship its own layout. A WalkedShip
// outside its table (NoWalkedShip is none) gives 0, a type without an interior.
uint8_t WalkedShipLayoutType();
// 0, or the fixed seed of a craft of the player's missions (the mission's Id and
// the craft's place among its ships) or of the hired wingman's fighter (his Id).
uint16_t MissionShipSeed(uint16_t craft, bool inFighterTable);
