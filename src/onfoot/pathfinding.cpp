#include "onfoot/pathfinding.h"

#include <utility>
#include <vector>

#include "onfoot/characterlinks.h"
#include "onfoot/lines.h"
#include "onfoot/onfootworld.h"
#include "onfoot/place.h"
#include "onfoot/sight.h"
#include "platform/random.h"
#include "world/characters.h"
#include "world/gamestate.h"
#include "world/geometry.h"
#include "world/pathing.h"

uint8_t WalkCostGrid[WalkingMapWidth + 1][WalkingMapHeight + 1];
uint16_t OpenMark = 1, ClosedMark = 0;
uint8_t PathSearchesThisFrame = 0;
bool PathSearchSkipsUnreachableTargets = true;

namespace {

// One cell in the open list of a search.
struct PathTileRecord {
    uint16_t Total;     // cost so far + estimate
    uint16_t Estimate;  // ten times the Manhattan distance to the target
    uint8_t X, Y;
};

constexpr int MapCells = WalkingMapWidth * WalkingMapHeight;
// Sized for every cell of the map, numbered from 1: a search touches each cell once at most.
PathTileRecord PathTiles[MapCells + 1];
uint16_t PathTileCount = 0;
uint16_t OpenHeap[MapCells + 1];  // tile numbers, a min-heap on Total; parent of p is p / 2
// The Total of the tile at each heap position, kept beside the heap so that the
// sifts compare without reaching into the tiles.
uint16_t HeapTotal[MapCells + 1];
uint16_t OpenHeapCount = 0;

constexpr int NeighbourDx[9] = {0, 1, 1, 1, 0, -1, -1, -1, 0};
constexpr int NeighbourDy[9] = {0, 1, 0, -1, -1, -1, 0, 1, 1};
constexpr uint8_t StepOfNeighbour[9] = {0, 8, 2, 7, 1, 6, 4, 9, 3};

constexpr uint8_t BlockedCost = 100;

bool IsStraight(uint8_t k) { return k % 2 == 0; }

BaseFieldRecord& CellOfTile(uint16_t tile) { return WalkingMap[PathTiles[tile].X][PathTiles[tile].Y]; }
uint16_t TotalAt(uint16_t position) { return HeapTotal[position]; }

// The sifts move the other entries past a hole and write the moving tile once at
// its place: the same order as swapping it level by level, in fewer writes.
void PlaceInHeap(uint16_t position, uint16_t tile, uint16_t total) {
    OpenHeap[position] = tile;
    HeapTotal[position] = total;
    CellOfTile(tile).HeapSlot = position;
}

// Equal totals climb too: the tile that arrived last is tried first.
void SiftUp(uint16_t u) {
    uint16_t tile = OpenHeap[u];
    uint16_t total = PathTiles[tile].Total;
    while (u != 1) {
        uint16_t p = u / 2;
        if (total > TotalAt(p)) break;
        PlaceInHeap(u, OpenHeap[p], TotalAt(p));
        u = p;
    }
    PlaceInHeap(u, tile, total);
}

// Sifts the tile at the top down while the heap still counts the last position it
// came from: its copy there is a child like any other, and meeting it leaves the
// tile where it is (its cell keeps the position it really has).
void SiftDown() {
    uint16_t u = 1;
    uint16_t tile = OpenHeap[1];
    uint16_t total = PathTiles[tile].Total;
    for (;;) {
        uint16_t v = u;
        uint16_t best = total;
        if (2 * u <= OpenHeapCount && TotalAt(2 * u) <= best) {
            v = 2 * u;
            best = TotalAt(v);
        }
        if (2 * u + 1 <= OpenHeapCount && TotalAt(2 * u + 1) <= best) v = 2 * u + 1;
        if (v == u || (v == OpenHeapCount && OpenHeap[v] == tile)) break;
        PlaceInHeap(u, OpenHeap[v], TotalAt(v));
        u = v;
    }
    PlaceInHeap(u, tile, total);
}

void PopHeap() {
    if (OpenHeapCount > 1) {
        PlaceInHeap(1, OpenHeap[OpenHeapCount], HeapTotal[OpenHeapCount]);
        SiftDown();
    }
    OpenHeapCount--;
}

uint16_t Estimate(int x, int y, int toX, int toY) {
    int dx = x > toX ? x - toX : toX - x;
    int dy = y > toY ? y - toY : toY - y;
    return static_cast<uint16_t>(10 * (dx + dy));
}

void NewGeneration() {
    if (OpenMark < 65534) {
        OpenMark += 2;
        ClosedMark += 2;
        return;
    }
    ClosedMark = 2;
    OpenMark = 3;
    for (int x = 1; x <= WalkingMapWidth; x++)
        for (int y = 1; y <= WalkingMapHeight; y++) WalkingMap[x][y].SearchMark = 0;
}

struct SearchRules {
    int AvoidX, AvoidY;
    bool PassOpenGround;
};

bool Passable(int nx, int ny, uint8_t k, const SearchRules& rules) {
    const BaseFieldRecord& cell = WalkingMap[nx][ny];
    if (cell.SearchMark == ClosedMark) return false;
    if (nx == rules.AvoidX && ny == rules.AvoidY) return false;
    // Doors are walked through straight, never cut across at a corner; a ship's
    // airlock stays shut to the people aboard.
    if (cell.IsDoor) return IsStraight(k) && !(PlayerOnFoot && IsAirlockDoor(nx, ny));
    return cell.Walkable || (rules.PassOpenGround && cell.Kind == 'Z');
}

void OpenNeighbour(uint16_t tile, uint8_t k, int toX, int toY, const SearchRules& rules) {
    int nx = PathTiles[tile].X + NeighbourDx[k];
    int ny = PathTiles[tile].Y + NeighbourDy[k];
    if (!IsOnWalkingMap(nx, ny) || !Passable(nx, ny, k, rules)) return;
    BaseFieldRecord& cell = WalkingMap[nx][ny];
    uint16_t g = static_cast<uint16_t>(CellOfTile(tile).PathCost + (IsStraight(k) ? 10 : 13));
    if (cell.SearchMark == OpenMark) {
        if (g >= cell.PathCost) return;
        cell.CameFrom = k;
        cell.PathCost = g;
        PathTileRecord& open = PathTiles[OpenHeap[cell.HeapSlot]];
        open.Total = static_cast<uint16_t>(open.Estimate + g);
        HeapTotal[cell.HeapSlot] = open.Total;
        SiftUp(cell.HeapSlot);
        return;
    }
    OpenHeapCount++;
    PathTileCount++;
    PathTileRecord& fresh = PathTiles[PathTileCount];
    fresh.X = static_cast<uint8_t>(nx);
    fresh.Y = static_cast<uint8_t>(ny);
    fresh.Estimate = Estimate(nx, ny, toX, toY);
    fresh.Total = static_cast<uint16_t>(g + fresh.Estimate);
    OpenHeap[OpenHeapCount] = PathTileCount;
    HeapTotal[OpenHeapCount] = fresh.Total;
    cell.PathCost = g;
    cell.CameFrom = k;
    cell.HeapSlot = OpenHeapCount;
    cell.SearchMark = OpenMark;
    SiftUp(OpenHeapCount);
}

// Runs the search; true when the target was reached.
bool Search(int fromX, int fromY, int toX, int toY, const SearchRules& rules) {
    OpenHeapCount = 1;
    PathTileCount = 1;
    OpenHeap[1] = 1;
    PathTiles[1] = {Estimate(fromX, fromY, toX, toY), Estimate(fromX, fromY, toX, toY),
                    static_cast<uint8_t>(fromX), static_cast<uint8_t>(fromY)};
    HeapTotal[1] = PathTiles[1].Total;
    BaseFieldRecord& start = WalkingMap[fromX][fromY];
    start.CameFrom = 0;
    start.SearchMark = OpenMark;
    start.HeapSlot = 1;
    start.PathCost = 0;
    while (OpenHeapCount > 0) {
        uint16_t t = OpenHeap[1];
        CellOfTile(t).SearchMark = ClosedMark;
        if (PathTiles[t].X == toX && PathTiles[t].Y == toY) return true;
        PopHeap();
        for (uint8_t k = 1; k <= 8; k++) OpenNeighbour(t, k, toX, toY, rules);
    }
    return false;
}

// The map as the searches see it, one byte per cell in WalkingMap's own order
// (border included, always 0): how a cell may be entered. Made afresh at every
// search from the map as it stands, so doors shut and people stepping on or off
// cells count at once.
constexpr int ColumnCells = WalkingMapHeight + 2;
constexpr int GridCells = (WalkingMapWidth + 2) * ColumnCells;
constexpr uint8_t EnterAtCorner = 1, EnterStraight = 2, EnterAsOpenGround = 4;
uint8_t EntryClass[GridCells];
// Which cells hang together under the most lenient rules any search follows
// (every enterable cell from every side, open ground crossed, nothing avoided):
// a target outside every region next to the start is out of reach of every
// search, so its search skips the heap and only floods the cells it can reach.
// Made again whenever an entry class changes; 0 is no region.
uint16_t RegionOf[GridCells];
bool RegionsMade = false;
// A flood's cells in the order taken; each cell is taken once at most.
uint16_t FloodQueue[GridCells];
uint8_t Inlet[GridCells];
constexpr int NeighbourStep[9] = {0,
                                  ColumnCells + 1,
                                  ColumnCells,
                                  ColumnCells - 1,
                                  -1,
                                  -ColumnCells - 1,
                                  -ColumnCells,
                                  -ColumnCells + 1,
                                  1};

int GridIndex(int x, int y) { return x * ColumnCells + y; }
BaseFieldRecord& CellAt(int index) { return (&WalkingMap[0][0])[index]; }

uint8_t EntryClassOf(int x, int y) {
    const BaseFieldRecord& cell = WalkingMap[x][y];
    if (cell.IsDoor) return PlayerOnFoot && IsAirlockDoor(x, y) ? 0 : EnterStraight;
    if (cell.Walkable) return EnterAtCorner | EnterStraight;
    return cell.Kind == 'Z' ? EnterAsOpenGround : 0;
}

// Floods from the start through the cells whose Inlet lets the step in (bit 0 a
// step at a corner, bit 1 a straight one), shutting each cell as it is taken.
// Answers how many cells it took: they are FloodQueue[0 ..].
int Flood(int start) {
    int head = 0, tail = 0;
    Inlet[start] = 0;
    FloodQueue[tail++] = static_cast<uint16_t>(start);
    while (head < tail) {
        int at = FloodQueue[head++];
        for (uint8_t k = 1; k <= 8; k++) {
            int n = at + NeighbourStep[k];
            if ((Inlet[n] & (IsStraight(k) ? EnterStraight : EnterAtCorner)) == 0) continue;
            Inlet[n] = 0;
            FloodQueue[tail++] = static_cast<uint16_t>(n);
        }
    }
    return tail;
}

void MakeRegions() {
    for (int i = 0; i < GridCells; i++) {
        Inlet[i] = EntryClass[i] != 0 ? EnterAtCorner | EnterStraight : 0;
        RegionOf[i] = 0;
    }
    uint16_t regions = 0;
    for (int i = 0; i < GridCells; i++) {
        if (Inlet[i] == 0) continue;
        int cells = Flood(i);
        regions++;
        for (int q = 0; q < cells; q++) RegionOf[FloodQueue[q]] = regions;
    }
    RegionsMade = true;
}

void UpdateEntryClasses() {
    bool changed = false;
    for (int x = 1; x <= WalkingMapWidth; x++)
        for (int y = 1; y <= WalkingMapHeight; y++) {
            uint8_t entry = EntryClassOf(x, y);
            uint8_t& known = EntryClass[GridIndex(x, y)];
            if (entry != known) known = entry, changed = true;
        }
    if (changed || !RegionsMade) MakeRegions();
}

// False only when no search from the start can reach the target: the start is
// left for a neighbour, so the target must share a region with one of them, and
// a target that is the cell to avoid is never entered.
bool MightReach(int fromX, int fromY, int toX, int toY, const SearchRules& rules) {
    if (fromX == toX && fromY == toY) return true;
    if (!IsOnWalkingMap(toX, toY) || (toX == rules.AvoidX && toY == rules.AvoidY)) return false;
    uint16_t region = RegionOf[GridIndex(toX, toY)];
    if (region == 0) return false;
    for (uint8_t k = 1; k <= 8; k++)
        if (RegionOf[GridIndex(fromX, fromY) + NeighbourStep[k]] == region) return true;
    return false;
}

// Closes every cell the search can reach from the start under its own rules:
// what a search that never meets its target leaves behind, without the heap.
// Each cell's Inlet is what Passable says of it while it is not closed.
void CloseReachableCells(int fromX, int fromY, const SearchRules& rules) {
    uint8_t openGround = rules.PassOpenGround ? (EnterAtCorner | EnterStraight) : 0;
    for (int i = 0; i < GridCells; i++)
        Inlet[i] = static_cast<uint8_t>((EntryClass[i] & (EnterAtCorner | EnterStraight)) |
                                        ((EntryClass[i] & EnterAsOpenGround) ? openGround : 0));
    if (IsOnWalkingMap(rules.AvoidX, rules.AvoidY)) Inlet[GridIndex(rules.AvoidX, rules.AvoidY)] = 0;
    int cells = Flood(GridIndex(fromX, fromY));
    for (int q = 0; q < cells; q++) CellAt(FloodQueue[q]).SearchMark = ClosedMark;
}

// Stores the path that reached the target, read back along CameFrom.
uint8_t StorePath(int fromX, int fromY, int toX, int toY) {
    uint8_t slot = AllocPathingDirection();
    if (slot == 0) return 0;
    std::vector<uint8_t>& steps = PathingDirections[slot - 1].Steps;
    int x = toX, y = toY;
    do {
        uint8_t k = WalkingMap[x][y].CameFrom;
        steps.push_back(k);
        if (k < 1 || k > 8 || steps.size() > static_cast<size_t>(MapCells)) break;
        x -= NeighbourDx[k];
        y -= NeighbourDy[k];
    } while (x != fromX || y != fromY);
    PathingDirections[slot - 1].Position = static_cast<uint16_t>(steps.size() - 1);
    return slot;
}

// The closed cell nearest the target, looked for ring by ring around it; false
// when none is nearer than the start.
bool NearestClosedCell(int fromX, int fromY, int toX, int toY, int& bestX, int& bestY) {
    double start = CellDistanceReal(fromX, toX, fromY, toY);
    double best = start;
    bestX = fromX;
    bestY = fromY;
    auto consider = [&](int x, int y) {
        if (!IsOnWalkingMap(x, y) || WalkingMap[x][y].SearchMark != ClosedMark) return;
        double d = CellDistanceReal(x, toX, y, toY);
        if (d < best) {
            best = d;
            bestX = x;
            bestY = y;
        }
    };
    // Every cell of ring r lies at least r away: once r reaches the best, no ring beats it.
    for (int r = 1; r <= WalkingMapWidth && r < best; r++) {
        for (int x = toX - r; x <= toX + r; x++) consider(x, toY - r);
        for (int x = toX - r; x <= toX + r; x++) consider(x, toY + r);
        for (int y = toY - r + 1; y <= toY + r - 1; y++) consider(toX - r, y);
        for (int y = toY - r + 1; y <= toY + r - 1; y++) consider(toX + r, y);
    }
    return best < start && (bestX != fromX || bestY != fromY);
}

bool IsAttackState(uint8_t state) { return state == RangedFightState || state == MeleeFightState; }

bool CanPaint(uint8_t i) {
    const CharacterRecord& c = Characters[i];
    return c.Present && IsCharacterHere(i) && !c.Dead && c.Stunned < 91 && c.Unconscious < 51;
}

bool PlayerUnderAttack() {
    for (uint8_t i = 1; i < CharacterCount && i < Characters.size(); i++)
        if (CanPaint(i) && IsAttackState(Characters[i].State) && Characters[i].Target == 0) return true;
    return false;
}

// The radius of the zone character i paints, 0 for none.
uint8_t ZoneRadius(uint8_t i, bool playerAttacked) {
    if (i == 0) return playerAttacked ? 10 : 0;
    const CharacterRecord& c = Characters[i];
    if (c.State == RangedFightState || c.State == MeleeFightState || c.State == TalkState) {
        const CharacterRecord* target = CharacterAt(c.Target);
        if (c.Target == 0 || (target && target->State < FirstErrandState)) return 10;
    }
    return c.State == FleeState ? 5 : 0;
}

constexpr int LargestZone = 10;

// CellDistance of every cell of a zone from its centre, by the column and row
// apart: a zone asks it of hundreds of cells each frame.
struct ZoneDistanceTable {
    uint8_t Apart[LargestZone + 1][LargestZone + 1];
    ZoneDistanceTable() {
        for (int dx = 0; dx <= LargestZone; dx++)
            for (int dy = 0; dy <= LargestZone; dy++)
                Apart[dx][dy] = static_cast<uint8_t>(CellDistance(uint16_t(dx), 0, uint16_t(dy), 0));
    }
};

int ZoneDistance(int dx, int dy) {
    static const ZoneDistanceTable table;
    return table.Apart[dx < 0 ? -dx : dx][dy < 0 ? -dy : dy];
}

void PaintZone(int cx, int cy, int radius) {
    if (radius > LargestZone) radius = LargestZone;
    for (int x = cx - radius; x <= cx + radius; x++)
        for (int y = cy - radius; y <= cy + radius; y++) {
            if (!IsOnWalkingMap(x, y)) continue;
            int d = ZoneDistance(x - cx, y - cy);
            // The first zone to reach a cell keeps it; a blocked cell stays blocked.
            if (d > radius || WalkCostGrid[x][y] >= 20 - d) continue;
            if (IsLineOpen(x, y, cx, cy)) WalkCostGrid[x][y] = static_cast<uint8_t>((20 - d) * 5);
        }
}

void EndPath(CharacterRecord& c) {
    ReleasePath(c.PathSlot);
    c.DestinationX = c.DestinationY = 0;
}

}  // namespace

