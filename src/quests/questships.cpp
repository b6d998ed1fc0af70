#include "quests/questships.h"

// interim: quest ships are not put into space yet.
void SpawnSystemQuestShips(uint8_t) {}
