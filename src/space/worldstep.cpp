/*
 * Advances the world by one clock tick and runs whatever falls due at it. Player and character
 * timers run every tick, mission expiry, wingman hire time and fleet battles run when the tick
 * counter is 0, fleet resupply and movement run every 1500 ticks, and quest timers and mission
 * notices run every 100 ticks. At half hours and hours it only raises pending counters for other
 * code to work off.
 */
#include "space/worldstep.h"

#include <string>

#include "dialogue/comms.h"
#include "fleets/news.h"
#include "fleets/war.h"
#include "missions/missionboards.h"
#include "missions/missionprogress.h"
#include "onfoot/ticks.h"
#include "quests/questclock.h"
#include "quests/questengine.h"
#include "trade/market.h"
#include "world/clock.h"
#include "world/missionrecords.h"
#include "world/questrecords.h"

void (*SpaceTraceHook)(const char*, int) = nullptr;

namespace {

// Ceiling for BoardRefreshPending and MarketHoursPending, so an unread backlog stops growing at
// 240.
constexpr uint8_t MaxPendingSteps = 240;

// Every game second each running quest timer counts, and the quest hears of it.
void StepQuestTimers() {
    for (int t = 1; t <= QuestTimerSlots; t++) {
        QuestTimerRecord& timer = QuestTimers[t];
        // A timer at 2000000000 stays there and raises no more quest events.
        if (!timer.Running || timer.Value >= 2000000000) continue;
        timer.Value++;
        TraceSpaceStep("QuestTimer", t);
        RaiseQuestEvent(10, static_cast<uint16_t>(t), "", 0);
    }
}

// Notices are queued 10 seconds ahead (codes 10, 110, 210) and shown at 0, 100 and 200.
void CountDownMissionNotices() {
    for (MissionResultRecord& notice : MissionResultQueue) {
        if (notice.Code == 0) continue;
        notice.Code--;
        // Example: a notice queued at 110 counts 109 down to 101 silently and is shown as FAILED
        // on the tenth countdown, at 100.
        if (notice.Code != 0 && notice.Code != 100 && notice.Code != 200) continue;
        const char* status = notice.Code == 0 ? "COMPLETED" : notice.Code == 100 ? "FAILED" : "EXPIRED";
        TraceSpaceStep("ShowMissionResult", notice.Mission);
        ShowMissionResult(std::to_string(notice.Mission), status);
        // Clearing the code ends the notice; a FAILED one left at 100 would count on and show
        // again as COMPLETED.
        notice.Code = 0;
    }
}

// The half-hourly and hourly counters rise once per clock moment, however many
// places run sub-steps at that moment.
void RaiseHourlyCounters() {
    bool halfHour = GameTicks == 0 && (GameMinute == 0 || GameMinute == 30);
    if (!halfHour) {
        BoardRefreshLatch = false;
        MarketHourLatch = false;
        return;
    }
    // At minute 30 only the board refresh counts; the return below keeps the news update and the
    // market counter to the full hour.
    if (!BoardRefreshLatch && BoardRefreshPending < MaxPendingSteps) BoardRefreshPending++;
    BoardRefreshLatch = true;
    if (GameMinute != 0) return;
    TraceSpaceStep("UpdateNewsAndMarketEvents");
    UpdateNewsAndMarketEvents();
    if (!MarketHourLatch && MarketHoursPending < MaxPendingSteps) MarketHoursPending++;
    MarketHourLatch = true;
}

}  // namespace

void WorldSubStep(WorldStepKind) {
    // The clock moves first, so every GameTicks and GameMinute test below sees the new tick.
    AdvanceClock();
    BleedPlayer(0);
    TickPlayerEffects();
    TickPlayerTimers();
    TickCharacterTimers();
    TickBaseAlerts();
    if (GameTicks == 0) {
        TraceSpaceStep("ExpireMissions");
        ExpireMissions();
        if (HiredWingmanMinutes > 0) HiredWingmanMinutes--;
        TraceSpaceStep("ResolveFleetBattles");
        ResolveFleetBattles();
    }
    if (GameTicks % 1500 == 0) {
        TraceSpaceStep("ResupplyFleets");
        ResupplyFleets();
        TraceSpaceStep("MoveDistantFleets");
        MoveDistantFleets();
    }
    if (GameTicks == 0 && GameMinute % 10 == 0) {
        TraceSpaceStep("UpdateSystemControl");
        UpdateSystemControl();
    }
    if (GameTicks % 100 == 0) {
        if (QuestRunning) StepQuestTimers();
        CountDownMissionNotices();
    }
    RaiseHourlyCounters();
}
