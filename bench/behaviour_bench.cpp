// The people of a full base on foot: 249 of them on the maze of rooms (wanderers,
// seated patrons, staff at their posts and 20 bodyguards). A walking frame (the
// threat grid and 249 behaviour steps of 3 units) and a combat-mode payout slice
// (nine world sub-steps, the grid and 249 steps of 5 units) must each stay under
// 2 ms, a third of the 6 ms on-foot frame at game speed 9. A fight out of view
// (60 pairs shooting, striking and re-planning their approaches among 500 objects
// on the floor, beside 129 wanderers) must keep a walking frame under 3 ms, half
// the on-foot frame. With the smoke table full (65000 live cells over the whole
// place, sight and fire tested through it) the fight's payout slice stays under
// the 2 ms of a slice.
#include <benchmark/benchmark.h>

#include "onfoot/behaviour.h"
#include "onfoot/charactermessage.h"
#include "onfoot/resultboxes.h"
#include "onfoot/onfootworld.h"
#include "onfoot/pathfinding.h"
#include "onfoot/smoke.h"
#include "onfootmaze.h"
#include "smokebench.h"
#include "platform/random.h"
#include "platform/runstate.h"
#include "world/characters.h"
#include "world/gamestate.h"
#include "world/items.h"
#include "world/onfootobjects.h"
#include "world/loophooks.h"
#include "world/pathing.h"
#include "world/walkingmap.h"

