// Cell lines: the text form of screen cells that movies and quest pictures share.
// One line holds one cell, the decimal attribute followed by the glyph byte
// ("7A"), or a run of equal cells, "x" + count + "c" + the cell ("x78c7A").
// The line feed and carriage return glyphs (10 and 13) would break the line
// structure, so they are written as the attribute, "/" and the glyph's decimal
// code ("7/10"); a plain cell line has exactly one byte after its digits, so
// the two forms cannot be confused.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

struct CellLineRecord {
    int Count;       // cells in the line, 1 for a single cell
    uint8_t Colour;  // attribute of every cell of the line
    uint8_t Glyph;
};

// The line (without its line feed) for count equal cells.
std::string CellLineText(int count, uint8_t colour, uint8_t glyph);

// The longest cell line of a run of at most maxCount cells: "x", the count,
// "c" and an escaped cell ("255/10"); the game writes none longer.
constexpr std::size_t LongestCellLine(int maxCount) {
    std::size_t digits = 1;
    for (int rest = maxCount; rest >= 10; rest /= 10) digits++;
    return 1 + digits + 1 + 6;
}

// Reads a cell line. False for a malformed line: a run without its "c", a count
// of 0 or above maxCount (the cells left where the line is painted), or an
// attribute that is not a decimal number from 0 to 255.
bool ParseCellLine(const std::string& line, int maxCount, CellLineRecord& cell);

// Digits from..to-1 of text as a number of at most max; false when that stretch
// is empty, holds anything but digits or is too large.
bool ParseDecimal(const std::string& text, std::size_t from, std::size_t to, uint32_t max, uint32_t& value);
