// The running quest, the list of finished quests, the market events, the news
// and the achievements between the game and a saved game's record.
#pragma once
#include <cstdint>

#include "world/savedgame.h"

// The quest's tables, the finished quests' list and the news as they stand.
void CaptureSavedQuest(SavedQuestRecord& quest);
// Puts one section of the quest or the news into play, in the file's order; the
// quest information resumes a running quest, whose file gave its scenes to the
// load or failed with `questRead` (LoadedFilesRecord::QuestRead).
void ApplySavedQuestSection(const SavedGameRecord& game, int section, int16_t questRead);
// After the last section: a running quest of a save that lacks the replies chosen
// gets its dialogue steps indexed from the scripts.
void FinishSavedQuestLoad(const SavedGameRecord& game);
