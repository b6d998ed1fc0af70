/*
 * Recomputes, while a quest runs, the player's cell distance to each nav point of the current
 * system into NavPointDistance, optionally raising one distance event per nav point with its
 * previous value.
 */
#include "space/navdistances.h"

#include <string>

#include "quests/questengine.h"
#include "space/spacescene.h"
#include "world/geometry.h"
#include "world/starmap.h"

IndexedArray<uint16_t, 1, 9> NavPointDistance;

namespace {
}

void UpdateNavPointDistances(bool raiseEvent) {
    if (!QuestRunning) return;
    LookUpUniverse(CurrentSystem, 1);
    int count = UniverseNavCount;
    // Bounded by both the star map's count and MaxNavPoints, so slots past either keep their old
    // values.
    for (int i = 1; i <= count && i <= MaxNavPoints; i++) {
        uint16_t old = NavPointDistance[i];
        const NavPointRecord& nav = NavPoints[i];
        NavPointDistance[i] = static_cast<uint16_t>(CellDistanceReal(PlayerSpaceX, nav.X, PlayerSpaceY, nav.Y));
        if (raiseEvent) RaiseQuestEvent(QuestEventDistanceTo, static_cast<uint16_t>(i), std::string(), old);
    }
}
