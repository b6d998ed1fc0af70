#include "onfoot/walking.h"

#include <string>
#include <utility>

#include "onfoot/onfootworld.h"
#include "platform/music.h"
#include "platform/runstate.h"
#include "platform/screen.h"
#include "space/flightloops.h"
#include "space/flightstate.h"
#include "space/walkkeys.h"
#include "world/clock.h"
#include "world/credits.h"
#include "world/gamestate.h"
#include "world/starmap.h"
#include "world/texthelpers.h"

bool PlayerMarkerEnabled = false;
uint16_t PathSearchesThisFrame = 0;

// interim: the view stays where the place put it; the scroll flags are used up.
void ScrollViewToPlayer() {
    for (int i = WalkCmdViewUp; i <= WalkCmdViewLeft; i++) WalkCommands[i] = false;
}

// interim: nobody searches a path yet.
void BuildWalkCostGrid() {}

// interim: any step is the way to the pilot's seat: on a base the ship takes off to
// the flying music, aboard in flight the player takes the controls again.
void WalkStep() {
    bool stepped = false;
    for (int i = WalkCmdUp; i <= WalkCmdDownLeft; i++) {
        stepped = stepped || WalkCommands[i];
        WalkCommands[i] = false;
    }
    if (!stepped) return;
    for (int i = WalkCmdUp; i <= WalkCmdDownLeft; i++) WalkCommandDelay[i] = 0;
    if (PlayerOnFoot) {
        PlayerOnFoot = false;
        PlayerSeat = 1;
        return;
    }
    if (!OnBase) return;
    EndBaseLoop = true;
    ClearMusicState();
    MusicState[FlyingMusicFlag] = true;
    if (MusicFileExists[FlyingATrack]) PlayMusicFile("music/flyinga.ogg");
}

// interim: the player's dot, without the blinking ring around it.
void DrawPlayerMarker() {
    if (IsCellOnScreen(PlayerX, PlayerY)) PutCell(PlayerX - ViewOriginX, PlayerY - ViewOriginY, 2, 7);
}

// interim: a panel over the view saying where the player is and how to take off.
void DrawStatusLine() {
    DrawFilledBox(2, 15, 47, 34, 15, 0);
    LookUpUniverse(CurrentSystem, 1);
    std::string system = CurrentSystem >= 1 && CurrentSystem <= SystemCount ? UniverseSystemName : "";
    const std::pair<const char*, std::string> rows[] = {
        {"PILOT:", PlayerFirstName + " " + PlayerLastName},
        {"SYSTEM:", system},
        {"BASE:", PlayerOnFoot ? std::string("aboard your ship") : CurrentBaseName},
        {"DATE:", FormatDateTime()},
        {"CREDITS:", FormatCredits(PlayerCredits)},
    };
    int row = 18;
    for (const auto& [label, value] : rows) {
        WriteTextOpaque(4, row, 9, label);
        WriteTextOpaque(14, row, 15, value.substr(0, 32));
        row += 2;
    }
    WriteTextOpaque(4, 29, 8, PlayerOnFoot ? "A step takes you back to the controls." : "A step with the arrow keys takes off.");
    WriteTextOpaque(4, 31, 8, "Esc opens the game menu.");
}

// interim: a plain frame around the view.
void DrawScreenBorder() { DrawBox(0, 0, 79, 49, 8); }

// interim: there is no party yet.
void ShowPartyList(uint8_t) {}
