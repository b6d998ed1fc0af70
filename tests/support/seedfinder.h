// Forcing the game's random draws in a test: the first seed whose draws, made
// by `draws` right after seeding, all come out as the test needs.
#pragma once
#include <cstdint>
#include <functional>

// Seeds 1, 2, 3, ... are tried until `draws` answers true; the generator is
// then seeded with the seed found, so the code under test makes the same draws.
// Returns the seed, or 0 (and the generator seeded with 1) when none of the
// first million does.
uint32_t SeedForDraws(const std::function<bool()>& draws);
