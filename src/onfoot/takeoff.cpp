#include "onfoot/takeoff.h"

#include "platform/music.h"
#include "platform/runstate.h"
#include "world/gamestate.h"

bool PilotAtFirstConsole = true;

// interim: on a base the ship takes off at once, the flight beginning to its first
// track; in flight the player already sits at the controls. The interior is not
// left behind, since none is built yet.
void TakeShipControls() {
    if (!OnBase) return;
    EndBaseLoop = true;
    ClearMusicState();
    MusicState[FlyingMusicFlag] = true;
    if (MusicFileExists[FlyingATrack]) PlayMusicFile("music/flyinga.ogg");
}

// interim: there is no interior to step out of yet.
void StepShipToBase(uint8_t, uint8_t) {}
