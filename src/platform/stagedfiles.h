// Stored files put in place together: a load, a quest's start or a new game
// writes each of its files whole under a staged name first, and only once every
// one is written do they all take their names, the old file of each name set
// aside until all are in place. So a failure at any file leaves every name with
// the file it had, and the game as it was.
#pragma once
#include <string>
#include <vector>

#include "platform/folders.h"
#include "platform/scrambler.h"

// The files of an operation that puts several in place together are staged
// whole under their own name plus this ending. No other writer uses it, so
// nothing written between the stage and the put (the list of finished quests
// or a save through their partial names) takes a staged file's place.
inline const std::string StagedFileEnding = ".staged";
// While staged files go in place, the old file of each name waits aside under
// the name plus this ending, to go back should a later one fail.
inline const std::string SetAsideFileEnding = ".old";

// A stored file made anew in two steps, for an operation that must know that
// every file it writes can be written before it changes anything: the files of
// the run under ScratchFolder ("quorvanesec.tmp", "done.tmp"), the scenes and
// pictures a quest extracts into quests/ under UserFolder.
struct StoredFileRecord {
    ScrambledFileKind Kind = MarketFileKind;
    std::string Name;                    // the file's name within its folder
    std::string Plain;                   // the plain text it is to hold
    std::string Folder = ScratchFolder;  // where it goes, with its closing separator
};
// StageStoredFiles writes each file of the list scrambled and whole under its
// staged name (a folder where the file goes fails here, not at the put); at the
// first that cannot be written it deletes those it staged, shows one box naming
// that file and why (its staged name where that could not be made, as
// WritePartialFile names it), and answers false. PutStagedFilesInPlace puts
// them all in place as one step, and with them takes away the `withdrawn` files
// (old files that the new ones must not find beside them): each old file is set
// aside before its name is taken. Should one not go, every name gets its old
// file back and the staged files are deleted: false, with the files as they
// were. A box names the file that failed and why: the staged file where it is
// what failed (gone, or not to be renamed), the name aside where what stands
// there will not go, else the name it was to take; and one box more names each
// file the way back could not move (an old file left aside, a new one where
// there was none). DropStagedFiles deletes them.
bool StageStoredFiles(const std::vector<StoredFileRecord>& files);
bool PutStagedFilesInPlace(const std::vector<StoredFileRecord>& files, const std::vector<std::string>& withdrawn = {});
void DropStagedFiles(const std::vector<StoredFileRecord>& files);
