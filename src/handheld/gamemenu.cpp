#include "handheld/gamemenu.h"

// interim: the game menu is not built yet, so nothing is chosen.
bool ShowGameMenu() { return false; }
// interim: the question is not asked yet, so the game goes on.
bool ConfirmQuitGame() { return false; }
