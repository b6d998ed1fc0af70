/*
 * Registers ships in the squares of a grid, each square that holds ships owning a numbered list in
 * a pooled store. A square takes a list when its first ship arrives and gives it back when its
 * last ship leaves or the grid is cleared, so clears touch only the squares in use. The queries
 * read those lists and check each ship's liveness in the Fighters and Capitals tables.
 * TakeShipSpots copies where each usable ship stands, slot by slot and then list by list. It
 * publishes the runs, an occupancy bitmap and optional block summaries through TakenSpots, which
 * the next take refills.
 */
#include "space/proximitygrid.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "space/relations.h"
#include "world/ships.h"

SectorShipRecord NearbyShips[MaxNearbyShips + 1];
uint16_t NearbyShipCount = 0;
uint16_t NearbyCapitals[MaxNearbyCapitals + 1];
uint16_t NearbyCapitalCount = 0;
TakenSpotsRecord TakenSpots;

namespace {

// Marks a list that belongs to no square, so that released lists are skipped by the walks over all
// lists.
constexpr uint32_t NoSquare = 0xFFFFFFFF;

// The list of one square that holds ships; Square names it so that a clear
// visits only the squares in use. A released list keeps its storage for reuse.
struct SectorListRecord {
    uint32_t Square = NoSquare;
    std::vector<SectorShipRecord> Ships;
};

// Allocated on first use: 1150 x 1150 squares.
std::vector<SectorRecord> ProximityGrid;
std::vector<SectorListRecord> SectorLists{1};  // entry 0 is never used: Ships 0 means no list
// A stack of released list numbers. The last one released is reused first, and its vector keeps
// the storage it had.
std::vector<uint32_t> FreeSectorLists;

// Takes int so that squares offset by a radius below 0 are rejected before any unsigned
// conversion.
bool InGrid(int sx, int sy) { return sx >= 0 && sx < GridSquares && sy >= 0 && sy < GridSquares; }

// Numbers squares column by column, the same way the bitmap and the blocks are laid out; square
// (2, 5) is 2 x 1150 + 5 = 2305.
uint32_t SquareNumber(int sx, int sy) { return static_cast<uint32_t>(sx) * GridSquares + static_cast<uint32_t>(sy); }

SectorRecord& Square(int sx, int sy) {
    // The whole 1150 x 1150 grid is allocated on the first call. Readers that must not allocate
    // check ProximityGrid.empty() themselves.
    if (ProximityGrid.empty()) ProximityGrid.resize(static_cast<size_t>(GridSquares) * GridSquares);
    return ProximityGrid[SquareNumber(sx, sy)];
}

uint32_t TakeList(uint32_t square) {
    uint32_t list;
    if (FreeSectorLists.empty()) {
        list = static_cast<uint32_t>(SectorLists.size());
        SectorLists.emplace_back();
    } else {
        list = FreeSectorLists.back();
        FreeSectorLists.pop_back();
    }
    SectorLists[list].Square = square;
    SectorLists[list].Ships.clear();
    return list;
}

void ReleaseList(uint32_t list) {
    SectorLists[list].Square = NoSquare;
    SectorLists[list].Ships.clear();
    FreeSectorLists.push_back(list);
}

// FirstShipNear asks this before `matches`, so `matches` never gets a slot its table does not
// hold.
bool InItsTable(const SectorShipRecord& entry) {
    return entry.IsFighter ? Fighters.Holds(entry.ShipIndex) : Capitals.Holds(entry.ShipIndex);
}

bool ShipIsActive(const SectorShipRecord& entry) {
    if (entry.IsFighter) return Fighters.Holds(entry.ShipIndex) && Fighters[entry.ShipIndex].Active;
    return Capitals.Holds(entry.ShipIndex) && Capitals[entry.ShipIndex].Active;
}

// Fills from entry 1 up, leaving entry 0 unused, and silently drops ships once a list is full.
// With capitalsApart, a capital ship never spills into NearbyShips when NearbyCapitals is full.
void TakeEntry(const SectorShipRecord& entry, bool capitalsApart) {
    if (capitalsApart && !entry.IsFighter) {
        if (NearbyCapitalCount < MaxNearbyCapitals) NearbyCapitals[++NearbyCapitalCount] = entry.ShipIndex;
    } else if (NearbyShipCount < MaxNearbyShips) {
        NearbyShips[++NearbyShipCount] = entry;
    }
}

}  // namespace

