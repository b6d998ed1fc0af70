// The war simulation asks JumpCount and NextJumpPoint for every fleet on its
// turns: a sweep over every pair of systems must stay far under a frame and
// allocate nothing.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "world/routing.h"
#include "world/starmap.h"

// Every allocation of the benchmark program is counted, so a benchmark can
// report how many its loop made.
std::atomic<long> AllocationCount{0};

void* operator new(std::size_t size) {
    AllocationCount++;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

// Runs the loop body and reports the allocations per sweep.
template <typename Body>
void Sweep(benchmark::State& state, Body body) {
    long before = AllocationCount;
    for (auto _ : state) body();
    state.counters["allocations"] =
        benchmark::Counter(static_cast<double>(AllocationCount - before), benchmark::Counter::kAvgIterations);
    state.SetItemsProcessed(state.iterations() * SystemCount * SystemCount);
}

}  // namespace

static void BM_JumpCountAllPairs(benchmark::State& state) {
    Sweep(state, [] {
        for (uint8_t a = 1; a <= SystemCount; a++)
            for (uint8_t b = 1; b <= SystemCount; b++) benchmark::DoNotOptimize(JumpCount(a, b));
    });
}
BENCHMARK(BM_JumpCountAllPairs);

static void BM_NextJumpPointAllPairs(benchmark::State& state) {
    Sweep(state, [] {
        for (uint8_t a = 1; a <= SystemCount; a++)
            for (uint8_t b = 1; b <= SystemCount; b++) benchmark::DoNotOptimize(NextJumpPoint(a, b));
    });
}
BENCHMARK(BM_NextJumpPointAllPairs);
