#include "shell/gametables.h"

#include "fleets/news.h"
#include "world/characters.h"
#include "world/fleetrecords.h"
#include "world/onfootobjects.h"
#include "world/records.h"
#include "world/routing.h"

// interim: the line lists of the quest dialogues are emptied here as they arrive.
void ClearDynamicTables() {
    ResetCharactersToPlayer();
    ClearCourse();
    ClearOnFootLists();
    ClearSharedLists();
    NewsLines.clear();
    NewsKinds.clear();
    NewsLineCount = 0;
    ClearFleetTables();
}
