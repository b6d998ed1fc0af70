// The sections of the saved game that hold the running quest and its scene,
// the finished quests, the market events, the news and the achievements.
#pragma once
#include "handheld/savelines.h"

// Sections 42 to 59: everything between "[COMMODITIES]" and "[OTHER STUFF]".
bool IsQuestSection(int section);

// Whether the writer writes the section.
bool QuestSectionCarried(int section);

// One section of the quest and the news, written or read (V is SaveTextWriter or SaveTextReader).
template <typename V>
void QuestSectionLines(V& v, int section, SavedGameRecord& game, const SavedVersionRecord& version);
