// The background stars of the menus, the space view and the ship's walking map.
#pragma once
#include <cstdint>

// One background star: screen cells in space and on the menus, walking-map cells aboard the flying ship.
struct StarRecord {
    uint8_t X;
    uint8_t Y;
};

constexpr int StarLayers = 3;
constexpr int StarsPerLayer = 50;
// Indexed [layer 1..3][star 1..50]; the title screen marks an entry not yet placed with (100, 100).
extern StarRecord Stars[StarLayers + 1][StarsPerLayer + 1];

// Sets every entry to (unplaced, unplaced), then places the stars layer by layer, each at
// column first + Random(columns) and row first + Random(rows), drawn again while a star
// placed before stands directly left, right, above or below it. Stars may share a cell
// or touch diagonally.
void PlaceStars(uint8_t unplaced, int first, int columns, int rows);

// Scatters the stars of the space view (columns 1..78, rows 1..47), or of the ship's
// walking map while PlayerOnFoot.
void ScatterStars();
