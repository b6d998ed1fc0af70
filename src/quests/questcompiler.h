// The quest compiler: a checked source "quests/<name>.txt" becomes one
// scrambled file "quests/<name>.qst" that players hand on. Scene names become
// the scenes' numbers and picture names the pictures' numbers, and the
// pictures the quest shows travel inside it.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// The largest quest source the maker reads: a quest is at most 16 MB compiled,
// and its source is those lines with comments and indentation, so a larger source
// is no quest, and reading it whole would freeze the maker and fill the memory.
constexpr uint64_t LargestQuestSourceBytes = 16 * 1024 * 1024;

// A scene (its name upper-cased, its number in source order) or a picture (its
// name as the source first writes it; its number is its place in the list).
struct SceneRecord {
    std::string Name;
    int16_t Number = 0;
};

// Filled by the check of a source, read by the compile that follows it and
// emptied by that compile: one entry per SCENE line between scenes, and one per
// picture the source names, in order of first mention.
extern std::vector<SceneRecord> QuestSceneList;
extern std::vector<SceneRecord> QuestImageList;

// A picture file as the maker's messages name it: "Image file '<name>.img'".
std::string PictureFileShown(const std::string& name);
// "too large (max. N MB)": why the maker refuses what is past a bound of N MB.
std::string QuestMakerTooLargeText(uint64_t largest);

// Reads a file the maker compiles from whole, within `largest` (ReadRegularFile):
// IoOk with the text, else the result code of the failure with the text empty.
// `tooLarge` tells a regular file past `largest` (refused unread, or one that
// reports no size but reads on past it) from one that cannot be read or is no
// regular file. The check reads the pictures a source shows by it too, so
// that a picture the check passes is one the compile takes.
int16_t ReadQuestMakerText(const std::string& path, uint64_t largest, std::string& text, bool& tooLarge);
// Reads a file the maker compiles from as ReadQuestMakerText does: a source
// (largest LargestQuestSourceBytes, shown "Source file") or a picture
// (LargestPictureFileBytes, shown as PictureFileShown). One too large is
// refused with "<shown> too large (max. N MB)" in the result box; one that
// cannot be read, or that is no regular file, shows the error box with its
// path. False on either, with the text empty.
bool ReadQuestMakerFile(const std::string& path, uint64_t largest, const std::string& shown, std::string& text);

// Compiles base + ".txt" (base: UserFolder + "quests/" + the source's name) into
// base + ".qst". The file is written as base + ".tmp" and renamed into place, so
// a failure keeps an older compiled quest whole and leaves no ".tmp". A file that
// cannot be read or written shows the error box with its path; a line that its
// new names make longer than a quest line may be shows "Line too long" at its
// source line; a quest that would grow past LargestQuestFileBytes, which the
// game would not read, is refused at the source or picture line where it
// does. False on any failure. Empties both lists either way, and gives back
// the memory the compile held.
bool CompileQuest(const std::string& base);
// The compiled quest's plain text from an open source, as CompileQuest writes it
// before scrambling; false (after the error) when a line grows too long or the
// quest too large.
bool CompileQuestText(std::string& plain);
