// Smoke: the cloud cells a burning smoke grenade lays, thinning out over about three
// game minutes while the player is in their place. A live cell hides and blocks:
// sight, fire and the aim treat it as opaque (SmokeAt, sceneplace.h).
#pragma once
#include <cstdint>

// The cells of the blast rings and the puffs, as offsets from the centre: ring r
// (1..5) is the first RingCells[r] of them: the centre, its sides, the 3 x 3
// square, two steps along the axes, then the 5 x 5 square without its corners.
struct RingOffsetRecord {
    int8_t Dx, Dy;
};
extern const RingOffsetRecord RingOffsets[21];
constexpr int RingCells[6] = {0, 1, 5, 9, 13, 21};

constexpr int SmokeReachColumns = 90, SmokeReachRows = 86;
// The cells a puff can reach: 0 out of reach, 1..4 the generation that last reached
// the cell; rebuilt for every puff.
extern uint16_t SmokeReach[SmokeReachColumns][SmokeReachRows];

// The cells within three side steps of (cx, cy) that smoke reaches through open cells.
void SmokeSpread(int cx, int cy);
// 1-based index of a free record of Smoke, or of a new one at its end; 0 when all
// 65000 are in use.
uint16_t AllocSmokeRecord();
// Lays one cloud cell of the current place at (x, y) in the colour, living 150..169
// periods: the record of this place already at the cell, else a free one; nothing
// when none is left.
void AddSmokeCell(uint8_t x, uint8_t y, uint8_t colour);
// One puff of a smoke grenade whose fuse `fuse` burns at (x, y): 1, 5, 9, 13 and
// then 21 cells as the fuse runs from 100 (200) down to 96 (196).
void PuffSmoke(int x, int y, uint8_t fuse);

// The live smoke records of the current place on (x, y). Up to 256 records the
// table is read as it stands; a bigger one is counted per cell, the count kept by
// AddSmokeCell and TickSmoke and rebuilt whenever the place or the table's size
// changes (a new scene) and after a load.
uint16_t SmokeCountAt(int x, int y);
// Counts every cell anew from the table.
void RebuildSmokeCells();
