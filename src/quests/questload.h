// Loading a compiled quest: its header, and the scene and picture files it
// extracts into quests/.
#pragma once
#include <string>

// Loads quests/<name>.qst: with `start` the quest begins at its first scene;
// without it a saved quest goes on from the tables a load has put back, and only
// its files are extracted again. Sets QuestRunning and CurrentQuestName.
void LoadQuest(bool start, const std::string& name);
