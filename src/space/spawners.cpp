/*
 * Finds a free world cell for one computer ship and builds it there. Candidates are drawn around
 * an anchor, or around a point on a line, and each is tested until SpawnCandidateLimit tries are
 * spent. A fighter needs only its own cell free, while a capital ship needs every non-blank cell
 * of its 5 by 5 picture free. A slot is allocated only after a cell is found, and the pilot's
 * grade and orders are set after the build.
 */
#include "space/spawners.h"

#include <cstdlib>

#include "platform/random.h"
#include "space/shipbuilding.h"
#include "space/spacescene.h"
#include "world/shipclasses.h"
#include "world/ships.h"
#include "world/starmap.h"

namespace {

// Signed, so a jittered candidate may fall outside the world before IsWorldCellFree judges it.
struct Cell {
    int X, Y;
};

// One axis of the point on the line: the midpoint, or from there halfway (and
// maybe halfway again) toward one end, so 1/2, 1/4 or 1/8 of the way from it.
int Midpoint(int a, int b) { return std::min(a, b) + std::abs(a - b) / 2; }

Cell LinePoint(int x, int y, int x2, int y2) {
    Cell c{Midpoint(x, x2), Midpoint(y, y2)};
    // 0 keeps the midpoint, 1 moves toward the anchor and any other value toward the far end; from
    // (0,0) to (80,40) the midpoint (40,20) becomes (20,10) after one halving toward the anchor
    // and (10,5) after two.
    int toward = Random(3);
    if (toward == 0) return c;
    Cell end = toward == 1 ? Cell{x, y} : Cell{x2, y2};
    int halvings = Random(2) == 0 ? 2 : 1;
    for (int h = 0; h < halvings; h++) c = {Midpoint(c.X, end.X), Midpoint(c.Y, end.Y)};
    return c;
}

Cell Candidate(uint16_t x, uint16_t y, uint16_t x2, uint16_t y2) {
    // Only x2 marks the line case: with x2 0 the anchor alone is used, whatever y2 holds, and the
    // jitter is twice as wide as around a line point.
    if (x2 == 0) {
        int cx = x + 40 - Random(80);
        int cy = y + 40 - Random(80);
        return {cx, cy};
    }
    Cell c = LinePoint(x, y, x2, y2);
    c.X += 20 - Random(40);
    c.Y += 20 - Random(40);
    return c;
}

bool FighterFits(Cell c) {
    return IsWorldCellFree(c.X, c.Y);
}

// Every drawn cell of the picture centred on c must be free; column by column.
bool CapitalFits(const CapitalClassRow& row, Cell c) {
    // i runs over columns and j over rows, so Shape is read row first and the picture covers
    // c.X-2..c.X+2 by c.Y-2..c.Y+2; its blank cells may overlap other things.
    for (int i = 1; i <= 5; i++)
        for (int j = 1; j <= 5; j++) {
            if (row.Shape[j - 1][i - 1] == ' ') continue;
            int x = c.X - 3 + i, y = c.Y - 3 + j;
            if (!IsWorldCellFree(x, y)) return false;
        }
    return true;
}

template <typename Fits>
bool FindSpawnCell(uint16_t x, uint16_t y, uint16_t x2, uint16_t y2, Fits fits, Cell& found) {
    // On failure found still holds the last candidate; both callers ignore it and return NoShip.
    for (int attempt = 0; attempt < SpawnCandidateLimit; attempt++) {
        found = Candidate(x, y, x2, y2);
        if (fits(found)) return true;
    }
    return false;
}

// AiLevel and AiStyle as ranges: first + Random(span).
struct PilotGrade {
    uint8_t LevelFirst, LevelSpan, StyleFirst, StyleSpan;
};

PilotGrade FighterGrade(uint8_t shipClass) {
    switch (shipClass) {
    // Class 21, for one, gets AiLevel 1 + Random(3) and AiStyle 1 + Random(3); an unknown class
    // gets span 1 from 1 on both.
    case 21: return {1, 3, 1, 3};
    case 41: case 42: case 61: case 62: case 63: return {2, 2, 2, 2};
    case 81: case 82: case 83: return {1, 2, 1, 2};
    case 101: return {1, 2, 3, 1};
    case 121: case 122: case 123: return {2, 2, 1, 3};
    case 141: case 142: return {1, 3, 2, 2};
    default: return {1, 1, 1, 1};
    }
}

PilotGrade CapitalGrade(uint8_t shipClass) {
    switch (shipClass) {
    case 201: case 205: return {2, 2, 1, 3};
    case 202: return {1, 1, 1, 3};
    case 203: case 204: return {3, 1, 3, 1};
    default: return {1, 1, 1, 1};
    }
}

bool IsMerchantClass(uint8_t shipClass) {
    return shipClass == 81 || shipClass == 82 || shipClass == 83 || shipClass == 202;
}

// A fresh ship flies to the anchor; a merchant of a nav point lands at its base
// or jumps out through its jump point.
template <typename Ship>
void GiveOrders(Ship& s, PilotGrade grade, uint8_t shipClass, uint16_t x, uint16_t y, uint8_t navPoint) {
    s.AiLevel = static_cast<uint8_t>(grade.LevelFirst + Random(grade.LevelSpan));
    s.AiStyle = static_cast<uint8_t>(grade.StyleFirst + Random(grade.StyleSpan));
    s.WaypointX = x;
    s.WaypointY = y;
    // Every ship keeps the anchor as its waypoint; a nav point of 0, one out of range, or a
    // non-merchant class adds no order.
    if (navPoint == 0 || navPoint > NavPointCount || navPoint > MaxNavPoints || !IsMerchantClass(shipClass)) return;
    if (NavPoints[navPoint].IsJumpPoint) {
        s.Order = JumpOutOrder;
        s.Target = navPoint;
    }
    // Checked after the jump point, so at a nav point with both a base and a jump point the
    // merchant is sent to land.
    if (NavPoints[navPoint].HasBase) {
        s.Order = LandOrder;
        s.Target = navPoint;
    }
}

}  // namespace

uint16_t SpawnFighter(uint8_t shipClass, uint16_t x, uint16_t y, uint16_t x2, uint16_t y2, uint8_t navPoint) {
    if (FighterClassOf(shipClass) == nullptr) return NoShip;
    Cell c{};
    if (!FindSpawnCell(x, y, x2, y2, FighterFits, c)) return NoShip;
    uint16_t slot = AllocFighterSlot();
    if (!BuildFighter(slot, shipClass, static_cast<uint16_t>(c.X), static_cast<uint16_t>(c.Y))) return NoShip;
    GiveOrders(Fighters[slot], FighterGrade(shipClass), shipClass, x, y, navPoint);
    return slot;
}

uint16_t SpawnCapitalShip(uint8_t shipClass, uint16_t x, uint16_t y, uint16_t x2, uint16_t y2, uint8_t navPoint) {
    const CapitalClassRow* row = CapitalClassOf(shipClass);
    if (row == nullptr) return NoShip;
    Cell c{};
    if (!FindSpawnCell(x, y, x2, y2, [row](Cell cell) { return CapitalFits(*row, cell); }, c)) return NoShip;
    uint16_t slot = AllocCapitalSlot();
    if (!BuildCapitalShip(slot, shipClass, static_cast<uint16_t>(c.X), static_cast<uint16_t>(c.Y))) return NoShip;
    GiveOrders(Capitals[slot], CapitalGrade(shipClass), shipClass, x, y, navPoint);
    return slot;
}
