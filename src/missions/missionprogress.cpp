#include "missions/missionprogress.h"

#include "world/loophooks.h"
#include "world/missionrecords.h"

bool MissionPersonEjected = false;

namespace {

PlayerMissionRecord* RunningMission(uint8_t mission) {
    if (!PlayerMissions.Holds(mission)) return nullptr;
    PlayerMissionRecord& m = PlayerMissions[mission];
    if (m.Kind == NoMissionKind || m.Completed || m.Expired || m.Failed) return nullptr;
    return &m;
}

}  // namespace

// interim: nav points of missions are not checked yet.
void CheckMissionNavPoints() {}
// interim: missions call for no ships yet.
void SpawnMissionShips() {}
// interim: missions do not expire yet.
void ExpireMissions() {}
// interim: the result box comes with the missions.
void ShowMissionResult(const std::string&, const std::string&) {}
// interim: marks the mission failed, without reputation or notice.
bool FailMission(uint8_t mission) {
    PlayerMissionRecord* m = RunningMission(mission);
    if (!m) return false;
    m->Failed = true;
    return true;
}
// interim: marks the mission completed, without payment, reputation or notice.
bool CompleteMission(uint8_t mission) {
    PlayerMissionRecord* m = RunningMission(mission);
    if (!m) return false;
    m->Completed = true;
    return true;
}
void SettleMissionOfLostPilot(uint8_t mission) {
    if (!PlayerMissions.Holds(mission)) return;
    uint8_t kind = PlayerMissions[mission].Kind;
    if (kind == BountyDeadKind || kind == AssassinationKind) CompleteMission(mission);
    if (kind == BountyAliveKind || kind == RescuePilotKind || kind == RescueToldPilotKind) FailMission(mission);
}

// interim: takes the first free entry unless the mission is listed already;
// clearing the attack waves of kinds 7, 55 and 56 comes with the lifecycle.
void AddActiveMission(uint8_t mission) {
    if (!PlayerMissions.Holds(mission)) return;
    for (uint8_t entry : ActiveMissions)
        if (entry == mission) return;
    for (uint8_t& entry : ActiveMissions) {
        if (entry != 0) continue;
        entry = mission;
        return;
    }
}

void RemoveActiveMission(uint8_t mission) {
    if (mission == 0) return;
    for (uint8_t& entry : ActiveMissions) {
        if (entry != mission) continue;
        entry = 0;
        return;
    }
}

// interim: no mission marks a nav point on the map yet.
bool IsMissionTargetAt(uint8_t, uint8_t) { return false; }

// interim: the panel shows no objective text yet.
void DrawMissionObjective(uint16_t) {}

// interim: the missions do not hear of their ships' ends yet.
void UpdateMissionsOnShipDestroyed(uint8_t, uint16_t) {}

// Notices are queued 10 seconds ahead (codes 10, 110, 210) and shown at 0, 100 and 200.
void CountDownMissionNotices() {
    for (MissionResultRecord& notice : MissionResultQueue) {
        if (notice.Code == 0) continue;
        notice.Code--;
        if (notice.Code != 0 && notice.Code != 100 && notice.Code != 200) continue;
        const char* status = notice.Code == 0 ? "COMPLETED" : notice.Code == 100 ? "FAILED" : "EXPIRED";
        TraceSpaceStep("ShowMissionResult", notice.Mission);
        ShowMissionResult(std::to_string(notice.Mission), status);
        notice.Code = 0;
    }
}
