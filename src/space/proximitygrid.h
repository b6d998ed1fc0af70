// The coarse grid of 40 by 40 cell squares laid over a star system, in which
// every live ship is registered once, in square (GridX, GridY) of its record,
// so that the ships near a point are found without scanning both ship tables.
#pragma once
#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>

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

// The list of square (sx, sy) in place, entries 0 to count - 1; none outside
// the grid.
const SectorShipRecord* SquareShipList(int sx, int sy, uint16_t& count);

// Every entry registered in the squares within r of (sx, sy), live or not, as
// visit(entry), square by square (dx outer, dy inner) and each square in the
// order of its list: a walk that reads only a few of the ships near it copies
// none of them.
template <typename Visit>
void VisitShipsNear(uint16_t sx, uint16_t sy, uint16_t r, Visit&& visit) {
    int radius = static_cast<int8_t>(r & 0xFF);  // the radius is a signed byte
    for (int dx = -radius; dx <= radius; dx++)
        for (int dy = -radius; dy <= radius; dy++) {
            uint16_t count = 0;
            const SectorShipRecord* ships = SquareShipList(sx + dx, sy + dy, count);
            for (uint16_t i = 0; i < count; i++) visit(ships[i]);
        }
}

// Collects the live ships registered in the squares within r of (sx, sy),
// square by square (dx outer, dy inner). With capitalsApart capital ships go to
// NearbyCapitals and fighters to NearbyShips; without it both share NearbyShips.
// Each list stops at its capacity.
void CollectShipsNear(uint16_t sx, uint16_t sy, uint16_t r, bool takeFighters, bool takeCapitals, bool capitalsApart);

// Where the ships that can fight stand, taken at once by a routine that asks
// about many ships near many others while none of them moves: the searches for
// targets read these few bytes, square by square, instead of the large ship
// records. Only live ships (Active, in a slot below their table's count) with
// their pilot aboard and not disabled are taken.
struct ShipSpotRecord {
    uint16_t Slot = 0;
    uint16_t X = 0;
    uint16_t Y = 0;
    uint8_t MissionTag = 0;
};

// The spots of one kind registered in one square, in the order of its list,
// and the box of cells they lie in (meaningless when Count is 0).
struct SquareSpotsRecord {
    uint32_t First = 0;  // where they start among the spots taken
    uint16_t Count = 0;
    uint16_t MinX = 0, MaxX = 0, MinY = 0, MaxY = 0;
};

// Takes the spots of both tables. They hold while no ship moves, leaves the
// grid, loses its pilot or is disabled: a routine takes them again on each call.
// With `sumUpRelations` it also sums up each block's relations, for a search
// that asks who is whose enemy.
void TakeShipSpots(bool sumUpRelations = false);

// Which squares hold spots, a bit per square row in each column.
constexpr int OccupiedRowWords = (GridSquares + 63) / 64;

// What the relation test can tell of a group of ships at once: the factions
// they belong to (bits 0..7), the factions some of them are not at peace
// with, and whether one of them needs the whole test (in a fleet, the
// player's, or of a faction past 7).
struct RelationSummaryRecord {
    uint8_t Factions = 0;
    uint8_t NotAtPeaceWith = 0;
    bool NeedsWholeTest = false;
};
// The squares are summed up in blocks of 8 by 8.
constexpr int BlockSquares = 8;
constexpr int GridBlocks = (GridSquares + BlockSquares - 1) / BlockSquares;

// Where the spots last taken lie, for the searches to read without a call per
// square: a search of a battle looks at thousands of squares a frame.
struct TakenSpotsRecord {
    const SectorRecord* Squares = nullptr;  // the grid, GridSquares x GridSquares; nullptr before its first use
    const SquareSpotsRecord* Runs = nullptr;  // two per list of the grid
    size_t RunCount = 0;
    const ShipSpotRecord* Spots = nullptr;
    // Bit y % 64 of word x x OccupiedRowWords + y / 64 set for square (x, y)
    // holding spots: a search of a sparse system passes over the many empty
    // squares round it a column at a time.
    const uint64_t* OccupiedRows = nullptr;
    // The ships that can fight of each block of squares, summed up for the
    // relation test: GridBlocks x GridBlocks, column by column; nullptr when
    // the take did not sum them up. A search in a lawful system, where nobody
    // is an enemy, then need not walk at all.
    const RelationSummaryRecord* BlockRelations = nullptr;
    // How far a listed ship stands at most outside the 40 by 40 cells of its
    // square: a square whose cells, widened by this, lie out of a search's
    // reach holds no ship within it.
    int Straying = 0;
};
extern TakenSpotsRecord TakenSpots;

