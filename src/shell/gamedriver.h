// The game driver: one game from its start to its end, alternating base stays and flight.
#pragma once

// Plays one game from PendingLoadSlot to its end, then returns to the caller. A
// pending save that cannot be loaded is refused with the reason shown before
// anything of the game state is touched.
void PlayGame();

// The two ends of PlayGame. StartGameState is every game's start, new or
// loaded, over a game's state that ResetGameState has put back as a fresh start
// of the program holds it: it sets what every game starts with where that
// differs from the fresh program (the flags of a running game, the
// player on the start base, the war of the 32 systems), and nothing else. A new
// game has its own start values set before it (StartNewWorld), a loaded one
// gets its own as its save is applied (ApplyStagedGame). EndGameState silences
// sound and music, deletes the run's scratch files, ends a movie being recorded
// and puts the game's whole state back as a fresh start of the program holds it.
void StartGameState();
void EndGameState();
// A game to load (PendingLoadSlot), chosen at the main menu or on the handheld
// during a game: it starts from what a fresh start of the program holds, as a
// new game does, and then as StartGameState starts it; the base loop that
// follows loads the save, whose files are staged already.
void StartChosenGame();
