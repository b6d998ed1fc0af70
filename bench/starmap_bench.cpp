// The star map lookup sits inside loops over every system and nav point
// (routing, the war simulation, the maps): one call must stay a table read.
#include <benchmark/benchmark.h>

#include "world/starmap.h"

static void BM_LookUpEveryNavPoint(benchmark::State& state) {
    for (auto _ : state) {
        for (uint8_t s = 1; s <= SystemCount; s++) {
            LookUpUniverse(s, 1);
            for (uint8_t k = 1, n = UniverseNavCount; k <= n; k++) {
                LookUpUniverse(s, k);
                benchmark::DoNotOptimize(UniverseNavX);
            }
        }
    }
    state.SetItemsProcessed(state.iterations() * (172 + SystemCount));
}
BENCHMARK(BM_LookUpEveryNavPoint);
