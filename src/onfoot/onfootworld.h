// The on-foot world: the player walking through bases and ships.
#pragma once
#include <cstdint>

// The walking-map cell at the corner of the on-foot view: screen cell (c, r) shows
// map cell (ViewOriginX + c, ViewOriginY + r).
extern int16_t ViewOriginX, ViewOriginY;
// The player walks inside the flying ship (not on a base).
extern bool PlayerOnFoot;
