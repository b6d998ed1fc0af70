#include "heldkeys.h"

#include <set>

#include "platform/input.h"

namespace {

std::set<int> Held;
int Polls = 0;

// Runs at the start of each poll, before the poll ages the repeat counters:
// a new key gets 26 so that the poll leaves it at 25, a fresh press.
void ApplyHeldKeys() {
    Polls++;
    for (int k = 1; k <= KeyCount; k++) {
        bool hold = Held.count(k) > 0;
        if (hold && !KeyHeld[k]) KeyRepeat[k] = 26;
        if (!hold) KeyRepeat[k] = 0;
        KeyHeld[k] = hold;
    }
}

}  // namespace

void HoldKeys(std::initializer_list<int> keys) {
    Held = keys;
    Polls = 0;
    PollInputHook = ApplyHeldKeys;
}

void ReleaseHeldKeys() {
    Held.clear();
    Polls = 0;
    ClearKeys();
    PollInputHook = nullptr;
}

int PollsSeen() { return Polls; }