// The spots of square (sx, sy), capital ships [0] and fighters [1]; nullptr
// for a square that holds none or lies outside the grid.
inline const SquareSpotsRecord* SquareSpots(int sx, int sy) {
    if (!TakenSpots.Squares || sx < 0 || sx >= GridSquares || sy < 0 || sy >= GridSquares) return nullptr;
    const SectorRecord& square = TakenSpots.Squares[static_cast<size_t>(sx) * GridSquares + static_cast<size_t>(sy)];
    if (square.Count == 0 || 2 * static_cast<size_t>(square.Ships) + 1 >= TakenSpots.RunCount) return nullptr;
    return TakenSpots.Runs + 2 * static_cast<size_t>(square.Ships);
}
// Spot i of those taken, as SquareSpotsRecord.First counts them.
inline const ShipSpotRecord* TakenSpot(uint32_t i) { return TakenSpots.Spots + i; }
inline int SpotStraying() { return TakenSpots.Straying; }

// Whether square (x, y) holds spots.
inline bool IsOccupiedSquare(int x, int y) {
    if (!TakenSpots.OccupiedRows || x < 0 || x >= GridSquares || y < 0 || y >= GridSquares) return false;
    uint64_t word = TakenSpots.OccupiedRows[static_cast<size_t>(x) * OccupiedRowWords + static_cast<size_t>(y >> 6)];
    return ((word >> (y & 63)) & 1) != 0;
}

// Whether `mayMatter(summary)` holds for a block of squares overlapping those
// within r of (sx, sy): false tells that none of their ships can matter.
// Without summaries taken, any may.
template <typename MayMatter>
bool AnyBlockNear(uint16_t sx, uint16_t sy, uint16_t r, MayMatter&& mayMatter) {
    int radius = static_cast<int8_t>(r & 0xFF);  // the radius is a signed byte
    if (radius < 0) return false;
    if (!TakenSpots.BlockRelations) return true;
    int fromX = std::max(sx - radius, 0) / BlockSquares, toX = std::min(sx + radius, GridSquares - 1) / BlockSquares;
    int fromY = std::max(sy - radius, 0) / BlockSquares, toY = std::min(sy + radius, GridSquares - 1) / BlockSquares;
    for (int bx = fromX; bx <= toX; bx++)
        for (int by = fromY; by <= toY; by++)
            if (mayMatter(TakenSpots.BlockRelations[static_cast<size_t>(bx) * GridBlocks + static_cast<size_t>(by)]))
                return true;
    return false;
}

// The rows from minY to maxY of column x whose squares hold spots, in order,
// as visit(y) until it returns false.
template <typename Visit>
void VisitOccupiedRows(int x, int minY, int maxY, Visit&& visit) {
    if (!TakenSpots.OccupiedRows || x < 0 || x >= GridSquares) return;
    minY = std::max(minY, 0);
    maxY = std::min(maxY, GridSquares - 1);
    const uint64_t* column = TakenSpots.OccupiedRows + static_cast<size_t>(x) * OccupiedRowWords;
    for (int w = minY >> 6; minY <= maxY && w <= maxY >> 6; w++) {
        uint64_t bits = column[w];
        int low = std::max(minY - w * 64, 0), high = std::min(maxY - w * 64, 63);
        bits &= (~uint64_t{0} << low) & (~uint64_t{0} >> (63 - high));
        for (; bits != 0; bits &= bits - 1)
            if (!visit(w * 64 + std::countr_zero(bits))) return;
    }
}

// The world cells of square column or row s: 40 x s to 40 x s + 39.
constexpr int SquareLow(int s) { return s * 40; }
constexpr int SquareHigh(int s) { return s * 40 + 39; }

// The least difference along one axis between coordinate c and the cells lo
// to hi (lo no more than hi), worked out without a branch: the searches ask it
// of thousands of boxes a frame, near and far in no order a guess could learn.
constexpr int GapToRange(int c, int lo, int hi) { return std::max({lo - c, c - hi, 0}); }

// The longer of the gaps along both axes between (x, y) and a box of cells:
// no ship in the box is nearer along both axes than this.
constexpr int GapToBox(int x, int y, int minX, int maxX, int minY, int maxY) {
    return std::max(GapToRange(x, minX, maxX), GapToRange(y, minY, maxY));
}