namespace {

// Whether each slot can fight now (live, its pilot aboard and not disabled),
// and where it stands, read in slot order before the lists are walked.
bool FighterUsable[FighterSlots];
bool CapitalUsable[CapitalSlots];
ShipSpotRecord FighterSpots[FighterSlots];
ShipSpotRecord CapitalSpots[CapitalSlots];

// The spots of every list, kind by kind: entry 2 x list for its capital
// ships and 2 x list + 1 for its fighters, each a stretch of TakenSpotList.
std::vector<ShipSpotRecord> TakenSpotList;
std::vector<SquareSpotsRecord> SpotRuns;
// The largest distance by which a usable ship's stored position lies outside the 40 cells of the
// square it is listed in. It is reset at each take.
int Straying = 0;
// Which squares hold spots (see TakenSpotsRecord), and the words set in it,
// cleared again at the next take. Allocated on first use.
std::vector<uint64_t> OccupiedRows;
// Holds each bitmap word at the moment it turns nonzero, once per word, so a clear zeroes only
// those and not all 1150 x 18 words.
std::vector<uint32_t> OccupiedWords;

// Whether this take sums up the blocks' relations.
bool SummingUp = false;

// What each usable slot adds to its block's relation summary.
RelationSummaryRecord FighterRelations[FighterSlots];
RelationSummaryRecord CapitalRelations[CapitalSlots];

template <typename Ship, int Slots>
void TakeUsable(const IndexedArray<Ship, 0, Slots>& table, uint16_t count, bool* usable, ShipSpotRecord* spots,
                RelationSummaryRecord* relations) {
    for (int i = 0; i <= Slots; i++) {
        const Ship& s = table[i];
        // Only slots below the table's count are usable, whatever their Active flag says. A spot
        // is written for every slot, so spots are read by slot number. Relations are filled only
        // while summing, and TakeSpotsOfList reads them only then.
        usable[i] = i < count && s.Active && s.PilotAboard && !s.Disabled;
        spots[i] = {static_cast<uint16_t>(i), s.X, s.Y, s.MissionTag};
        if (usable[i] && SummingUp) relations[i] = RelationSummaryOf(s, static_cast<uint16_t>(i));
    }
}

// The blocks' relation summaries, and the blocks summed up at the last take,
// emptied at the next. Allocated on first use.
std::vector<RelationSummaryRecord> BlockRelations;
// The blocks that became non-empty during the last take, so the next take resets just those.
std::vector<uint32_t> SummedBlocks;

void SumUp(RelationSummaryRecord& sum, const RelationSummaryRecord& ships) {
    sum.Factions |= ships.Factions;
    sum.NotAtPeaceWith |= ships.NotAtPeaceWith;
    // Faction bits only accumulate and NeedsWholeTest never turns off, so a block summary only
    // grows during a take.
    sum.NeedsWholeTest = sum.NeedsWholeTest || ships.NeedsWholeTest;
}

bool IsSummedUp(const RelationSummaryRecord& sum) { return sum.Factions != 0 || sum.NeedsWholeTest; }

void SumUpInBlock(uint32_t square, const RelationSummaryRecord& ships) {
    // A list whose ships give no faction bit and need no whole test adds nothing. A block is
    // recorded in SummedBlocks only when it first becomes non-empty.
    if (!IsSummedUp(ships)) return;
    // For example, square (20, 17) is number 23017. That gives column 20 / 8 = 2 and row 17 / 8 =
    // 2, so the block is 2 x 144 + 2 = 290.
    size_t column = square / GridSquares / BlockSquares, row = square % GridSquares / BlockSquares;
    size_t block = column * GridBlocks + row;
    RelationSummaryRecord& sum = BlockRelations[block];
    if (!IsSummedUp(sum)) SummedBlocks.push_back(static_cast<uint32_t>(block));
    SumUp(sum, ships);
}

// Empties the bitmap of squares holding spots, word by word as they were set.
void ClearOccupied() {
    if (OccupiedRows.empty()) OccupiedRows.resize(static_cast<size_t>(GridSquares) * OccupiedRowWords);
    for (uint32_t word : OccupiedWords) OccupiedRows[word] = 0;
    OccupiedWords.clear();
}

void MarkOccupied(int sx, int sy) {
    // Square (3, 100) is word 3 x 18 + 1 = 55, bit 36.
    size_t word = static_cast<size_t>(sx) * OccupiedRowWords + static_cast<size_t>(sy / 64);
    if (OccupiedRows[word] == 0) OccupiedWords.push_back(static_cast<uint32_t>(word));
    OccupiedRows[word] |= uint64_t{1} << (sy % 64);
}

void Widen(SquareSpotsRecord& run, uint16_t x, uint16_t y) {
    // Count has already been raised for this spot, so Count 1 means it is the first one. The box
    // starts at that spot instead of stretching from the record's zeros.
    if (run.Count == 1) {
        run.MinX = run.MaxX = x;
        run.MinY = run.MaxY = y;
        return;
    }
    run.MinX = std::min(run.MinX, x);
    run.MaxX = std::max(run.MaxX, x);
    run.MinY = std::min(run.MinY, y);
    run.MaxY = std::max(run.MaxY, y);
}

// The usable ships of one list, in its order, capital ships then fighters:
// the fighters wait aside while the capital ships are taken.
void TakeSpotsOfList(uint32_t list) {
    // Fighters wait in this reused buffer so that each list's capital spots stay contiguous, with
    // its fighter spots placed straight after them.
    static std::vector<ShipSpotRecord> fighters;
    SquareSpotsRecord& capitalRun = SpotRuns[2 * list];
    SquareSpotsRecord& fighterRun = SpotRuns[2 * list + 1];
    // Both runs are reset and placed at the current end, so a released or emptied list still has
    // valid runs with Count 0.
    capitalRun = SquareSpotsRecord{};
    fighterRun = SquareSpotsRecord{};
    capitalRun.First = fighterRun.First = static_cast<uint32_t>(TakenSpotList.size());
    const SectorListRecord& l = SectorLists[list];
    if (l.Square == NoSquare) return;
    int sx = static_cast<int>(l.Square / GridSquares), sy = static_cast<int>(l.Square % GridSquares);
    fighters.clear();
    RelationSummaryRecord listRelations;
    for (const SectorShipRecord& entry : l.Ships) {
        uint16_t slot = entry.ShipIndex;
        // The slot is checked against the array size, since a list may name a slot past the
        // per-slot arrays.
        bool usable =
            entry.IsFighter ? slot < FighterSlots && FighterUsable[slot] : slot < CapitalSlots && CapitalUsable[slot];
        if (!usable) continue;
        const ShipSpotRecord& spot = entry.IsFighter ? FighterSpots[slot] : CapitalSpots[slot];
        if (SummingUp) SumUp(listRelations, entry.IsFighter ? FighterRelations[slot] : CapitalRelations[slot]);
        if (entry.IsFighter) {
            fighters.push_back(spot);
        } else {
            TakenSpotList.push_back(spot);
        }
        SquareSpotsRecord& run = entry.IsFighter ? fighterRun : capitalRun;
        run.Count++;
        Widen(run, spot.X, spot.Y);
        // For example, a spot at X 85 listed in column 1 (cells 40..79) lies 6 cells outside, so
        // Straying becomes at least 6.
        Straying = std::max({Straying, GapToRange(spot.X, SquareLow(sx), SquareHigh(sx)),
                             GapToRange(spot.Y, SquareLow(sy), SquareHigh(sy))});
    }
    // Set only after the capital spots are pushed. When a list has no usable capital ships, both
    // runs start at the same place.
    fighterRun.First = static_cast<uint32_t>(TakenSpotList.size());
    TakenSpotList.insert(TakenSpotList.end(), fighters.begin(), fighters.end());
    // A square whose ships are all unusable keeps its list but stays out of the bitmap.
    if (capitalRun.Count > 0 || fighterRun.Count > 0) MarkOccupied(sx, sy);
    if (SummingUp) SumUpInBlock(l.Square, listRelations);
}

}  // namespace

