// Loading a full scene, as a CHANGESCENE does in the middle of a flight frame:
// the scrambled file read and unscrambled, every block read into the tables.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "mapfixture.h"
#include "onfoot/arrival.h"
#include "onfoot/basemap.h"
#include "onfoot/onfootworld.h"
#include "onfoot/questcharacterspawn.h"
#include "onfoot/sight.h"
#include "onfoot/walkstep.h"
#include "platform/folders.h"
#include "platform/runstate.h"
#include "platform/scrambler.h"
#include "quests/questclock.h"
#include "quests/questengine.h"
#include "quests/questfiles.h"
#include "quests/questhooks.h"
#include "quests/sceneloader.h"
#include "scenefixtures.h"
#include "testenv.h"
#include "platform/random.h"
#include "world/characters.h"
#include "world/gamestate.h"
#include "world/onfootobjects.h"
#include "world/questrecords.h"
#include "world/walkingmap.h"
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

// The largest list of finished quests the game reads, as the QUESTS screen, a
// REQUIRED check and a completion each read it: every line it may hold, as
// long as they can be within the bytes a save carries.
void BM_ReadLargestDoneList(benchmark::State& state) {
    TestFolder folder(false);
    CreateUserFolders();
    const std::string line(LargestSaveFileBytes / MostDoneListLines - 1, 'x');
    std::string plain;
    for (std::size_t n = 0; n < MostDoneListLines; n++) plain += line + "\n";
    WriteWholeFile(ScratchFolder + DoneListFileName, ScrambleFileText(DoneListKind, plain));
    std::vector<std::string> lines;
    for (auto _ : state) {
        if (!ReadDoneList(lines) || lines.size() != MostDoneListLines) state.SkipWithError("the list was not read whole");
        benchmark::DoNotOptimize(lines.data());
    }
}
BENCHMARK(BM_ReadLargestDoneList)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

uint16_t BenchDistance(uint8_t) { return 40; }

// A slow flight frame's events for a busy scene: nine DISTANCETO (one per nav
// point) and five TIMER events against 25 triggers. Each trigger waits for
// three nav points and two timers, every one of which matches its event, and
// for credits below 0, which never hold: so every match tests the trigger's
// other conditions as states, and none fires.
void BM_SlowFlightFrameEvents(benchmark::State& state) {
    QuestHookRecord saved = QuestHooks;
    QuestHooks.NavPointDistance = BenchDistance;
    QuestEventTraceHook = nullptr;
    ClearSceneTables();
    ClearQuestTables();
    for (int t = 1; t <= QuestTriggerSlots; t++) {
        QuestTriggerRecord& trigger = QuestTriggers[t];
        for (int k = 1; k <= 3; k++)
            trigger.Events[k] = {QuestEventDistanceTo, "<", static_cast<uint8_t>((t + k) % 9 + 1), 5000};
        trigger.Events[4] = {QuestEventTimer, ">", static_cast<uint8_t>(t % 5 + 1), -1};
        trigger.Events[5] = {QuestEventCredits, "<", 0, 0};
        trigger.Repeats = -1;
    }
    QuestRunning = true;
    bool onBase = OnBase;
    OnBase = false;
    for (auto _ : state) {
        for (uint16_t nav = 1; nav <= 9; nav++) RaiseQuestEvent(QuestEventDistanceTo, nav, "", 60);
        for (uint16_t timer = 1; timer <= 5; timer++) RaiseQuestEvent(QuestEventTimer, timer, "", 0);
    }
    OnBase = onBase;
    QuestRunning = false;
    QuestHooks = saved;
    ClearSceneTables();
}
BENCHMARK(BM_SlowFlightFrameEvents)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

// CREATECHARACTER while the player stands in a hall that fills the view: every
// free floor cell is in his sight, so all 10,000 draws miss, the scan of the
// whole map finds none and nobody comes. The worst a spawn costs in a frame.
void BM_SpawnQuestCharacterOnlyCellsInSight(benchmark::State& state) {
    MapFixture map;
    map.Room(2, 2, 77, 47, 'A');
    ClearOnFootLists();
    map.Load();
    ResetCharactersToPlayer();
    Characters[0] = CharacterRecord{};
    Characters[0].Present = true;
    Characters[0].X = PlayerX = 40;
    Characters[0].Y = PlayerY = 25;
    PlayerArea = PreviousPlayerArea = 'A';
    NeighbourArea = 'Y';
    ViewOriginX = ViewOriginY = 0;
    PlayerOnFoot = false;
    bool onBase = OnBase;
    OnBase = true;
    uint16_t walkedShip = WalkedShip;
    WalkedShip = 0;  // on the base, not on a ship's deck: one side to every column
    PlaceCharactersOnGrid();
    UpdateSightAndDoors();
    QuestCharacters.Fill({});
    QuestCharacters[1].FirstName = "Skarrash";
    QuestCharacters[1].Template = 1;
    SeedRandom(63);
    for (auto _ : state) SpawnQuestCharacter(1);
    if (CharacterCount != 1) state.SkipWithError("a cell in sight was taken");
    OnBase = onBase;
    WalkedShip = walkedShip;
    QuestCharacters.Fill({});
    ClearOnFootLists();
    ResetCharactersToPlayer();
}
BENCHMARK(BM_SpawnQuestCharacterOnlyCellsInSight)->Unit(benchmark::kMillisecond);

}  // namespace
