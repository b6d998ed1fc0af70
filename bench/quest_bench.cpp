// Loading a full scene, as a CHANGESCENE does in the middle of a flight frame:
// the scrambled file read and unscrambled, every block read into the tables.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "platform/folders.h"
#include "platform/scrambler.h"
#include "quests/questengine.h"
#include "quests/sceneloader.h"
#include "scenefixtures.h"
#include "testenv.h"

namespace {

void BM_LoadFullScene(benchmark::State& state) {
    TestFolder folder(false);
    CreateUserFolders();
    WriteWholeFile(ScratchFolder + SceneScratchFile, FullSceneText());
    if (ScrambleSceneFile("1") != 0) {
        state.SkipWithError("the scene could not be stored");
        return;
    }
    QuestRunning = true;
    for (auto _ : state) LoadScene(false, "1");
    QuestRunning = false;
    ClearSceneTables();
    ClearQuestTables();
}
BENCHMARK(BM_LoadFullScene)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// The same scene read from memory: what the reading costs without the files.
void BM_ReadFullSceneText(benchmark::State& state) {
    std::string scene = FullSceneText();
    QuestRunning = true;
    for (auto _ : state) LoadSceneText(false, scene);
    QuestRunning = false;
    ClearSceneTables();
    ClearQuestTables();
}
BENCHMARK(BM_ReadFullSceneText)->Unit(benchmark::kMillisecond);

}  // namespace
