// The files around a compiled quest: the beginning of a ".qst" unscrambled
// for its header, the list of finished quests ("done.tmp") and the scene and
// picture files a running quest has extracted into quests/.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/stagedfiles.h"
#include "quests/questlexer.h"
#include "quests/questscreen.h"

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

// A line of the list of finished quests is a quest's title or author: the rest
// of a line of its header, which the quest reader keeps within
// MaxQuestLineLength characters. The list's lines, in its file and in a save,
// hold up to 255.
constexpr std::size_t LongestDoneListLine = 255;
static_assert(static_cast<std::size_t>(MaxQuestLineLength) <= LongestDoneListLine);
// A quest is finished from the QUESTS screen's list, which holds at most
// MaxListedQuests of them: the list keeps a pair of lines for as many, the
// newest, so that a full list lets its oldest pair go. Its bytes travel whole
// in a save, whose bound is theirs (LargestSaveFileBytes). A list of more
// lines, or of a longer line, is damaged.
constexpr std::size_t MostDoneListLines = 2 * MaxListedQuests;

// The stored list's path: ScratchFolder + "done.tmp".
std::string DoneListPath();
// The finished quests' lines (title, author, title, ...) from "done.tmp", read
// in memory; false, after its one error box, when the list cannot be read or
// is damaged.
bool ReadDoneList(std::vector<std::string>& lines);
// Whether a pair of the list is this title and author: exactly, or with the
// letters compared upper-cased.
bool DoneListHolds(const std::vector<std::string>& lines, const std::string& title, const std::string& author,
                   bool anyCase);
// Records a finished quest: its pair goes at the end of "done.tmp" unless it
// stands there already (in any case), and the new list replaces the old whole.
// The list is read once; one that cannot be read shows its one box and holds
// no pair: a missing list starts anew with the pair, any other is left as it
// was. A failed write shows its box and keeps the old list. True when the pair
// was not in the list.
bool AppendDoneList(const std::string& title, const std::string& author);

// Deletes every extracted scene and picture file, "quests/*.scn" and "*.pic".
void DeleteExtractedQuestFiles();
// The extracted scene and picture files of quests/ that are none of `kept`:
// what a quest's files must not find beside them, withdrawn as they go in
// place (PutStagedFilesInPlace).
std::vector<std::string> ExtractedQuestFilesBesides(const std::vector<StoredFileRecord>& kept);
