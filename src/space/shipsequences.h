// Computer ships leaving the scene and trading cargo over many frames: the
// jump-out in its white flash, the landing on a base and the cargo transfer
// beside another ship; and the hired wingman following the player through
// hyperspace, arriving in the same flash.
#pragma once
#include <cstdint>

// The nav point where the hired wingman arrives, fixed when his wait for a
// clear arrival point ends; 0 before.
extern uint8_t WingmanArrivalNavPoint;

// Once per space frame, after the view has been drawn, so the flashes show on top.
void RunShipSequences();
