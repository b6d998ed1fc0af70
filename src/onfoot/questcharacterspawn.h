// Quest characters put into the world by a running quest's CREATECHARACTER.
#pragma once
#include <cstdint>

// Brings the first quest character whose template is that number onto the base
// the player walks: at his own cell when it is on the map, walkable and free,
// else at a random floor cell out of the player's sight; then he takes his order
// (one sent at the player is hostile). Nothing happens off the base's own map,
// with the list of people full, without a free cell, or for a dead character.
void SpawnQuestCharacter(uint8_t templateNumber);
