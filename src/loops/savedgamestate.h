// The running game and a saved game's record: what a save takes from every
// subsystem, and how a checked record is put back into play on a base. The
// handheld's save and load reach these through LoopHooks.
#pragma once
#include "world/savedgame.h"

// The game as it stands, every section the file carries (the save's name is the
// caller's).
void CaptureSavedGame(SavedGameRecord& game);
// Puts a checked record and the files its load staged (StageLoadedFiles: the
// market, the finished quests, the running quest's scenes and pictures) into
// play over a game just started (StartGameState, after ResetGameState): the
// files are put in place as one step, the earlier quest's scenes and pictures
// taken away with them, a loaded game's own start values are set, the header
// and the sections are taken in file order, the base is built around the
// player and what follows from the values is worked out again. False, after
// one box and with the game and its files as they were (the staged files
// dropped), when the files cannot be put in place.
bool ApplyStagedGame(const SavedGameRecord& game, const LoadedFilesRecord& loaded);
// The same for a record whose files are not staged yet: they are staged first,
// and a play folder that does not take them refuses the record the same way.
bool ApplySavedGame(const SavedGameRecord& game);
