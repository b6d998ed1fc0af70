// The jobs that fixers and officials offer in person on the bases of the
// system the player is in: up to ten a base, forty places in all, made anew on
// every arrival by jump, at a new game and when all missions are reset.
#pragma once
#include <cstdint>
#include <string>

// Empties the 40 places of FixerOffers and fills them from place 1, base after
// base in the order of their nav points: each base offers its population less
// a random part of half of it, at most 10; a base's first offer is one of the
// kinds 101 to 104, the later ones any of 101 to 114. Each offer waits 25 ms
// first. The offers' system (Params[1]) is the one given.
void GenerateFixerOffers(uint8_t system);
// One of the 73 phrases a messenger passes on; three end with a base's name,
// two with a commodity's.
std::string PickSecretMessage();
