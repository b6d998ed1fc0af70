// Leaving the player's own ship's interior: onto the base through the airlock, or
// into the seat at the controls or a turret, which on a base is the take-off.
#pragma once
#include <cstdint>

// The player sat down at the first of the ship's two pilot consoles.
extern bool PilotAtFirstConsole;

// The player sits down at the controls (PlayerSeat) and flies on; on a base the
// ship takes off and the base loop ends.
void TakeShipControls();
// The player walks out of his landed ship's airlock (x, y) onto the base.
void StepShipToBase(uint8_t x, uint8_t y);
