// The running quest: its scene, its quest-wide state and whether one runs.
#pragma once
#include <string>

extern bool QuestRunning;             // a quest is loaded and running
extern std::string CurrentQuestName;  // base name of its compiled file, at most 8 characters

// Whether a character of the running quest bears this full name ("First Last",
// or the first name alone); never while no quest runs. New people are named apart
// from them.
bool QuestCharacterBearsName(const std::string& fullName);
// Clears the state of the running quest scene (among it QuestNavMarkers).
void ClearSceneTables();
// Clears the quest-wide state and removes the quest items from the world.
void ClearQuestTables();
