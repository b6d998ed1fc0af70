// One reset of a game's whole state: nothing of one game is left in the next,
// nor in a game loaded in its place.
#pragma once

// Keeps a copy of every global of a game's state (GAME_STATE_GLOBALS,
// shell/gamestatelists.h) as the program holds it at its start, before any
// game: the program calls it once, at its start; a later call keeps the first
// copy.
void KeepFreshGameState();
// Puts every global of a game's state back as KeepFreshGameState found it, and
// the units' own caches of what those globals held with them: a game's end, and
// the start of every game, new or loaded, begin from it. What belongs to the
// program (PROGRAM_GLOBALS) is left as it is. A program that kept no copy stops
// here, saying so on standard error.
void ResetGameState();
