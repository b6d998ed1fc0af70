#include "space/wreckage.h"

#include "world/spaceobjects.h"
#include "platform/random.h"

namespace {

template <typename Record, int Count>
void Age(IndexedArray<Record, 1, Count>& table) {
    for (Record& r : table) {
        if (!r.Active || r.Gone || r.MissionSlot != 0) continue;
        if (r.Age == 250)
            r.Gone = true;
        else if (r.Age > 150 && Random(100) == 0)
            r.Gone = true;
        if (r.Age < 255) r.Age++;
    }
}

}  // namespace

void AgeCargoContainers() { Age(CargoContainers); }
void AgeEjectedPilots() { Age(EjectedPilots); }
