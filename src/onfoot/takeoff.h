// Leaving the player's own ship's interior: onto the base through the airlock, or
// into the seat at the controls or a turret, which on a base is the take-off.
#pragma once
#include <cstdint>

// The player sat down at the first of the ship's two pilot consoles.
extern bool PilotAtFirstConsole;
// The player stands on the base beside his landed ship, having walked out of it;
// the next BuildScene takes him in through the airlock on his side.
extern bool& SteppedOffShip;

// The player sits down at the controls (PlayerSeat). A passenger of his who must
// fly along and is not aboard stops him with a box. Everything aboard goes back
// to the ship's own coordinates; on a base the ship takes off along its strip and
// the base loop ends, in flight he flies on among the stars.
void TakeShipControls();
// The player, standing on the base map, is put at the controls and his ship
// takes off along its strip; the base loop ends.
void TakeOffFromBaseMap();
// The player walks out of his landed ship's airlock (x, y) onto the base, beside
// the pad on the side the airlock opens to.
void StepShipToBase(uint8_t x, uint8_t y);
// The automatic doors of the base map just rebuilt, the rented hotel room's
// door among them again.
void RebuildBaseDoors();
