// The coarse grid of 40 by 40 cell squares laid over a star system, in which
// every live ship is registered once, in square (GridX, GridY) of its record,
// so that the ships near a point are found without scanning both ship tables.
#pragma once
#include <cstddef>
#include <cstdint>

#include "world/ships.h"

constexpr int GridSquares = 1150;         // squares 0..1149 on each axis
constexpr int MaxNearbyShips = 1500;      // NearbyShips holds 1..1500
constexpr int MaxNearbyCapitals = 500;    // NearbyCapitals holds 1..500

// One ship reference: its slot in Fighters (IsFighter) or Capitals.
struct SectorShipRecord {
    uint16_t ShipIndex = 0;
    bool IsFighter = false;
};

// One grid square: Count entries in list Ships of the grid's list store; an
// empty square owns no list (Ships 0), so the whole grid costs 8 bytes a square.
struct SectorRecord {
    uint16_t Count = 0;
    uint32_t Ships = 0;
};

// Results of CollectShipsNear, valid until the next query: entries 1..count.
extern SectorShipRecord NearbyShips[MaxNearbyShips + 1];
extern uint16_t NearbyShipCount;
extern uint16_t NearbyCapitals[MaxNearbyCapitals + 1];
extern uint16_t NearbyCapitalCount;

// The square of a world coordinate: trunc(c x 0.025), that is c div 40.
uint16_t GridSquareOf(uint16_t coordinate);

// Empties every square and releases the lists.
void ClearProximityGrid();
// Appends (ship, isFighter) to square (sx, sy); no test for an entry already
// there. A square outside 0..1149 is ignored.
void AddToProximityGrid(uint16_t ship, uint16_t sx, uint16_t sy, bool isFighter);
// Takes out the first entry (ship, isFighter) of square (sx, sy); nothing when
// the square does not list it or lies outside the grid.
void RemoveFromProximityGrid(uint16_t ship, uint16_t sx, uint16_t sy, bool isFighter);
// Moves a ship's registration when world cell (x, y) lies in another square
// than (gridX, gridY), which it then updates.
void MoveInProximityGrid(uint16_t ship, bool isFighter, uint16_t x, uint16_t y, uint16_t& gridX, uint16_t& gridY);

// Collects the live ships registered in the squares within r of (sx, sy),
// square by square (dx outer, dy inner). With capitalsApart capital ships go to
// NearbyCapitals and fighters to NearbyShips; without it both share NearbyShips.
// Each list stops at its capacity.
void CollectShipsNear(uint16_t sx, uint16_t sy, uint16_t r, bool takeFighters, bool takeCapitals, bool capitalsApart);

// The entries of square (sx, sy) as a run of `count` records in the order
// they were added; nullptr with count 0 for an empty square or one outside
// the grid. Valid until the grid next changes.
const SectorShipRecord* SquareEntries(int sx, int sy, uint16_t& count);

// Where each ship stands, taken at once by a routine that asks about many
// ships near many others while none of them moves: the searches for targets
// read these few bytes instead of the large ship records.
struct ShipSpotRecord {
    bool Live = false;    // Active, in a slot below its table's count
    bool Usable = false;  // its pilot is aboard and it is not disabled
    uint8_t MissionTag = 0;
    uint16_t X = 0;
    uint16_t Y = 0;
};
extern ShipSpotRecord FighterSpots[FighterSlots];
extern ShipSpotRecord CapitalSpots[CapitalSlots];
// Takes the spots of every slot of both tables.
void TakeShipSpots();

// Visits, square by square as CollectShipsNear takes them (dx outer, dy
// inner), the ships of one kind registered within r squares of (sx, sy), as
// visit(slot): no list is filled, and whether the slot is live is left to the
// visitor (FighterSpots, CapitalSpots).
template <typename Visit>
void VisitShipsNear(uint16_t sx, uint16_t sy, uint16_t r, bool fighters, Visit&& visit) {
    int radius = static_cast<int8_t>(r & 0xFF);  // the radius is a signed byte
    for (int dx = -radius; dx <= radius; dx++)
        for (int dy = -radius; dy <= radius; dy++) {
            uint16_t count = 0;
            const SectorShipRecord* entries = SquareEntries(sx + dx, sy + dy, count);
            for (uint16_t i = 0; i < count; i++)
                if (entries[i].IsFighter == fighters) visit(entries[i].ShipIndex);
        }
}

// Visits the ships of both kinds within r squares of (sx, sy) in one walk,
// as visit(slot, isFighter), square by square in the order of VisitShipsNear.
template <typename Visit>
void VisitEveryShipNear(uint16_t sx, uint16_t sy, uint16_t r, Visit&& visit) {
    int radius = static_cast<int8_t>(r & 0xFF);
    for (int dx = -radius; dx <= radius; dx++)
        for (int dy = -radius; dy <= radius; dy++) {
            uint16_t count = 0;
            const SectorShipRecord* entries = SquareEntries(sx + dx, sy + dy, count);
            for (uint16_t i = 0; i < count; i++) visit(entries[i].ShipIndex, entries[i].IsFighter);
        }
}

// The same over both kinds as CollectShipsNear with capital ships apart lists
// them, as visit(slot, isFighter): capital ships first when capitalsFirst,
// else fighters first. Searches that keep the first of equally near ships so
// prefer the kind visited first.
template <typename Visit>
void VisitBothKindsNear(uint16_t sx, uint16_t sy, uint16_t r, bool capitalsFirst, Visit&& visit) {
    auto capital = [&](uint16_t slot) { visit(slot, false); };
    auto fighter = [&](uint16_t slot) { visit(slot, true); };
    if (capitalsFirst) VisitShipsNear(sx, sy, r, false, capital);
    VisitShipsNear(sx, sy, r, true, fighter);
    if (!capitalsFirst) VisitShipsNear(sx, sy, r, false, capital);
}

// The first live ship of one table (fighters or capital ships) registered
// within r squares of (sx, sy), taken in the order CollectShipsNear takes them,
// that `matches` accepts; 65500 none. It reads the squares without filling the
// result lists, for the questions asked once per shot and cell.
uint16_t FirstShipNear(uint16_t sx, uint16_t sy, uint16_t r, bool isFighter,
                       bool (*matches)(uint16_t ship, const void* context), const void* context);

// What a square holds, for checks: its count and its entry i (1..count).
uint16_t SectorShipCount(uint16_t sx, uint16_t sy);
SectorShipRecord SectorShip(uint16_t sx, uint16_t sy, uint16_t i);
// Bytes the grid occupies now: the squares and the lists in use.
size_t ProximityGridBytes();
