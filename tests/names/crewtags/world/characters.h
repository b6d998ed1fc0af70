// Other codes of the same values, which mean something else.
#pragma once
#include <cstdint>

constexpr uint8_t NoShipTag = 250;
constexpr uint8_t QuestShipTagBase = 200;
