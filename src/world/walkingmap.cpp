#include "world/walkingmap.h"

BaseFieldRecord WalkingMap[WalkingMapWidth + 2][WalkingMapHeight + 2];

void PutMapTile(int x, int y, uint8_t colour, char kind, uint8_t glyph) {
    if (x < 1 || x > WalkingMapWidth || y < 1 || y > WalkingMapHeight) return;
    BaseFieldRecord& cell = WalkingMap[x][y];
    cell.Kind = kind;
    cell.Glyph = glyph;
    cell.Colour = colour;
}

void WriteMapText(int x, int y, uint8_t colour, char kind, const std::string& text) {
    // Unlike WriteText, spaces are stamped too: they are floor or wall cells of the map.
    for (size_t i = 0; i < text.size(); i++)
        PutMapTile(x + static_cast<int>(i), y, colour, kind, static_cast<uint8_t>(text[i]));
}