// Visits, square by square as CollectShipsNear takes them (dx outer, dy
// inner), the squares within r of (sx, sy) that hold spots, as
// visit(runs): runs[0] its capital ships, runs[1] its fighters, the second
// taken straight after the first. `far(minX, maxX, minY, maxY)` says when no
// ship in that box of cells can matter to the visitor: a square whose cells,
// widened by the straying, are far is passed over before it is looked up. A
// box inside one `far` holds for must be far too: a whole column of squares,
// or the rest of one, is then passed over at once, as a wide search soon
// narrows to a few squares round its ship.
template <typename Far, typename Visit>
void VisitSpotSquaresNear(uint16_t sx, uint16_t sy, uint16_t r, Far&& far, Visit&& visit) {
    int radius = static_cast<int8_t>(r & 0xFF);  // the radius is a signed byte
    int stray = SpotStraying();
    int lastY = SquareHigh(sy + radius) + stray;
    for (int dx = -radius; dx <= radius; dx++) {
        int x = sx + dx;
        int minX = SquareLow(x) - stray, maxX = SquareHigh(x) + stray;
        if (far(minX, maxX, SquareLow(sy - radius) - stray, lastY)) continue;
        // Whether to go on down the column after row y.
        auto take = [&](int y) {
            if (far(minX, maxX, SquareLow(y) - stray, SquareHigh(y) + stray))
                return !far(minX, maxX, SquareLow(y) - stray, lastY);
            const SquareSpotsRecord* square = SquareSpots(x, y);
            if (square) visit(square);
            return true;
        };
        VisitOccupiedRows(x, sy - radius, sy + radius, take);
    }
}

// The runs of spots of those squares, of the kinds asked for, as visit(spots,
// count, isFighter): in a square its capital ships, then its fighters, each
// kind passed over when the box of its ships is far.
template <typename Far, typename Visit>
void VisitSpotRunsNear(uint16_t sx, uint16_t sy, uint16_t r, bool fighters, bool capitals, Far&& far, Visit&& visit) {
    VisitSpotSquaresNear(sx, sy, r, far, [&](const SquareSpotsRecord* square) {
        for (int kind = 0; kind < 2; kind++) {
            const SquareSpotsRecord& run = square[kind];
            if (!(kind == 1 ? fighters : capitals) || run.Count == 0) continue;
            if (far(run.MinX, run.MaxX, run.MinY, run.MaxY)) continue;
            visit(TakenSpot(run.First), run.Count, kind == 1);
        }
    });
}

// The spots of those runs one by one, as visit(spot, isFighter). A search
// that keeps the first of equally near ships keeps its answer, as it only
// passes over ships it could not take.
template <typename Far, typename Visit>
void VisitSpotsNear(uint16_t sx, uint16_t sy, uint16_t r, bool fighters, bool capitals, Far&& far, Visit&& visit) {
    VisitSpotRunsNear(sx, sy, r, fighters, capitals, far,
                      [&visit](const ShipSpotRecord* spots, uint16_t count, bool isFighter) {
                          for (uint16_t i = 0; i < count; i++) visit(spots[i], isFighter);
                      });
}

// Of those spots (both kinds), the ones inside the box of cells minX..maxX by
// minY..maxY, as visit(spot, isFighter). Each run is first sifted without a
// branch per spot: in a crowd, whether the next ship is inside is anybody's
// guess. The sifted places share one buffer, so the visitor starts no other
// box walk.
template <typename Visit>
void VisitSpotsInBox(uint16_t sx, uint16_t sy, uint16_t r, int minX, int maxX, int minY, int maxY, Visit&& visit) {
    if (minX > maxX || minY > maxY) return;  // an empty box holds nobody
    auto far = [=](int boxMinX, int boxMaxX, int boxMinY, int boxMaxY) {
        return std::max({minX - boxMaxX, boxMinX - maxX, minY - boxMaxY, boxMinY - maxY}) > 0;
    };
    auto spanX = static_cast<unsigned>(maxX - minX), spanY = static_cast<unsigned>(maxY - minY);
    VisitSpotSquaresNear(sx, sy, r, far, [&](const SquareSpotsRecord* square) {
        // Both kinds of a square in one pass, unless one lies out of the box:
        // a square holds a handful of ships, and each pass has its cost.
        const SquareSpotsRecord& capitals = square[0];
        const SquareSpotsRecord& fighters = square[1];
        bool takeCapitals = capitals.Count > 0 && !far(capitals.MinX, capitals.MaxX, capitals.MinY, capitals.MaxY);
        bool takeFighters = fighters.Count > 0 && !far(fighters.MinX, fighters.MaxX, fighters.MinY, fighters.MaxY);
        if (!takeCapitals && !takeFighters) return;
        uint32_t first = takeCapitals ? capitals.First : fighters.First;
        int count = takeCapitals ? capitals.Count : 0;
        int firstFighter = takeCapitals ? capitals.Count : 0;
        if (takeFighters) count = static_cast<int>(fighters.First + fighters.Count - first);
        const ShipSpotRecord* spots = TakenSpot(first);
        static uint32_t inside[2 * 65536];  // a square holds at most 2 x 65535
        int kept = 0;
        for (int i = 0; i < count; i++) {
            inside[kept] = static_cast<uint32_t>(i);
            bool in = static_cast<unsigned>(spots[i].X - minX) <= spanX &&
                      static_cast<unsigned>(spots[i].Y - minY) <= spanY;
            kept += in ? 1 : 0;
        }
        for (int k = 0; k < kept; k++) visit(spots[inside[k]], static_cast<int>(inside[k]) >= firstFighter);
    });
}

