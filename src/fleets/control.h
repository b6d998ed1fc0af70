// Who holds each star system, as the war simulation leaves it.
#pragma once
#include <array>
#include <cstdint>

constexpr uint8_t NoFaction = 250;

// Per system 1..32 three FactionCode slots (1..3); slot 1 is the controlling
// faction, NoFaction none.
extern std::array<std::array<uint8_t, 4>, 33> SystemControl;
