#include "quests/questresults.h"

// interim: the item results (CREATEITEM, REMOVEITEM, GIVEITEM, PLACEITEMONBASE,
// RENAMEITEM, PLACEITEM) do nothing yet and raise no event.
QuestResultEnd RunQuestItemResult(const QuestTriggerResultRecord&) { return ResultGoesOn; }
