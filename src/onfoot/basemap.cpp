/*
 * Reads a base's stored walking map into the shared WalkingMap grid and ReservedCells, then
 * derives each cell's walk, sight and door flags from what it shows. LoadWalkingMap unscrambles
 * the stored text, SplitStoredMap cuts it into lines, and ReadWalkingMapText fills glyph, colour
 * and kind but derives no flags, so RebuildWalkFlags must run after it. RebuildWalkFlags clears
 * every Occupant, so PlaceCharactersOnGrid has to follow it.
 */
#include "onfoot/basemap.h"

#include "onfoot/onfootworld.h"
#include "onfoot/pathfinding.h"
#include "onfoot/place.h"
#include "platform/dialogs.h"
#include "platform/ioresult.h"
#include "platform/log.h"
#include "platform/scrambler.h"
#include "world/characters.h"
#include "world/gamestate.h"
#include "world/starmap.h"

// Letters 'a'..'p' map by offset, so 'a' gives 0 and 'p' gives 15; an upper-case or any other
// letter falls through to 0.
uint8_t ColourFromLetter(char letter) {
    if (letter >= 'a' && letter <= 'p') return static_cast<uint8_t>(letter - 'a');
    if (letter == 'q') return 16;
    if (letter == 'r') return 120;
    return 0;
}

bool SplitMapLines(const std::string& text, std::size_t most, std::vector<std::string>& lines) {
    // A line of any length is a line of the map, of which the reader keeps the start.
    if (!SplitTextLines(text, std::string::npos, lines, most)) {
        // Clearing on failure keeps a caller from using the lines split before the line past
        // `most`.
        lines.clear();
        return false;
    }
    // Cut after splitting, so a 300-character line still counts as one map line and keeps its
    // first 255 characters.
    for (std::string& line : lines)
        if (line.size() > MapLineLimit) line.resize(MapLineLimit);
    return true;
}

int16_t SplitStoredMap(const std::string& text, std::size_t most, const std::string& path,
                       std::vector<std::string>& lines) {
    if (SplitMapLines(text, most, lines)) return IoOk;
    ShowIoError(IoCrcError, path);
    return IoCrcError;
}

namespace {

// Line `index` of the file, or an empty line past its end.
const std::string& MapLine(const std::vector<std::string>& lines, size_t index) {
    // Static, so the reference returned for a line past the end stays valid after the call.
    static const std::string empty;
    return index < lines.size() ? lines[index] : empty;
}

bool IsReservedCellListed(uint8_t x, uint8_t y) {
    for (const XYRecord& cell : ReservedCells)
        if (cell.X == x && cell.Y == y) return true;
    return false;
}

// Covers every element of the grid, frame included, and resets only glyph, colour and kind; the
// flags are left for RebuildWalkFlags.
void ClearWholeGrid() {
    for (auto& column : WalkingMap)
        for (BaseFieldRecord& cell : column) {
            cell.Kind = 'X';
            cell.Glyph = ' ';
            cell.Colour = 0;
        }
}

}  // namespace

void ReadWalkingMapText(const std::vector<std::string>& lines, std::vector<XYRecord>& reserved) {
    ClearWholeGrid();
    for (int y = 1; y <= WalkingMapHeight; y++) {
        const std::string& glyphs = MapLine(lines, y - 1);
        const std::string& colours = MapLine(lines, MapLayerLines + y - 1);
        const std::string& kinds = MapLine(lines, 2 * MapLayerLines + y - 1);
        for (int x = 1; x <= WalkingMapWidth; x++) {
            BaseFieldRecord& cell = WalkingMap[x][y];
            size_t i = static_cast<size_t>(x - 1);
            // Each layer is bounded on its own, so a short colour line leaves the rest of the row
            // colour 0 while glyphs and kinds are still read.
            if (i < glyphs.size()) cell.Glyph = static_cast<uint8_t>(glyphs[i]);
            if (i < colours.size()) cell.Colour = ColourFromLetter(colours[i]);
            if (i < kinds.size()) cell.Kind = kinds[i];
        }
    }
    reserved.clear();
    for (size_t k = 1; 3 * MapLayerLines + k - 1 < lines.size(); k++) {
        const std::string& marks = lines[3 * MapLayerLines + k - 1];
        if (k > static_cast<size_t>(WalkingMapHeight)) break;  // rows below the map hold nobody
        // Each row and column is visited once, so no cell is pushed twice; a mark past the map
        // width is not read.
        for (size_t x = 1; x <= marks.size() && x <= static_cast<size_t>(WalkingMapWidth); x++)
            if (marks[x - 1] == 'X') reserved.push_back({static_cast<uint8_t>(x), static_cast<uint8_t>(k)});
    }
}

void LoadWalkingMap(uint8_t base) {
    ClearWholeGrid();
    // The map is read in memory, so a disk that takes no file still gives it. A
    // map that cannot be read leaves the map all outside: the box has said why,
    // and the log keeps it for a player who asks what went wrong.
    std::string text;
    std::vector<std::string> lines;
    if (UnscrambleBaseLayout(base, LargestBaseMapBytes, text) != IoOk ||
        SplitStoredMap(text, MapFileLines, BaseLayoutFilePath(base), lines) != IoOk) {
        AppendLog("Error: Unable to load base map data/" + std::to_string(base) + ".bas!");
        return;
    }
    std::vector<XYRecord> reserved;
    ReadWalkingMapText(lines, reserved);
    // ReservedCells is replaced only after the map has been read, so a failed load keeps the old
    // list.
    ReservedCells.clear();
    for (const XYRecord& cell : reserved) AddReservedCell(cell.X, cell.Y);
}

void AddReservedCell(uint8_t x, uint8_t y) {
    if (!IsReservedCellListed(x, y)) ReservedCells.push_back({x, y});
}

