#include "onfoot/questcharacterspawn.h"

// interim: no quest character is placed yet; the quest's CREATECHARACTER does nothing.
void SpawnQuestCharacter(uint8_t) {}
