// The player's hyperspace jump, landing and death sequences.
#pragma once

// Puts the per-flight state back to its starting values: at every launch and when
// a saved game is loaded in flight.
void ResetFlightState();
// Starts the death sequence once the player's ship is no longer active, and steps it.
void RunDeathSequence();
void RunJumpSequence();
void RunLandingSequence();
