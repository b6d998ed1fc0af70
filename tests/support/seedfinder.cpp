/*
 * Reseeds before each trial of draws, then again with the first seed that passes, so the caller's
 * draws repeat.
 */
#include "seedfinder.h"

#include "platform/random.h"

uint32_t SeedForDraws(const std::function<bool()>& draws) {
    for (uint32_t seed = 1; seed <= 1000000; seed++) {
        SeedRandom(seed);
        if (!draws()) continue;
        SeedRandom(seed);
        return seed;
    }
    SeedRandom(1);
    return 0;
}
