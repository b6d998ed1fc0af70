// The paths characters follow on the walking map, one entry per computed path;
// a character holds its entry through CharacterRecord.PathSlot.
#pragma once
#include <cstdint>
#include <vector>

constexpr uint8_t MaxPathingDirections = 250;

// One computed path. An entry whose Steps is empty is free.
struct PathingDirectionRecord {
    std::vector<uint8_t> Steps;  // direction codes 1..8, from the goal back to the start
    uint16_t Position = 0;       // index in Steps of the next step; counts down toward 0
};

// Indexed from 0; emptied at every start and load of a game, so a PathSlot
// kept from before names no path.
extern std::vector<PathingDirectionRecord> PathingDirections;

// An entry for a new path: the first free one, else one more at the end while
// fewer than 250 exist. Returns the PathSlot value (1 + the index), or 0 when
// every entry is in use.
uint8_t AllocPathingDirection();
// The path a PathSlot names, or nullptr: 0, a slot past the list and a free
// entry are no path.
PathingDirectionRecord* PathOfSlot(uint8_t pathSlot);
// Frees the path a PathSlot names, if any, and sets the slot to 0 (no path).
void ReleasePath(uint8_t& pathSlot);
