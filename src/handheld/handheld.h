// The player's handheld computer, opened with c on foot.
#pragma once

// Set by the handheld when the player loaded a saved game from it: the game he was
// in is gone, and whatever opened the handheld ends without going on.
extern bool HandheldGameLoaded;

// Its screens until the player closes it; choosing a saved game to load sets
// PendingLoadSlot and OnBase.
void OpenHandheld();
