/*
 * Fills the shared Stars table with randomly placed background stars and draws those that fall on
 * the screen. PlaceStars marks every entry unplaced first, so TouchesPlacedStar can tell stars
 * already placed from those still waiting.
 */
#include "platform/stars.h"

#include <cstdlib>

#include "platform/random.h"
#include "platform/screen.h"

StarRecord Stars[StarLayers + 1][StarsPerLayer + 1];

namespace {

bool TouchesPlacedStar(int x, int y, uint8_t unplaced) {
    for (int layer = 1; layer <= StarLayers; layer++)
        for (int i = 1; i <= StarsPerLayer; i++) {
            const StarRecord& s = Stars[layer][i];
            // A star counts only at distance exactly 1: sharing the cell (0) or touching
            // diagonally (2) passes.
            if (s.X != unplaced && std::abs(s.X - x) + std::abs(s.Y - y) == 1) return true;
        }
    return false;
}

}  // namespace

void PlaceStars(uint8_t unplaced, int first, int columns, int rows) {
    // The reset also clears index 0 of both dimensions, which the loops never use.
    for (auto& layer : Stars)
        for (auto& s : layer) s = {unplaced, unplaced};
    for (int layer = 1; layer <= StarLayers; layer++)
        for (int i = 1; i <= StarsPerLayer; i++) {
            int x, y;
            do {
                x = first + Random(columns);
                y = first + Random(rows);
            } while (TouchesPlacedStar(x, y, unplaced));
            Stars[layer][i] = {static_cast<uint8_t>(x), static_cast<uint8_t>(y)};
        }
}

void DrawMenuStars() {
    for (int layer = 1; layer <= StarLayers; layer++)
        for (int i = 1; i <= StarsPerLayer; i++) {
            const StarRecord& s = Stars[layer][i];
            // Coordinates beyond the screen, such as walking-map cells, are skipped rather than
            // drawn.
            if (s.X < ScreenColumns && s.Y < ScreenRows) PutCell(s.X, s.Y, StarColours[layer], 250);
        }
}
