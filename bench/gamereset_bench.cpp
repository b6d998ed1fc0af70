// A game's whole state put back as the program starts it, at a game's end and at
// the start of every game, new or loaded: what a load or a new game waits for
// besides its own work, after a full game (the war's fleets, a base full of
// people) as well as after an empty one.
#include <benchmark/benchmark.h>

#include "shell/gamedriver.h"
#include "shell/gamereset.h"
#include "world/characters.h"

namespace {

void BM_ResetGameState(benchmark::State& state) {
    bool full = state.range(0) != 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (full) {
            StartGameState();
            while (AllocCharacter() != NoCharacter) {
            }
        }
        state.ResumeTiming();
        ResetGameState();
    }
}
BENCHMARK(BM_ResetGameState)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
