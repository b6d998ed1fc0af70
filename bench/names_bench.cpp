// A crowded base names up to 60 people on arrival, each name reading two of the
// shipped lists: the whole batch must stay well inside 25 ms so that the arrival
// shows no hitch.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <filesystem>
#include <string>

#include "dialogue/bartender.h"
#include "onfoot/basemap.h"
#include "onfoot/shipscene.h"
#include "platform/filehelpers.h"
#include "platform/folders.h"
#include "platform/scrambler.h"
#include "testenv.h"
#include "world/bases.h"
#include "world/namekeys.h"
#include "platform/random.h"
#include "world/onfootobjects.h"
#include "world/shipnames.h"
#include "world/shiptypes.h"
#include "world/starmap.h"
#include "world/texthelpers.h"
#include "world/walkingmap.h"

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

// The cost of a data file at the bound of its kind, the largest each reader
// takes: a name list read on first use, the base pictures read for every base a
// system puts into space, the company list, the bartender's texts, and the
// interior maps: a base's on every landing, a ship's layout on every scene.
namespace {

// A working folder whose data/<file> holds text.
struct DataFileFolder {
    TestFolder Folder{false};
    DataFileFolder(const std::string& file, const std::string& text) {
        std::filesystem::create_directory("data");
        WriteWholeFile("data/" + file, text);
    }
};

}  // namespace

static void BM_ReadLargestNameList(benchmark::State& state) {
    DataFileFolder folder("largest.txt", FullLineFile(MostListFileLines, LongestDataLineBytes));
    std::string name;
    for (auto _ : state) {
        ForgetListFiles();
        benchmark::DoNotOptimize(ReadRandomListEntry(name, "largest.txt"));
    }
}
BENCHMARK(BM_ReadLargestNameList)->Unit(benchmark::kMicrosecond);

static void BM_ReadLargestBasePictures(benchmark::State& state) {
    DataFileFolder folder("bases.txt", FullLineFile(MostBasePictureFileLines, LongestDataLineBytes));
    for (auto _ : state) {
        BaseCount = 0;
        BlinkingLightCount = 0;
        NavPointCount = 0;
        AddBaseToSystem("Base", 255, 1, 20000, 20000);  // the last picture the file can hold
        benchmark::DoNotOptimize(BasePictures[1][BasePictureLines]);
    }
}
BENCHMARK(BM_ReadLargestBasePictures)->Unit(benchmark::kMicrosecond);

static void BM_ReadLargestCompanyList(benchmark::State& state) {
    DataFileFolder folder("comps.txt", FullLineFile(MostCompanyFileLines, LongestDataLineBytes));
    for (auto _ : state) {
        ForgetCompanyNames();
        benchmark::DoNotOptimize(ReadCompanyName(255));
    }
    ForgetCompanyNames();
}
BENCHMARK(BM_ReadLargestCompanyList)->Unit(benchmark::kMicrosecond);

// Read as the bar reads it on the first talk of a run, which keeps it after.
static void BM_ReadLargestBartenderTexts(benchmark::State& state) {
    DataFileFolder folder("bartender.txt", FullBartenderFile());
    std::string text;
    for (auto _ : state) {
        ReadRegularFile(DataFolder + "data/bartender.txt", LargestBartenderFileBytes, text);
        benchmark::DoNotOptimize(ParseBartenderTexts(text));
    }
}
BENCHMARK(BM_ReadLargestBartenderTexts)->Unit(benchmark::kMicrosecond);

// A stored map at its kind's bound: every line as wide as the walking map.
static std::string LargestStoredMap(ScrambledFileKind kind, std::size_t lines) {
    std::string text = FullLineFile(lines, WalkingMapWidth);
    ScrambleStoredText(kind, text);
    return text;
}

static void BM_ReadLargestBaseMap(benchmark::State& state) {
    DataFileFolder folder("7.bas", LargestStoredMap(BaseLayoutKind, MapFileLines));
    for (auto _ : state) {
        LoadWalkingMap(7);
        benchmark::DoNotOptimize(WalkingMap[WalkingMapWidth][WalkingMapHeight]);
    }
    ReservedCells.clear();
}
BENCHMARK(BM_ReadLargestBaseMap)->Unit(benchmark::kMicrosecond);

// The casino ship's layout is among the tallest, and gets nothing but its layers.
static void BM_ReadLargestShipLayout(benchmark::State& state) {
    DataFileFolder folder("210.shp", LargestStoredMap(ShipLayoutKind, MostShipLayoutLines));
    BoardedShips.clear();
    SetShipInteriorGeometry(CasinoLayoutType, false);
    for (auto _ : state) {
        StampInteriorLayout(CasinoLayoutType, 0, 0, 0, false);
        benchmark::DoNotOptimize(WalkingMap[WalkingMapWidth][WalkingMapHeight]);
    }
    SetShipInteriorGeometry(0, false);
}
BENCHMARK(BM_ReadLargestShipLayout)->Unit(benchmark::kMicrosecond);
