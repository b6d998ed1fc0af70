// The walking key latch: once a frame on foot the held keys become one-shot
// command flags that the on-foot frames, the player's step, the view scroll and
// the combat mode act on. A counter per command decides how soon a held key fires
// again; the steps wait longer the more the player carries.
#pragma once
#include <cstdint>

enum WalkCommand : int {
    WalkCmdExitGame,  // Alt + x
    WalkCmdUp, WalkCmdRight, WalkCmdDown, WalkCmdLeft,  // straight steps
    WalkCmdUpLeft, WalkCmdUpRight, WalkCmdDownRight, WalkCmdDownLeft,  // diagonal steps
    WalkCmdUnused,
    WalkCmdPause, WalkCmdPartyList, WalkCmdHandheld, WalkCmdGameMenu, WalkCmdCombatMode,
    WalkCmdInventory, WalkCmdKeyHelp, WalkCmdWait, WalkCmdMessageLog,
    WalkCmdViewUp, WalkCmdViewRight, WalkCmdViewDown, WalkCmdViewLeft,
    WalkCmdQuests,
    WalkCommandCount  // 24
};

// A flag stays set until its consumer clears it; the latch only sets flags.
extern bool WalkCommands[WalkCommandCount];
// Counters 1..8 count up to WalkLoadDelay + 16, the others up to 15.
extern uint8_t WalkCommandDelay[WalkCommandCount];
// Extra frames a loaded player waits between steps, recomputed on every latch.
extern uint8_t WalkLoadDelay;

// Polls the input and latches the walk commands; Alt + x also ends the base loop
// and the game at once.
void LatchWalkKeys();
// Clears every flag and puts every counter to 5: the start of a stay on a base.
void ResetWalkCommands();
// Takes a command's flag down for its consumer; true when it was up.
bool TakeWalkCommand(WalkCommand command);
// Takes the eight step flags down, leaving the other commands.
void ClearWalkSteps();
