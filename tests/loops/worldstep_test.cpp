// The world sub-step of each kind: which routines hang off which clock moments.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "dialogue/comms.h"
#include "missions/missionboards.h"
#include "platform/random.h"
#include "quests/questengine.h"
#include "loops/worldstep.h"
#include "trade/market.h"
#include "world/clock.h"
#include "world/missionrecords.h"

namespace {

std::vector<std::string> Steps;
void RecordStep(const char* step, int) { Steps.push_back(step); }

class WorldStep : public ::testing::Test {
protected:
    void SetUp() override {
        GameYear = 2671;
        GameDay = 11;
        GameHour = 9;
        GameMinute = 59;
        GameTicks = 5999;
        QuestRunning = false;
        for (MissionResultRecord& notice : MissionResultQueue) notice.Code = 0;
        BoardRefreshPending = MarketHoursPending = 0;
        BoardRefreshLatch = MarketHourLatch = false;
        Steps.clear();
        SpaceTraceHook = RecordStep;
    }
    void TearDown() override { SpaceTraceHook = nullptr; }

    static std::map<std::string, int> CountSteps(WorldStepKind kind, int subSteps) {
        Steps.clear();
        for (int i = 0; i < subSteps; i++) WorldSubStep(kind);
        std::map<std::string, int> counts;
        for (const std::string& s : Steps) counts[s]++;
        return counts;
    }
};

TEST_F(WorldStep, EachKindRunsItsRoutinesOverAGameHour) {
    struct Case {
        WorldStepKind kind;
        int dripBlood, resupply;
    } cases[] = {{SpaceFrameStep, 0, 240}, {OnFootStep, 720, 240}, {BaseStep, 720, 0}, {AutopilotStep, 0, 240}};
    for (const Case& c : cases) {
        SetUp();
        HiredWingmanMinutes = 100;
        std::map<std::string, int> n = CountSteps(c.kind, 360000);
        EXPECT_EQ(c.dripBlood, n["DripBlood"]) << int(c.kind);
        EXPECT_EQ(c.resupply, n["ResupplyFleets"]) << int(c.kind);
        EXPECT_EQ(240, n["MoveDistantFleets"]) << int(c.kind);
        EXPECT_EQ(60, n["ExpireMissions"]) << int(c.kind);
        EXPECT_EQ(60, n["ResolveFleetBattles"]) << int(c.kind);
        EXPECT_EQ(6, n["UpdateSystemControl"]) << int(c.kind);
        EXPECT_EQ(1, n["UpdateNewsAndMarketEvents"]) << int(c.kind);
        EXPECT_EQ(2, BoardRefreshPending) << int(c.kind);
        EXPECT_EQ(1, MarketHoursPending) << int(c.kind);
        EXPECT_EQ(40, HiredWingmanMinutes) << int(c.kind);
        EXPECT_EQ(10, GameHour);
        EXPECT_EQ(5999, GameTicks);
    }
}

TEST_F(WorldStep, OnlyTheOnFootKindsDrawForTheGuildOffers) {
    for (WorldStepKind kind : {SpaceFrameStep, OnFootStep, BaseStep, AutopilotStep}) {
        SetUp();
        SeedRandom(2671);
        int withdrawals = CountSteps(kind, 6000 * 60 * 10)["WithdrawRandomGuildOffers"];  // ten game hours
        if (kind == SpaceFrameStep || kind == AutopilotStep) {
            EXPECT_EQ(0, withdrawals);
        } else {
            EXPECT_GT(withdrawals, 0) << int(kind);
            EXPECT_LT(withdrawals, 20) << int(kind);  // about one in 180 of 600 minutes
        }
    }
}

TEST_F(WorldStep, UnderTheAutopilotTheMissionNoticesWait) {
    MissionResultQueue[2] = {1, 7};  // due at the next game second
    std::map<std::string, int> n = CountSteps(AutopilotStep, 6000);
    EXPECT_EQ(0, n["ShowMissionResult"]);
    EXPECT_EQ(1, MissionResultQueue[2].Code);
    MissionResultQueue[2].Code = 0;
}

TEST_F(WorldStep, TheHourlyLatchesHoldAcrossKinds) {
    // The space frame and the on-foot frame both reach 10:00 in the same pass: one rise.
    WorldSubStep(SpaceFrameStep);
    GameMinute = 59;
    GameTicks = 5999;
    GameHour = 9;
    WorldSubStep(BaseStep);
    EXPECT_EQ(1, MarketHoursPending);
    EXPECT_EQ(1, BoardRefreshPending);
    WorldSubStep(OnFootStep);
    EXPECT_FALSE(MarketHourLatch);
    EXPECT_FALSE(BoardRefreshLatch);
}

}  // namespace
