#include "loops/walkscreens.h"

#include "dialogue/messageline.h"
#include "handheld/gamemenu.h"
#include "handheld/handheld.h"
#include "platform/hooks.h"
#include "world/gamestate.h"
#include "onfoot/inventoryscreen.h"
#include "onfoot/lookmode.h"
#include "onfoot/sight.h"
#include "platform/dialogs.h"
#include "platform/input.h"
#include "platform/movie.h"
#include "quests/questclock.h"
#include "quests/questscreen.h"
#include "onfoot/walkkeys.h"

namespace {

// The dot and status line a screen leaves behind it when it closes over the view.
void MarkPlayer(const WalkScreenHooksRecord& hooks) {
    PlayerDot();
    CALL_HOOK(hooks.StatusLine);
}

}  // namespace

void ActOnWalkScreenCommands(const WalkScreenHooksRecord& hooks) {
    if (TakeWalkCommand(WalkCmdMessageLog)) {
        MarkPlayer(hooks);
        ShowMessageLog();
    }
    if (TakeWalkCommand(WalkCmdInventory)) RunInventoryScreen(0, 1, 0);
    if (LetterHeld('b')) {
        RunInventoryScreen(0, 2, 0);
        ClearKeys();
    }
    if (TakeWalkCommand(WalkCmdCombatMode)) CombatMode = true;
    if (WalkCommands[WalkCmdGameMenu]) {
        MarkPlayer(hooks);
        if (ShowGameMenu(1)) CALL_HOOK(hooks.GameMenuQuit);
        WalkCommands[WalkCmdGameMenu] = false;
    }
    OptionsAndQuitKeys();
    if (TakeWalkCommand(WalkCmdHandheld)) {
        OpenHandheld();
        CALL_HOOK(hooks.HandheldClosed);
        WalkCommandDelay[WalkCmdHandheld] = 0;
    }
    // A game chosen on the handheld waits, its files staged, for the base loop:
    // no other screen opens in this frame, so none stages files in their place
    // (a quest started).
    if (PendingLoadSlot > 0) return;
    if (TakeWalkCommand(WalkCmdPartyList)) {
        RunLookMode(false);
        WalkCommandDelay[WalkCmdPartyList] = 0;
    }
    if (WalkCommands[WalkCmdPause]) {
        MarkPlayer(hooks);
        WalkCommands[WalkCmdPause] = false;
        PauseGame();
        WalkCommandDelay[WalkCmdPause] = 0;
    }
    if (KeyFreshPress(KeyF1 + 5)) {
        MarkPlayer(hooks);
        ToggleMovieRecording();
    }
    if (TakeWalkCommand(WalkCmdKeyHelp)) ShowKeyHelp(2);
    if (hooks.QuestsKey && TakeWalkCommand(WalkCmdQuests)) RunQuestSelectionScreen();
}

void CountDownQuestDone() {
    if (QuestDoneCountdown == 0) return;
    QuestDoneCountdown--;
    if (QuestDoneCountdown == 1) FinishQuest();
}
