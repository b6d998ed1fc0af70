#include "space/flightloops.h"

#include <string>
#include <utility>

#include "handheld/savegame.h"
#include "onfoot/basemusic.h"
#include "platform/dialogs.h"
#include "platform/input.h"
#include "platform/movie.h"
#include "platform/music.h"
#include "platform/runstate.h"
#include "platform/screen.h"
#include "platform/stars.h"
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
bool UniverseUpgradePending = false;
uint16_t HiredWingmanSlot = 0;

namespace {

// interim: where the player is, drawn in place of the walking view.
void DrawInterimBaseView() {
    ClearScreen();
    DrawMenuStars();
    DrawBox(16, 15, 63, 34, 15);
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
        WriteTextOpaque(20, row, 9, label);
        WriteTextOpaque(30, row, 15, value.substr(0, 32));
        row += 2;
    }
    WriteTextOpaque(20, 29, 8, "Life on the base is still being built.");
    WriteTextOpaque(20, 31, 8, "Press Esc to leave the game.");
}

// interim: the arrival, without walking map, characters or quests.
void ArriveOnBase() {
    if (PendingLoadSlot > 0) {
        // A save that cannot be read ends the game rather than play on a half-made world.
        if (!LoadGame(PendingLoadSlot)) GameRunning = false;
        PendingLoadSlot = 0;
    } else {
        // Landing brings the market up to the hour the player arrives in.
        if (MarketHoursPending == 0) MarketHoursPending = 1;
        CatchUpMarket();
    }
    WelcomePending = false;
    FirstBaseLoop = false;
    CurrentBaseName.clear();
    FindCurrentBaseName();
    if (BaseVisited.Holds(CurrentBase)) BaseVisited[CurrentBase] = true;
}

}  // namespace

// interim: shows where the player is (pilot, system, base, date and credits)
// until Esc ends the game; walking, characters, terminals, the world's clock and
// take-off come with the on-foot world.
void RunBaseLoop() {
    ArriveOnBase();
    ClearKeys();
    SetMouseBounds(0, 0, 79, 49);
    while (GameRunning && OnBase) {
        PollInput();
        HandleMovieKey();
        if (KeyHeld[KeyEsc]) GameRunning = false;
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
