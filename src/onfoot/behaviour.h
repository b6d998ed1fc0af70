// How every person of the place other than the player lives, one step at a
// time: standing up when danger comes near, taking a seat, wandering from room
// to room, keeping close to whom he guards, walking up to talk, boarding the
// player's ship, crossing to the other ship of a docking, and the step itself.
// Time is the currency: each person banks the units that pass and moves only
// when they cover the step.
#pragma once
#include <cstdint>

// Tries of a random search for a cell to walk to before it gives up for this step.
constexpr int DestinationSearchTries = 100;

// One behaviour step of character `character` with `units` time units elapsed.
// Nothing for one who is absent, elsewhere, dead, unconscious or stunned.
void RunCharacterBehaviour(uint8_t character, uint16_t units);

// The direction (StepDirectionCode) of the neighbour of (x, y) with the lowest
// WalkCostGrid value; a random one (which may be 5, stay) when none is lower
// than the cell itself. Ties keep the earlier choice (north, east, south, west,
// then the diagonals).
uint8_t ChooseStepOnDistanceField(uint8_t x, uint8_t y);
