#include "space/sequences.h"

#include "platform/runstate.h"
#include "space/flightstate.h"
#include "space/spacescene.h"
#include "world/gamestate.h"

// interim: the player's ship gone ends the flight and the game at once; the
// sequence's frames, picture and music come with the sequences.
void RunDeathSequence() {
    bool active = WithPlayerShip([](const auto& s) { return s.Active; });
    if (active || DeathFrame != 0) return;
    DeathFrame = 1;
    EndSpaceLoop = true;
    GameOver = true;
    GameRunning = false;
}
// interim: no jump runs yet.
void RunJumpSequence() {}
// interim: no landing runs yet.
void RunLandingSequence() {}
