#include "platform/random.h"

#include <ctime>

namespace {
uint32_t RandomState = 1;

uint32_t NextRandom() {
    // xorshift32: small, fast and reproducible from a stored seed.
    uint32_t x = RandomState;
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    RandomState = x;
    return x;
}
}  // namespace

int32_t Random(int32_t n) {
    if (n <= 0) return 0;
    return static_cast<int32_t>(NextRandom() % static_cast<uint32_t>(n));
}

void SeedRandom(uint32_t seed) {
    // xorshift never leaves 0, so a zero seed is moved to a fixed non-zero state.
    RandomState = seed * 2654435761u + 0x9E3779B9u;
    if (RandomState == 0) RandomState = 1;
}

void SeedRandomFromClock() { SeedRandom(static_cast<uint32_t>(std::time(nullptr))); }

uint32_t RandomGeneratorState() { return RandomState; }

void RestoreRandomGeneratorState(uint32_t state) { RandomState = state == 0 ? 1 : state; }
