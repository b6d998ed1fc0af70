#include "shell/gametables.h"

#include "fleets/news.h"
#include "world/characters.h"
#include "world/fleetrecords.h"
#include "world/onfootobjects.h"
#include "world/records.h"
#include "world/routing.h"
#include "world/ships.h"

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
    // Every ship slot as the program starts: a slot filled in the next game
    // keeps what its builder does not set (a gun's charge), so nothing of this
    // game's ships may be left in it.
    Fighters.Fill({});
    Capitals.Fill({});
}