namespace {

void PeopleTheMaze() {
    ResetCharactersToPlayer();
    Characters[0] = CharacterRecord{};
    Characters[0].Present = true;
    int x = 3, y = 3;
    auto nextCell = [&] {
        do {
            x += 5;
            if (x > 86) x = 2 + (x % 3), y += 2;
            if (y > 80) y = 2;
        } while (!FreeFloor(x, y));
    };
    nextCell();
    Characters[0].X = PlayerX = static_cast<uint8_t>(x);
    Characters[0].Y = PlayerY = static_cast<uint8_t>(y);
    WalkingMap[x][y].Occupant = 0;
    while (CharacterCount < MaxCharacters) {
        nextCell();
        uint8_t i = AllocCharacter();
        CharacterRecord& c = Characters[i];
        c.X = static_cast<uint8_t>(x);
        c.Y = static_cast<uint8_t>(y);
        c.ShipIndex = OnTheBase;
        WalkingMap[x][y].Occupant = i;
        // One in five sits, one in five keeps a post, 20 guard the one before them.
        if (i % 5 == 1) c.Stance = SeatedStance;
        if (i % 5 == 2) c.Stance = PostStance;
        if (i > 200 && i <= 220) c.GuardedCharacter = static_cast<uint8_t>(i - 1);
    }
}

void SetUpBase() {
    BuildBenchMap(true);
    OnBase = true;
    PlayerOnFoot = false;
    SeedRandom(12345);
    PeopleTheMaze();
    PathingDirections.clear();
}

void StepEveryone(uint16_t units) {
    BuildWalkCostGrid();
    PathSearchesThisFrame = 0;
    for (uint8_t i = 1; i < CharacterCount; i++) RunCharacterBehaviour(i, units);
}

void BM_WalkingFrameOfBehaviour(benchmark::State& state) {
    SetUpBase();
    for (auto _ : state) StepEveryone(3);
    state.counters["people"] = CharacterCount - 1;
    ResetCharactersToPlayer();
    PathingDirections.clear();
}
BENCHMARK(BM_WalkingFrameOfBehaviour)->Unit(benchmark::kMicrosecond);

void BM_CombatPayoutSlice(benchmark::State& state) {
    SetUpBase();
    for (auto _ : state) {
        for (int k = 0; k < 9; k++) RunWorldSubStep(CombatStep);
        StepEveryone(5);
    }
    state.counters["people"] = CharacterCount - 1;
    ResetCharactersToPlayer();
    PathingDirections.clear();
}
BENCHMARK(BM_CombatPayoutSlice)->Unit(benchmark::kMicrosecond);

// The first 120 people pair off: odd ones with pistols at range, even ones with
// knives hand to hand, each against his partner; 500 knives and clips lie about.
void SetUpFight() {
    SetUpBase();
    for (uint8_t i = 1; i <= 120; i++) {
        CharacterRecord& c = Characters[i];
        c.Stance = WalkingStance;
        c.GuardedCharacter = NoCharacter;
        bool gunman = i % 2 == 1;
        c.Equipment[RightHandSlot] = gunman ? EquipRecord{Pistol, 12} : EquipRecord{Knife, 0};
        c.Equipment[5] = {Pistol + ClipOffset, 12};
        c.State = gunman ? 11 : 12;
        c.Target = gunman ? i + 1 : i - 1;
        c.InCombat = true;
    }
    GroundObjects.clear();
    int x = 4, y = 5;
    while (GroundObjects.size() < 500) {
        x += 7;
        if (x > 86) x = 2 + (x % 5), y += 3;
        if (y > 80) y = 3;
        if (!FreeFloor(x, y)) continue;
        ObjectRecord o;
        o.Item = GroundObjects.size() % 2 == 0 ? Knife : Pistol + ClipOffset;
        o.Load = 12;
        o.X = static_cast<uint8_t>(x);
        o.Y = static_cast<uint8_t>(y);
        o.ShipIndex = OnTheBase;
        o.ShipTag = NoShipTag;
        GroundObjects.push_back(o);
    }
    GroundObjectCount = static_cast<uint16_t>(GroundObjects.size());
}

void NoWait(uint16_t) {}
void NoBoxWait(uint16_t, uint16_t) {}

// The fight is set up anew every 200 frames, before most of it is over.
void BM_WalkingFrameOfAFight(benchmark::State& state) {
    WaitAnnouncement = NoWait;
    ResultBoxWait = NoBoxWait;
    SetUpFight();
    int frames = 0;
    for (auto _ : state) {
        if (++frames % 200 == 0) {
            state.PauseTiming();
            SetUpFight();
            state.ResumeTiming();
        }
        StepEveryone(3);
    }
    state.counters["people"] = CharacterCount - 1;
    ResetCharactersToPlayer();
    PathingDirections.clear();
    GroundObjects.clear();
    GroundObjectCount = 0;
    WaitAnnouncement = WaitAnnouncementCycles;
    ResultBoxWait = WaitFrames;
}
BENCHMARK(BM_WalkingFrameOfAFight)->Unit(benchmark::kMicrosecond);

// The fight's payout slices in full smoke: the nine sub-steps age the smoke, the
// people test sight and fire through it. Fight and smoke are set up anew every 200
// slices, before the smoke thins or most of the fight is over.
void BM_CombatPayoutSliceOfAFightInFullSmoke(benchmark::State& state) {
    WaitAnnouncement = NoWait;
    ResultBoxWait = NoBoxWait;
    auto setUp = [] {
        SetUpFight();
        FillSmoke();
    };
    setUp();
    int slices = 0;
    for (auto _ : state) {
        if (++slices % 200 == 0) {
            state.PauseTiming();
            setUp();
            state.ResumeTiming();
        }
        for (int k = 0; k < 9; k++) RunWorldSubStep(CombatStep);
        StepEveryone(5);
    }
    state.counters["people"] = CharacterCount - 1;
    state.counters["smoke_cells"] = static_cast<double>(Smoke.size());
    ResetCharactersToPlayer();
    PathingDirections.clear();
    GroundObjects.clear();
    GroundObjectCount = 0;
    Smoke.clear();
    SmokeCount = 0;
    RebuildSmokeCells();
    WaitAnnouncement = WaitAnnouncementCycles;
    ResultBoxWait = WaitFrames;
}
BENCHMARK(BM_CombatPayoutSliceOfAFightInFullSmoke)->Unit(benchmark::kMicrosecond);

}  // namespace
