#include "space/flightloops.h"

#include <string>
#include <utility>

#include "handheld/savegame.h"
#include "onfoot/arrival.h"
#include "onfoot/basemusic.h"
#include "onfoot/landmark.h"
#include "onfoot/onfootworld.h"
#include "onfoot/pathfinding.h"
#include "onfoot/place.h"
#include "onfoot/sight.h"
#include "onfoot/statusline.h"
#include "onfoot/walkstep.h"
#include "platform/dialogs.h"
#include "platform/input.h"
#include "platform/movie.h"
#include "platform/music.h"
#include "platform/runstate.h"
#include "platform/screen.h"
#include "platform/timing.h"
#include "platform/video.h"
#include "space/walkkeys.h"
#include "trade/market.h"
#include "world/characters.h"
#include "world/clock.h"
#include "world/credits.h"
#include "world/gamestate.h"
#include "world/playerstate.h"
#include "world/starmap.h"
#include "world/texthelpers.h"

uint8_t CurrentQuadrant = 1;
uint8_t SelectedNavPoint = 0;
bool FleetIsNavTarget = false;
bool ScreenJustClosed = false;
bool FirstBaseLoop = true;
bool EndBaseLoop = false;
bool UniverseUpgradePending = false;
uint16_t HiredWingmanSlot = 0;

namespace {

// interim: a panel over the base saying where the player is, until the base loop
// shows the welcome page and the status line alone.
void DrawWherePanel() {
    DrawBox(2, 15, 47, 34, 15);
    LookUpUniverse(CurrentSystem, 1);
    std::string system = CurrentSystem >= 1 && CurrentSystem <= SystemCount ? UniverseSystemName : "";
    const std::pair<const char*, std::string> rows[] = {
        {"PILOT:", PlayerFirstName + " " + PlayerLastName},
        {"SYSTEM:", system},
        {"BASE:", CurrentBaseName},
        {"DATE:", FormatDateTime()},
        {"CREDITS:", FormatCredits(PlayerCredits)},
    };
    int row = 18;
    for (const auto& [label, value] : rows) {
        WriteTextOpaque(4, row, 9, label);
        WriteTextOpaque(14, row, 15, value.substr(0, 32));
        row += 2;
    }
    WriteTextOpaque(4, 29, 8, "Walk into your ship to take off.");
    WriteTextOpaque(4, 31, 8, "Press Esc to leave the game.");
}

// interim: the arrival builds the base's map with the player beside his ship, without
// fly-in, characters or quests.
void ArriveOnBase() {
    bool newGame = WelcomePending;
    if (PendingLoadSlot > 0) {
        // A save that cannot be read ends the game rather than play on a half-made world.
        if (!LoadGame(PendingLoadSlot)) GameRunning = false;
        PendingLoadSlot = 0;
    } else {
        // A landing chooses the landmark of a mining base afresh.
        SurfaceFeatureX = SurfaceFeatureY = 0;
        // Landing brings the market up to the hour the player arrives in.
        if (MarketHoursPending == 0) MarketHoursPending = 1;
        CatchUpMarket();
    }
    WelcomePending = false;
    FirstBaseLoop = false;
    CurrentBaseName.clear();
    FindCurrentBaseName();
    if (BaseVisited.Holds(CurrentBase)) BaseVisited[CurrentBase] = true;
    ResetOnFootState();
    LoadBaseMap();
    PlacePlayerBesideShip(newGame);
}

}  // namespace

// interim: the player walks the base under a panel saying where he is (pilot, system,
// base, date and credits); walking into his ship takes off and Esc ends the game;
// characters, terminals and the world's clock come with the on-foot world.
void RunBaseLoop() {
    ArriveOnBase();
    ClearKeys();
    ResetWalkCommands();
    SetMouseBounds(0, 0, 79, 49);
    EndBaseLoop = false;
    while (GameRunning && OnBase && !EndBaseLoop) {
        HandleMovieKey();
        if (KeyHeld[KeyEsc]) GameRunning = false;
        // On a base the market keeps time with the clock.
        if (MarketHoursPending > 0) CatchUpMarket();
        ClearScreen();
        UpdateSightAndDoors();
        ScrollViewByKeys();
        PathSearchesThisFrame = 0;
        BuildWalkCostGrid();
        DrawOnFootView(false);
        DrawStatusLine();
        DrawWherePanel();
        if (Characters[0].Stunned < 91 && CarriedWeight < MaxCarriedWeight) {
            WalkStep();
        } else {
            for (int d = WalkCmdUp; d <= WalkCmdDownLeft; d++) WalkCommands[d] = false;
        }
        if (PlayerMarkerShown) DrawPlayerMarker();
        LatchWalkKeys();
        PresentScreen();
        ChooseBaseMusic();
        RecordMovieFrame(25);
        DelayMs(25);
    }
    // The take-off goes on to the flight loop; a game that ended goes nowhere.
    if (EndBaseLoop && GameRunning) OnBase = false;
    ClearKeys();
}

// interim: there is no flight yet; the ship sets down again at once on CurrentBase.
void RunSpaceLoop() { OnBase = true; }
