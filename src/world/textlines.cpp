/*
 * Defines the list and dialogue line buffers and their counters; ClearListLines empties texts and
 * codes only, leaving ListLineCount, ListTopLine and ListedGroundObjects unchanged.
 */
#include "world/textlines.h"

IndexedArray<std::string, 1, ListLineCapacity> ListLines;
IndexedArray<uint16_t, 1, ListLineCapacity> ListLineCodes;
uint8_t ListLineCount = 0;
uint8_t ListTopLine = 0;
uint16_t ListedGroundObjects = 0;

void ClearListLines() {
    ListLines.Fill("");
    ListLineCodes.Fill(0);
}

IndexedArray<std::string, 1, DialogueLineCount> DialogueLines;

void ClearDialogueLines() {
    for (int l = 1; l <= DialogueLineCount; l++) DialogueLines[l].clear();
}
