// A crowded base names up to 60 people on arrival, each name reading two of the
// shipped lists: the whole batch must stay well inside 25 ms so that the arrival
// shows no hitch.
#include <benchmark/benchmark.h>

#include <string>

#include "testenv.h"
#include "world/namekeys.h"
#include "platform/random.h"
#include "world/shipnames.h"

static void BM_SixtyRandomNameKeys(benchmark::State& state) {
    TestFolder folder;
    SeedRandom(1);
    std::string key;
    for (auto _ : state) {
        for (int i = 0; i < 60; i++) {
            RandomNameKey(key, static_cast<uint8_t>(i % NationalityCount + 1));
            benchmark::DoNotOptimize(key);
        }
    }
    state.SetItemsProcessed(state.iterations() * 60);
}
BENCHMARK(BM_SixtyRandomNameKeys)->Unit(benchmark::kMillisecond)->UseRealTime();

// The fleets of a system name their ships when they are spawned.
static void BM_RandomFleetShipName(benchmark::State& state) {
    TestFolder folder;
    SeedRandom(1);
    std::string name;
    for (auto _ : state) {
        RandomFleetShipName(name);
        benchmark::DoNotOptimize(name);
    }
}
BENCHMARK(BM_RandomFleetShipName)->Unit(benchmark::kMicrosecond);