void TakeShipSpots(bool sumUpRelations) {
    SummingUp = sumUpRelations;
    TakeUsable(Fighters, FighterCount, FighterUsable, FighterSpots, FighterRelations);
    TakeUsable(Capitals, CapitalCount, CapitalUsable, CapitalSpots, CapitalRelations);
    if (BlockRelations.empty()) BlockRelations.resize(static_cast<size_t>(GridBlocks) * GridBlocks);
    // The per-slot copies must be taken before the lists are walked, because TakeSpotsOfList reads
    // them by slot. The old block summaries must be cleared before new ones are summed.
    for (uint32_t block : SummedBlocks) BlockRelations[block] = RelationSummaryRecord{};
    SummedBlocks.clear();
    TakenSpotList.clear();
    // There are two runs per list, entry 0 included, so runs 2 x Ships and 2 x Ships + 1 line up
    // with a square's list number.
    SpotRuns.resize(2 * SectorLists.size());
    Straying = 0;
    ClearOccupied();
    for (uint32_t list = 1; list < SectorLists.size(); list++) TakeSpotsOfList(list);
    // Squares stays nullptr until the grid is first used. BlockRelations is nullptr when not
    // summing, and AnyBlockNear then treats every block as mattering.
    TakenSpots = {ProximityGrid.empty() ? nullptr : ProximityGrid.data(), SpotRuns.data(), SpotRuns.size(),
                  TakenSpotList.data(), OccupiedRows.data(), SummingUp ? BlockRelations.data() : nullptr, Straying};
}

