/*
 * Keeps a per-cell count of the current place's live smoke in step with the Smoke table, lays
 * cloud cells for grenade puffs and thins them out. SmokeCountAt scans a small table directly and
 * reads the SmokeCells grid otherwise. EnsureCounted rebuilds that grid whenever the table's
 * storage or size, or the player's on-foot and ship state, differ from what it was counted from.
 * AddSmokeCell and TickSmoke step single cells through CountCell, so each calls EnsureCounted
 * first. PuffSmoke fills SmokeReach through SmokeSpread, then lays its ring through AddSmokeCell.
 */
#include "onfoot/smoke.h"

#include <cstring>

#include "onfoot/combat.h"
#include "onfoot/lines.h"
#include "onfoot/onfootworld.h"
#include "onfoot/sceneplace.h"
#include "platform/random.h"
#include "world/characters.h"
#include "world/clock.h"
#include "world/gamestate.h"
#include "world/onfootobjects.h"
#include "world/walkingmap.h"

uint16_t SmokeReach[SmokeReachColumns][SmokeReachRows];
const RingOffsetRecord RingOffsets[21] = {
    {0, 0},  {1, 0},  {-1, 0}, {0, 1},  {0, -1},  {1, 1},  {1, -1}, {-1, 1}, {-1, -1}, {2, 0},  {-2, 0},
    {0, 2},  {0, -2}, {2, 1},  {2, -1}, {-2, 1},  {-2, -1}, {1, 2},  {-1, 2}, {1, -2},  {-1, -2},
};

namespace {

constexpr size_t DirectlyReadSmoke = 256;

// The live smoke of the current place per cell, and what it was counted from.
uint16_t SmokeCells[SmokeReachColumns][SmokeReachRows];
// The defaulted == compares every field, so an append, a reallocation or a change of the player's
// state forces a full recount.
struct SmokeCountKeyRecord {
    const SmokeRecord* Table = nullptr;
    size_t Size = 0;
    bool OnFoot = false;
    uint16_t WalkedShip = 0, DockedShip = 0;
    bool Fighter = false;
    bool operator==(const SmokeCountKeyRecord&) const = default;
};
SmokeCountKeyRecord CountedFrom;
// Stays false until the first RebuildSmokeCells, so the grid is never read before it has been
// counted once.
bool SmokeCounted = false;

SmokeCountKeyRecord CurrentKey() {
    return {Smoke.data(), Smoke.size(), PlayerOnFoot, WalkedShip, DockedShip, WalkedShipIsFighter};
}

void EnsureCounted() {
    if (!SmokeCounted || !(CountedFrom == CurrentKey())) RebuildSmokeCells();
}

bool OnGrid(int x, int y) { return x >= 0 && x < SmokeReachColumns && y >= 0 && y < SmokeReachRows; }

// Counts one record into or out of a cell; cells off the grid are ignored, and a removal from an
// empty cell leaves 0.
void CountCell(int x, int y, int delta) {
    if (!OnGrid(x, y)) return;
    uint16_t& n = SmokeCells[x][y];
    n = static_cast<uint16_t>(delta < 0 ? (n > 0 ? n - 1 : 0) : n + 1);
}

bool IsHere(size_t i) { return IsSmokeInScene(static_cast<int>(i)); }

bool ReachedByNeighbour(int x, int y, uint16_t g) {
    auto is = [g](int cx, int cy) { return OnGrid(cx, cy) && SmokeReach[cx][cy] == g; };
    return is(x - 1, y) || is(x + 1, y) || is(x, y - 1) || is(x, y + 1);
}

}  // namespace

void RebuildSmokeCells() {
    std::memset(SmokeCells, 0, sizeof SmokeCells);
    for (size_t i = 0; i < Smoke.size(); i++)
        if (Smoke[i].Density > 0 && IsHere(i)) CountCell(Smoke[i].X, Smoke[i].Y, 1);
    CountedFrom = CurrentKey();
    SmokeCounted = true;
}

uint16_t SmokeCountAt(int x, int y) {
    if (!OnGrid(x, y)) return 0;
    // A small table is read as it stands: a few records cost less than the grid's
    // upkeep, and whoever changed one in place needs no recount.
    if (Smoke.size() <= DirectlyReadSmoke) {
        uint16_t n = 0;
        for (size_t i = 0; i < Smoke.size(); i++)
            n = static_cast<uint16_t>(n + (Smoke[i].Density > 0 && Smoke[i].X == x && Smoke[i].Y == y && IsHere(i)));
        return n;
    }
    EnsureCounted();
    return SmokeCells[x][y];
}

