// The equipment dealer's drawing of the player's ship, top-down and nose up,
// on the right of its page: every armour side, the engines, the shield
// generator, the radar, the ECM, the turrets, launchers and guns is a part of
// the drawing and a hotspot of the page. The drawing shows what is fitted,
// colours the parts by their damage on the REPAIR tab, lights the part under
// the mouse and makes the mounts that can take a waiting item blink.
#pragma once
#include <cstdint>
#include <span>

#include "platform/screen.h"

// A rectangle of screen cells, both ends included.
struct CellRectRecord {
    int8_t X1, X2, Y1, Y2;
    constexpr bool Holds(int x, int y) const { return CellWithin(x, y, X1, Y1, X2, Y2); }
};

// One test of the hotspot of a hull's engine or armour: its cells set the
// result, unless they lie in a rectangle of the same test marked Without.
struct HotAreaRecord {
    uint8_t Number;
    CellRectRecord Cells;
    bool Without = false;
};
// A single cell drawn, and live as a hotspot, from a level on.
struct LevelCellRecord {
    int8_t X, Y;
    uint8_t Level;
};
struct ArmourRegionRecord {
    uint8_t Side;  // 1 front, 2 right, 3 rear, 4 left
    CellRectRecord Cells;
};
struct TurretPlaceRecord {
    uint8_t Seat;  // 2 rear, 3 starboard, 4 port
    CellRectRecord Drawn;
    CellRectRecord Hot;  // the turret's hotspot, a row or column larger
};
// A launcher's two shapes share four rows from Y: the missile launcher two
// columns from MissileX, the torpedo launcher three from TorpedoX.
struct LauncherPlaceRecord {
    uint8_t Launcher;  // 1, or 2 on capital ships
    int8_t MissileX, TorpedoX, Y;
};
struct GunPlaceRecord {
    uint8_t Position;  // the gun positions of shipfittings.h
    CellRectRecord Cells;
};
// Rows of glyphs from (X, Top); a space leaves the cell alone. The rows are
// written in letters that stand for the line glyphs (see DrawingGlyph).
struct GlyphLayerRecord {
    int8_t X, Top;
    std::span<const char* const> Rows;
};

// Everything a hull's drawing and hotspots stand on.
struct ShipDiagramRecord {
    uint8_t Hull;
    uint8_t LabelRow;                          // the row of the dealer's part labels
    std::span<const HotAreaRecord> HullAreas;  // engine and armour tests, in the hull's order
    std::span<const ArmourRegionRecord> ArmourRegions;
    std::span<const LevelCellRecord> Generator;
    int8_t RadarX, RadarY;  // three cells from here to the right
    std::span<const LevelCellRecord> Ecm;
    std::span<const TurretPlaceRecord> Turrets;
    std::span<const LauncherPlaceRecord> Launchers;
    std::span<const GunPlaceRecord> Guns;
    GlyphLayerRecord Outline, Engines;
};

// The diagram of a hull (1..6, 201, 202, 205), or null for any other.
const ShipDiagramRecord* ShipDiagramOf(uint8_t hull);
// The glyph a letter of the drawings stands for: '-' and '|' the single lines,
// 'r', '7', 'L', 'J' their corners, '[', ']', 'T', 'A', '+' their joints, 'R',
// 'F', 'K', 'D', '=', 'H' the double ones, ':', '%', '#', '@' the shades and
// block, 'n' and 'u' half blocks, '^', 'v', '<', '>' the triangles, 's' a
// small square, '$' a sun; any other character is itself.
uint8_t DrawingGlyph(char letter);

// The diagram of the player's hull, for the dealer's page; each member draws
// its own hull, and DrawShipDiagram the one of PlayerShipType (none for a
// hull without a drawing).
void DrawShipDiagram1();
void DrawShipDiagram2();
void DrawShipDiagram3();
void DrawShipDiagram4();
void DrawShipDiagram5();
void DrawShipDiagram6();
void DrawShipDiagram201();
void DrawShipDiagram202();
void DrawShipDiagram205();
void DrawShipDiagram();
