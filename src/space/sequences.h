// The player's hyperspace jump, landing and death sequences.
#pragma once
#include <cstdint>


extern uint16_t JumpDelay;    // 0..600 extra frames of the jump for a damaged jump drive
extern uint8_t JumpStarSide;  // 1..4, the view edge (top, right, bottom, left) of the next streak
extern bool JumpArrived;      // the running jump has brought the ship into the next system

// Puts the per-flight state back to its starting values: at every launch and when
// a saved game is loaded in flight.
void ResetFlightState();
// Starts the death sequence once the player's ship is no longer active, and steps it.
void RunDeathSequence();
// The first jump point less than 2 cells from the player on each axis; 0 none.
uint8_t JumpPointAtPlayer();
// One frame of the hyperspace jump once the player has started it (JumpFrame 1).
void RunJumpSequence();
// One frame of a granted landing: the ship held still while LandingFrame counts
// down, and on its last frame the base is found.
void RunLandingSequence();

// Extra frames of a jump for a jump drive damaged by that percentage.
uint16_t JumpDelayForDamage(uint8_t damagePercent);
// The missions whose person floats in space are settled as the player leaves
// him behind: a bounty wanted alive fails, one wanted dead or a kill succeeds.
void SettleMissionsOfPilotsLeftBehind();
