#include "world/stars.h"

#include "platform/stars.h"
#include "world/gamestate.h"

// Aboard the flying ship the stars fill the walking map's open space, which is larger than the view.
void ScatterStars() {
    if (PlayerOnFoot)
        PlaceStars(0, 1, 88, 130);
    else
        PlaceStars(0, 1, 78, 47);
}
