// The countdown to the end of a finished quest.
#pragma once
#include <cstdint>

extern uint16_t QuestDoneCountdown;  // frames until the finished quest ends; 0 none

// Ends the running quest once its countdown has run down.
void FinishQuest();
// The list of quests the player may start on this base (q on foot).
void RunQuestSelectionScreen();
