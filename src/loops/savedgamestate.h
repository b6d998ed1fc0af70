// The running game and a saved game's record: what a save takes from every
// subsystem, and how a checked record is put back into play on a base. The
// handheld's save and load reach these through LoopHooks.
#pragma once
#include "world/savedgame.h"

// The game as it stands, every section the file carries (the save's name is the
// caller's).
void CaptureSavedGame(SavedGameRecord& game);
// Replaces the game by a checked record: the files the game keeps beside its
// tables (the market, the finished quests, the running quest's scenes and
// pictures) are written, the values the sections restore are reset, the files
// are put in place, the header and the sections are taken in file order, the
// base is built around the player and what follows from the values is worked
// out again. False, after one box and with the game and its files as they
// were, when the play folder does not take those files.
bool ApplySavedGame(const SavedGameRecord& game);
