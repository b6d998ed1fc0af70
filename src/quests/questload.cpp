#include "quests/questload.h"

#include "quests/questengine.h"

// interim: the quest file's header is not read and no scene or picture file is
// extracted yet, so a quest cannot begin; a saved quest keeps the tables its
// save put back.
void LoadQuest(bool, const std::string& name) {
    QuestRunning = true;
    CurrentQuestName = name;
}
