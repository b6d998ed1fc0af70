#include "platform/random.h"

#include <ctime>

uint32_t RandomState = 1;

void SeedRandom(uint32_t seed) {
    // xorshift never leaves 0, so a zero seed is moved to a fixed non-zero state.
    RandomState = seed * 2654435761u + 0x9E3779B9u;
    if (RandomState == 0) RandomState = 1;
}

uint32_t CalendarSeconds() { return static_cast<uint32_t>(std::time(nullptr)); }

uint32_t (*RandomSeedClock)() = CalendarSeconds;

void SeedRandomFromClock() { SeedRandom(RandomSeedClock ? RandomSeedClock() : CalendarSeconds()); }

uint32_t RandomGeneratorState() { return RandomState; }

void RestoreRandomGeneratorState(uint32_t state) { RandomState = state == 0 ? 1 : state; }
