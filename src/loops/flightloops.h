// The flight loop, one of the two main loops of a game that the game driver
// alternates (the other is the base loop): the space frame, and the frame on foot
// while the player walks aboard the flying ship.
#pragma once
#include <cstdint>

// The flight loop: returns after a landing (OnBase set) or when the game ends.
void RunSpaceLoop();

// The steps of the loop, apart for the tests.
// The launch from CurrentBase: the system entered, the ship beside the base with
// full energy, its weapons chosen and its jump fuel by hull.
void LaunchPlayerShip();
// One pass of the flight loop: the space frame, the on-foot frame while the
// player walks aboard, and the death on foot.
void FlightPass();
// After the last pass: the game ends, or the player is on a base.
void EndFlight();
// Milliseconds an on-foot frame lasts, aboard and on a base alike, at game speed 1..9 (35 down to 6); 0 for any other.
uint16_t OnFootFrameTime(uint8_t gameSpeed);
