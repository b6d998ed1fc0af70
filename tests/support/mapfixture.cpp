/*
 * Builds small base maps for the on-foot tests and either loads them as the walking map or writes
 * them out as a base's stored map file. A MapFixture holds four layers of cells (glyph, colour,
 * kind, reserved), indexed 1..88 by 1..84. Lines flattens them layer after layer, and both Load
 * and StoreMap work from those lines.
 */
#include "mapfixture.h"

#include <cstddef>

#include "onfoot/basemap.h"
#include "onfoot/shipscene.h"
#include "onfoot/sight.h"
#include "world/onfootobjects.h"
#include "platform/scrambler.h"
#include "testenv.h"

// Index 0 of each axis is cleared too, although Lines reads only from 1.
MapFixture::MapFixture() {
    for (int x = 0; x <= 88; x++)
        for (int y = 0; y <= 84; y++) {
            Glyph[x][y] = ' ';
            Colour[x][y] = 'a';
            Kind[x][y] = 'X';
            Reserved[x][y] = false;
        }
}

void MapFixture::Set(int x, int y, uint8_t glyph, char colour, char kind) {
    Glyph[x][y] = glyph;
    Colour[x][y] = colour;
    Kind[x][y] = kind;
}

void MapFixture::Fill(int x1, int y1, int x2, int y2, uint8_t glyph, char colour, char kind) {
    for (int x = x1; x <= x2; x++)
        for (int y = y1; y <= y2; y++) Set(x, y, glyph, colour, kind);
}

// The walls go one cell outside the given corners, and the floor then overwrites their inside. For
// example, Room(10,10,12,12) leaves a wall ring on 9..13 around floor on 10..12. So x1 and y1 must
// be at least 1, x2 at most 87 and y2 at most 83.
void MapFixture::Room(int x1, int y1, int x2, int y2, char kind) {
    Fill(x1 - 1, y1 - 1, x2 + 1, y2 + 1, '#', 'h', 'Y');
    Fill(x1, y1, x2, y2, 250, 'i', kind);
}

// Each layer gives 84 rows, so 4*84 = 336 lines, and row y of layer L is line L*84+y-1.
std::vector<std::string> MapFixture::Lines() const {
    std::vector<std::string> lines;
    for (int layer = 0; layer < 4; layer++)
        for (int y = 1; y <= 84; y++) {
            std::string line;
            for (int x = 1; x <= 88; x++) {
                if (layer == 0) line += static_cast<char>(Glyph[x][y]);
                if (layer == 1) line += Colour[x][y];
                if (layer == 2) line += Kind[x][y];
                if (layer == 3) line += Reserved[x][y] ? 'X' : '.';
            }
            lines.push_back(line);
        }
    return lines;
}

// The reserved cells the reader returns are dropped. The flags are rebuilt only after the cells
// are read, because they are derived from them.
void MapFixture::Load() const {
    std::vector<XYRecord> reserved;
    ReadWalkingMapText(Lines(), reserved);
    RebuildWalkFlags();
    BuildDoorList();
}

MapFixture Base4Field() {
    MapFixture map;
    map.Fill(70, 50, 87, 83, 250, 'i', 'A');
    return map;
}

void StoreMap(int base, const MapFixture& map) {
    std::string text;
    // Each line ends in CRLF before the whole text is scrambled as a base layout.
    for (const std::string& line : map.Lines()) text += line + "\r\n";
    WriteWholeFile("data/" + std::to_string(base) + ".bas", ScrambleFileText(BaseLayoutKind, text));
}

std::vector<std::string> StoredMapLines(const std::filesystem::path& path, ScrambledFileKind kind) {
    // The line limit depends on the kind: base maps stop at MapFileLines and ship layouts at
    // MostShipLayoutLines.
    std::size_t most = kind == BaseLayoutKind ? MapFileLines : MostShipLayoutLines;
    std::vector<std::string> lines;
    SplitMapLines(UnscrambleFileText(kind, ReadWholeFile(path)), most, lines);
    return lines;
}
