// The world sub-step of each kind: which routines hang off which clock moments.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "dialogue/wingmen.h"
#include "missions/lifecycle.h"
#include "missions/missionboards.h"
#include "missions/missionresult.h"
#include "missions/missionships.h"
#include "quests/questengine.h"
#include "space/cargoscreen.h"
#include "loops/worldstep.h"
#include "trade/market.h"
#include "world/clock.h"
#include "world/missionrecords.h"

namespace {

// The int that the trace hook passes is ignored; only the names of the routines run are recorded,
// in order.
std::vector<std::string> Steps;
void RecordStep(const char* step, int) { Steps.push_back(step); }

class WorldStep : public ::testing::Test {
protected:
    // The clock starts one tick before 10:00 (9:59, tick 5999), so the first sub-step crosses the
    // hour.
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

    // Each call runs the given kind the given number of times and counts how often each routine
    // name was reported.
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
        // The count drops from 100 to 40, showing one countdown step for each of the 60 game
        // minutes.
        HiredWingmanMinutes = 100;
        // 360000 sub-steps are 6000 per game minute over 60 minutes. Starting at 9:59 tick 5999,
        // the run ends at 10:59 tick 5999, so exactly one hour passes. In that hour the expected
        // counts mean twelve blood drips a minute on foot or on a base, four fleet moves a minute,
        // and system control every ten minutes.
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

// The guilds' chance of withdrawing an offer is drawn at every game minute
// wherever the player is awake; the sleep has no such draw.
TEST_F(WorldStep, EveryKindButTheSleepDrawsForTheGuildOffersEachMinute) {
    for (WorldStepKind kind : {SpaceFrameStep, OnFootStep, BaseStep, AutopilotStep})
        EXPECT_EQ(60, CountSteps(kind, 6000 * 60)["MaybeWithdrawGuildOffers"]) << int(kind);
    // 3600 sleep sub-steps cover a stretch in which the awake kinds would draw many times; the
    // sleep draws none.
    EXPECT_EQ(0, CountSteps(SleepStep, 60 * 60)["MaybeWithdrawGuildOffers"]);
}

std::vector<std::string> Notices;
void RecordNotice(const std::string& title, const std::string& status) { Notices.push_back(title + " " + status); }

TEST_F(WorldStep, UnderTheAutopilotTheMissionNoticesWait) {
    Notices.clear();
    ShowMissionNotice = RecordNotice;
    // The notice has code 1 and title 7; RecordNotice joins the title and the status, giving "7
    // COMPLETED".
    MissionResultQueue[2] = {1, 7};  // due at the next game second
    // A full game minute under the autopilot leaves the notice queued with its code unchanged. The
    // 100 space-frame sub-steps after it are enough to show it.
    CountSteps(AutopilotStep, 6000);
    EXPECT_TRUE(Notices.empty());
    EXPECT_EQ(1, MissionResultQueue[2].Code);
    CountSteps(SpaceFrameStep, 100);
    EXPECT_EQ(std::vector<std::string>{"7 COMPLETED"}, Notices);
    // The game's own notice routine is put back for later tests.
    ShowMissionNotice = ShowMissionResult;
}

TEST_F(WorldStep, TheHourlyLatchesHoldAcrossKinds) {
    // The space frame and the on-foot frame both reach 10:00 in the same pass: one rise.
    WorldSubStep(SpaceFrameStep);
    // The clock is rewound to 9:59 tick 5999. The base step then reaches 10:00 a second time, but
    // the latch set by the space frame stops a second count.
    GameMinute = 59;
    GameTicks = 5999;
    GameHour = 9;
    WorldSubStep(BaseStep);
    EXPECT_EQ(1, MarketHoursPending);
    EXPECT_EQ(1, BoardRefreshPending);
    // From 10:00 the on-foot step no longer stands on the hour, and both latches are found clear
    // after it.
    WorldSubStep(OnFootStep);
    EXPECT_FALSE(MarketHourLatch);
    EXPECT_FALSE(BoardRefreshLatch);
}

}  // namespace

// The game hands the missions what they redraw of the flight at start-up.
TEST(LoopHookInstall, TheMissionsRedrawTheFlightsViewsThroughTheGame) {
    // No setup call runs in this test, so these hooks must already be installed when the program
    // starts.
    EXPECT_NE(nullptr, ResultRepaintSpaceView);
    EXPECT_EQ(&RebuildWalkingMap, DeliveryRebuildWalkingMap);
}
