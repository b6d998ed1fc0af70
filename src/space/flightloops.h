// The two main loops of a game, which the game driver alternates: the base loop
// (on foot on a base) and the flight loop; and the state of the place and of the
// loops that the driver and the new-game screen set up.
#pragma once
#include <cstdint>

extern uint8_t CurrentQuadrant;     // 1..4, the quadrant of the star map holding CurrentSystem
extern uint8_t SelectedNavPoint;    // the nav point of CurrentSystem chosen as destination; 0 none
extern bool FleetIsNavTarget;       // the destination is the fleet of SelectedFleetMarker instead
extern bool ScreenJustClosed;       // a modal screen (casino game, terminal, conversation) closed this frame
extern bool FirstBaseLoop;          // the base loop has not run yet in this game
extern bool UniverseUpgradePending; // a change of the star map waits to be taken into the running game
extern bool EndBaseLoop;            // the base loop ends after this pass
// The Fighters slot of the hired wingman's ship while he flies with the player; 0 none.
extern uint16_t HiredWingmanSlot;

// The on-base loop: loads the save in PendingLoadSlot when there is one, else
// lands at CurrentBase; returns at take-off (OnBase cleared) or when the game ends.
void RunBaseLoop();
// The flight loop: returns after a landing (OnBase set) or when the game ends.
void RunSpaceLoop();
