#include "onfoot/interaction.h"

#include "platform/music.h"
#include "platform/runstate.h"
#include "space/flightloops.h"
#include "world/gamestate.h"
#include "world/walkingmap.h"

// interim: a bump into the player's own ship on a base (kind 'Z', the ship stands
// in colour 2 on its pad) takes off; every other bump does nothing until the
// conversations, terminals, seats and doors to the ship are built. The flight
// begins to its first track.
void InteractWithCell(int x, int y) {
    if (!IsOnWalkingMap(x, y) || PlayerOnFoot || !OnBase) return;
    const BaseFieldRecord& cell = WalkingMap[x][y];
    if (cell.Kind != 'Z' || cell.Colour != 2 || cell.Walkable) return;
    EndBaseLoop = true;
    ClearMusicState();
    MusicState[FlyingMusicFlag] = true;
    if (MusicFileExists[FlyingATrack]) PlayMusicFile("music/flyinga.ogg");
}
