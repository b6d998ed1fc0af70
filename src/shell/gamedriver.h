// The game driver: one game from its start to its end, alternating base stays and flight.
#pragma once
#include <cstdint>

extern bool GameRunning;          // a game is being played; the loops end when it is cleared
extern bool OnBase;               // the player is on a base (else in flight)
extern uint8_t PendingLoadSlot;   // the save slot 1..10 the base loop loads when it starts; 0 a fresh game
extern uint8_t CurrentSaveSlot;   // the slot this game was last saved to or loaded from; 0 none yet
extern bool WelcomePending;       // the base loop shows the start-of-game help at a new game
extern bool GameOver;             // the player has died
extern bool QuitRequested;        // the player confirmed quitting; every loop ends at once
extern int32_t MaxCarriedWeight;  // what the player can carry on foot at most
extern int32_t CarryThreshold;    // the weight above which carrying slows the player

// Plays one game from PendingLoadSlot to its end, then returns to the caller. A
// pending save that cannot be loaded is refused with the reason shown before
// anything of the game state is touched.
void PlayGame();

// The two ends of PlayGame. StartGameState puts the per-game state into its
// starting form (fresh or before a save is loaded) and rebuilds the war of the
// 32 systems; EndGameState silences sound and music, empties the game tables,
// deletes the run's scratch files and ends a movie being recorded.
void StartGameState();
void EndGameState();
