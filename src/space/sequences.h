// The player's hyperspace jump, landing and death sequences.
#pragma once

// Starts the death sequence once the player's ship is no longer active, and steps it.
void RunDeathSequence();
void RunJumpSequence();
void RunLandingSequence();
