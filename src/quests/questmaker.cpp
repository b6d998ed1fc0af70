#include "quests/questmaker.h"

#include "shell/interimscreen.h"

// interim: a placeholder screen; compiling quests and the picture editor come with the quest system.
void RunQuestMakerMenu() { ShowInterimScreen("Q U E S T   M A K E R"); }
