// Fleets travelling while the player is elsewhere: a step toward a point, each
// order's leg (to a fleet, a nav point, a jump point, a base), the jump into the
// next system, and a fleet coming into the player's system group by group.
#pragma once
#include <cstdint>

// One movement step of a fleet away from the player's scene, by its order.
void MoveFleet(uint16_t fleet);
// Moves the fleet one step of its speed toward the world point: the longer axis
// by the whole step, the other in proportion. It may overshoot.
void StepFleetToward(uint16_t fleet, uint16_t x, uint16_t y);
// The fleet's jump point starts to bring it into the player's system, unless
// another fleet is coming through it or none leads back to the fleet's system.
void StartFleetJumpIn(uint16_t fleet);
// 1-based index of the fleet's JumpingFleets entry, 0 when it is not jumping in.
uint16_t JumpingFleetSlot(uint16_t fleet);
// 1-based index of a JumpInFlashes entry to fill: the first finished one, else
// a new one appended.
uint16_t AllocJumpInFlash();
