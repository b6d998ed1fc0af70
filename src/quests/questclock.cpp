#include "quests/questclock.h"

uint16_t QuestDoneCountdown = 0;

// interim: quests do not end yet.
void FinishQuest() {}

// interim: no quest can be chosen yet.
void RunQuestSelectionScreen() {}
