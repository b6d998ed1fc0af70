#include "missions/missionprogress.h"

bool MissionPersonEjected = false;

// interim: nav points of missions are not checked yet.
void CheckMissionNavPoints() {}
// interim: missions call for no ships yet.
void SpawnMissionShips() {}
// interim: no mission marks a nav point on the map yet.
bool IsMissionTargetAt(uint8_t, uint8_t) { return false; }

// interim: the panel shows no objective text yet.
void DrawMissionObjective(uint16_t) {}

// interim: the missions do not hear of their ships' ends yet.
void UpdateMissionsOnShipDestroyed(uint8_t, uint16_t) {}
