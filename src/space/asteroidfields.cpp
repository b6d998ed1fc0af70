#include "space/asteroidfields.h"

#include "space/spacescene.h"
#include "world/spaceobjects.h"

uint8_t ClaimAsteroidSwarm() {
    uint8_t s = CurrentAsteroidSwarm;
    if (!AsteroidSwarms.Holds(s) || AsteroidSwarms[s].Populated) return 0;
    AsteroidSwarms[s].Populated = true;
    return s;
}

// interim: no asteroids are seeded yet; the fields are populated with the space scenery.
void StreamAsteroids(uint8_t) {}
