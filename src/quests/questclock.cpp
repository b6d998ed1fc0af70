#include "quests/questclock.h"

uint16_t QuestDoneCountdown = 0;
std::string AchievementText;

// interim: quests do not end yet.
void FinishQuest() {}

// interim: no quest can be chosen yet.
void RunQuestSelectionScreen() {}

// interim: the quest is not recorded as done and no achievement is logged; only
// the countdown to its end starts.
void MarkQuestDone(uint16_t) { QuestDoneCountdown = 80; }
