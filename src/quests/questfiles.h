// The files around a compiled quest: the beginning of a ".qst" unscrambled
// for its header, the list of finished quests ("done.tmp") and the scene and
// picture files a running quest has extracted into quests/.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/stagedfiles.h"

constexpr size_t QuestHeaderBytes = 10000;  // what a completion reads of its quest
constexpr size_t QuestPreviewBytes = 1000;  // what the QUESTS screen reads of each

// The plain text of the first `limit` bytes of "quests/<fileName>" (the name with
// its extension), unscrambled chunk by chunk as the whole file would be. A file
// that cannot be read, or that is no regular file of at most
// LargestQuestFileBytes, shows the error box with its name and gives no text.
std::string UnscrambleQuestHead(const std::string& fileName, size_t limit);
// The same without a box: IoOk, or the failure's code (IoAccessDenied for a
// name that leaves quests/) with the text empty.
int16_t ReadQuestHead(const std::string& fileName, size_t limit, std::string& plain);

// The finished quests' lines (title, author, title, ...) from "done.tmp"; false,
// after the error box, when the list cannot be read.
bool ReadDoneList(std::vector<std::string>& lines);
// Whether a pair of the list is this title and author: exactly, or with the
// letters compared upper-cased.
bool DoneListHolds(const std::vector<std::string>& lines, const std::string& title, const std::string& author,
                   bool anyCase);
// Adds a pair at the end of "done.tmp"; a failure shows its box and leaves the
// list as it was.
void AppendDoneList(const std::string& title, const std::string& author);

// Deletes every extracted scene and picture file, "quests/*.scn" and "*.pic".
void DeleteExtractedQuestFiles();
// The extracted scene and picture files of quests/ that are none of `kept`:
// what a quest's files must not find beside them, withdrawn as they go in
// place (PutStagedFilesInPlace).
std::vector<std::string> ExtractedQuestFilesBesides(const std::vector<StoredFileRecord>& kept);
