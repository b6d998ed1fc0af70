// Quest characters put into the world by a running quest's CREATECHARACTER.
#pragma once
#include <cstdint>

// Places the quest character that CREATECHARACTER names by its template number.
void SpawnQuestCharacter(uint8_t templateNumber);
