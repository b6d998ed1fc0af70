// The ships of the running quest in space.
#pragma once
#include <cstdint>

// Puts the running quest's ships that belong to the system into space.
void SpawnSystemQuestShips(uint8_t system);
