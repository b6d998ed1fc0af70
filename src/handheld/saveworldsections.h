// The sections of the saved game that hold the world around the pilot: his
// passengers, hold and missions, the wingmen, backpack and locker, the people,
// the ships he boarded, the war and the place he stands in.
#pragma once
#include "handheld/savelines.h"

// Sections 17 to 40: everything between "[REPUTATION]" and "[COMMODITIES]".
bool IsWorldSection(int section);

// Whether the writer writes the section.
bool WorldSectionCarried(int section);

// One section of the world, written or read (V is SaveTextWriter or SaveTextReader).
template <typename V>
void WorldSectionLines(V& v, int section, SavedGameRecord& game, const SavedVersionRecord& version);
