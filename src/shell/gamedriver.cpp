#include "shell/gamedriver.h"

bool GameRunning = false;
bool OnBase = false;
