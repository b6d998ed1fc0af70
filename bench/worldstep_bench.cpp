// Every frame runs nine world sub-steps; together they must stay under 0.25 ms, a
// thirtieth of the shortest flight frame (8 ms at game speed 9), on plain ticks and
// on the minute and hour boundaries where the war, missions and news steps run.
#include <benchmark/benchmark.h>

#include "shell/gamedriver.h"
#include "shell/gamereset.h"
#include "loops/worldstep.h"
#include "world/characters.h"
#include "world/clock.h"
#include "warbench.h"

namespace {

// A game as it starts: the fleets of every system, the news feed and the boards.
void StartBenchGame() {
    static bool started = false;
    if (started) return;
    ResetGameState();  // a game starts from the reset
    StartGameState();
    started = true;
}

// Nine sub-steps of the kind from the clock moment given (minute, tick).
void NineSubSteps(benchmark::State& state, WorldStepKind kind, uint8_t minute, uint16_t tick) {
    StartBenchGame();
    for (auto _ : state) {
        GameHour = 10;
        GameMinute = minute;
        GameTicks = tick;
        for (int i = 0; i < 9; i++) WorldSubStep(kind);
    }
}

void BM_NineSubStepsPlainTicks(benchmark::State& state) {
    NineSubSteps(state, static_cast<WorldStepKind>(state.range(0)), 25, 1001);
}
void BM_NineSubStepsOverAMinute(benchmark::State& state) {
    NineSubSteps(state, static_cast<WorldStepKind>(state.range(0)), 25, 5995);
}
void BM_NineSubStepsOverAnHour(benchmark::State& state) {
    NineSubSteps(state, static_cast<WorldStepKind>(state.range(0)), 59, 5995);
}

// The same a game year into the war: fleets, battles and constructions all over
// the sector. Across an hour the nine sub-steps must stay under 1 ms, an eighth
// of the 8 ms frame; plain ticks still under 0.25 ms.
void NineSubStepsAfterAYear(benchmark::State& state, uint8_t minute, uint16_t tick) {
    PlayAYearOfWar();
    WorldStepKind kind = static_cast<WorldStepKind>(state.range(0));
    for (auto _ : state) {
        GameHour = 10;
        GameMinute = minute;
        GameTicks = tick;
        for (int i = 0; i < 9; i++) WorldSubStep(kind);
    }
}
void BM_NineSubStepsPlainTicksAfterAYearOfWar(benchmark::State& state) { NineSubStepsAfterAYear(state, 25, 1001); }
void BM_NineSubStepsOverAnHourAfterAYearOfWar(benchmark::State& state) { NineSubStepsAfterAYear(state, 59, 5995); }

// A base full of the wounded: 249 people bleeding, each losing a point of Health
// as the minute turns. The nine sub-steps from the minute's first tick must still
// stay under 0.25 ms.
void BM_NineSubStepsWith249Bleeding(benchmark::State& state) {
    StartBenchGame();
    ResetCharactersToPlayer();
    while (AllocCharacter() != NoCharacter) {
    }
    for (auto _ : state) {
        for (size_t i = 1; i < Characters.size(); i++) {
            Characters[i].Bleeding = 1 + static_cast<uint8_t>(i % 3);
            Characters[i].Health = UnhurtHealth;
        }
        GameHour = 10;
        GameMinute = 24;
        GameTicks = 5999;
        for (int i = 0; i < 9; i++) WorldSubStep(static_cast<WorldStepKind>(state.range(0)));
    }
    ResetCharactersToPlayer();
}

}  // namespace

BENCHMARK(BM_NineSubStepsWith249Bleeding)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);
// Argument: 0 the space frame's kind, 1 walking aboard, 2 on a base.
BENCHMARK(BM_NineSubStepsPlainTicks)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NineSubStepsOverAMinute)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NineSubStepsOverAnHour)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NineSubStepsPlainTicksAfterAYearOfWar)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NineSubStepsOverAnHourAfterAYearOfWar)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);
