#include "shell/gametables.h"

#include "fleets/news.h"
#include "world/characters.h"
#include "world/fleetrecords.h"
#include "world/onfootobjects.h"
#include "world/records.h"
#include "world/routing.h"

// The quest's tables are emptied by ClearSceneTables, which the game's start calls after this.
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
