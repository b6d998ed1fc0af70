// A blinded player's view is darkened every on-foot frame (6 ms at game speed
// 9): one pass over the whole walking map must stay well under a millisecond.
#include <benchmark/benchmark.h>

#include "onfoot/onfootview.h"
#include "onfoot/onfootworld.h"
#include "world/characters.h"

static void BM_DrawDarknessFullMap(benchmark::State& state) {
    ResetCharactersToPlayer();
    Characters[0].Blinded = static_cast<uint8_t>(state.range(0));
    PlayerX = 44;
    PlayerY = 42;
    ViewOriginX = 5;
    ViewOriginY = 18;
    for (auto _ : state) DrawDarkness();
    Characters[0].Blinded = 0;
}
BENCHMARK(BM_DrawDarknessFullMap)->Arg(50)->Arg(91)->Unit(benchmark::kMicrosecond);
