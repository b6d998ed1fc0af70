// The handheld's SAVE and LOAD pages: the ten slots, the details of the one
// under the pointer, and what a click on a slot does.
#pragma once
#include <string>

#include "handheld/handheld.h"

// Texts of the details panel over 22 characters show their first 19 and "...".
std::string CutForHandheld(const std::string& text);
// Reads the ten slots into the state and their captions into ListLines 1..10.
void BuildSaveSlotList(HandheldStateRecord& state);
// The slot 1..10 whose row holds the pointer; 0 none.
int HandheldSlotUnderPointer();
void DrawSavePage(const HandheldStateRecord& state);
void DrawLoadPage(const HandheldStateRecord& state);
// A click on a slot of the SAVE page: the name typed on its row, the game saved.
void ClickSaveSlot(HandheldStateRecord& state);
// A click on a loadable slot of the LOAD page: the whole save checked and its
// files staged (ChooseSavedGame), the sounds and music stopped, the slot handed
// to the base loop (PendingLoadSlot, OnBase) and the screen closed with
// HandheldGameLoaded. A save that fails the check
// shows its box and changes nothing.
void ClickLoadSlot(HandheldStateRecord& state);
