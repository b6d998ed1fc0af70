/*
 * Defines the tables of space objects and adds entries to them. An asteroid field takes the first
 * inactive swarm slot. A cargo container takes the slot FreeSlotOrUntied gives, overwriting an
 * untied container when none is inactive.
 */
#include "world/spaceobjects.h"

#include "platform/random.h"

IndexedArray<ShotRecord, 1, MaxShots> Shots;
IndexedArray<MissileRecord, 1, MaxMissiles> Missiles;
IndexedArray<AsteroidRecord, 1, MaxAsteroids> Asteroids;
IndexedArray<AsteroidSwarmRecord, 1, MaxAsteroidSwarms> AsteroidSwarms;
IndexedArray<CargoContainerRecord, 1, MaxCargoContainers> CargoContainers;
IndexedArray<EjectedPilotRecord, 1, MaxEjectedPilots> EjectedPilots;

void AddAsteroidSwarm(uint16_t x, uint16_t y, uint16_t size, uint8_t innerRadius) {
    for (int i = 1; i <= MaxAsteroidSwarms; i++) {
        AsteroidSwarmRecord& swarm = AsteroidSwarms[i];
        if (swarm.Active) continue;
        swarm.Active = true;
        swarm.X = x;
        swarm.Y = y;
        swarm.Size = size;
        swarm.InnerRadius = innerRadius;
        return;
    }
}

uint8_t PlaceCargoContainer(uint16_t x, uint16_t y, uint8_t commodity, uint8_t units, uint8_t missionSlot) {
    int slot = FreeSlotOrUntied(CargoContainers);
    if (slot == 0) return 0;
    CargoContainerRecord& c = CargoContainers[slot];
    // The record is reset to its defaults so an overwritten container keeps no Age, Gone or
    // Scanned from before.
    c = CargoContainerRecord{};
    c.Active = true;
    c.Amount = units;
    c.Commodity = missionSlot > 0 ? 250 : commodity;
    // The colour is drawn again whenever it comes out as 6, so a container never gets colour 6.
    do c.Colour = static_cast<uint8_t>(Random(7) + 1);
    while (c.Colour == 6);
    c.MissionSlot = missionSlot;
    c.X = x;
    c.Y = y;
    return static_cast<uint8_t>(slot);
}
