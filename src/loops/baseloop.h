// The base loop, one of the two main loops of a game that the game driver
// alternates (the other is the flight loop): the player on foot on a base.
#pragma once

#include "handheld/savegame.h"  // UniverseUpgradePending: a load from a smaller universe waits to be built

extern bool FirstBaseLoop;  // the first load of the game shows the opening wipe

// The on-base loop: loads the save in PendingLoadSlot when there is one, shows the
// welcome page in a new game, else lands at CurrentBase; returns at take-off
// (OnBase cleared), when the game ends (GameRunning cleared), or when a game was
// picked on the handheld (OnBase and PendingLoadSlot kept: the next entry loads it).
void RunBaseLoop();

// The steps of the loop, apart for the tests.
// The entry of the base loop (a saved game, a landing or a new game) and its common
// part. A saved game that cannot be loaded ends the game (GameRunning cleared) with
// its box, and nothing is entered.
void EnterBase();
// One frame of the base loop.
void BaseFrame();
// After the last frame: the player takes off, or the game ends.
void LeaveBase();
// The landing's step: the quest items waiting on this base lie down on its
// ground, at the cell the quest gave or, given none, on a free floor cell drawn
// at random; an item that finds no room waits for the next landing.
void PlaceQuestItemsHere();
// The landing's step: the hired wingman whose contract ran out leaves.
void EndWingmanContract();