// Every call clears the grid first, so an earlier puff's reach never carries over, and an off-grid
// centre leaves it all 0. Each pass g marks the cells that lie beside a cell of generation g - 1
// and have a clear line from the centre. A later pass can relabel a cell, and PuffSmoke only tests
// for nonzero.
void SmokeSpread(int cx, int cy) {
    std::memset(SmokeReach, 0, sizeof SmokeReach);
    if (!OnGrid(cx, cy)) return;
    SmokeReach[cx][cy] = 1;
    for (uint16_t g = 2; g <= 4; g++)
        for (int x = 1; x <= WalkingMapWidth; x++)
            for (int y = 1; y <= WalkingMapHeight; y++)
                if (ReachedByNeighbour(x, y, static_cast<uint16_t>(g - 1)) && IsLineOpen(cx, cy, x, y)) SmokeReach[x][y] = g;
}

uint16_t AllocSmokeRecord() {
    for (size_t i = 0; i < Smoke.size(); i++)
        if (Smoke[i].Density == 0) return static_cast<uint16_t>(i + 1);
    if (Smoke.size() >= MaxSmokeCells) return 0;
    // The grid is brought up to date before the append and the key is refreshed after it, so a
    // grown or moved vector does not force a full recount.
    EnsureCounted();
    Smoke.emplace_back();
    SmokeCount = static_cast<uint16_t>(Smoke.size());
    CountedFrom = CurrentKey();
    return SmokeCount;
}

void AddSmokeCell(uint8_t x, uint8_t y, uint8_t colour) {
    EnsureCounted();
    size_t found = Smoke.size();
    // Smoke of another place at this cell stays where it is.
    for (size_t i = 0; i < Smoke.size() && found == Smoke.size(); i++)
        if (Smoke[i].X == x && Smoke[i].Y == y && (Smoke[i].Density == 0 || IsHere(i))) found = i;
    if (found == Smoke.size()) {
        uint16_t n = AllocSmokeRecord();
        if (n == 0) return;
        found = n - 1u;
    }
    SmokeRecord& cloud = Smoke[found];
    // A live record of this place that is being reused is uncounted first, so the cell ends up
    // counted once: reusing one at (10, 12) takes that cell's count from 1 to 0 and back to 1.
    bool wasCounted = cloud.Density > 0 && IsHere(found);
    if (wasCounted) CountCell(cloud.X, cloud.Y, -1);
    cloud = SmokeRecord{x, y, colour, static_cast<uint8_t>(150 + Random(20)), PlayerOnFoot ? PlayerShipPlace : OnTheBase,
                        NoShipTag, true};
    CountCell(x, y, 1);
}

void PuffSmoke(int x, int y, uint8_t fuse) {
    // Only fuse values 100..96 and 200..196 puff, as puff 0..4: fuse 198 gives puff 2 and
    // RingCells[3], the 9 cells of the 3 x 3 square.
    int puff = fuse >= 196 && fuse <= 200 ? 200 - fuse : fuse >= 96 && fuse <= 100 ? 100 - fuse : -1;
    if (puff < 0) return;
    SmokeSpread(x, y);
    for (int k = 0; k < RingCells[puff + 1]; k++) {
        int cx = x + RingOffsets[k].Dx, cy = y + RingOffsets[k].Dy;
        bool first = puff == 0;
        // The first puff lays its centre unchecked; later ones skip cells off the walking map or
        // not reached by SmokeSpread.
        if (!first && (cx < 1 || cx > WalkingMapWidth || cy < 1 || cy > WalkingMapHeight || SmokeReach[cx][cy] == 0)) continue;
        if (cx < 0 || cx > 255 || cy < 0 || cy > 255) continue;
        AddSmokeCell(static_cast<uint8_t>(cx), static_cast<uint8_t>(cy), Random(2) == 0 ? 7 : 15);
    }
}

void TickSmoke() {
    // Runs once every 100 game ticks, so a new cell lives 150..169 hundred ticks while the player
    // stays in its place; here smoke of other places neither thins nor changes colour.
    if (Smoke.empty() || GameTicks % 100 != 0) return;
    EnsureCounted();
    for (size_t i = 0; i < Smoke.size(); i++) {
        SmokeRecord& cloud = Smoke[i];
        if (cloud.Density == 0 || !IsHere(i)) continue;
        cloud.Colour = Random(2) == 0 ? 7 : 15;
        if (--cloud.Density == 0) CountCell(cloud.X, cloud.Y, -1);
    }
}
