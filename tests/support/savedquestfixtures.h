// The running quest and the news of the tests' saved games: every quest table,
// the market events, the feed and the achievements filled with values the file
// keeps, and the older layouts of the quest sections.
#pragma once
#include <string>
#include <vector>

#include "savetextfixtures.h"
#include "world/savedquest.h"

// The lines written `times` times over.
std::string Many(const std::string& lines, int times);

// Every table filled; no quest running, so a load keeps the scene's tables
// without looking for a quest file.
void FillKnownQuest(SavedQuestRecord& quest);
// The same tables with the quest "KNOWN" running and 37 frames to its end.
void FillRunningQuest(SavedQuestRecord& quest);
// The running quest of a long game: every dialogue with a script of twelve steps,
// every ship one of twelve lines, 255 nav markers, 255 news lines, a hundred
// lines of finished quests and five hundred of achievements.
void FillFullestQuest(SavedQuestRecord& quest);
// The known game with one count of the quest or news sections past its table or
// past the lines left: files the reader refuses as damaged.
std::vector<DamagedCaseRecord> QuestDamagedSaveTexts();
