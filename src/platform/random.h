// The game's one random generator. Some draws re-seed it with a stored number
// so that the same values come out again (a character's own amounts, a flash
// pattern), then re-seed it from the clock.
#pragma once
#include <cstdint>

// The generator's state: xorshift32, small, fast and reproducible from a
// stored seed. Read and written only here and in random.cpp.
extern uint32_t RandomState;

// A whole number from 0 to n - 1; 0 when n is 0 or less. Inline: a battle
// draws thousands a frame, mostly of constant ranges.
inline int32_t Random(int32_t n) {
    if (n <= 0) return 0;
    uint32_t x = RandomState;
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    RandomState = x;
    return static_cast<int32_t>(x % static_cast<uint32_t>(n));
}
void SeedRandom(uint32_t seed);
void SeedRandomFromClock();
// The clock SeedRandomFromClock reads: the calendar's seconds. A scripted game
// sets a clock of its own, so that it plays alike on any machine at any hour.
extern uint32_t (*RandomSeedClock)();
uint32_t CalendarSeconds();
// The generator's state, to be put back after draws from a stored seed so that
// the draws after them do not repeat.
uint32_t RandomGeneratorState();
void RestoreRandomGeneratorState(uint32_t state);
// Runs draws from a stored seed (a person's identity, so that he comes out alike
// every time), then lets the generator go on where it was: the draws after them
// neither repeat those of the seed nor those of another seeded person.
template <typename Draws>
void DrawSeeded(uint32_t seed, Draws draws) {
    uint32_t saved = RandomGeneratorState();
    SeedRandom(seed);
    draws();
    RestoreRandomGeneratorState(saved);
}
