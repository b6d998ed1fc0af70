#include "missions/missionprogress.h"

// interim: nav points of missions are not checked yet.
void CheckMissionNavPoints() {}
// interim: missions call for no ships yet.
void SpawnMissionShips() {}
// interim: missions do not expire yet.
void ExpireMissions() {}
// interim: the result box comes with the missions.
void ShowMissionResult(const std::string&, const std::string&) {}
