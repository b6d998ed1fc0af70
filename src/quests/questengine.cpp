#include "quests/questengine.h"

#include "world/records.h"

bool QuestRunning = false;
std::string CurrentQuestName;

// interim: there are no quest characters yet, so no name is taken; the test of
// their full names comes with the quest records.
bool QuestCharacterBearsName(const std::string&) { return false; }

// interim: empties the quest's nav-point markers only; the scene's characters,
// dialogues, ships and triggers come with the quest system.
void ClearSceneTables() { QuestNavMarkers.clear(); }

// interim: there is no quest-wide state yet; variables, items, timers and quest
// missions come with the quest system.
void ClearQuestTables() {}
