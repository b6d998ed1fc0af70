// The state of the game being played that the game driver, the loops, the
// subsystems under them and the saved games share. A subsystem ends the base loop
// or tells it that a screen closed over the view through these flags.
#pragma once
#include <cstdint>

extern uint8_t PendingLoadSlot;   // the save slot 1..10 the base loop loads when it starts; 0 a fresh game
extern uint8_t CurrentSaveSlot;   // the slot this game was last saved to or loaded from; 0 none yet
extern bool WelcomePending;       // the base loop shows the start-of-game help at a new game
extern bool GameOver;             // the player has died
extern int32_t MaxCarriedWeight;  // what the player can carry on foot at most
extern int32_t CarryThreshold;    // the weight above which carrying slows the player
// A modal screen (casino game, terminal, conversation, the hold) closed this frame:
// the loop's frame leaves the view as the screen's closing drew it.
extern bool ScreenJustClosed;
extern bool EndBaseLoop;          // the base loop ends after this pass (a take-off, or the game ends)
extern bool PlayerOnFoot;         // the player walks inside the flying ship (not on a base)
extern bool CombatMode;           // the time-unit combat mode on foot is on
// The player walks the interior of his ship out in space: on foot, not on a base.
bool AboardInFlight();

// Set by the handheld when it has scheduled a saved game to load: a screen that
// opens the handheld clears it first, and closes when it is set afterwards.
extern bool HandheldGameLoaded;
