// The landmark of a mining base: a figure of rock drawn at one open spot of its
// ground, the same spot for the whole stay.
#pragma once
#include <cstdint>
#include <utility>
#include <vector>

// The landmark's top-left cell; both 0 = not chosen yet. Cleared at each landing,
// kept for the stay and saved with the game.
extern uint8_t SurfaceFeatureX, SurfaceFeatureY;

// The spots (x, y) where the landmark may stand: the block of 8 columns by 9 rows
// from (x - 2, y - 2) is all rock or floor ('^' or 250) in colour 4, 6 or 12; x runs
// 3..83 (outer), y 3..78.
std::vector<std::pair<uint8_t, uint8_t>> ListLandmarkSpots();
// Draws the figure on the 4 x 5 cells from (x, y) in colour 7; its four corners
// keep what they show and no kind changes.
void DrawLandmark(int x, int y);
// Chooses the spot among the listed ones when none is chosen (a map without one
// gets no landmark) and draws the figure there. Flags are derived by the caller.
void PlaceSurfaceFeature();
