// Saving and loading the fullest game the sections hold (twenty wounds, a course
// through every system, every base banned and visited, a capital ship, the whole
// market, a full world: every fleet of a new game's war twice over, 249 people, a
// thousand objects, 250 stains, the boards and roster full; a long quest running
// with its quest file at hand and 255 news lines), without the disk's sync: each
// should stay under 50 ms, short enough to pass unnoticed on a key press.
#include <benchmark/benchmark.h>

#include "handheld/savegame.h"
#include "loops/savedgamestate.h"
#include "platform/folders.h"
#include "platform/random.h"
#include "platform/scrambler.h"
#include "platform/video.h"
#include "savedquestfixtures.h"
#include "savefixtures.h"
#include "savetextfixtures.h"
#include "testenv.h"
#include "fleets/control.h"
#include "world/characters.h"
#include "world/fleetrecords.h"

namespace {

// The war of a new game, twice over, with every ship damaged.
std::vector<FleetRecord> FullWar() {
    ClearFleetTables();
    RebuildWarSituation();
    std::vector<FleetRecord> fleets = Fleets;
    fleets.insert(fleets.end(), Fleets.begin(), Fleets.end());
    for (FleetRecord& f : fleets)
        for (ShipRecord& s : f.Ships) {
            s.Damage = {{1, 20}, {5, 30}, {19, 100}};
            s.DamageCount = 3;
        }
    return fleets;
}

void FillFullWorld(SavedWorldRecord& w) {
    SavedCharacterRecord person = w.Characters[0];
    w.Characters.clear();
    for (int k = 0; k < MaxCharacters - 1; k++) {
        person.Person.X = static_cast<uint8_t>(70 + k % 18);
        person.Person.Y = static_cast<uint8_t>(50 + k / 18);
        w.Characters.push_back(person);
    }
    w.Objects.assign(1000, {52, 6, 75, 60, 65500, 250, true});
    w.Blood.assign(MaxBloodStains, {75, 61, 65500, 250, true});
    w.Smoke.assign(200, {76, 62, 7, 150, 65500, 250, true});
    w.Passengers.assign(30, {true, 3, std::string(40, 'P')});
    w.MercenaryOffers.assign(GuildOfferSlots, w.MercenaryOffers[0]);
    w.MerchantOffers.assign(GuildOfferSlots, w.MerchantOffers[0]);
    w.FixerOffers.assign(FixerOfferSlots, w.FixerOffers[0]);
    w.WingmenForHire.assign(WingmanSlots, w.WingmenForHire[0]);
    w.BoardedShips.assign(50, w.BoardedShips[0]);
    w.Backpack.assign(60, w.Backpack[1]);
    w.Fleets = FullWar();
    w.Battles.assign(20, {5, {0, 1, 2, 3}, 4, 9});
    w.Constructions.assign(20, {2, 4});
}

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
    FillFullWorld(g.World);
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
        ResetGameToLoadInto();  // every load goes into a game started afresh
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
    for (auto _ : state) {
        state.PauseTiming();
        ResetGameToLoadInto();  // as every load finds the game
        state.ResumeTiming();
        if (!LoadGame(1)) state.SkipWithError("the load failed");
    }
}
BENCHMARK(BM_LoadFullestGame)->Unit(benchmark::kMillisecond);

}  // namespace