bool IsReservedCell(uint8_t x, uint8_t y) { return !PlayerOnFoot && IsReservedCellListed(x, y); }

void PlaceCharactersOnGrid() {
    // Bounded by both CharacterCount and the vector's size, so a short Characters is never read
    // past its end; the index doubles as the occupant number.
    for (size_t i = 0; i < CharacterCount && i < Characters.size(); i++) {
        const CharacterRecord& c = Characters[i];
        if (!c.Present || c.Dead || !IsCharacterHere(static_cast<uint8_t>(i))) continue;
        // Coordinates up to one past the width or height are kept, so a character on the frame
        // still marks its cell; anything further is skipped.
        if (c.X > WalkingMapWidth + 1 || c.Y > WalkingMapHeight + 1) continue;
        BaseFieldRecord& cell = WalkingMap[c.X][c.Y];
        cell.Occupant = static_cast<uint8_t>(i);
        // Overwrites the derived flag either way: stance 1, 3, 5 or 7 shuts the cell, any other
        // stance sets it walkable.
        cell.Walkable = !(c.Stance == 1 || c.Stance == 3 || c.Stance == 5 || c.Stance == 7);
    }
}

bool IsDoubleLineGlyph(uint8_t g) { return g == 186 || g == 187 || g == 188 || g == 200 || g == 201 || g == 205; }

bool IsSingleLineGlyph(uint8_t g) { return g == 179 || g == 180 || (g >= 191 && g <= 197) || g == 217 || g == 218; }

namespace {

// The first matching test of the list decides whether a cell is open to walking and sight.
bool IsOpenCell(uint8_t g, uint8_t c, char k) {
    if (g == '~' || g == 161 || g == 247 || g == 250) return true;
    if (IsDoubleLineGlyph(g) && k != 'Y') return true;
    if (IsSingleLineGlyph(g) && c == 15) return true;
    if ((g == '-' || g == '|') && (c == 6 || c == 15)) return true;
    if (g == 'O' && (c == 2 || c == 15)) return true;
    if (g == ' ' && c == 0) return true;
    if (g == 177 || g == '*') return true;
    if (k == 'X' && g != '#' && g != '0') return true;
    return g == 'o' && c == 15 && k != 'A';
}

// Open cells that sight passes but nobody walks on: windows and counters, tables,
// water and the like, and everything outside.
bool IsSeeThroughOnly(uint8_t g, uint8_t c, char k) {
    return IsDoubleLineGlyph(g) || (g == 'O' && (c == 2 || c == 15)) || k == 'X' || g == '*' || g == '~' ||
           g == 247 || g == 161;
}

void DeriveCellFlags(BaseFieldRecord& cell) {
    // A shut cell keeps the flags RebuildWalkFlags cleared. Example: a double-line glyph of kind
    // 'A' is open at the second test, then see-through-only, so it ends see-through but not
    // walkable.
    if (!IsOpenCell(cell.Glyph, cell.Colour, cell.Kind)) return;
    cell.SeeThrough = cell.Walkable = true;
    // A white '-' or '|' passed the open test at its colour-15 case; it stays walkable, since
    // IsSeeThroughOnly does not list it, but blocks sight.
    if ((cell.Glyph == '-' || cell.Glyph == '|') && cell.Colour == 15) {
        cell.SeeThrough = false;  // a shut automatic door
        cell.IsDoor = true;
    }
    if (IsSeeThroughOnly(cell.Glyph, cell.Colour, cell.Kind)) cell.Walkable = false;
}

}  // namespace

void RebuildWalkFlags() {
    ClosedMark = 0;
    OpenMark = 1;
    for (int x = 0; x <= WalkingMapWidth + 1; x++)
        for (int y = 0; y <= WalkingMapHeight + 1; y++) {
            BaseFieldRecord& cell = WalkingMap[x][y];
            cell.Occupant = NoOccupant;
            cell.Walkable = cell.IsDoor = cell.SeeThrough = cell.Dark = false;
            cell.SearchMark = 0;
            // Frame cells keep every flag false, so nothing walks onto or sees through the border.
            bool frame = x == 0 || y == 0 || x == WalkingMapWidth + 1 || y == WalkingMapHeight + 1;
            if (!frame) DeriveCellFlags(cell);
        }
}

namespace {

struct ViewOriginRecord {
    uint8_t X, Y;
};

// By base 1..46 (index 0 unused). Base 40's origin shows its pads.
constexpr ViewOriginRecord BaseViewOrigins[47] = {
    {0, 0},                                                                  //
    {0, 0},   {5, 18},  {5, 36},  {10, 36}, {10, 27}, {0, 1},   {0, 31},     // 1..7
    {4, 18},  {0, 13},  {3, 0},   {10, 10}, {0, 15},  {4, 18},  {4, 18},     // 8..14
    {4, 18},  {0, 0},   {0, 0},   {0, 0},   {5, 18},  {0, 17},  {4, 22},     // 15..21
    {4, 18},  {0, 0},   {8, 32},  {7, 6},   {4, 18},  {4, 18},  {0, 0},      // 22..28
    {0, 36},  {10, 36}, {4, 18},  {4, 18},  {0, 9},   {0, 36},  {10, 27},    // 29..35
    {4, 18},  {4, 18},  {4, 18},  {4, 18},  {4, 18},  {3, 0},   {10, 5},     // 36..42
    {0, 0},   {0, 36},  {0, 21},  {10, 27},                                  // 43..46
};

}  // namespace

void SetBaseViewOrigin() {
    if (CurrentBase < 1 || CurrentBase > 46) return;
    ViewOriginX = BaseViewOrigins[CurrentBase].X;
    ViewOriginY = BaseViewOrigins[CurrentBase].Y;
}
