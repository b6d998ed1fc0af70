// The running game and a saved game's record: what a save takes from every
// subsystem, and how a checked record is put back into play on a base. The
// handheld's save and load reach these through LoopHooks.
#pragma once
#include "world/savedgame.h"

// The game as it stands, every section the file carries (the save's name is the
// caller's).
void CaptureSavedGame(SavedGameRecord& game);
// Replaces the game by a checked record: the values the sections restore are
// reset, the header and the sections are taken in file order, the base is built
// around the player and what follows from the values is worked out again.
void ApplySavedGame(const SavedGameRecord& game);
