/*
 * Holds the landing-strip table of every base and turns one strip into map cells. StripsOfBase
 * finds a base's block of entries. The ForEach functions hand each cell of the marker run, the
 * ring, the pad and the player's arrival spots to a callback, so every caller walks exactly the
 * same cells. StripDirection works out the approach side by comparing the start with the pad
 * centre. The table needs no other state, but each base's entries must stay next to one another,
 * because the lookup stops at the first entry of another base.
 */
#include "onfoot/basestrips.h"

#include <cstdlib>
#include <iterator>

namespace {

// By base, in order. Base 17 paints every strip in the colour of its pads.
constexpr BaseStripRecord BaseStrips[] = {
    {1, Fighter, 11, 21, 11, 25, 14},
    {1, Fighter, 15, 21, 15, 25, 14},
    {1, Fighter, 4, 30, 9, 30, 14},
    {1, Capital, 4, 36, 9, 36, 14},
    {1, Fighter, 4, 42, 9, 42, 14},
    {2, Fighter, 72, 26, 71, 26, 14},
    {2, Fighter, 72, 42, 71, 42, 14},
    {2, Fighter, 72, 58, 71, 58, 14},
    {2, Capital, 74, 34, 71, 34, 14},
    {2, Capital, 74, 50, 71, 50, 14},
    {3, Capital, 44, 68, 44, 63, 14},
    {3, Fighter, 54, 68, 54, 63, 14},
    {3, Fighter, 59, 68, 59, 63, 14},
    {3, Fighter, 64, 68, 64, 63, 14},
    {4, Capital, 81, 58, 78, 58, 14},
    {4, Capital, 81, 67, 78, 67, 14},
    {4, Fighter, 80, 77, 80, 76, 14},
    {4, Fighter, 76, 77, 76, 76, 14},
    {5, Fighter, 86, 40, 85, 40, 14},
    {5, Fighter, 82, 42, 81, 42, 14},
    {5, Fighter, 86, 44, 85, 44, 14},
    {5, Fighter, 82, 46, 81, 46, 14},
    {5, Fighter, 86, 48, 85, 48, 14},
    {5, Capital, 86, 55, 83, 55, 14},
    {5, Capital, 86, 64, 83, 64, 14},
    {6, Capital, 14, 16, 14, 21, 14},
    {6, Capital, 24, 16, 24, 21, 14},
    {6, Capital, 34, 16, 34, 21, 14},
    {6, Fighter, 51, 17, 51, 21, 14},
    {6, Fighter, 56, 17, 56, 21, 14},
    {6, Fighter, 61, 17, 61, 21, 14},
    {6, Fighter, 66, 17, 66, 21, 14},
    {7, Fighter, 16, 75, 16, 71, 14},
    {7, Fighter, 31, 75, 31, 71, 14},
    {7, Capital, 8, 58, 14, 58, 14},
    {7, Capital, 8, 39, 14, 39, 14},
    {8, Fighter, 58, 41, 54, 41, 14},
    {8, Fighter, 58, 45, 54, 45, 14},
    {8, Capital, 44, 56, 44, 50, 14},
    {9, Fighter, 34, 33, 34, 34, 14},
    {9, Fighter, 40, 33, 40, 34, 14},
    {9, Capital, 48, 31, 48, 34, 14},
    {9, Capital, 26, 31, 26, 34, 14},
    {10, Fighter, 57, 10, 57, 11, 14},
    {10, Fighter, 62, 10, 62, 11, 14},
    {10, Fighter, 67, 10, 67, 11, 14},
    {10, Fighter, 74, 16, 73, 16, 14},
    {10, Fighter, 74, 39, 73, 39, 14},
    {10, Capital, 76, 23, 73, 23, 14},
    {10, Capital, 76, 32, 73, 32, 14},
    {11, Fighter, 75, 51, 75, 47, 14},
    {11, Fighter, 82, 47, 79, 47, 14},
    {11, Capital, 86, 32, 80, 32, 14},
    {11, Capital, 81, 18, 81, 23, 14},
    {11, Fighter, 58, 23, 58, 26, 14},
    {11, Fighter, 67, 19, 67, 23, 14},
    {12, Fighter, 32, 40, 34, 40, 14},
    {12, Fighter, 32, 44, 34, 44, 14},
    {12, Capital, 45, 42, 41, 42, 14},
    {13, Fighter, 58, 45, 55, 45, 14},
    {13, Fighter, 58, 41, 55, 41, 14},
    {13, Capital, 29, 43, 34, 43, 14},
    {14, Fighter, 48, 30, 48, 32, 14},
    {14, Capital, 41, 30, 41, 34, 14},
    {15, Fighter, 29, 46, 33, 46, 14},
    {15, Fighter, 29, 39, 33, 39, 14},
    {15, Capital, 41, 29, 41, 34, 14},
    {16, Fighter, 7, 32, 11, 32, 14},
    {16, Fighter, 7, 24, 11, 24, 14},
    {16, Fighter, 7, 16, 11, 16, 14},
    {16, Capital, 19, 7, 19, 13, 14},
    {16, Capital, 31, 7, 31, 13, 14},
    {17, Fighter, 17, 11, 17, 12, 6},
    {17, Fighter, 22, 11, 22, 12, 6},
    {17, Fighter, 27, 11, 27, 12, 6},
    {17, Capital, 10, 9, 10, 12, 6},
    {17, Capital, 34, 9, 34, 12, 6},
    {18, Fighter, 22, 5, 22, 6, 14},
    {18, Fighter, 31, 5, 31, 6, 14},
    {18, Capital, 7, 9, 10, 9, 14},
    {19, Fighter, 76, 40, 74, 40, 14},
    {19, Fighter, 76, 45, 74, 45, 14},
    {19, Capital, 13, 38, 17, 38, 14},
    {19, Capital, 13, 47, 17, 47, 14},
    {20, Fighter, 15, 33, 15, 36, 14},
    {20, Fighter, 21, 33, 21, 36, 14},
    {20, Capital, 18, 51, 18, 46, 14},
    {21, Fighter, 38, 52, 38, 49, 14},
    {21, Fighter, 45, 50, 45, 47, 14},
    {21, Fighter, 49, 42, 49, 45, 14},
    {21, Capital, 37, 38, 37, 43, 14},
    {22, Fighter, 41, 56, 41, 53, 14},
    {22, Fighter, 46, 56, 46, 53, 14},
    {22, Capital, 44, 29, 44, 34, 14},
    {23, Fighter, 16, 10, 16, 13, 14},
    {23, Fighter, 20, 10, 20, 13, 14},
    {23, Capital, 13, 26, 18, 26, 14},
    {24, Fighter, 36, 64, 36, 63, 14},
    {24, Fighter, 40, 64, 40, 63, 14},
    {24, Capital, 58, 64, 58, 61, 14},
    {25, Fighter, 68, 18, 68, 19, 14},
    {25, Fighter, 64, 19, 64, 20, 14},
    {25, Capital, 69, 28, 66, 28, 14},
    {26, Fighter, 54, 40, 51, 40, 14},
    {26, Fighter, 54, 44, 51, 44, 14},
    {26, Capital, 34, 42, 39, 42, 14},
    {27, Fighter, 52, 40, 51, 40, 14},
    {27, Fighter, 52, 44, 51, 44, 14},
    {27, Capital, 36, 42, 39, 42, 14},
    {28, Fighter, 29, 4, 30, 4, 14},
    {28, Fighter, 29, 8, 30, 8, 14},
    {28, Fighter, 29, 13, 30, 13, 14},
    {28, Fighter, 29, 17, 30, 17, 14},
    {28, Capital, 39, 3, 39, 6, 14},
    {28, Capital, 42, 15, 39, 15, 14},
    {29, Fighter, 17, 71, 17, 70, 14},
    {29, Fighter, 21, 71, 21, 70, 14},
    {29, Capital, 28, 70, 28, 67, 14},
    {30, Fighter, 76, 58, 76, 57, 14},
    {30, Fighter, 72, 58, 72, 57, 14},
    {30, Fighter, 68, 58, 68, 57, 14},
    {30, Fighter, 64, 58, 64, 57, 14},
    {30, Capital, 83, 60, 83, 57, 14},
    {30, Capital, 57, 60, 57, 57, 14},
    {31, Fighter, 33, 37, 33, 38, 14},
    {31, Fighter, 54, 37, 54, 38, 14},
    {31, Capital, 31, 44, 34, 44, 14},
    {32, Fighter, 40, 31, 40, 32, 14},
    {32, Fighter, 56, 40, 55, 40, 14},
    {32, Fighter, 47, 54, 47, 53, 14},
    {32, Capital, 31, 43, 34, 43, 14},
    {33, Fighter, 3, 27, 3, 28, 14},
    {33, Fighter, 7, 27, 7, 28, 14},
    {33, Fighter, 11, 27, 11, 28, 14},
    {33, Fighter, 15, 27, 15, 28, 14},
    {33, Capital, 5, 41, 5, 38, 14},
    {33, Capital, 13, 41, 13, 38, 14},
    {34, Fighter, 12, 76, 12, 73, 14},
    {34, Fighter, 17, 76, 17, 73, 14},
    {34, Capital, 9, 67, 14, 67, 14},
    {35, Fighter, 42, 67, 42, 64, 14},
    {35, Fighter, 46, 67, 46, 64, 14},
    {35, Fighter, 50, 67, 50, 64, 14},
    {35, Capital, 65, 52, 60, 52, 14},
    {36, Fighter, 39, 29, 39, 32, 14},
    {36, Fighter, 39, 56, 39, 53, 14},
    {36, Capital, 54, 33, 46, 33, 14},
    {36, Capital, 54, 52, 46, 52, 14},
    {37, Fighter, 34, 32, 38, 32, 14},
    {37, Fighter, 30, 36, 34, 36, 14},
    {37, Fighter, 29, 40, 32, 40, 14},
    {37, Fighter, 34, 53, 38, 53, 14},
    {37, Capital, 29, 47, 36, 47, 14},
    {38, Fighter, 35, 41, 38, 41, 14},
    {38, Fighter, 35, 45, 38, 45, 14},
    {38, Capital, 52, 43, 47, 43, 14},
    {39, Fighter, 38, 34, 38, 40, 14},
    {39, Fighter, 40, 33, 40, 44, 14},
    {39, Fighter, 42, 32, 42, 40, 14},
    {39, Capital, 49, 33, 49, 42, 14},
    {40, Fighter, 39, 56, 39, 53, 14},
    {40, Fighter, 48, 56, 48, 53, 14},
    {40, Capital, 40, 29, 40, 34, 14},
    {40, Capital, 47, 29, 47, 34, 14},
    {41, Fighter, 32, 12, 32, 15, 14},
    {41, Fighter, 36, 12, 36, 15, 14},
    {41, Fighter, 56, 12, 56, 15, 14},
    {41, Fighter, 60, 12, 60, 15, 14},
    {41, Capital, 42, 12, 42, 17, 14},
    {41, Capital, 50, 12, 50, 17, 14},
    {42, Fighter, 69, 32, 68, 32, 14},
    {42, Fighter, 69, 36, 68, 36, 14},
    {42, Capital, 69, 26, 66, 26, 14},
    {43, Fighter, 25, 4, 26, 4, 14},
    {43, Fighter, 25, 10, 26, 10, 14},
    {43, Capital, 29, 7, 32, 7, 14},
    {44, Fighter, 38, 74, 38, 73, 14},
    {44, Fighter, 42, 73, 42, 72, 14},
    {44, Capital, 32, 73, 32, 70, 14},
    {45, Fighter, 12, 33, 13, 33, 14},
    {45, Fighter, 10, 37, 11, 37, 14},
    {45, Fighter, 10, 57, 11, 57, 14},
    {45, Fighter, 12, 61, 13, 61, 14},
    {45, Capital, 9, 43, 12, 43, 14},
    {45, Capital, 9, 51, 12, 51, 14},

};

}  // namespace

