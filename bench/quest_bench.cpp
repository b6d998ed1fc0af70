// Loading a full scene, as a CHANGESCENE does in the middle of a flight frame:
// the scrambled file read and unscrambled, every block read into the tables.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "platform/folders.h"
#include "platform/scrambler.h"
#include "quests/questclock.h"
#include "quests/questengine.h"
#include "quests/sceneloader.h"
#include "scenefixtures.h"
#include "testenv.h"
#include "world/records.h"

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

namespace {

// A completion inside a frame: the quest's header read, the list of finished
// quests read and, on a first completion, written back, the achievement put in
// the log. The list holds a thousand quests and the log a long career.
void BM_MarkQuestDone(benchmark::State& state) {
    TestFolder folder(false);
    CreateUserFolders();
    std::string header = "QUEST\n0.7.2\n1\nAUTHOR : Bench\nTITLE : The Bench\n";
    for (int v = 1; v <= 10; v++) header += "V" + std::to_string(v) + " : 1\n";
    header += "ACHIEVEMENT : Finished the bench quest after a long day of waiting in the hangar\nSCENE 1\n/SCENE\n";
    WriteWholeFile("quests/bench.qst", ScrambleFileText(QuestFileKind, header));
    std::string done;
    for (int q = 1; q <= 1000; q++) done += "Quest " + std::to_string(q) + "\nAuthor " + std::to_string(q) + "\n";
    std::string storedDone = ScrambleFileText(DoneListKind, done);
    AchievementList.assign(5000, "An older achievement of the career");
    CurrentQuestName = "bench";
    for (auto _ : state) {
        state.PauseTiming();
        WriteWholeFile(ScratchFolder + DoneListFileName, storedDone);
        state.ResumeTiming();
        MarkQuestDone(0);
    }
    QuestDoneCountdown = 0;
    CurrentQuestName.clear();
    AchievementList.clear();
}
BENCHMARK(BM_MarkQuestDone)->Unit(benchmark::kMillisecond);

}  // namespace
