// Path finding on a full 88 x 84 map, open and as a maze of rooms and doors: one
// search for a walled-off target (every reachable cell, then the nearest one), and
// one on-foot frame's path work, which must stay under 2 ms, a third of the
// shortest on-foot frame (6 ms at game speed 9).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "onfootmaze.h"
#include "onfoot/basemap.h"
#include "onfoot/onfootworld.h"
#include "onfoot/pathfinding.h"
#include "onfoot/sight.h"
#include "world/characters.h"
#include "world/onfootobjects.h"
#include "world/pathing.h"
#include "world/walkingmap.h"

namespace {

// 250 people spread over the floor; the first 60 attack the player, so they and he
// paint threat zones. Each of the others walks a path across the map.
void FillWithPeople() {
    ResetCharactersToPlayer();
    Characters[0].Present = true;
    int x = 3, y = 3;
    auto nextCell = [&] {
        do {
            x += 7;
            if (x > 86) x = 2 + (x % 5), y += 3;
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
        WalkingMap[x][y].Occupant = i;
        if (i <= 60) {
            c.State = 12;
            c.Target = 0;
        }
        c.TimeBudget = 1000;
    }
}

void GivePaths() {
    PathingDirections.clear();
    for (uint8_t i = 1; i < CharacterCount; i++) {
        CharacterRecord& c = Characters[i];
        c.DestinationX = static_cast<uint8_t>(89 - c.X);
        c.DestinationY = static_cast<uint8_t>(85 - c.Y);
        c.PathSlot = FindPath(c.X, c.Y, c.DestinationX, c.DestinationY, 0, 0, false);
    }
}

void BM_FindPathToAWalledOffTarget(benchmark::State& state) {
    BuildBenchMap(state.range(0) == 1);
    for (auto _ : state) {
        PathingDirections.clear();
        benchmark::DoNotOptimize(FindPath(3, 3, 86, 82, 0, 0, false));
    }
    state.counters["path steps"] = PathingDirections.empty() ? 0 : static_cast<double>(PathingDirections[0].Steps.size());
    PathingDirections.clear();
}
BENCHMARK(BM_FindPathToAWalledOffTarget)->ArgName("maze")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// One frame: the threat grid with 61 zones, five searches across the map (to
// reachable cells, or with walledOff all five to the walled-off cell), and
// FollowPath for 250 walkers (their places on the paths put back each time, so
// every frame follows the same steps).
void BM_OneFramesPathWork(benchmark::State& state) {
    BuildBenchMap(state.range(0) == 1);
    bool walledOff = state.range(1) == 1;
    FillWithPeople();
    GivePaths();
    std::vector<uint16_t> positions;
    for (const PathingDirectionRecord& p : PathingDirections) positions.push_back(p.Position);
    size_t reserved = PathingDirections.size();
    int walkersWithPaths = 0;
    for (uint8_t i = 1; i < CharacterCount; i++) walkersWithPaths += Characters[i].PathSlot != 0;
    for (auto _ : state) {
        PathSearchesThisFrame = 0;
        BuildWalkCostGrid();
        for (int s = 0; s < 5; s++) {
            uint8_t slot = walledOff ? FindPath(static_cast<uint8_t>(2 + s), 2, 86, 82, 0, 0, false)
                                     : FindPath(static_cast<uint8_t>(2 + s), 2, static_cast<uint8_t>(86 - s), 79, 0, 0, false);
            ReleasePath(slot);
        }
        PathSearchesThisFrame = PathSearchesPerFrame;  // the frame's searches are spent
        for (uint8_t i = 0; i < CharacterCount; i++) benchmark::DoNotOptimize(FollowPath(i, 50));
        for (size_t p = 0; p < reserved && p < PathingDirections.size(); p++) PathingDirections[p].Position = positions[p];
        benchmark::ClobberMemory();
    }
    state.counters["people"] = CharacterCount;
    state.counters["walkers with paths"] = walkersWithPaths;
    ResetCharactersToPlayer();
    PathingDirections.clear();
}
BENCHMARK(BM_OneFramesPathWork)
    ->ArgNames({"maze", "walledOff"})
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({0, 1})
    ->Args({1, 1})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
