// The countdown to the end of a finished quest.
#pragma once
#include <cstdint>
#include <string>

extern uint16_t QuestDoneCountdown;  // frames until the finished quest ends; 0 none
extern std::string AchievementText;  // the achievement of the quest being finished, at most 255 characters

// Ends the running quest once its countdown has run down.
void FinishQuest();
// The list of quests the player may start on this base (q on foot).
void RunQuestSelectionScreen();
// Finishes the running quest with achievement number `achievement` (0 the
// unnumbered one): it ends when QuestDoneCountdown runs out.
void MarkQuestDone(uint16_t achievement);
