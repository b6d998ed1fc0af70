#include "shell/newgame.h"

#include "shell/interimscreen.h"

// interim: a placeholder screen; the pilot's names and gender and the new world come with the new-game screen.
void RunNewGameScreen() { ShowInterimScreen("N E W   G A M E"); }

// interim: a placeholder screen; the save slots and their headers come with the load-game screen.
void RunLoadGameScreen() { ShowInterimScreen("L O A D   G A M E"); }
