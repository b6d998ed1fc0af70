// The screens a frame on foot opens from the walk commands, on a base and aboard a
// ship alike. The two loops differ only in how their view comes back and in what
// the game menu's quit ends, which they hand in: each fills its own record whole
// (BaseWalkScreens in loops/baseloop.cpp, AboardWalkScreens in
// loops/flightloops.cpp); an entry left empty follows the hook rule of
// platform/hooks.h.
#pragma once

struct WalkScreenHooksRecord {
    void (*StatusLine)() = nullptr;      // the status line (and the base's panel) under the view
    void (*GameMenuQuit)() = nullptr;    // the game menu chose to quit: end this loop and the game
    void (*HandheldClosed)() = nullptr;  // repaint the view after the handheld, or leave the loop
    bool QuestsKey = false;              // the quest list opens only on a base
};

// Opens each screen a latched walk command (or a held key) asks for and clears it.
void ActOnWalkScreenCommands(const WalkScreenHooksRecord& hooks);
// Counts the finished quest's last frames down; it ends at 1.
void CountDownQuestDone();
