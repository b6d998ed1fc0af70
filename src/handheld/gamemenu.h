// The in-game menu and the quit question.
#pragma once

// Continue Game, Options, Quit Game, Leave Ship Controls; true when Quit Game was chosen.
bool ShowGameMenu();
// "Really quit game?"; true for yes.
bool ConfirmQuitGame();
// The keys every screen of a running game answers alike: Shift+O opens the options
// screen, Shift+Q asks "Really quit game?" and sets QuitRequested on yes; each
// forgets the keys held. True when the options screen was shown, so that the
// caller can put back what it covered.
bool OptionsAndQuitKeys();