uint8_t StepCodeOfNeighbour(uint8_t k) { return k <= 8 ? StepOfNeighbour[k] : 0; }

void StepOffset(uint8_t stepCode, int& dx, int& dy) {
    dx = dy = 0;
    switch (stepCode) {
        case 1: dy = -1; break;
        case 2: dx = 1; break;
        case 3: dy = 1; break;
        case 4: dx = -1; break;
        case 6: dx = -1; dy = -1; break;
        case 7: dx = 1; dy = -1; break;
        case 8: dx = 1; dy = 1; break;
        case 9: dx = -1; dy = 1; break;
        default: break;
    }
}

void BuildWalkCostGrid() {
    for (int x = 1; x <= WalkingMapWidth; x++)
        for (int y = 1; y <= WalkingMapHeight; y++) {
            const BaseFieldRecord& cell = WalkingMap[x][y];
            bool solid = !cell.Walkable && cell.Occupant == NoOccupant;
            WalkCostGrid[x][y] = solid || IsAirlockDoor(x, y) ? BlockedCost : 0;
        }
    if (PlayerOnFoot) return;  // aboard a ship nobody flees by the grid
    bool playerAttacked = PlayerUnderAttack();
    for (uint8_t i = 0; i < CharacterCount && i < Characters.size(); i++) {
        if (!CanPaint(i)) continue;
        uint8_t radius = ZoneRadius(i, playerAttacked);
        if (radius > 0) PaintZone(Characters[i].X, Characters[i].Y, radius);
    }
}

