// Grenades and smoke with their tables full: a fuse step (every 200 ticks) with
// 65000 grenades burning on the ground and armed stacks in the backpack, 65000
// smoke cells ageing (every 100 ticks), one puff of a smoke grenade among them,
// each under 0.5 ms; and one frame of the aim loop over 249 people, under 3 ms,
// half the 6 ms on-foot frame at game speed 9.
#include <benchmark/benchmark.h>

#include "onfoot/aimloop.h"
#include "onfoot/combat.h"
#include "onfoot/grenades.h"
#include "onfoot/lines.h"
#include "onfoot/onfootworld.h"
#include "onfoot/sight.h"
#include "onfoot/smoke.h"
#include "onfootmaze.h"
#include "smokebench.h"
#include "platform/input.h"
#include "platform/random.h"
#include "platform/runstate.h"
#include "world/characters.h"
#include "world/clock.h"
#include "world/gamestate.h"
#include "world/items.h"
#include "world/onfootobjects.h"
#include "world/walkingmap.h"

namespace {

// Leaves the player alone on the bench map at (40, 40), on a base and not on foot, with seeded
// randomness. Occupant 0 marks the player's cell.
void SetUpPlace() {
    BuildBenchMap(false);
    OnBase = true;
    PlayerOnFoot = false;
    SeedRandom(12345);
    ResetCharactersToPlayer();
    Characters[0] = CharacterRecord{};
    Characters[0].Present = true;
    Characters[0].X = PlayerX = 40;
    Characters[0].Y = PlayerY = 40;
    WalkingMap[40][40].Occupant = 0;
}

// Puts every ground object's and backpack stack's Load back to its starting 150.
void ArmEverything() {
    for (ObjectRecord& o : GroundObjects) o.Load = 150;
    for (BackpackItemRecord& s : Backpack) s.Load = 150;
}

void BM_FuseStepWithFullTables(benchmark::State& state) {
    SetUpPlace();
    GroundObjects.assign(MaxGroundObjects, ObjectRecord{HandGrenade, 150, 20, 20, OnTheBase, NoShipTag, false});
    Backpack.assign(200, BackpackItemRecord{HandGrenade, 150, 3});
    // GameTicks is set once and never advanced in the loop, so every call sees the same tick.
    GameTicks = 200;
    int steps = 0;
    for (auto _ : state) {
        TickGrenades();
        // Every 40 steps, the loads are restored outside the timed region.
        if (++steps % 40 == 0) {
            state.PauseTiming();
            ArmEverything();
            state.ResumeTiming();
        }
    }
    // Empties the tables so that later benchmarks start without them.
    GroundObjects.clear();
    Backpack.clear();
}
BENCHMARK(BM_FuseStepWithFullTables)->Unit(benchmark::kMicrosecond);

}  // namespace

// Spreads the cells over columns 1–88 and rows 1–84. Example: k = 89 gives (2, 2). Past 7392 cells
// the positions repeat, since 88 × 84 = 7392.
void FillSmoke() {
    Smoke.clear();
    for (int k = 0; k < MaxSmokeCells; k++)
        Smoke.push_back(SmokeRecord{static_cast<uint8_t>(1 + k % 88), static_cast<uint8_t>(1 + (k / 88) % 84), 7, 169, OnTheBase,
                                    NoShipTag, true});
    SmokeCount = MaxSmokeCells;
    // Rebuilds the cell index after the table was written directly.
    RebuildSmokeCells();
}

namespace {

void BM_SmokeAgeingWithFullTable(benchmark::State& state) {
    SetUpPlace();
    FillSmoke();
    GameTicks = 100;
    int steps = 0;
    for (auto _ : state) {
        TickSmoke();
        // Every 100 steps, outside timing, restores each cell's density to 169 and rebuilds the
        // index.
        if (++steps % 100 == 0) {
            state.PauseTiming();
            for (SmokeRecord& s : Smoke) s.Density = 169;
            RebuildSmokeCells();
            state.ResumeTiming();
        }
    }
    Smoke.clear();
}
BENCHMARK(BM_SmokeAgeingWithFullTable)->Unit(benchmark::kMicrosecond);

void BM_OnePuffAmongFullSmoke(benchmark::State& state) {
    SetUpPlace();
    FillSmoke();
    // Drops the last 100 cells from the full table before the burst.
    Smoke.resize(MaxSmokeCells - 100);
    RebuildSmokeCells();
    // A single smoke grenade at (44, 44), the object that burst 0 refers to.
    GroundObjects.assign(1, ObjectRecord{SmokeGrenade, 96, 44, 44, OnTheBase, NoShipTag, false});
    for (auto _ : state) SmokeBurst(0, false, false, false);
    Smoke.clear();
    GroundObjects.clear();
}
BENCHMARK(BM_OnePuffAmongFullSmoke)->Unit(benchmark::kMicrosecond);

// The people of a full base spread over the open floor.
void PeopleThePlace() {
    // Scans in steps of 3 across a row and wraps past 86 to column 2 + x % 3, two rows down.
    // Example: 86 + 3 = 89 wraps to column 4. The loop runs until the table reaches MaxCharacters.
    int x = 2, y = 2;
    while (CharacterCount < MaxCharacters) {
        do {
            x += 3;
            if (x > 86) x = 2 + (x % 3), y += 2;
        } while (!FreeFloor(x, y));
        uint8_t i = AllocCharacter();
        CharacterRecord& c = Characters[i];
        c.Present = true;
        c.FirstName = "Patron";
        c.X = static_cast<uint8_t>(x);
        c.Y = static_cast<uint8_t>(y);
        c.ShipIndex = OnTheBase;
        WalkingMap[x][y].Occupant = i;
    }
}

void BM_AimLoopFrameWithFullTables(benchmark::State& state) {
    SetUpPlace();
    PeopleThePlace();
    FillSmoke();
    // Moves any smoke cell in column 40, the player's column, over to column 41.
    for (SmokeRecord& s : Smoke) s.X = static_cast<uint8_t>(s.X == 40 ? 41 : s.X);
    GroundObjects.assign(MaxGroundObjects, ObjectRecord{Knife, 0, 30, 30, OnTheBase, NoShipTag, false});
    ViewOriginX = 1;
    ViewOriginY = 16;
    // Computes sight once before timing, for the fixed view origin.
    UpdateSightAndDoors();
    Characters[0].Equipment[RightHandSlot] = EquipRecord{Pistol, 10};
    int frame = 0;
    for (auto _ : state) {
        // The cursor sweeps the view; each frame draws the view, the line and the labels.
        MouseX = 1 + frame % 78;
        MouseY = 1 + (frame / 78) % 48;
        frame++;
        DrawWalkingView(true);
        // View coordinates plus the origin give map coordinates.
        int mx = MouseX + ViewOriginX, my = MouseY + ViewOriginY;
        // The line is checked only for cells on the map.
        bool clear = IsOnWalkingMap(mx, my) && IsShotLineClear(PlayerX, PlayerY, mx, my);
        benchmark::DoNotOptimize(AimTargetAt(mx, my, true));
        DrawAimCursor(MouseX, MouseY, clear);
        DrawTimeCostLabel(Pistol, clear);
    }
    Smoke.clear();
    GroundObjects.clear();
    // Leaves only the player in the people table for later benchmarks.
    ResetCharactersToPlayer();
}
BENCHMARK(BM_AimLoopFrameWithFullTables)->Unit(benchmark::kMicrosecond);

}  // namespace
