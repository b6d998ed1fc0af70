#include "space/walkkeys.h"

#include <algorithm>
#include <iterator>

#include "onfoot/combat.h"
#include "platform/input.h"

bool WalkCommands[WalkCommandCount];
uint8_t WalkCommandDelay[WalkCommandCount];
uint8_t WalkLoadDelay = 0;

namespace {

bool Letter(char letter) { return KeyHeld[KeyLetterA + (letter - 'a')]; }
bool Digit(int d) { return KeyHeld[KeyDigit0 + d]; }
bool Keypad(int d) { return KeyHeld[KeyKeypad0 + d]; }

// The keys of each step direction: the arrow or Home/PageUp/PageDown/End, the
// main keyboard digit and the keypad digit.
bool StepKeyHeld(int command) {
    switch (command) {
        case WalkCmdUp: return KeyHeld[KeyUp] || Digit(8) || Keypad(8);
        case WalkCmdRight: return KeyHeld[KeyRight] || Digit(6) || Keypad(6);
        case WalkCmdDown: return KeyHeld[KeyDown] || Digit(2) || Keypad(2);
        case WalkCmdLeft: return KeyHeld[KeyLeft] || Digit(4) || Keypad(4);
        case WalkCmdUpLeft: return KeyHeld[KeyHome] || Digit(7) || Keypad(7);
        case WalkCmdUpRight: return KeyHeld[KeyPageUp] || Digit(9) || Keypad(9);
        case WalkCmdDownRight: return KeyHeld[KeyPageDown] || Digit(3) || Keypad(3);
        case WalkCmdDownLeft: return KeyHeld[KeyEnd] || Digit(1) || Keypad(1);
        default: return false;
    }
}

void LatchSteps(int first, int last, int walkWait, int runWait, bool testM) {
    bool running = KeyHeld[KeyTab] && !CombatMode;
    for (int i = first; i <= last; i++) {
        if (WalkCommandDelay[i] < WalkLoadDelay + 16) WalkCommandDelay[i]++;
        int counter = WalkCommandDelay[i];
        bool ready = CombatMode || counter >= WalkLoadDelay + walkWait || (running && counter >= WalkLoadDelay + runWait);
        if (ready && StepKeyHeld(i) && !(testM && Letter('m'))) WalkCommands[i] = true;
    }
}

}  // namespace

void ResetWalkCommands() {
    std::fill(std::begin(WalkCommands), std::end(WalkCommands), false);
    std::fill(std::begin(WalkCommandDelay), std::end(WalkCommandDelay), 5);
}

// interim: polls and latches only the steps and the view scroll (m with a
// direction), without the load's pace; the other commands come with the walking
// key latch.
void LatchWalkKeys() {
    PollInput();
    LatchSteps(WalkCmdUp, WalkCmdLeft, 12, 4, true);
    LatchSteps(WalkCmdUpLeft, WalkCmdDownLeft, 16, 5, false);
    if (Letter('m'))
        for (int i = 0; i < 4; i++)
            if (StepKeyHeld(WalkCmdUp + i)) WalkCommands[WalkCmdViewUp + i] = true;
}
