#include "quests/questclock.h"

uint16_t QuestDoneCountdown = 0;

// interim: quests have no timers yet; they come with the quest records.
void StepQuestTimers() {}
// interim: quests do not end yet.
void FinishQuest() {}
