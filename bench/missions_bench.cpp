// The missions' work against what it must fit into: a landing after five days
// of flight runs the boards' 240 owed refresh steps with both guilds at their
// highest standing, reading the market for every Merchants' offer (a landing's
// work, under 100 ms); a jump makes the fixers' offers of the new system
// without their pauses (40 offers under 20 ms; Loye, the busiest system, makes
// about 30); and the sub-step at a game minute's first tick does the missions'
// share of an 8 ms frame (withdrawal draw, expiry of 15 missions and 5 quest
// missions, the notices' count, under 0.05 ms). In flight, with both ship tables
// full and 15 patrols, raids, convoys and escorts running in the system, a slow
// step's nav point check and attacker spawner take under 0.4 ms (a twentieth of
// the frame), and the navigation map's MISSIONS panel, marks for 9 nav points and
// a patrol's objectives, under 0.2 ms.
#include <benchmark/benchmark.h>

#include <string>

#include "missions/fixeroffers.h"
#include "missions/lifecycle.h"
#include "missions/missionboards.h"
#include "missions/missionprogress.h"
#include "missions/missionresult.h"
#include "missions/offerdraws.h"
#include "platform/random.h"
#include "platform/screen.h"
#include "platform/timing.h"
#include "space/missionattackers.h"
#include "space/spacescene.h"
#include "spacebench.h"
#include "testenv.h"
#include "trade/market.h"
#include "world/clock.h"
#include "world/credits.h"
#include "world/missionrecords.h"
#include "world/playerstate.h"
#include "world/questrecords.h"
#include "world/ships.h"
#include "world/starmap.h"

