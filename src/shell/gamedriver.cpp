#include "shell/gamedriver.h"

#include <SDL_mixer.h>

#include "casino/casinoship.h"
#include "dialogue/messageline.h"
#include "dialogue/wingmen.h"
#include "fleets/control.h"
#include "fleets/news.h"
#include "missions/missionboards.h"
#include "onfoot/combat.h"
#include "onfoot/onfootworld.h"
#include "onfoot/walkstep.h"
#include "platform/movie.h"
#include "platform/music.h"
#include "platform/runstate.h"
#include "platform/sound.h"
#include "platform/startup.h"
#include "platform/video.h"
#include "shell/gamereset.h"
#include "handheld/savegame.h"
#include "handheld/saveslots.h"
#include "world/gamestate.h"
#include "loops/baseloop.h"
#include "loops/flightloops.h"
#include "space/flightstate.h"
#include "space/proximitygrid.h"
#include "trade/market.h"
#include "world/characters.h"
#include "world/credits.h"
#include "world/fleetrecords.h"
#include "world/missionrecords.h"
#include "world/onfootobjects.h"
#include "world/playerstate.h"
#include "world/records.h"
#include "world/routing.h"
#include "world/ships.h"
#include "world/starmap.h"

namespace {

// The player's ship fittings and flags of the loops that no save carries over.
void ResetLoopFlags() {
    FightLeftOnBase = FightLeftAboard = false;
    ScreenJustClosed = false;
    FleetIsNavTarget = false;
    SelectedFleetMarker = NoFleet;
    TurretAiFitted.Fill(false);
    TurretAiOn.Fill(true);
    TurretCapacitor.Fill(false);
    CurrentSaveSlot = 0;
    SavedBannerFrames = 0;
}

void ResetPlayerRecords() {
    PlayerProficiencies.Fill(0);
    for (WoundRecord& wound : PlayerWounds) wound.Severity = 0;
    BannedFromBase.Fill(0);
    BaseVisited.Fill(false);
    BaseVisited[StartBase] = true;
    for (MissionResultRecord& result : MissionResultQueue) result.Code = 0;
    TerminalPurchaseMade = true;
    CasinoBanDays = 0;
}

void ResetPlayerEffects() {
    PlayerOnFoot = false;
    GameOver = false;
    CombatCursorX = 60;
    CombatCursorY = 32;
    UniverseUpgradePending = false;
    ArriveAtShipHatch = true;
    StopMusic();
    QuitRequested = false;
    PlayerQuickness = 0;
    ZephraneLevel = 0;
    RepairNanobots = 0;
    CarriedWeight = 0;
    HiredWingmanState = 0;
    HiredWingmanName.clear();
    WingmanShip = 0;
    WingmanJumpStage = 0;
    FirstBaseLoop = true;
    CasinoShipAfloat = true;
    CarriesArmsOnCasino = false;
    // A game begins on a base, walking no ship: not where the last game left
    // the player (a load puts its own values back after this).
    WalkedShip = 0;
    WalkedShipIsFighter = false;
    DockedShip = NoWalkedShip;
    PreviousPlayerArea = 'A';
}

// A save that cannot be loaded, or whose files the play folder does not take,
// must cost the player nothing: the game state is left as it is, and the reason
// is shown.
bool PendingSaveLoadable() {
    SaveSlotRecord slot = CheckSaveSlot(PendingLoadSlot);
    if (slot.Status == SlotLoadable) return ChooseSavedGame(PendingLoadSlot);
    ShowSaveRefusal(PendingLoadSlot, slot);
    return false;
}

}  // namespace

void StartGameState() {
    GameRunning = true;
    WelcomePending = true;
    OnBase = true;
    ResetLoopFlags();
    // A game started from the new-game screen has its boards and wingmen prepared.
    if (PendingLoadSlot > 0) {
        ClearAllMissionTables();
        ClearWingmenForHire();
    }
    ClearCourse();
    ResetCharactersToPlayer();
    GiveRandomEquipment(0, true);
    ClearOnFootLists();
    ClearFleetTables();
    RebuildWarSituation();
    FighterCount = 1;
    CapitalCount = 1;
    NewsPageMode = 1;
    ClearProximityGrid();
    ResetPlayerRecords();
    ResetNewsFeed();
    AchievementList.clear();
    ResetPlayerEffects();
    // Nothing said in an earlier game is left on the message line.
    ForgetMessageLine();
    AskBeforeQuit = true;
}

void EndGameState() {
    AskBeforeQuit = false;
    if (AudioOpen) Mix_HaltChannel(-1);
    StopMusic();
    DropChosenGame();  // a load chosen in a game that ended otherwise (a quit)
    DeleteRunScratchFiles(true);
    // A movie being recorded ends with its closing time line.
    StopMovieRecording();
    // Nothing of this game is left for the next one, nor for the main menu.
    ResetGameState();
}

void StartChosenGame() {
    uint8_t slot = PendingLoadSlot;
    ResetGameState();
    PendingLoadSlot = slot;
    StartGameState();
}

void PlayGame() {
    if (PendingLoadSlot > 0 && !PendingSaveLoadable()) {
        PendingLoadSlot = 0;
        return;
    }
    if (PendingLoadSlot > 0)
        StartChosenGame();
    else
        StartGameState();
    while (GameRunning) {
        if (OnBase)
            RunBaseLoop();
        else
            RunSpaceLoop();
        // A game chosen on the handheld is loaded as one chosen at the main menu:
        // the stay it was chosen in is over, and nothing of its game goes on.
        if (GameRunning && PendingLoadSlot > 0) StartChosenGame();
    }
    EndGameState();
}
