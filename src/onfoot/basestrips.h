// The landing strips of every base: where ships come down onto its map. The maps
// hold no markings; the strips are painted from this table, and the map checker
// and the arrival use the same table.
#pragma once
#include <cstdint>
#include <functional>
#include <span>

constexpr bool Fighter = false;
constexpr bool Capital = true;

// One strip: a run of marker dots from the start towards the pad, then the ring
// around the pad. Start and pad centre share a column or a row.
struct BaseStripRecord {
    uint8_t Base;
    bool ForCapitalShips;  // a 5 x 5 pad in a 7 x 7 ring; else a one-cell pad in a 3 x 3 ring
    uint8_t StartX, StartY;
    uint8_t PadX, PadY;
    uint8_t Colour;  // of the marker dots
};

// The strips of a base in the order they take the entries of LandingStrips;
// empty for a number outside 1..46. Base 46 has base 5's strips.
std::span<const BaseStripRecord> StripsOfBase(int base);

// Where ships come from, as LandingStrips records it: 1 from above, 2 from the right,
// 3 from below, 4 from the left; 0 for a start on the pad centre.
uint8_t StripDirection(const BaseStripRecord& strip);
// The marker cells of a strip, run first (from the start towards the pad), then the
// ring; the pad centre is never one of them.
void ForEachStripMarkCell(const BaseStripRecord& strip, const std::function<void(int x, int y)>& mark);
// The pad cells: the centre of a fighter strip, the 5 x 5 square of a capital strip.
void ForEachStripPadCell(const BaseStripRecord& strip, const std::function<void(int x, int y)>& pad);
// The cells where the player may be put beside his ship on the strip: right of the
// centre on a fighter pad; on a capital pad by ship type (201 one down and right,
// 202 and 205 two right, the others one right).
void ForEachPlayerCellBesidePad(const BaseStripRecord& strip, const std::function<void(int x, int y)>& cell);
