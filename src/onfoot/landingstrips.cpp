#include "onfoot/landingstrips.h"

#include <string_view>

#include "world/onfootobjects.h"
#include "world/shipclasses.h"
#include "world/walkingmap.h"

namespace {

constexpr uint8_t FloorGlyph = 250;
constexpr uint8_t FloorColour = 8;

// A capital ship's shape is centred on the strip cell: row r, column c at
// (x + c - 3, y + r - 3).
constexpr int ShapeSide = 5;

}  // namespace

// interim: draws only into the base map; drawing onto the screen comes with the
// base map's drawing.
void DrawParkedShip(bool intoMap, int x, int y, uint8_t colour, uint8_t shipClass) {
    if (!intoMap) return;
    char kind = colour == 2 ? 'Z' : 'A';
    if (const FighterClassRow* fighter = FighterClassOf(shipClass)) {
        PutMapTile(x, y, colour, kind, fighter->Glyph);
        return;
    }
    const CapitalClassRow* capital = CapitalClassOf(shipClass);
    if (!capital) return;
    for (int r = 1; r <= ShapeSide; r++) {
        std::string_view row = capital->Shape[r - 1];
        for (int c = 1; c <= ShapeSide && c <= static_cast<int>(row.size()); c++)
            if (row[c - 1] != ' ') PutMapTile(x + c - 3, y + r - 3, colour, kind, static_cast<uint8_t>(row[c - 1]));
    }
}

// interim: the floor is drawn as open ground in the floor colour; the base
// map's own floor cells come with the base map.
void ClearLandingPad(uint8_t strip) {
    if (!LandingStrips.Holds(strip)) return;
    const LandingStripRecord& pad = LandingStrips[strip];
    int reach = pad.ForCapitalShip ? ShapeSide / 2 : 0;
    for (int dx = -reach; dx <= reach; dx++)
        for (int dy = -reach; dy <= reach; dy++) PutMapTile(pad.X + dx, pad.Y + dy, FloorColour, 'Z', FloorGlyph);
}
