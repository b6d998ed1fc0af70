// The benchmarks start as the game does: the game's state as the program begins
// is kept before anything runs, for the games they play to end in.
#include <benchmark/benchmark.h>

#include "shell/gamereset.h"

int main(int argc, char** argv) {
    KeepFreshGameState();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
