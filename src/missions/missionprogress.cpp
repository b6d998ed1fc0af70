#include "missions/missionprogress.h"

#include "missions/lifecycle.h"
#include "world/missionrecords.h"
#include "world/starmap.h"

bool MissionPersonEjected = false;

// interim: nav points of missions are not checked yet.
void CheckMissionNavPoints() {}
// interim: missions call for no ships yet.
void SpawnMissionShips() {}

void SettleMissionOfLostPilot(uint8_t mission) {
    if (!PlayerMissions.Holds(mission)) return;
    uint8_t kind = PlayerMissions[mission].Kind;
    if (kind == BountyDeadKind || kind == AssassinationKind) CompleteMission(mission);
    if (kind == BountyAliveKind || kind == RescuePilotKind || kind == RescueToldPilotKind) FailMission(mission);
}

// interim: the first of the raid's nav points (Params 4..6) not yet cleared,
// not the nearest one; with none left nothing is completed.
uint8_t NearestOpenMissionNavPoint(uint8_t mission) {
    if (!PlayerMissions.Holds(mission)) return 0;
    const PlayerMissionRecord& m = PlayerMissions[mission];
    for (int k = 4; k <= 6; k++)
        if (m.Params[k] != 0 && m.Params[k] <= MaxNavPoints && !m.StepDone[k - 2]) return static_cast<uint8_t>(m.Params[k]);
    return 0;
}

// interim: no mission marks a nav point on the map yet.
bool IsMissionTargetAt(uint8_t, uint8_t) { return false; }

// interim: the panel shows no objective text yet.
void DrawMissionObjective(uint16_t) {}

// interim: the missions do not hear of their ships' ends yet.
void UpdateMissionsOnShipDestroyed(uint8_t, uint16_t) {}
