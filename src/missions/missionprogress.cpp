#include "missions/missionprogress.h"

#include "missions/lifecycle.h"
#include "world/missionrecords.h"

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

// interim: no mission marks a nav point on the map yet.
bool IsMissionTargetAt(uint8_t, uint8_t) { return false; }

// interim: the panel shows no objective text yet.
void DrawMissionObjective(uint16_t) {}

// interim: the missions do not hear of their ships' ends yet.
void UpdateMissionsOnShipDestroyed(uint8_t, uint16_t) {}
