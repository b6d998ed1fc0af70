// The game driver: one game from its start to its end, alternating base stays and flight.
#pragma once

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
