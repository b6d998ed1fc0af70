// The two main loops of a game, which the game driver alternates: the base loop
// (on foot on a base) and the flight loop; and the state of the place and of the
// loops that the driver and the new-game screen set up.
#pragma once
#include <cstdint>

extern uint8_t CurrentQuadrant;     // 1..4, the quadrant of the star map holding CurrentSystem
extern uint8_t SelectedNavPoint;    // the nav point of CurrentSystem chosen as destination; 0 none
extern bool FleetIsNavTarget;       // the destination is the fleet of SelectedFleetMarker instead
extern bool ScreenJustClosed;       // a modal screen (casino game, terminal, conversation) closed this frame
extern bool FirstBaseLoop;          // the first load of the game shows the opening wipe
extern bool UniverseUpgradePending; // a change of the star map waits to be taken into the running game
extern bool EndBaseLoop;            // the base loop ends after this pass
// The player carries a weapon or armour aboard the casino ship: its guard keeps him out.
extern bool ArmedOnCasinoShip;

// The on-base loop: loads the save in PendingLoadSlot when there is one, shows the
// welcome page in a new game, else lands at CurrentBase; returns at take-off
// (OnBase cleared) or when the game ends (GameRunning cleared).
void RunBaseLoop();
// The flight loop: returns after a landing (OnBase set) or when the game ends.
void RunSpaceLoop();

// The steps of the loops, apart for the tests.
// The launch from CurrentBase: the system entered, the ship beside the base with
// full energy, its weapons chosen and its jump fuel by hull.
void LaunchPlayerShip();
// One pass of the flight loop: the space frame, the on-foot frame while the
// player walks aboard, and the death on foot.
void FlightPass();
// After the last pass: the game ends, or the player is on a base.
void EndFlight();
// The entry of the base loop (a saved game, a landing or a new game) and its common part.
void EnterBase();
// One frame of the base loop.
void BaseFrame();
// After the last frame: the player takes off, or the game ends.
void LeaveBase();
// The landing's steps: the hired wingman whose contract ran out leaves; a save made
// when the universe had fewer bases gets the starting fleets of the systems it held
// none of the bases of.
void EndWingmanContract();
void CreateFleetsOfAddedBases();
// Milliseconds an on-foot frame lasts at game speed 1..9 (35 down to 6); 0 for any other.
uint16_t OnFootFrameTime(uint8_t gameSpeed);
