#include "quests/questclock.h"

uint16_t QuestDoneCountdown = 0;
std::string AchievementText;

// interim: quests do not end yet.
void FinishQuest() {}

// interim: no quest can be chosen yet.
void RunQuestSelectionScreen() {}
