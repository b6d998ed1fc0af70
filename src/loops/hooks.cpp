/*
 * Runs each subsystem's hook filler once, in a fixed order: loops, interaction, handheld, quests,
 * fleets, trade, then missions.
 */
#include "loops/hooks.h"

#include "loops/fleethooks.h"
#include "loops/handheldhooks.h"
#include "loops/interactionhooks.h"
#include "loops/loophooks.h"
#include "loops/missionhooks.h"
#include "loops/questhooks.h"
#include "loops/tradehooks.h"

void InstallHooks() {
    InstallLoopHooks();
    InstallInteractionHooks();
    InstallHandheldHooks();
    InstallQuestHooks();
    InstallFleetHooks();
    InstallTradeHooks();
    InstallMissionHooks();
}
