// A fleet's index checked in the header of the records; a unit that writes
// its own body under the same name gives the name two bodies.
#pragma once
#include <cstdint>

constexpr uint16_t FleetCount = 300;
inline bool IsFleetIndex(uint16_t fleet) { return fleet < FleetCount; }
constexpr bool IsSystemCode(int s) { return s >= 1 && s <= 46; }
template <typename F>
void ForEachFleet(F&& f) {
    for (uint16_t i = 0; i < FleetCount; i++) f(i);
}
