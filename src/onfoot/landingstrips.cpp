/*
 * Strips enter the LandingStrips table and paint their markings into the walking map, ships are
 * drawn on the pads, and pads are cleared again. DrawBaseMarkings passes each row of the base's
 * strip table to MarkLandingStrip. That function takes the first entry whose Direction is 0, so
 * entries fill in table order. DrawParkedShip sends every cell of a ship picture through
 * PutShipCell, which either writes it into the map as a solid cell or paints it on the view only.
 * ClearLandingPad undoes a stamped pad once the ship has gone.
 */
#include "onfoot/landingstrips.h"

#include <cstdlib>

#include "onfoot/basestrips.h"
#include "onfoot/onfootworld.h"
#include "platform/screen.h"
#include "world/onfootobjects.h"
#include "world/shipclasses.h"
#include "world/starmap.h"
#include "world/walkingmap.h"

namespace {

// Direction 0 marks a free entry. Entry 0 is never used, so 0 can mean that all of
// 1..MaxLandingStrips are taken.
int FirstFreeStrip() {
    for (int e = 1; e <= MaxLandingStrips; e++)
        if (LandingStrips[e].Direction == 0) return e;
    return 0;
}

}  // namespace

bool MarkLandingStrip(bool capital, uint8_t startX, uint8_t startY, uint8_t padX, uint8_t padY, uint8_t colour) {
    int entry = FirstFreeStrip();
    if (entry == 0) return false;
    bool sameColumn = startX == padX, sameRow = startY == padY;
    if (sameColumn == sameRow) return false;  // out of line, or the start on the pad
    // Only the shared axis counts. For example, a start at (10, 5) and a pad at (14, 5) share a
    // row, which gives a distance of 4, so even a capital strip is accepted.
    int distance = sameRow ? std::abs(startX - padX) : std::abs(startY - padY);
    if (capital && distance < 3) return false;
    BaseStripRecord strip{0, capital, startX, startY, padX, padY, colour};
    LandingStripRecord& e = LandingStrips[entry];
    e.X = padX;
    e.Y = padY;
    e.ForCapitalShip = capital;
    e.Direction = StripDirection(strip);
    ForEachStripMarkCell(strip, [colour](int x, int y) {
        if (!IsOnWalkingMap(x, y)) return;
        WalkingMap[x][y].Glyph = FloorGlyph;
        WalkingMap[x][y].Colour = colour;
    });
    return true;
}

void DrawBaseMarkings() {
    for (const BaseStripRecord& s : StripsOfBase(CurrentBase))
        MarkLandingStrip(s.ForCapitalShips, s.StartX, s.StartY, s.PadX, s.PadY, s.Colour);
}

bool IsMapCellInView(uint8_t x, uint8_t y) { return IsCellOnScreen(x, y); }

void PutShipCell(bool stamp, uint8_t glyph, int x, int y, uint8_t colour) {
    if (!IsOnWalkingMap(x, y)) return;
    if (!stamp) {
        // The view test works on map coordinates. Subtracting the view origin turns them into
        // screen cells.
        if (IsMapCellInView(static_cast<uint8_t>(x), static_cast<uint8_t>(y)))
            PutCell(x - ViewOriginX, y - ViewOriginY, colour, glyph);
        return;
    }
    BaseFieldRecord& cell = WalkingMap[x][y];
    cell.Glyph = glyph;
    cell.Colour = colour;
    cell.Kind = colour == PlayerShipColour ? 'Z' : 'A';
    // A space glyph keeps the cell's walk and sight flags as they were, so only a drawn glyph
    // makes the cell solid.
    if (glyph != ' ') {
        cell.Walkable = false;
        cell.SeeThrough = false;
    }
}

void DrawParkedShip(bool stamp, uint8_t x, uint8_t y, uint8_t colour, uint8_t shipType) {
    if (const FighterClassRow* fighter = FighterClassOf(shipType)) {
        PutShipCell(stamp, fighter->Glyph, x, y, colour);
        return;
    }
    const CapitalClassRow* capital = CapitalClassOf(shipType);
    if (!capital) return;
    // The picture is centred on (x, y): row r, column c lands on (x - 2 + c, y - 2 + r), so the
    // picture's top-left corner lands on (x - 2, y - 2). A row shorter than 5 ends at its
    // terminator.
    for (int r = 0; r < 5; r++) {
        const char* row = capital->Shape[r];
        for (int c = 0; c < 5 && row[c] != '\0'; c++)
            if (row[c] != ' ') PutShipCell(stamp, static_cast<uint8_t>(row[c]), x - 2 + c, y - 2 + r, colour);
    }
}

void ClearLandingPad(uint8_t strip) {
    if (!LandingStrips.Holds(strip)) return;
    const LandingStripRecord& pad = LandingStrips[strip];
    uint8_t floorColour = CurrentBase == 17 ? 6 : 8;
    int reach = pad.ForCapitalShip ? 2 : 0;
    for (int x = pad.X - reach; x <= pad.X + reach; x++)
        for (int y = pad.Y - reach; y <= pad.Y + reach; y++) {
            if (!IsOnWalkingMap(x, y)) continue;
            BaseFieldRecord& cell = WalkingMap[x][y];
            cell.Glyph = FloorGlyph;
            cell.Colour = floorColour;
            cell.Kind = 'A';
            cell.Walkable = true;
            cell.SeeThrough = true;
        }
}

void DrawLabelBox(int x, int y, bool rightAligned, const std::string& text, bool doubleLine, bool dotted,
                  uint8_t textColour, uint8_t frameColour) {
    uint8_t horizontal = 196, vertical = 179, top = rightAligned ? 218 : 191, bottom = rightAligned ? 192 : 217;
    if (doubleLine) {
        horizontal = 205;
        vertical = 186;
        top = rightAligned ? 201 : 187;
        bottom = rightAligned ? 200 : 188;
    } else if (dotted) {
        horizontal = vertical = top = bottom = 250;
    }
    int length = static_cast<int>(text.size());
    // Take x = 20 and "ABC". Right-aligned, the text fills columns 17..19 and the frame's vertical
    // edge stands at 16. Otherwise the text fills 21..23 and the edge stands at 24. Either way the
    // side next to x stays open.
    int first = rightAligned ? x - length : x + 1;
    int edge = rightAligned ? x - length - 1 : x + length + 1;
    WriteTextOpaque(first, y, textColour, text);
    for (int c = first; c < first + length; c++) {
        PutCell(c, y - 1, frameColour, horizontal);
        PutCell(c, y + 1, frameColour, horizontal);
    }
    PutCell(edge, y - 1, frameColour, top);
    PutCell(edge, y, frameColour, vertical);
    PutCell(edge, y + 1, frameColour, bottom);
}
