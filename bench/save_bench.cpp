// Saving and loading the fullest game the carried sections hold (twenty wounds,
// a course through every system, every base banned and visited, a capital ship,
// the whole market, a long quest running with its quest file at hand and 255
// news lines), without the disk's sync: each should stay under 25 ms, short
// enough to pass unnoticed on a key press.
#include <benchmark/benchmark.h>

#include "handheld/savegame.h"
#include "loops/savedgamestate.h"
#include "platform/folders.h"
#include "platform/random.h"
#include "platform/scrambler.h"
#include "platform/video.h"
#include "savedquestfixtures.h"
#include "savetextfixtures.h"
#include "testenv.h"
#include "world/characters.h"

namespace {

SavedGameRecord FullestGame() {
    SavedGameRecord g = KnownSavedGame();
    g.Ship.Type = 201;
    g.Ship.Capital.Name = std::string(30, 'N');
    g.Wounds.assign(MaxPlayerWounds, {true, '*', 30, 5, 5, 2});
    g.Course.Systems.clear();
    for (uint16_t s = 1; s <= 32; s++) g.Course.Systems.push_back(s);
    g.Bans.clear();
    for (uint8_t b = 1; b <= SavedBaseCount; b++) g.Bans.push_back({b, 255});
    g.BasesVisited.assign(SavedBaseCount, true);
    FillFullestQuest(g.Quest);
    return g;
}

struct SaveBenchFolder {
    TestFolder Folder;
    SaveBenchFolder() {
        CreateUserFolders();
        WriteWholeFile("quests/KNOWN.qst", "QUEST\n");
        SeedRandom(2671);
        SyncSavedGames = false;
        ResetCharactersToPlayer();
        ApplySavedGame(FullestGame());
        SaveName = "Fullest";
        SaveGame(1, true);
    }
    ~SaveBenchFolder() { SyncSavedGames = true; }
};

void BM_SaveFullestGame(benchmark::State& state) {
    SaveBenchFolder folder;
    for (auto _ : state)
        if (!SaveGame(1, true)) state.SkipWithError("the save failed");
}
BENCHMARK(BM_SaveFullestGame)->Unit(benchmark::kMillisecond);

void BM_LoadFullestGame(benchmark::State& state) {
    SaveBenchFolder folder;
    for (auto _ : state)
        if (!LoadGame(1)) state.SkipWithError("the load failed");
}
BENCHMARK(BM_LoadFullestGame)->Unit(benchmark::kMillisecond);

}  // namespace
