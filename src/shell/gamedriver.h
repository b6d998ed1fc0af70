// The game driver: one game from its start to its end, alternating base stays and flight.
#pragma once
#include <cstdint>

extern bool GameRunning;          // a game is being played
extern bool OnBase;               // the player is on a base (else in flight)
extern uint8_t PendingLoadSlot;   // the save slot 1..10 the base loop loads when it starts; 0 a fresh game
extern int32_t MaxCarriedWeight;  // what the player can carry on foot at most
extern int32_t CarryThreshold;    // the weight above which carrying slows the player

// Plays one game from PendingLoadSlot to its end, then returns to the caller.
void PlayGame();