// Visits the same spots as VisitSpotsNear, but ring of squares by ring
// outward from (sx, sy), for a search that weighs ships by distance alone and
// settles ties by the order VisitSpotsNear would take them in: visit(spot,
// isFighter, order) gets that order as a number that grows along it. It stops
// at the first ring `beyondGap(g)` rules out, g being the least difference
// along an axis any of its ships can have from (x, y), the place the search
// measures from; a place outside square (sx, sy) gives no such bound, and
// the squares are then walked in order.
template <typename BeyondGap, typename Far, typename Visit>
void VisitSpotsOutward(uint16_t sx, uint16_t sy, uint16_t r, int x, int y, bool fighters, bool capitals,
                       BeyondGap&& beyondGap, Far&& far, Visit&& visit) {
    int radius = static_cast<int8_t>(r & 0xFF);  // the radius is a signed byte
    if (radius < 0) return;
    int stray = SpotStraying();
    int side = 2 * radius + 1;
    auto square = [&](int dx, int dy) {
        int qx = sx + dx, qy = sy + dy;
        if (far(SquareLow(qx) - stray, SquareHigh(qx) + stray, SquareLow(qy) - stray, SquareHigh(qy) + stray)) return;
        const SquareSpotsRecord* runs = SquareSpots(qx, qy);
        if (!runs) return;
        uint64_t place = static_cast<uint64_t>((dx + radius) * side + dy + radius);
        for (int kind = 0; kind < 2; kind++) {
            const SquareSpotsRecord& run = runs[kind];
            if (!(kind == 1 ? fighters : capitals) || run.Count == 0) continue;
            if (far(run.MinX, run.MaxX, run.MinY, run.MaxY)) continue;
            const ShipSpotRecord* spots = TakenSpot(run.First);
            for (uint16_t i = 0; i < run.Count; i++) visit(spots[i], kind == 1, ((place * 2 + kind) << 16) | i);
        }
    };
    // The squares holding spots of column sx + dx, rows sy + dyFrom to sy + dyTo.
    auto column = [&](int dx, int dyFrom, int dyTo) {
        VisitOccupiedRows(sx + dx, sy + dyFrom, sy + dyTo, [&](int y) {
            square(dx, y - sy);
            return true;
        });
    };
    bool inside = x >= SquareLow(sx) && x <= SquareHigh(sx) && y >= SquareLow(sy) && y <= SquareHigh(sy);
    if (!inside) {
        for (int dx = -radius; dx <= radius; dx++) column(dx, -radius, radius);
        return;
    }
    for (int k = 0; k <= radius; k++) {
        // Every square of ring k lies k squares off along one axis at least.
        if (k > 0 && beyondGap(SquareLow(k - 1) + 1 - stray)) return;
        for (int dx = -k; dx <= k; dx++) {
            bool edge = dx == -k || dx == k;
            if (edge || k == 0) {
                column(dx, -k, k);
                continue;
            }
            if (IsOccupiedSquare(sx + dx, sy - k)) square(dx, -k);
            if (IsOccupiedSquare(sx + dx, sy + k)) square(dx, k);
        }
    }
}

// The first live ship of one table (fighters or capital ships) registered
// within r squares of (sx, sy), taken in the order CollectShipsNear takes them,
// that `matches` accepts; 65500 none. It reads the squares without filling the
// result lists, for the questions asked once per shot and cell. `matches` only
// reads, and is asked of the dead ships too, before their liveness.
uint16_t FirstShipNear(uint16_t sx, uint16_t sy, uint16_t r, bool isFighter,
                       bool (*matches)(uint16_t ship, const void* context), const void* context);

// What a square holds, for checks: its count and its entry i (1..count).
uint16_t SectorShipCount(uint16_t sx, uint16_t sy);
SectorShipRecord SectorShip(uint16_t sx, uint16_t sy, uint16_t i);
// Bytes the grid occupies now: the squares and the lists in use.
size_t ProximityGridBytes();
