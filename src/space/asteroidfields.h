// The objects of the space scene that belong to a star system rather than to
// a ship: emptying them when the player leaves a system, and the asteroids of
// the field the player flies through, seeded around the view. Only the
// asteroids near the view exist; they are made and dropped as it scrolls.
#pragma once
#include <cstdint>

// Empties the scene of the system being left: shots, missiles, nav points,
// bases and lights, asteroid fields and asteroids, containers, pilots, jumping
// fleets, the player's target and the per-system counters; both ship tables
// back to slot 0 alone.
void ResetSpaceObjects();
// Fills the asteroid table evenly over the view and a margin around it, keeping
// the field's inner circle clear; for a ship starting out inside field 1..9.
void PopulateAsteroidSwarm(uint8_t swarm);
// The field the player has just entered (CurrentAsteroidSwarm), marking it
// populated; 0 when he is in none or it was populated already.
uint8_t ClaimAsteroidSwarm();
// The view scrolled toward a side (1 up, 2 right, 3 down, 4 left): asteroids
// left far behind go, new ones come in along the edge that came into view,
// thicker toward the field's centre. Any other direction does nothing.
void StreamAsteroids(uint8_t direction);
