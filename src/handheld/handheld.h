// The player's handheld computer, opened with c on foot.
#pragma once

// Its screens until the player closes it; choosing a saved game to load sets
// PendingLoadSlot and OnBase.
void OpenHandheld();
// Set by the handheld when it loaded a saved game (the base scene was rebuilt):
// a screen that opens the handheld clears it first, and closes when it is set
// afterwards.
extern bool HandheldGameLoaded;
