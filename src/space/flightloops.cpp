#include "space/flightloops.h"

#include <string>
#include <utility>

#include "handheld/savegame.h"
#include "onfoot/arrival.h"
#include "onfoot/basemusic.h"
#include "onfoot/landmark.h"
#include "onfoot/onfootworld.h"
#include "onfoot/place.h"
#include "onfoot/sight.h"
#include "onfoot/statusline.h"
#include "platform/dialogs.h"
#include "platform/input.h"
#include "platform/movie.h"
#include "platform/music.h"
#include "platform/runstate.h"
#include "platform/screen.h"
#include "platform/timing.h"
#include "platform/video.h"
#include "trade/market.h"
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

// interim: the base around the player under a panel saying where he is; the status
// line, the player's blinking marker and the people come with the on-foot world.
void DrawInterimBaseView() {
    ClearScreen();
    UpdateSightAndDoors();
    DrawOnFootView(false);
    DrawStatusLine();
    if (IsCellOnScreen(PlayerX, PlayerY)) PutCell(PlayerX - ViewOriginX, PlayerY - ViewOriginY, 2, 7);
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
    WriteTextOpaque(4, 29, 8, "A step with the arrow keys takes off.");
    WriteTextOpaque(4, 31, 8, "Press Esc to leave the game.");
}

// A fresh press of a walking key: arrows, keypad digits and Home, End, Page Up, Page Down.
bool StepKeyPressed() {
    const int keys[] = {KeyUp, KeyDown, KeyLeft, KeyRight, KeyHome, KeyEnd, KeyPageUp, KeyPageDown,
                        KeyKeypad0 + 1, KeyKeypad0 + 2, KeyKeypad0 + 3, KeyKeypad0 + 4,
                        KeyKeypad0 + 6, KeyKeypad0 + 7, KeyKeypad0 + 8, KeyKeypad0 + 9};
    for (int key : keys)
        if (KeyFreshPress(key)) return true;
    return false;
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

// interim: shows the base around the player and where he is (pilot, system, base,
// date and credits); a step takes off and Esc ends the game; walking, characters,
// terminals and the world's clock come with the on-foot world.
void RunBaseLoop() {
    ArriveOnBase();
    ClearKeys();
    SetMouseBounds(0, 0, 79, 49);
    while (GameRunning && OnBase) {
        PollInput();
        HandleMovieKey();
        if (KeyHeld[KeyEsc]) GameRunning = false;
        if (StepKeyPressed()) OnBase = false;
        // On a base the market keeps time with the clock.
        if (MarketHoursPending > 0) CatchUpMarket();
        DrawInterimBaseView();
        PresentScreen();
        ChooseBaseMusic();
        RecordMovieFrame(25);
        DelayMs(25);
    }
    ClearKeys();
}

// interim: there is no flight yet; the ship sets down again at once on CurrentBase.
void RunSpaceLoop() { OnBase = true; }
