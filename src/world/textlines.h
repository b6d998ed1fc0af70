// The two shared buffers of text lines. The one that list screens (the cargo
// manifest, the handheld's lists) fill and show; each line carries a code that
// tells what it stands for. It holds only until the next screen fills it.
#pragma once
#include <cstdint>
#include <string>

#include "world/indexedarray.h"

constexpr int ListLineCapacity = 90;
constexpr size_t ListLineLength = 43;

extern IndexedArray<std::string, 1, ListLineCapacity> ListLines;
extern IndexedArray<uint16_t, 1, ListLineCapacity> ListLineCodes;
extern uint8_t ListLineCount;         // lines in use
extern uint8_t ListTopLine;           // the first line a list screen shows
extern uint16_t ListedGroundObjects;  // lines that stand for ground objects

// Empties all 90 lines and their codes.
void ClearListLines();

// The other: one stream of text that conversations, mission offers and the news
// write and the dialogue box or the news feed read: lines 1..10 joined up to
// the first empty one, nothing put between them (a line that goes on with the
// sentence begins with its space).
constexpr int DialogueLineCount = 10;
constexpr size_t DialogueLineLimit = 255;
extern IndexedArray<std::string, 1, DialogueLineCount> DialogueLines;

// Empties all ten lines.
void ClearDialogueLines();
