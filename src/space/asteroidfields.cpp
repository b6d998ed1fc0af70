#include "space/asteroidfields.h"

#include "space/patrols.h"
#include "space/spacescene.h"
#include "world/bases.h"
#include "world/starmap.h"
#include "world/spaceobjects.h"

uint8_t ClaimAsteroidSwarm() {
    uint8_t s = CurrentAsteroidSwarm;
    if (!AsteroidSwarms.Holds(s) || AsteroidSwarms[s].Populated) return 0;
    AsteroidSwarms[s].Populated = true;
    return s;
}

// interim: no asteroids are seeded yet; the fields are populated with the space scenery.
void StreamAsteroids(uint8_t) {}

// interim: the counts and nav-point flags the system's builders append after, the
// fields and the patrols' incidents; the ships, shots and wreckage stay.
void ResetSpaceObjects() {
    NavPointCount = 0;
    BaseCount = 0;
    BlinkingLightCount = 0;
    for (int n = 1; n <= MaxNavPoints; n++) {
        NavPoints[n].HasBase = false;
        NavPoints[n].IsJumpPoint = false;
        NavPoints[n].MissionTriggered = false;
    }
    for (AsteroidSwarmRecord& swarm : AsteroidSwarms) swarm = {};
    NavPointIncidents.Fill(0);
}

// interim: the field stays empty until the asteroid fields are built.
void PopulateAsteroidSwarm(uint8_t) {}
