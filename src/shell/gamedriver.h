// The game driver: one game from its start to its end, alternating base stays and flight.
#pragma once

// Plays one game from PendingLoadSlot to its end, then returns to the caller. A
// pending save that cannot be loaded is refused with the reason shown before
// anything of the game state is touched.
void PlayGame();

// The two ends of PlayGame. StartGameState puts the per-game state into its
// starting form (fresh or before a save is loaded) and rebuilds the war of the
// 32 systems; EndGameState silences sound and music, deletes the run's scratch
// files, ends a movie being recorded and puts the game's whole state back as a
// fresh start of the program holds it.
void StartGameState();
void EndGameState();
// A game to load (PendingLoadSlot), chosen at the main menu or on the handheld
// during a game: it starts from what a fresh start of the program holds, as a
// new game does, and then as StartGameState starts it; the base loop that
// follows loads the save, whose files are staged already.
void StartChosenGame();
