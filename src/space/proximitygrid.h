// The coarse grid of 40 by 40 cell squares over a star system in which every
// live ship is registered, so that ships near a point are found quickly.
#pragma once
#include <cstdint>

// Appends (ship, isFighter) to square (sx, sy).
void AddToProximityGrid(uint16_t ship, uint16_t sx, uint16_t sy, bool isFighter);

// Takes (ship, isFighter) out of square (sx, sy); nothing when it is not there.
void RemoveFromProximityGrid(uint16_t ship, uint16_t sx, uint16_t sy, bool isFighter);

// Empties every square of the grid.
void ClearProximityGrid();
