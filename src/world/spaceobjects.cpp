#include "world/spaceobjects.h"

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
