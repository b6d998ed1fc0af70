// A quest's people kept across scenes: a CHARACTER block changes only the fields
// it names.
#pragma once

#include "world/indexedarray.h"

constexpr int QuestCharacterFields = 58;
// Flag n: the CHARACTER block being read gave field n of QuestCharacterRecord.
// Fields are numbered in record order, each array element singly, the eight
// equipment slots in the alphabetical order of their keys.
extern IndexedArray<bool, 1, QuestCharacterFields> QuestCharacterGiven;

// Copies every field the block gave from the staging entry into entry 1..10;
// the presence flag is never copied. Another entry changes nothing.
void ApplyQuestCharacterFields(int slot);
