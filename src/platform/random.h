// The game's one random generator. Some draws re-seed it with a stored number
// so that the same values come out again (a character's own amounts, a flash
// pattern), then re-seed it from the clock.
#pragma once
#include <cstdint>

// A whole number from 0 to n - 1; 0 when n is 0 or less.
int32_t Random(int32_t n);
void SeedRandom(uint32_t seed);
void SeedRandomFromClock();
// The generator's state, to be put back after draws from a stored seed so that
// the draws after them do not repeat.
uint32_t RandomGeneratorState();
void RestoreRandomGeneratorState(uint32_t state);
