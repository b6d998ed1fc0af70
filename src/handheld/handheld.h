// The player's handheld computer, opened with c on foot.
#pragma once

// Its screens until the player closes it; choosing a saved game to load sets
// PendingLoadSlot and OnBase.
void OpenHandheld();
