// The screens a frame on foot opens from the walk commands, on a base and aboard a
// ship alike. The two loops differ only in how their view comes back and in what
// the game menu's quit ends, which they hand in.
#pragma once

struct WalkScreenHooksRecord {
    void (*StatusLine)();      // the status line (and the base's panel) under the view
    void (*GameMenuQuit)();    // the game menu chose to quit: end this loop and the game
    void (*HandheldClosed)();  // repaint the view after the handheld, or leave the loop
    bool QuestsKey;            // the quest list opens only on a base
};

// Opens each screen a latched walk command (or a held key) asks for and clears it.
void ActOnWalkScreenCommands(const WalkScreenHooksRecord& hooks);
// Counts the finished quest's last frames down; it ends at 1.
void CountDownQuestDone();

// Hands the walking world the screens and seats a bump opens (InteractionHooks):
// the inventory, the base terminals, the hold, the pilot's seat, the bed and the
// casino's tables.
void InstallInteractionHooks();
