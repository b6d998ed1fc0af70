// The player's missions while he flies: nav points reached, mission ships,
// expiry, and the notices of results.
#pragma once
#include <cstdint>
#include <string>

// The person a bounty or kill mission is about has left his destroyed ship in
// an escape capsule; cleared before each wreck drops its crew.
extern bool MissionPersonEjected;

void CheckMissionNavPoints();
void SpawnMissionShips();
void ExpireMissions();
// Fail or complete accepted mission 1..15 once; false when it was not running.
bool FailMission(uint8_t mission);
bool CompleteMission(uint8_t mission);
// The person accepted mission 1..15 is about is gone for good: dead he was
// wanted (bounty dead, assassination), alive he was not (bounty alive, rescue).
void SettleMissionOfLostPilot(uint8_t mission);
// The list of running missions (ActiveMissions): mission 1..15 takes the first
// free entry; the first entry holding it is freed.
void AddActiveMission(uint8_t mission);
void RemoveActiveMission(uint8_t mission);
// The box "MISSION " + title + status over the current view; waits for a key.
void ShowMissionResult(const std::string& title, const std::string& status);
// One step of the queued mission notices: each counts down and shows its box at 0, 100 or 200.
void CountDownMissionNotices();
// The nav point is where one of the player's missions sends him.
bool IsMissionTargetAt(uint8_t system, uint8_t nav);
// The objective of accepted mission 1..15 (or quest mission q as 200 + q) on the
// navigation map's panel, from column 51 down.
void DrawMissionObjective(uint16_t mission);
// A ship carrying mission tag 1..15 has left space (kind 0 fighter, 1 capital
// ship): the missions that protect it fail, those that want it destroyed count it.
void UpdateMissionsOnShipDestroyed(uint8_t kind, uint16_t slot);
