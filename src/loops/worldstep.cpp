#include "loops/worldstep.h"

#include <string>

#include "dialogue/wingmen.h"
#include "fleets/news.h"
#include "fleets/war.h"
#include "missions/missionboards.h"
#include "missions/lifecycle.h"
#include "onfoot/bloodtrails.h"
#include "onfoot/combat.h"
#include "onfoot/sleep.h"
#include "onfoot/ticks.h"
#include "quests/questengine.h"
#include "trade/market.h"
#include "world/clock.h"
#include "world/questrecords.h"

namespace {

constexpr uint8_t MaxPendingSteps = 240;

// Every game second each running quest timer counts, and the quest hears of it.
void StepQuestTimers() {
    for (int t = 1; t <= QuestTimerSlots; t++) {
        QuestTimerRecord& timer = QuestTimers[t];
        if (!timer.Running || timer.Value >= 2000000000) continue;
        timer.Value++;
        TraceSpaceStep("QuestTimer", t);
        RaiseQuestEvent(QuestEventTimer, static_cast<uint16_t>(t), "", 0);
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
    if (!BoardRefreshLatch && BoardRefreshPending < MaxPendingSteps) BoardRefreshPending++;
    BoardRefreshLatch = true;
    if (GameMinute != 0) return;
    TraceSpaceStep("UpdateNewsAndMarketEvents");
    UpdateNewsAndMarketEvents();
    if (!MarketHourLatch && MarketHoursPending < MaxPendingSteps) MarketHoursPending++;
    MarketHourLatch = true;
}

// A new game minute: the guilds may withdraw an offer (not while the player
// sleeps), missions expire, the wingman's contract runs down, the battles away
// from the player are fought.
void MinuteSteps(bool awake) {
    if (GameTicks != 0) return;
    if (awake) {
        TraceSpaceStep("MaybeWithdrawGuildOffers");
        MaybeWithdrawGuildOffers();
    }
    TraceSpaceStep("ExpireMissions");
    ExpireMissions();
    if (HiredWingmanMinutes > 0) HiredWingmanMinutes--;
    TraceSpaceStep("ResolveFleetBattles");
    ResolveFleetBattles();
}

// The fleets away from the player move every quarter minute; they resupply only
// while the player is off a base.
void FleetSteps(bool resupply) {
    if (GameTicks % 1500 != 0) return;
    if (resupply) {
        TraceSpaceStep("ResupplyFleets");
        ResupplyFleets();
    }
    TraceSpaceStep("MoveDistantFleets");
    MoveDistantFleets();
}

void SystemControlStep() {
    if (GameTicks != 0 || GameMinute % 10 != 0) return;
    TraceSpaceStep("UpdateSystemControl");
    UpdateSystemControl();
}

void BloodStep() {
    if (GameTicks % 500 != 0) return;
    TraceSpaceStep("DripBlood");
    DripBlood();
}

void SecondSteps(bool notices) {
    if (GameTicks % 100 != 0) return;
    if (QuestRunning) StepQuestTimers();
    if (notices) CountDownMissionNotices();
}

// A hundred ticks of sleep: the clock, the player's body and timers, the quest
// timers, and at their moments the missions, the wandering people, the blood,
// the fleets, the control of the systems and the hourly counters.
void SleepSubStep() {
    AdvanceClockFast();
    TickPlayerEffects();
    TickBaseAlerts();
    BleedPlayer(0);
    TickPlayerTimers();
    TickCharacterTimers();
    if (QuestRunning) StepQuestTimers();
    MinuteSteps(false);
    if (GameTicks % 500 == 0) {
        TraceSpaceStep("WanderWhileAsleep");
        WanderWhileAsleep();
        TraceSpaceStep("DripBlood");
        DripBlood();
    }
    FleetSteps(true);
    SystemControlStep();
    RaiseHourlyCounters();
}

// Combat mode's tick: the player's body first, then what was thrown, then the
// clock's moments.
void CombatSubStep() {
    TraceSpaceStep("CombatSubStep");
    AdvanceClock();
    BleedPlayer(1);
    TickPlayerEffects();
    TickPlayerTimers();
    TickCharacterTimers();
    TickBaseAlerts();
    TickGrenades();
    TickSmoke();
    MinuteSteps(true);
    FleetSteps(true);
    BloodStep();
    SecondSteps(true);
    SystemControlStep();
    RaiseHourlyCounters();
}

}  // namespace

void WorldSubStep(WorldStepKind kind) {
    if (kind == SleepStep) return SleepSubStep();
    if (kind == CombatStep) return CombatSubStep();
    bool flying = kind == SpaceFrameStep || kind == AutopilotStep;
    AdvanceClock();
    BleedPlayer(flying ? 0 : 1);
    TickPlayerEffects();
    TickPlayerTimers();
    TickCharacterTimers();
    TickBaseAlerts();
    if (!flying) {
        TickGrenades();
        TickSmoke();
    }
    if (kind == BaseStep) {
        SystemControlStep();
        FleetSteps(false);
        BloodStep();
        MinuteSteps(true);
    } else if (kind == AutopilotStep) {
        MinuteSteps(true);
        SystemControlStep();
        FleetSteps(true);
    } else {
        if (kind == OnFootStep) BloodStep();
        MinuteSteps(true);
        FleetSteps(true);
        SystemControlStep();
    }
    // A notice box would stop the racing clock: the notices wait for normal flight.
    SecondSteps(kind != AutopilotStep);
    RaiseHourlyCounters();
}
