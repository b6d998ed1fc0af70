/*
 * A rock figure is drawn at one spot of a mining base's ground. The spot is chosen once, from
 * every position whose surrounding block is all suitable ground, and kept in SurfaceFeatureX/Y.
 * Each later call only redraws the figure there.
 */
#include "onfoot/landmark.h"

#include "platform/random.h"
#include "world/walkingmap.h"

uint8_t SurfaceFeatureX = 0, SurfaceFeatureY = 0;

namespace {

bool IsLandmarkGround(const BaseFieldRecord& cell) {
    return (cell.Glyph == '^' || cell.Glyph == FloorGlyph) && (cell.Colour == 4 || cell.Colour == 6 || cell.Colour == 12);
}

// The listed ranges (x 3..83, y 3..78) keep this block within columns 1..88 and rows 1..84.
bool IsLandmarkSpot(int x, int y) {
    for (int bx = x - 2; bx <= x + 5; bx++)
        for (int by = y - 2; by <= y + 6; by++)
            if (!IsLandmarkGround(WalkingMap[bx][by])) return false;
    return true;
}

}  // namespace

std::vector<std::pair<uint8_t, uint8_t>> ListLandmarkSpots() {
    std::vector<std::pair<uint8_t, uint8_t>> spots;
    for (int x = 3; x <= 83; x++)
        for (int y = 3; y <= 78; y++)
            if (IsLandmarkSpot(x, y)) spots.emplace_back(static_cast<uint8_t>(x), static_cast<uint8_t>(y));
    return spots;
}

void DrawLandmark(int x, int y) {
    auto put = [](int cx, int cy, uint8_t glyph) {
        // Cells off the map are skipped, so a figure placed near an edge is drawn only in part.
        if (cx < 1 || cx > WalkingMapWidth || cy < 1 || cy > WalkingMapHeight) return;
        WalkingMap[cx][cy].Glyph = glyph;
        WalkingMap[cx][cy].Colour = 7;
    };
    put(x + 1, y, '/');
    put(x + 2, y, '\\');
    for (int row = y + 1; row <= y + 3; row++) {
        put(x, row, '=');
        put(x + 1, row, '0');
        put(x + 2, row, '0');
        put(x + 3, row, '=');
    }
    put(x + 1, y + 4, '\\');
    put(x + 2, y + 4, '/');
}

void PlaceSurfaceFeature() {
    // A listed spot always has x of at least 3, so a chosen spot can never read as 0, 0 and be
    // mistaken for none.
    if (SurfaceFeatureX == 0 && SurfaceFeatureY == 0) {
        // The spot is drawn among those that fit, so a map without one cannot hang the landing.
        auto spots = ListLandmarkSpots();
        if (spots.empty()) return;
        auto [x, y] = spots[static_cast<size_t>(Random(static_cast<int32_t>(spots.size())))];
        SurfaceFeatureX = x;
        SurfaceFeatureY = y;
    }
    DrawLandmark(SurfaceFeatureX, SurfaceFeatureY);
}
