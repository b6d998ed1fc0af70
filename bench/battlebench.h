// The pieces of a battle in space the flight benchmarks set up around the player
// (bench/combat_bench.cpp), after FillShipTables (spacebench.h).
#pragma once
#include <cstdint>

// Guns, launchers and shields on every ship, the player's included.
void ArmShips();
// Four nav points 300 cells around (cx, cy) on each axis.
void AddBenchNavPoints(uint16_t cx, uint16_t cy);
// Every computer ship under an order: attacks on random ships, patrols,
// formations, trips to a waypoint, break-offs, landings.
void GiveOrders();
// 500 shots and 30 missiles in flight within `spread` cells of (cx, cy); with
// `clutter` every asteroid, container and ejected pilot too.
void FillSpaceObjects(uint16_t cx, uint16_t cy, int spread, bool clutter);
