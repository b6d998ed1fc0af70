#include "shell/gamehooks.h"

#include "loops/hooks.h"
#include "world/basemusic.h"
#include "platform/hooks.h"
#include "platform/music.h"
#include "platform/runstate.h"
#include "world/gamestate.h"
#include "world/stars.h"

namespace {

void ChooseMusicOfPlaceInGame() {
    if (OnBase || PlayerOnFoot)
        ChooseBaseMusic();
    else
        ChooseFlightMusic();
}

// Aboard the flying ship the stars belong to the ship's walking map; a full-screen
// page needs screen stars, and the ship's come back when it closes.
bool ShipStarsShown() { return PlayerOnFoot && !OnBase; }

void ScatterScreenStars() {
    if (!ShipStarsShown()) return;
    PlayerOnFoot = false;
    ScatterStars();
    PlayerOnFoot = true;
}

void ScatterShipStars() {
    if (ShipStarsShown()) ScatterStars();
}

}  // namespace

void InstallGameHooks() {
    PlatformHooks.ChooseMusicOfPlace = ChooseMusicOfPlaceInGame;
    PlatformHooks.BeforeStarScreen = ScatterScreenStars;
    PlatformHooks.AfterStarScreen = ScatterShipStars;
    InstallHooks();
}
