// The in-game menu and the quit question.
#pragma once

// Continue Game, Options, Quit Game, Leave Ship Controls; true when Quit Game was chosen.
bool ShowGameMenu();
// "Really quit game?"; true for yes.
bool ConfirmQuitGame();
