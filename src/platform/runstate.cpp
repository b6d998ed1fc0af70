/*
 * Run flags, all cleared until the game driver or loops set them.
 */
#include "platform/runstate.h"

bool GameRunning = false;
bool OnBase = false;
bool QuitRequested = false;
