#include "shell/gamehooks.h"

#include "loops/hooks.h"
#include "world/basemusic.h"
#include "platform/hooks.h"
#include "platform/music.h"
#include "platform/runstate.h"
#include "world/gamestate.h"
#include "world/stars.h"

namespace {

// Aboard the flying ship the stars belong to the ship's walking map; a full-screen
// page needs screen stars, and the ship's come back when it closes.
void ScatterScreenStars() {
    if (!AboardInFlight()) return;
    PlayerOnFoot = false;
    ScatterStars();
    PlayerOnFoot = true;
}

void ScatterShipStars() {
    if (AboardInFlight()) ScatterStars();
}

}  // namespace

void InstallGameHooks() {
    PlatformHooks.ChooseMusicOfPlace = KeepMusicGoing;
    PlatformHooks.BeforeStarScreen = ScatterScreenStars;
    PlatformHooks.AfterStarScreen = ScatterShipStars;
    InstallHooks();
}
