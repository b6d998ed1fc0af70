// The space scene the flight benchmarks run in: both ship tables full and
// registered in the grid, and the player's fighter among them.
#pragma once
#include <cstdint>

// Fills Fighters 1..1000 and Capitals 1..500 with live ships within `spread`
// cells of (cx, cy), moving at speeds below 60 along random headings, all
// registered; the grid is emptied first and the generator seeded.
void FillShipTables(uint16_t cx, uint16_t cy, int spread);
// Puts the player's fighter at (x, y), flying right at speed 50, registered.
void PutPlayerInSpace(uint16_t x, uint16_t y);
// A frame with nothing presented and no wait.
void PrepareBenchFrame();