namespace {

void NoPause(int16_t) {}
void NoNotice(const std::string&, const std::string&) {}

// A new game's market and clock in a folder of its own, the player on Basin
// with a ship of 100 units, and no pauses.
struct MissionBenchFolder {
    TestFolder Folder;
    MissionBenchFolder() {
        MarketBuildPause = NoPause;
        MissionOfferPause = NoPause;
        SeedRandom(38);
        GameYear = 2671;
        GameDay = 11;
        GameHour = 10;
        GameMinute = 0;
        GameTicks = 0;
        CurrentSystem = 2;
        CurrentBase = 4;
        PlayerShipType = 1;
        BuildCommodityMarket(true);
    }
    ~MissionBenchFolder() {
        MissionOfferPause = DelayMs;
        MarketBuildPause = DelayMs;
    }
};

// Both boards full of offers made five days ago, all past their deadlines.
void FillWithExpiredOffers() {
    for (auto& offer : MercenaryOffers) {
        offer = {};
        offer.Deadline = "2671.006.10";
        offer.Kind = 52;
    }
    for (auto& offer : MerchantOffers) {
        offer = {};
        offer.Deadline = "2671.006.10";
        offer.Kind = 3;
    }
}

void BM_RefreshAfterFiveDays(benchmark::State& state) {
    MissionBenchFolder folder;
    MercenaryReputation = MerchantReputation = 144;
    for (auto _ : state) {
        state.PauseTiming();
        FillWithExpiredOffers();
        state.ResumeTiming();
        BoardRefreshPending = 240;
        RefreshGuildBoards();
    }
    MercenaryReputation = MerchantReputation = 0;
}

void BM_FixerOffersOfLoye(benchmark::State& state) {
    MissionBenchFolder folder;
    int64_t offers = 0;
    for (auto _ : state) {
        GenerateFixerOffers(2);
        for (const MissionRecord2& o : FixerOffers) offers += o.Kind != 0;
    }
    state.counters["offers"] = benchmark::Counter(static_cast<double>(offers), benchmark::Counter::kAvgIterations);
}

// The missions held and the quest's, none due yet, and five notices counting down.
void HoldRunningMissions() {
    for (int s = 1; s <= MissionSlots; s++) {
        PlayerMissions[s] = {};
        PlayerMissions[s].Deadline = "2671.012.10";
        PlayerMissions[s].Kind = 51;
    }
    for (int q = 1; q <= QuestMissionSlots; q++) {
        QuestMissions[q].Name = "Quest mission " + std::to_string(q);
        QuestMissions[q].Description = "to be done";
        QuestMissions[q].ExpiryDate = "2671.012.10";
    }
}

void BM_MissionWorkAtMinuteZero(benchmark::State& state) {
    HoldRunningMissions();
    ShowMissionNotice = NoNotice;
    GameYear = 2671;
    GameDay = 11;
    GameHour = 10;
    for (auto _ : state) {
        for (MissionResultRecord& notice : MissionResultQueue) notice = {NoticeFailed, 3};
        MaybeWithdrawGuildOffers();
        ExpireMissions();
        CountDownMissionNotices();
    }
    ShowMissionNotice = ShowMissionResult;
}

// Nine nav points 300 cells apart along a row through the crowd, the player's
// fighter on the third; fifteen missions of the kinds that watch nav points or
// draw attackers, all running here, and every 67th ship tagged with one.
void FillMissionFlight() {
    FillShipTables(20000, 20000, 1500);
    PutPlayerInSpace(19400, 20000);
    NavPointCount = 9;
    for (uint8_t v = 1; v <= 9; v++) {
        NavPoints[v] = NavPointRecord{};
        NavPoints[v].X = static_cast<uint16_t>(18800 + 300 * v);
        NavPoints[v].Y = 20000;
    }
    CurrentSystem = 2;
    const uint8_t kinds[4] = {PatrolKind, RaidKind, ConvoyKind, EscortKind};
    for (uint8_t m = 1; m <= MissionSlots; m++) {
        PlayerMissionRecord& r = PlayerMissions[m];
        r = PlayerMissionRecord{};
        r.Kind = kinds[m % 4];
        r.Deadline = "2671.020.10";
        for (int p = 2; p <= 10; p++) r.Params[p] = static_cast<uint16_t>(1 + (m + p) % 9);
        r.Params[1] = 2;
        r.Params[5] = r.Kind == ConvoyKind ? 1 : r.Params[5];
        r.Params[2] = r.Kind == ConvoyKind ? 9 : r.Params[2];
        r.Params[4] = static_cast<uint16_t>(67 * m);  // the escorted ship
        r.Params[3] = r.Kind == EscortKind ? 9 : r.Params[3];
        r.StepDone[1] = r.Kind == RaidKind;  // the raid party joined
        ActiveMissions[m] = m;
        ActiveMissionCounters[m] = 0;
    }
    for (uint16_t i = 67; i < FighterSlots; i += 67) Fighters[i].MissionTag = static_cast<uint8_t>(1 + i / 67 % 15);
}

void BM_MissionsSlowStepInFlight(benchmark::State& state) {
    FillMissionFlight();
    for (auto _ : state) {
        for (uint8_t v = 1; v <= 9; v++) NavPoints[v].MissionTriggered = false;
        ActiveMissionCounters.Fill(0);
        for (uint8_t m = 1; m <= MissionSlots; m++) {
            PlayerMissions[m].Completed = false;
            for (int k = 2; k <= 9; k++) PlayerMissions[m].StepDone[k] = false;
        }
        CheckMissionNavPoints();
        SpawnMissionShips();
    }
    PlayerMissions.Fill({});
    ActiveMissions.Fill(0);
}

void BM_MissionsPanel(benchmark::State& state) {
    FillMissionFlight();
    int marked = 0;
    for (auto _ : state) {
        ClearScreen();
        for (uint8_t v = 1; v <= 9; v++) marked += IsMissionTargetAt(2, v);
        DrawMissionObjective(4);  // a patrol of eight points
    }
    benchmark::DoNotOptimize(marked);
    PlayerMissions.Fill({});
    ActiveMissions.Fill(0);
}

}  // namespace

BENCHMARK(BM_RefreshAfterFiveDays)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FixerOffersOfLoye)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MissionWorkAtMinuteZero)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MissionsSlowStepInFlight)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MissionsPanel)->Unit(benchmark::kMicrosecond);