namespace {

// The search on entry classes already brought up to date: the map does not
// change between a search and the one to the nearest reached cell.
uint8_t FindPathOnKnownMap(uint8_t fromX, uint8_t fromY, uint8_t toX, uint8_t toY, uint8_t avoidX, uint8_t avoidY,
                           bool passOpenGround) {
    if (PathSearchesThisFrame < 250) PathSearchesThisFrame++;
    if (!IsOnWalkingMap(fromX, fromY)) return 0;
    NewGeneration();
    SearchRules rules{avoidX, avoidY, passOpenGround};
    if (!PathSearchSkipsUnreachableTargets || MightReach(fromX, fromY, toX, toY, rules)) {
        if (Search(fromX, fromY, toX, toY, rules)) return StorePath(fromX, fromY, toX, toY);
    } else {
        CloseReachableCells(fromX, fromY, rules);
    }
    int bestX, bestY;
    if (!NearestClosedCell(fromX, fromY, toX, toY, bestX, bestY)) return 0;
    return FindPathOnKnownMap(fromX, fromY, static_cast<uint8_t>(bestX), static_cast<uint8_t>(bestY), avoidX, avoidY,
                              passOpenGround);
}

}  // namespace

uint8_t FindPath(uint8_t fromX, uint8_t fromY, uint8_t toX, uint8_t toY, uint8_t avoidX, uint8_t avoidY,
                 bool passOpenGround) {
    UpdateEntryClasses();
    return FindPathOnKnownMap(fromX, fromY, toX, toY, avoidX, avoidY, passOpenGround);
}

