// Loading a compiled quest: its header, and the scene and picture files it
// extracts into quests/.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/stagedfiles.h"

// One file the split of a compiled quest extracts: "quests/<Name>.scn" or ".pic".
struct ExtractedQuestFileRecord {
    bool Picture = false;
    std::string Name;  // the scene's or picture's number
    std::string Text;  // its plain lines
};

// A compiled quest's plain text taken apart: the header lines between its
// first three lines and its first SCENE line, and the files to extract.
struct QuestSplitRecord {
    std::vector<std::string> HeaderLines;
    std::vector<ExtractedQuestFileRecord> Files;
};

// Splits a compiled quest's plain text; false when it is damaged: no "QUEST"
// first, a header or block cut by the end, a line too long outside the
// pictures, a scene or picture name that is not the decimal number of one
// (scenes 1 to the count of line 3, pictures 1 to 65535), since the names
// become file names, a scene or picture named twice, whose two copies would be
// one file, or a split that would leave a piece out: a line after the
// header that begins no scene or picture (every one after it would be lost), a
// picture in the header (its lines would read as header lines), or a scene
// that line 3 counts and the text lacks.
bool SplitCompiledQuest(const std::string& plain, QuestSplitRecord& split);

// Reads quests/<name>.qst and splits it, in memory and showing no box: IoOk;
// IoFileNotFound when there is no such file; IoAccessDenied for a name that
// leaves quests/; IoCrcError when it is damaged or no regular file of at most
// LargestQuestFileBytes; else the read's failure.
int16_t ReadQuestForLoad(const std::string& name, QuestSplitRecord& split);
// The scene and picture files a split quest extracts into quests/, for the
// operation that loads the quest to stage with its other files.
std::vector<StoredFileRecord> QuestFilesToExtract(const QuestSplitRecord& split);
// The box of a quest whose file a load could not read, with ReadQuestForLoad's
// code; one that is there but unreadable or damaged leaves no extracted file.
void ShowUnreadQuest(const std::string& name, int16_t code);

// Loads quests/<name>.qst. Its scene and picture files are staged first and
// then put in place as one step, with any other quest's extracted files taken
// away: a quest whose files the quests folder does not take shows one box
// naming the file and changes nothing. With `start` the tables of any earlier
// quest are then cleared, the quest's variables declared and it begins at its
// first scene; without it (a saved quest) only its files are extracted again,
// the tables coming from the save. Sets QuestRunning and CurrentQuestName. A
// missing quest clears the scene tables and shows "File not found"; a damaged
// one, or one that is no regular file of at most LargestQuestFileBytes, shows
// one box, leaves no extracted file and starts nothing. False when nothing was
// loaded.
bool LoadQuest(bool start, const std::string& name);
