#include "space/navpointmemory.h"

#include "world/bases.h"
#include "world/spaceobjects.h"
#include "world/starmap.h"

IndexedArray<FighterRecord, 1, 20> RememberedFighters;
IndexedArray<CapitalRecord, 1, 10> RememberedCapitals;

// interim: builds the nav points, bases and fields; remembering and restoring the
// ships at the jump points and the selection of a nav point come with the system entry.
void EnterSystem(uint8_t system) {
    for (int n = 1; n <= MaxNavPoints; n++) {
        NavPoints[n].EncounterDone = false;
        NavPoints[n].JumpFlash = 0;
    }
    LookUpUniverse(system, 1);
    uint8_t count = UniverseNavCount;
    for (uint8_t k = 1; k <= count; k++) {
        LookUpUniverse(system, k);
        if (!UniverseBaseName.empty())
            AddBaseToSystem(UniverseBaseName, UniverseBaseNumber, UniverseBaseKind, UniverseNavX, UniverseNavY);
        else if (UniverseJumpTarget != 0)
            AddJumpPoint(UniverseJumpTarget, UniverseNavX, UniverseNavY);
        else
            AddNavPoint(UniverseNavX, UniverseNavY);
        if (UniverseAsteroidSize != 0)
            AddAsteroidSwarm(UniverseNavX, UniverseNavY, UniverseAsteroidSize, UniverseAsteroidInnerRadius);
    }
}
