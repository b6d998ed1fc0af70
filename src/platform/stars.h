// The background stars of the menus, the space view and the ship's walking map.
#pragma once
#include <cstdint>

// One background star: screen cells in space, walking-map cells aboard the flying ship.
struct StarRecord {
    uint8_t X;
    uint8_t Y;
};

constexpr int StarLayers = 3;
constexpr int StarsPerLayer = 50;
// Far stars dim, near stars bright.
constexpr uint8_t StarColours[StarLayers + 1] = {0, 8, 7, 15};
// Indexed [layer 1..3][star 1..50]; the title screen marks an entry not yet placed with (100, 100).
extern StarRecord Stars[StarLayers + 1][StarsPerLayer + 1];

// Sets every entry to (unplaced, unplaced), then places the stars layer by layer, each at
// column first + Random(columns) and row first + Random(rows), drawn again while a star
// placed before stands directly left, right, above or below it. Stars may share a cell
// or touch diagonally.
void PlaceStars(uint8_t unplaced, int first, int columns, int rows);

// Stars as a screen background.
void DrawMenuStars();