uint8_t FollowPath(uint8_t i, uint16_t units) {
    CharacterRecord* c = CharacterAt(i);
    if (!c || c->PathSlot == 0) return 0;
    PathingDirectionRecord* path = PathOfSlot(c->PathSlot);
    // A path number past the list, or a freed entry, is no path at all.
    if (!path || path->Position >= path->Steps.size()) {
        ReleasePath(c->PathSlot);
        return 0;
    }
    uint8_t d = StepCodeOfNeighbour(path->Steps[path->Position]);
    bool diagonal = d >= 6;
    uint32_t budget = uint32_t{c->TimeBudget} + units;
    if (d == 0 || budget < StepTime(diagonal, i)) return d;
    int dx, dy;
    StepOffset(d, dx, dy);
    int nx = c->X + dx, ny = c->Y + dy;
    if (!IsOnWalkingMap(nx, ny)) {
        ReleasePath(c->PathSlot);
        return 0;
    }
    if (WalkingMap[nx][ny].Occupant == NoOccupant || c->State >= FirstErrandState) {
        if (path->Position > 0) {
            path->Position--;
        } else {
            ReleasePath(c->PathSlot);
            // A fleeing character without a second aim keeps running to the same cell.
            if (!(c->State == FleeState && c->State2 == 0)) c->DestinationX = c->DestinationY = 0;
            if (c->State == BoardDockedShipState) c->State = 0;
        }
        return d;
    }
    if (PathSearchesThisFrame >= PathSearchesPerFrame) return 0;
    if (c->BlockedSteps < 9) c->BlockedSteps++;
    if (Random(10 - c->BlockedSteps) == 0 && QuestCharacterSlot(i) == 0) {
        EndPath(*c);
        c->TimeBudget = 0;
        return 0;
    }
    if (path->Position > 0) {
        // Without a destination a new search would head for the map's corner.
        if (!HasDestination(*c)) {
            ReleasePath(c->PathSlot);
            return 0;
        }
        ReleasePath(c->PathSlot);
        c->PathSlot = FindPath(c->X, c->Y, c->DestinationX, c->DestinationY, static_cast<uint8_t>(nx),
                               static_cast<uint8_t>(ny), c->State == BoardPlayerShipState || c->State == BoardDockedShipState);
    }
    return d;
}

void SwapCharacterPositions(uint8_t a, uint8_t b) {
    if (!CharacterAt(a) || !CharacterAt(b)) return;
    std::swap(Characters[a].X, Characters[b].X);
    std::swap(Characters[a].Y, Characters[b].Y);
    for (uint8_t i : {b, a}) {
        CharacterRecord& c = Characters[i];
        if (IsOnWalkingMap(c.X, c.Y)) WalkingMap[c.X][c.Y].Occupant = i;
        if (i == 0) {
            PlayerX = c.X;
            PlayerY = c.Y;
        } else if (HasDestination(c)) {
            ReleasePath(c.PathSlot);
            c.PathSlot = FindPath(c.X, c.Y, c.DestinationX, c.DestinationY, 0, 0, false);
        }
    }
}
