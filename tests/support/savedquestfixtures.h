// The running quest and the news of the tests' saved games: every quest table,
// the market events, the feed and the achievements filled with values the file
// keeps, and the older layouts of the quest sections.
#pragma once
#include <string>

#include "world/savedquest.h"

// Every table filled; no quest running, so a load keeps the scene's tables
// without looking for a quest file.
void FillKnownQuest(SavedQuestRecord& quest);
// The same tables with the quest "KNOWN" running and 37 frames to its end.
void FillRunningQuest(SavedQuestRecord& quest);
// The running quest at the size of a long one: long scripts in every dialogue,
// 255 nav markers, 255 news lines, long lists of finished quests and achievements.
void FillFullestQuest(SavedQuestRecord& quest);
