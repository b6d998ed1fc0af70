// The asteroids of the field the player flies through, seeded around the view.
#pragma once
#include <cstdint>

// Empties the space scene before a system is entered: no nav points, bases,
// lights or asteroid fields, and the patrols' incidents forgotten.
void ResetSpaceObjects();
// Fills field s around the player as he enters it.
void PopulateAsteroidSwarm(uint8_t swarm);
// The field the player has just entered (CurrentAsteroidSwarm), marking it
// populated; 0 when he is in none or it was populated already.
uint8_t ClaimAsteroidSwarm();
// The view scrolled toward a side (1 up, 2 right, 3 down, 4 left): asteroids
// left far behind go, new ones come in along the edge that came into view.
void StreamAsteroids(uint8_t direction);
