#include "world/stars.h"

#include "world/gamestate.h"

// interim: kept with the stars until the space-scene helpers are built, whose unit owns it.
void ScatterStars() {
    if (PlayerOnFoot)
        PlaceStars(0, 1, 88, 130);
    else
        PlaceStars(0, 1, 78, 47);
}
