// The walking map of a base: its stored map file, the walk and sight flags of its
// cells, the cells kept free of people and the view each base opens with.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/filehelpers.h"
#include "world/onfootobjects.h"
#include "world/walkingmap.h"

// A base map file is four layers of one line per map row, in this order, with
// nothing between them: glyphs, colour letters, kind letters, reserved marks ('X').
constexpr int MapLayerLines = WalkingMapHeight;
constexpr int MapFileLines = 4 * MapLayerLines;
constexpr size_t MapLineLimit = 255;  // longer lines lose their rest
// A stored base map holds its four layers and nothing after them: the reader
// takes no line past the reserved row of the map's last row (MapFileLines), and
// no column past the map's width. A map of more lines, or of more bytes than
// those lines hold at that width, is damaged.
constexpr uint64_t LargestBaseMapBytes = LargestLineFileBytes(MapFileLines, WalkingMapWidth);

// The attribute byte of a colour letter: 'a'..'p' the 16 colours on black, 'q' black
// on blue (16), 'r' dark grey on light grey (120); any other letter 0.
uint8_t ColourFromLetter(char letter);

// Fills glyph, colour and kind of every map cell from a base map's plain lines and
// gives the reserved cells, each once, in the order of the file. What a short file
// or a short line does not give stays a space of kind 'X' in colour 0; a reserved
// mark off the map is ignored. Flags are not derived.
void ReadWalkingMapText(const std::vector<std::string>& lines, std::vector<XYRecord>& reserved);
// Splits a stored map's text into its lines (LF or CR LF), each cut to
// MapLineLimit. False, with no lines, at a line past the `most`-th: the map is
// damaged, and a text of nothing but line ends is given up there, not split
// whole.
bool SplitMapLines(const std::string& text, std::size_t most, std::vector<std::string>& lines);
// The lines of the stored map at `path`, from the text its read gave: a text
// past `most` lines is damaged, shown in the box of a damaged file, and gives
// no lines. IoOk, or IoCrcError.
int16_t SplitStoredMap(const std::string& text, std::size_t most, const std::string& path,
                       std::vector<std::string>& lines);

// Reads base `base`'s stored map into the grid and ReservedCells. A map that cannot
// be unscrambled or read, or is damaged (past LargestBaseMapBytes or MapFileLines),
// leaves every cell a space of kind 'X' (nothing to walk on) and ReservedCells as
// it was; the failure has been shown.
void LoadWalkingMap(uint8_t base);
// Adds a cell to ReservedCells unless it is listed already.
void AddReservedCell(uint8_t x, uint8_t y);
// True for a listed cell on a base; never in a ship scene.
bool IsReservedCell(uint8_t x, uint8_t y);

// Derives SeeThrough, Walkable and IsDoor of every cell from glyph, colour and kind,
// and clears Occupant, Dark and the path-search marks; the frame stays shut.
void RebuildWalkFlags();
// Marks the cells of the living characters of the place as occupied; the seated,
// lying and the like (stance 1, 3, 5, 7) make their cell unwalkable.
void PlaceCharactersOnGrid();
// True for the double-line pieces that are walls in kind 'Y' and counters or
// windows elsewhere.
bool IsDoubleLineGlyph(uint8_t glyph);
// True for the single-line pieces (179, 180, 191..197, 217, 218).
bool IsSingleLineGlyph(uint8_t glyph);

// The view origin every base opens with; base 40 shows its pads from (4, 18). A
// number outside 1..46 leaves the origin as it was.
void SetBaseViewOrigin();
