// The running quest's clock: its timers and the countdown to its end.
#pragma once
#include <cstdint>

extern uint16_t QuestDoneCountdown;  // frames until the finished quest ends; 0 none

// Every game second while a quest runs: each running timer counts and the quest hears of it.
void StepQuestTimers();
// Ends the running quest once its countdown has run down.
void FinishQuest();