// The search is linear: it skips to the first entry of the base, then extends only while the base
// number stays the same. A second block for the same base further down would never be returned. A
// base with no entry stops at the end of the table and gets an empty span.
std::span<const BaseStripRecord> StripsOfBase(int base) {
    // The remap comes before the range check, so 46 passes the check and returns base 5's seven
    // entries.
    if (base == 46) base = 5;
    if (base < 1 || base > 46) return {};
    const BaseStripRecord* first = std::begin(BaseStrips);
    while (first != std::end(BaseStrips) && first->Base != base) first++;
    const BaseStripRecord* last = first;
    while (last != std::end(BaseStrips) && last->Base == base) last++;
    return {first, last};
}

// The x tests come first, so a start that differs in both axes is classed by its column alone.
// Example: base 2's first strip starts at x 72 with the pad at x 71, so 72 > 71 gives 2, from the
// right.
uint8_t StripDirection(const BaseStripRecord& s) {
    if (s.StartX < s.PadX) return 4;
    if (s.StartX > s.PadX) return 2;
    if (s.StartY < s.PadY) return 1;
    if (s.StartY > s.PadY) return 3;
    return 0;
}

void ForEachStripMarkCell(const BaseStripRecord& s, const std::function<void(int x, int y)>& mark) {
    // The run length is the distance along the one axis that differs. Example: base 1's first
    // fighter strip runs from (11,21) to the pad at (11,25), so n is 4.
    int n = s.StartX != s.PadX ? std::abs(s.StartX - s.PadX) : std::abs(s.StartY - s.PadY);
    // A capital strip stops two cells sooner. Example: base 1's capital strip from (4,36) to
    // (9,36) has distance 5, so n is 3 and the run marks x 4, 5 and 6.
    if (s.ForCapitalShips) n -= 2;
    int stepX = s.PadX > s.StartX ? 1 : s.PadX < s.StartX ? -1 : 0;
    // stepY is forced to 0 whenever stepX is set, so the run never goes diagonally. A start on the
    // pad centre gives both steps 0; n is then 0 for a fighter and negative for a capital, so the
    // loop below is skipped.
    int stepY = stepX != 0 ? 0 : s.PadY > s.StartY ? 1 : s.PadY < s.StartY ? -1 : 0;
    // The last run cell is always a ring cell: it lies n - 1 cells from the start, which is r
    // cells from the pad. In the examples, (11,24) and (6,36) are both on their rings, so the
    // callback is handed that cell twice and must tolerate it. With a distance of 1, as in base
    // 2's fighters, the run is just that one ring cell.
    for (int j = 0; j < n; j++) mark(s.StartX + j * stepX, s.StartY + j * stepY);
    int r = s.ForCapitalShips ? 3 : 1;
    // The top and bottom rows of the ring span the full width 2r + 1, corners included.
    for (int x = s.PadX - r; x <= s.PadX + r; x++) {
        mark(x, s.PadY - r);
        mark(x, s.PadY + r);
    }
    // The side columns leave out the corner rows already marked above, so the ring cells are
    // handed over once each: 8 for a fighter and 24 for a capital. The pad centre is never
    // reached, since r is at least 1.
    for (int y = s.PadY - r + 1; y <= s.PadY + r - 1; y++) {
        mark(s.PadX - r, y);
        mark(s.PadX + r, y);
    }
}

void ForEachStripPadCell(const BaseStripRecord& s, const std::function<void(int x, int y)>& pad) {
    // A capital pad is 5 x 5 = 25 cells, which fit inside the 7 x 7 ring. A fighter pad is its
    // centre alone.
    int r = s.ForCapitalShips ? 2 : 0;
    for (int x = s.PadX - r; x <= s.PadX + r; x++)
        for (int y = s.PadY - r; y <= s.PadY + r; y++) pad(x, y);
}

// The fighter cell, one right of the centre, lies on the 3 x 3 ring. The capital cells lie inside
// the 5 x 5 pad. For a capital strip all three candidates are handed over, in the order one right,
// one down and right, two right; choosing by ship type is left to the caller.
void ForEachPlayerCellBesidePad(const BaseStripRecord& s, const std::function<void(int x, int y)>& cell) {
    cell(s.PadX + 1, s.PadY);
    if (!s.ForCapitalShips) return;
    cell(s.PadX + 1, s.PadY + 1);
    cell(s.PadX + 2, s.PadY);
}
