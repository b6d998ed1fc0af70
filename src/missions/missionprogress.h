// The player's missions while he flies: nav points reached, mission ships and
// the maps' marks, and the fate of a mission whose person is lost.
#pragma once
#include <cstdint>
#include <string>

// The person a bounty or kill mission is about has left his destroyed ship in
// an escape capsule; cleared before each wreck drops its crew.
extern bool MissionPersonEjected;

void CheckMissionNavPoints();
// The person accepted mission 1..15 is about is gone for good: dead he was
// wanted (bounty dead, assassination), alive he was not (bounty alive, rescue).
void SettleMissionOfLostPilot(uint8_t mission);
// The nav point is where one of the player's missions sends him.
bool IsMissionTargetAt(uint8_t system, uint8_t nav);
// Writes text word-wrapped into lines of at most 26 characters at column 51,
// the first on the row below `row`; returns the row of its last line.
int WriteObjectiveText(int row, uint8_t colour, const std::string& text);
// The objective of accepted mission 1..15 (or quest mission q as 200 + q) on the
// navigation map's panel, from column 51 down.
void DrawMissionObjective(uint16_t mission);
// A ship carrying mission tag 1..15 has left space (kind 0 fighter, 1 capital
// ship): the missions that protect it fail, those that want it destroyed count it.
void UpdateMissionsOnShipDestroyed(uint8_t kind, uint16_t slot);
// Step 1..9 of mission 1..15 is done; the mission completes unless a patrol,
// scout or raid still has open points (a raid also needs its party joined).
void MarkMissionStepDone(uint8_t mission, uint8_t step);
// The open target nav point of raid 1..15 nearest the player's ship, 0 for none;
// a raid joined with all its targets done is completed here.
uint8_t NearestOpenMissionNavPoint(uint8_t mission);
