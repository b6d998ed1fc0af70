// The check of a quest source before the quest maker compiles it: the header,
// the scenes, every block and every line in them, against the rules of the
// quest language. It stops at the first fault, which it writes on the compile
// screen with its line number, and leaves the scene and picture lists that the
// compiler works from.
#pragma once
#include <cstddef>
#include <string>

// The longest author and title a quest's header may give.
constexpr std::size_t AuthorLength = 20, TitleLength = 40;

// Checks the source file at path (UserFolder + "quests/" + name + ".txt"):
// "Checking file for errors:" at (5, 39), then "No errors found." at (5, 40) or
// the first fault at (5, 41) in red. QuestCheckPassed says whether it passed;
// QuestSceneList and QuestImageList hold the scenes and the found pictures;
// a picture passes only as a regular file the compile takes (at most
// LargestPictureFileBytes), judged unread. A source that ReadQuestMakerFile
// refuses is not checked: it fails with the reason that reader shows. What the
// check read is given back when it ends.
void CheckQuestSource(const std::string& path);
// The same check of a source held in memory (pictures are still looked up in
// UserFolder + "quests/").
void CheckQuestText(const std::string& text);
