#include "quests/questcharacterstate.h"

// interim: the quest runtime that keeps its people's states is not built; nothing is stored.
void StoreQuestCharacterStates() {}
