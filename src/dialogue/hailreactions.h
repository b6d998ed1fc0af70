// What the player's words over the radio do at once: the hailed ship's attitude
// and orders change, and its answer is scheduled for the communications engine.
#pragma once
#include <cstdint>
#include <string>

// One step of 5 friendlier, up to 125 (from 120 on it jumps to 125).
int RaiseAttitude(int attitude);
// One step of 5 more hostile, down to -125 (from -120 on it jumps to -125).
int LowerAttitude(int attitude);

// The player chose sentence `choice` (never the last, "Never mind.") of the menu
// offered to the ship in that slot (of Capitals when isCapital, else of
// Fighters), listed under `name`.
void ReactToHail(uint16_t slot, bool isCapital, uint8_t choice, const std::string& name);
