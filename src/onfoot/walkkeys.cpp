/*
 * Turns held keys into latched walk commands each frame, pacing repeats with one counter per
 * command. LatchWalkKeys polls input, derives WalkLoadDelay from the carried weight and counts
 * every counter up, then sets flags in WalkCommands; readers clear them through TakeWalkCommand or
 * ClearWalkSteps. Step directions latch once their counter reaches a wait raised by the load.
 * Guarded keys latch only while their counter stands at GuardFull. Counters only drop when other
 * code lowers them, as WalkStep zeroes the step delays after a step or ResetWalkCommands sets them
 * all to 5.
 */
#include "onfoot/walkkeys.h"

#include <algorithm>
#include <iterator>

#include "onfoot/combat.h"
#include "onfoot/onfootworld.h"
#include "platform/input.h"
#include "platform/runstate.h"
#include "world/gamestate.h"

// Both arrays are indexed by WalkCommand; a flag stays set until its reader takes it.
bool WalkCommands[WalkCommandCount];
uint8_t WalkCommandDelay[WalkCommandCount];
// Extra frames every step must wait, recomputed from LoadDelay each frame.
uint8_t WalkLoadDelay = 0;

namespace {

bool Keypad(int d) { return KeyHeld[KeyKeypad0 + d]; }

// The keys of each step direction, indexed by the command: the arrow or
// Home/PageUp/PageDown/End, the main keyboard digit and the keypad digit.
bool StepKeyHeld(int command) {
    switch (command) {
        case WalkCmdUp: return KeyHeld[KeyUp] || DigitHeld(8) || Keypad(8);
        case WalkCmdRight: return KeyHeld[KeyRight] || DigitHeld(6) || Keypad(6);
        case WalkCmdDown: return KeyHeld[KeyDown] || DigitHeld(2) || Keypad(2);
        case WalkCmdLeft: return KeyHeld[KeyLeft] || DigitHeld(4) || Keypad(4);
        case WalkCmdUpLeft: return KeyHeld[KeyHome] || DigitHeld(7) || Keypad(7);
        case WalkCmdUpRight: return KeyHeld[KeyPageUp] || DigitHeld(9) || Keypad(9);
        case WalkCmdDownRight: return KeyHeld[KeyPageDown] || DigitHeld(3) || Keypad(3);
        case WalkCmdDownLeft: return KeyHeld[KeyEnd] || DigitHeld(1) || Keypad(1);
        default: return false;
    }
}

// A heavier load slows the steps: 0 at the threshold, 25 parts of the way to the
// most the player can carry.
uint8_t LoadDelay() {
    if (CarriedWeight <= CarryThreshold) return 0;
    int64_t span = static_cast<int64_t>(MaxCarriedWeight) - CarryThreshold;
    if (span <= 0) return 255;
    int64_t delay = (static_cast<int64_t>(CarriedWeight) - CarryThreshold) * 25 / span;
    return static_cast<uint8_t>(std::min<int64_t>(delay, 255));
}

// Step counters stop at the load delay plus 16, the longest walk wait, so a held step always
// becomes ready; other counters stop at GuardFull.
void CountUp() {
    if (WalkCommandDelay[0] < GuardFull) WalkCommandDelay[0]++;
    int stepTop = WalkLoadDelay + 16;
    for (int i = WalkCmdUp; i <= WalkCmdDownLeft; i++)
        if (WalkCommandDelay[i] < stepTop) WalkCommandDelay[i]++;
    for (int i = WalkCmdUnused; i < WalkCommandCount; i++)
        if (WalkCommandDelay[i] < GuardFull) WalkCommandDelay[i]++;
}

// Walking waits its counter out, running (Tab) waits less; in combat mode the
// time units pace the player, so every held direction latches.
void LatchSteps(int first, int last, int walkWait, int runWait, bool testM) {
    bool running = KeyHeld[KeyTab] && !CombatMode;
    for (int i = first; i <= last; i++) {
        int counter = WalkCommandDelay[i];
        bool ready = CombatMode || counter >= WalkLoadDelay + walkWait || (running && counter >= WalkLoadDelay + runWait);
        if (ready && StepKeyHeld(i) && !(testM && LetterHeld('m'))) WalkCommands[i] = true;
    }
}

void LatchWalkGuard(int command, bool held) {
    if (WalkCommandDelay[command] == GuardFull && held) WalkCommands[command] = true;
}

}  // namespace

void ResetWalkCommands() {
    std::fill(std::begin(WalkCommands), std::end(WalkCommands), false);
    std::fill(std::begin(WalkCommandDelay), std::end(WalkCommandDelay), 5);
}

// An out-of-range command reads as not latched; a true result also clears the flag.
bool TakeWalkCommand(WalkCommand command) {
    if (command < 0 || command >= WalkCommandCount || !WalkCommands[command]) return false;
    WalkCommands[command] = false;
    return true;
}

void ClearWalkSteps() {
    for (int d = WalkCmdUp; d <= WalkCmdDownLeft; d++) WalkCommands[d] = false;
}

void LatchWalkKeys() {
    PollInput();
    WalkLoadDelay = LoadDelay();
    CountUp();
    // Alt+X ends both the base loop and the game at once.
    if (AltHeld() && LetterHeld('x')) {
        WalkCommands[WalkCmdExitGame] = true;
        EndBaseLoop = true;
        GameRunning = false;
    }
    LatchSteps(WalkCmdUp, WalkCmdLeft, 12, 4, true);
    LatchSteps(WalkCmdUpLeft, WalkCmdDownLeft, 16, 5, false);
    LatchWalkGuard(WalkCmdPause, LetterHeld('p'));
    LatchWalkGuard(WalkCmdPartyList, LetterHeld('l'));
    LatchWalkGuard(WalkCmdHandheld, LetterHeld('c'));
    if (KeyHeld[KeyEsc]) WalkCommands[WalkCmdGameMenu] = true;
    if (ConfirmKeyHeld()) WalkCommands[WalkCmdCombatMode] = true;
    LatchWalkGuard(WalkCmdInventory, LetterHeld('e') || LetterHeld('i'));
    if (KeyHeld[KeyF1 + 9] || LetterHeld('h')) WalkCommands[WalkCmdKeyHelp] = true;
    if (LetterHeld('q') && !ShiftHeld()) WalkCommands[WalkCmdQuests] = true;
    bool waitHeld = LetterHeld('w') || DigitHeld(5) || KeyHeld[KeyFullStop] || Keypad(5);
    // Releasing the wait keys tops up the counter, so the next press latches at once.
    if (!waitHeld) WalkCommandDelay[WalkCmdWait] = GuardFull;
    LatchWalkGuard(WalkCmdWait, waitHeld);
    if (KeyHeld[KeyF1 + 4]) WalkCommands[WalkCmdMessageLog] = true;
    // Assumes the four view commands follow the same order as WalkCmdUp through WalkCmdLeft.
    if (LetterHeld('m')) {
        for (int i = 0; i < 4; i++)
            if (StepKeyHeld(WalkCmdUp + i)) WalkCommands[WalkCmdViewUp + i] = true;
    }
}
