#include "shell/gamedriver.h"

#include <SDL_mixer.h>

#include "fleets/control.h"
#include "handheld/savegame.h"
#include "handheld/saveslots.h"
#include "loops/baseloop.h"
#include "loops/flightloops.h"
#include "onfoot/onfootworld.h"
#include "platform/movie.h"
#include "platform/music.h"
#include "platform/runstate.h"
#include "platform/sound.h"
#include "platform/startup.h"
#include "shell/gamereset.h"
#include "world/gamestate.h"
#include "world/playerstate.h"

namespace {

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
    // The turrets' controllers come switched on as soon as they are fitted.
    TurretAiOn.Fill(true);
    // The player stands on the base healthy and unarmed, and the war of the 32
    // systems begins with the fleets that stand in them.
    GiveRandomEquipment(0, true);
    RebuildWarSituation();
    BaseVisited[StartBase] = true;
    StopMusic();
    QuitRequested = false;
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
