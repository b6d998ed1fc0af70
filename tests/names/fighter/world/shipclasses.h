// The one place that draws the line between fighters and capital ships.
#pragma once
#include <cstdint>

constexpr uint8_t FirstCapitalClass = 201;
constexpr bool IsFighterHull(int shipClass) { return shipClass < FirstCapitalClass; }

template <int Last> struct ClassRange {};
using CapitalRange = ClassRange<FirstCapitalClass>;
