#include "missions/missionboards.h"

#include "platform/progress.h"
#include "world/missionrecords.h"

uint8_t BoardRefreshPending = 0;
bool BoardRefreshLatch = false;

void ClearAllMissionTables() {
    MerchantOffers.Fill({});
    MercenaryOffers.Fill({});
    FixerOffers.Fill({});
    PlayerMissions.Fill({});
}

// interim: empties the tables with their progress bar but offers no jobs; the
// four offers of each guild and the fixers' jobs of the system come with the
// missions.
void PrepareMissionsForNewGame() {
    ShowProgress(18, 31, "Preparing missions...", 0, 1);
    ClearAllMissionTables();
    ShowProgress(18, 31, "Preparing missions...", 1, 1);
}

// interim: the boards hold no offers yet, so the owed steps are only counted off.
void RefreshGuildBoards() { BoardRefreshPending = 0; }
// interim: no mission ends on landing yet.
void CheckMissionsOnLanding() {}
// interim: the fixers offer no jobs yet; they come with the fixers' missions.
void GenerateFixerOffers(uint8_t) {}
