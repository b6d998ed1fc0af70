// The handheld's texts of fixers' jobs and of the running quest's missions.
#pragma once
#include <cstdint>

// The fixer's job in mission slot 1..15 with its status line.
void WriteFixerMissionText(uint8_t slot);
// Quest mission 1..5 with its description and status.
void WriteQuestMissionText(uint8_t questMission);
