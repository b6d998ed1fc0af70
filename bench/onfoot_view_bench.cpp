// One on-foot frame's sight, doors and drawing with the map full of doors and people:
// it must stay well inside the shortest on-foot frame (6 ms at game speed 9).
#include <benchmark/benchmark.h>

#include "onfoot/basemap.h"
#include "onfoot/onfootworld.h"
#include "onfoot/sight.h"
#include "world/characters.h"
#include "world/onfootobjects.h"

namespace {

// Eleven strips of rooms side by side, the walls between them full of doors (more
// than 255, so the list is full), 249 people standing at the doors and the player.
// With `atPlayersRoom` everybody crowds the doors of the player's own room, so that
// each opening adds an area and the list of seen areas fills up.
void BuildCrowdedMap(bool atPlayersRoom) {
    std::vector<std::string> lines(336);
    for (int y = 1; y <= 84; y++) {
        std::string glyphs, colours, kinds;
        for (int x = 1; x <= 88; x++) {
            bool wall = x % 8 == 0;
            bool door = wall && y % 3 == 2;
            glyphs += door ? '|' : wall ? '#' : static_cast<char>(250);
            colours += door ? 'p' : wall ? 'h' : 'i';
            kinds += wall ? 'Y' : static_cast<char>('A' + x / 8);
        }
        lines[y - 1] = glyphs;
        lines[84 + y - 1] = colours;
        lines[168 + y - 1] = kinds;
    }
    std::vector<XYRecord> reserved;
    ReadWalkingMapText(lines, reserved);
    RebuildWalkFlags();
    BuildDoorList();
    ResetCharactersToPlayer();
    Characters[0].Present = true;
    PlayerX = Characters[0].X = 3;
    PlayerY = Characters[0].Y = 2;
    for (size_t d = 0; Characters.size() < 250; d++) {
        size_t doors = atPlayersRoom ? 28 : AutomaticDoors.size();  // the first 28 lie in the room's wall
        const AutomaticDoorRecord& door = AutomaticDoors[d % doors];
        uint8_t i = AllocCharacter();
        Characters[i].X = static_cast<uint8_t>(door.X - 1);
        Characters[i].Y = door.Y;
        Characters[i].Colour = 12;
    }
    Blood.assign(250, BloodRecord{5, 5, OnTheBase, 0, false});
    BloodCount = 250;
    PlaceCharactersOnGrid();
    ViewOriginX = 5;
    ViewOriginY = 20;
}

void BM_OnFootViewFrame(benchmark::State& state) {
    BuildCrowdedMap(state.range(0) == 1);
    for (auto _ : state) {
        UpdateSightAndDoors();
        DrawOnFootView(false);
        benchmark::ClobberMemory();
    }
    state.counters["doors"] = static_cast<double>(AutomaticDoors.size());
    state.counters["people"] = static_cast<double>(CharacterCount);
    state.counters["areas seen"] = static_cast<double>(VisibleAreas.size());
    Blood.clear();
    BloodCount = 0;
    ResetCharactersToPlayer();
}
BENCHMARK(BM_OnFootViewFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
