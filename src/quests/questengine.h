// The running quest: its scene, its quest-wide state and whether one runs.
#pragma once
#include <string>

extern bool QuestRunning;             // a quest is loaded and running
extern std::string CurrentQuestName;  // base name of its compiled file, at most 8 characters

// Clears the state of the running quest scene (among it QuestNavMarkers).
void ClearSceneTables();
// Clears the quest-wide state and removes the quest items from the world.
void ClearQuestTables();
