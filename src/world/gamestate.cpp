/*
 * Defines the game-wide flags and carry limits with their starting values, and says whether the
 * player walks his ship in flight.
 */
#include "world/gamestate.h"

#include "platform/runstate.h"

uint8_t PendingLoadSlot = 0;
uint8_t CurrentSaveSlot = 0;
bool WelcomePending = false;
bool GameOver = false;
int32_t MaxCarriedWeight = 100000;
int32_t CarryThreshold = 20000;
bool ScreenJustClosed = false;
bool EndBaseLoop = false;
bool PlayerOnFoot = false;
bool CombatMode = false;
bool HandheldGameLoaded = false;

bool AboardInFlight() { return PlayerOnFoot && !OnBase; }
