// The on-foot walking map: one grid of cells for the place the player walks in.
#pragma once
#include <cstdint>
#include <string>

// A map occupies columns 1..88 and rows 1..84; the border cells around it are never part of a map.
constexpr int WalkingMapWidth = 88;
constexpr int WalkingMapHeight = 84;

constexpr uint8_t NoOccupant = 255;  // Occupant of a cell nobody stands on
constexpr uint8_t FloorGlyph = 250;  // the glyph of bare floor
constexpr uint8_t BedGlyph = 177;    // the glyph of a bed
constexpr uint8_t ConsoleGlyph = 22;  // a console: a pilot's, a terminal, a machine
constexpr uint8_t BoxGlyph = 254;     // a cargo box in a ship's hold

// One cell of the walking map.
struct BaseFieldRecord {
    char Kind = 0;            // cell kind letter: 'X' outside, 'Y' wall or hull, 'Z' open ground, 'A'..'G' rooms, consoles, 'Q' prison
    uint8_t Glyph = 0;        // code-page-437 glyph drawn for the cell
    uint8_t Colour = 0;       // colour of the glyph (no background); 120 for a map letter that names no colour
    bool SeeThrough = false;  // sight and fire pass through
    bool Walkable = false;    // characters may step onto it
    bool IsDoor = false;      // an automatic door
    uint8_t Occupant = 0;     // index of the character on the cell, NoOccupant none
    bool Dark = false;        // hidden by the player's blindness this frame
    uint16_t SearchMark = 0;  // path-search generation mark
    uint16_t HeapSlot = 0;    // position of the cell's node in the path-search open list
    uint8_t CameFrom = 0;     // direction code 1..8 by which the path search reached the cell
    uint16_t PathCost = 0;    // path-search cost from the start
};

// True for the cells of a map: columns 1..88, rows 1..84.
inline bool IsOnWalkingMap(int x, int y) {
    return x >= 1 && x <= WalkingMapWidth && y >= 1 && y <= WalkingMapHeight;
}

// Indexed [x][y] and stored column by column, with a border of one cell on every side.
extern BaseFieldRecord WalkingMap[WalkingMapWidth + 2][WalkingMapHeight + 2];

// Stamp glyphs and cell kinds into the walking map; cells outside 1..88 by 1..84 are left alone.
void PutMapTile(int x, int y, uint8_t colour, char kind, uint8_t glyph);
void WriteMapText(int x, int y, uint8_t colour, char kind, const std::string& text);