// A coordinate of 79 gives 1.975, which truncates to 1.
uint16_t GridSquareOf(uint16_t coordinate) { return static_cast<uint16_t>(coordinate * 0.025); }

void ClearProximityGrid() {
    // Walks the lists and not the squares, so the cost follows the lists in existence. A list only
    // names a square after Square() has allocated the grid.
    for (uint32_t list = 1; list < SectorLists.size(); list++) {
        SectorListRecord& l = SectorLists[list];
        if (l.Square == NoSquare) continue;
        ProximityGrid[l.Square] = SectorRecord{};
        ReleaseList(list);
    }
}

void AddToProximityGrid(uint16_t ship, uint16_t sx, uint16_t sy, bool isFighter) {
    if (!InGrid(sx, sy)) return;
    SectorRecord& square = Square(sx, sy);
    // The list is taken lazily, when the square's first entry arrives.
    if (square.Ships == 0) square.Ships = TakeList(SquareNumber(sx, sy));
    SectorLists[square.Ships].Ships.push_back({ship, isFighter});
    square.Count = static_cast<uint16_t>(SectorLists[square.Ships].Ships.size());
}

void RemoveFromProximityGrid(uint16_t ship, uint16_t sx, uint16_t sy, bool isFighter) {
    if (!InGrid(sx, sy)) return;
    SectorRecord& square = Square(sx, sy);
    // Only the first matching entry is removed; a duplicate left by a repeated add stays. An
    // emptied square gives its list back, so that an empty square owns no list.
    if (square.Count == 0 || square.Ships == 0) return;
    std::vector<SectorShipRecord>& ships = SectorLists[square.Ships].Ships;
    for (size_t i = 0; i < ships.size(); i++) {
        if (ships[i].ShipIndex != ship || ships[i].IsFighter != isFighter) continue;
        ships.erase(ships.begin() + static_cast<std::ptrdiff_t>(i));
        square.Count = static_cast<uint16_t>(ships.size());
        if (square.Count == 0) {
            ReleaseList(square.Ships);
            square.Ships = 0;
        }
        return;
    }
}

