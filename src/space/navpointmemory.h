// The flight's side of the ships remembered at the jump-outs: it fills the
// banks of world/rememberedships.h as the player jumps out and brings them back.
#pragma once
#include <cstdint>

#include "world/rememberedships.h"

// Empties both banks and the jump history (a launch from a base, a loaded game).
void ForgetNavPointShips();
// The player leaves CurrentSystem through jump point navPoint: the latest bank
// becomes the previous one, and the computer ships near the jump point (no
// fleet, quest or wingman ships, none exploding, jumping or landing) are copied
// into the latest bank, at most 10 fighters and 5 capital ships in slot order.
void RememberNavPointShips(uint8_t navPoint);
// Brings the previous bank back into space in fresh slots, standing still and
// facing north, registered in the proximity grid. Targets among the restored
// ships follow them into their new slots; an order aimed at a ship that did not
// come back ends. A ship that finds no slot stays away.
void RestoreNavPointShips();