void MoveInProximityGrid(uint16_t ship, bool isFighter, uint16_t x, uint16_t y, uint16_t& gridX, uint16_t& gridY) {
    uint16_t sx = GridSquareOf(x), sy = GridSquareOf(y);
    // gridX and gridY must name the square the ship is listed in. Otherwise the removal finds
    // nothing and the old entry stays beside the new one.
    if (sx == gridX && sy == gridY) return;
    RemoveFromProximityGrid(ship, gridX, gridY, isFighter);
    gridX = sx;
    gridY = sy;
    AddToProximityGrid(ship, sx, sy, isFighter);
}

const SectorShipRecord* SquareShipList(int sx, int sy, uint16_t& count) {
    count = 0;
    if (!InGrid(sx, sy) || ProximityGrid.empty()) return nullptr;
    const SectorRecord& square = ProximityGrid[SquareNumber(sx, sy)];
    if (square.Count == 0) return nullptr;
    const std::vector<SectorShipRecord>& ships = SectorLists[square.Ships].Ships;
    count = static_cast<uint16_t>(ships.size());
    // Points into the list's vector, which is valid only until that list next changes.
    return ships.data();
}

void CollectShipsNear(uint16_t sx, uint16_t sy, uint16_t r, bool takeFighters, bool takeCapitals, bool capitalsApart) {
    NearbyShipCount = 0;
    NearbyCapitalCount = 0;
    // Both result lists were emptied above, and the flags are captured by value.
    VisitShipsNear(sx, sy, r, [=](const SectorShipRecord& entry) {
        if ((entry.IsFighter ? takeFighters : takeCapitals) && ShipIsActive(entry)) TakeEntry(entry, capitalsApart);
    });
}

uint16_t FirstShipNear(uint16_t sx, uint16_t sy, uint16_t r, bool isFighter,
                       bool (*matches)(uint16_t ship, const void* context), const void* context) {
    // Only the low byte counts, read as signed: an r of 255 gives -1, and no square is visited.
    int radius = static_cast<int8_t>(r & 0xFF);
    if (ProximityGrid.empty()) return NoShip;
    for (int dx = -radius; dx <= radius; dx++)
        for (int dy = -radius; dy <= radius; dy++) {
            int x = sx + dx, y = sy + dy;
            if (!InGrid(x, y)) continue;
            const SectorRecord& square = ProximityGrid[SquareNumber(x, y)];
            if (square.Count == 0) continue;
            // The question first: it reads where the ship stands, which rules out
            // nearly all of them without reading whether they are live.
            for (const SectorShipRecord& entry : SectorLists[square.Ships].Ships)
                if (entry.IsFighter == isFighter && InItsTable(entry) && matches(entry.ShipIndex, context) &&
                    ShipIsActive(entry))
                    return entry.ShipIndex;
        }
    return NoShip;
}

uint16_t SectorShipCount(uint16_t sx, uint16_t sy) {
    if (!InGrid(sx, sy) || ProximityGrid.empty()) return 0;
    return ProximityGrid[SquareNumber(sx, sy)].Count;
}

SectorShipRecord SectorShip(uint16_t sx, uint16_t sy, uint16_t i) {
    // Entries are counted from 1. An index out of range gives a default record: slot 0, not a
    // fighter.
    if (i < 1 || i > SectorShipCount(sx, sy)) return {};
    return SectorLists[ProximityGrid[SquareNumber(sx, sy)].Ships].Ships[i - 1u];
}

size_t ProximityGridBytes() {
    size_t bytes = ProximityGrid.capacity() * sizeof(SectorRecord) + SectorLists.capacity() * sizeof(SectorListRecord);
    // Counts capacities, so released lists still count for the storage they keep. The spot copies
    // are not included.
    for (const SectorListRecord& l : SectorLists) bytes += l.Ships.capacity() * sizeof(SectorShipRecord);
    return bytes + FreeSectorLists.capacity() * sizeof(uint32_t);
}
