// The in-game menu and the quit question, boxes over the game's screen.
#pragma once
#include <cstdint>

// The menu's layout: 0 on foot or landed, 1 flying at the pilot's controls, 2
// flying in a turret (seat 2..4).
uint8_t GameMenuLayout(uint8_t seat);
// Continue Game, Options, Quit Game and, flying, Leave Ship Controls (seat 1) or
// Leave Turret Controls, which is chosen first and sets PlayerOnFoot. True when
// Quit Game was chosen. Up and Down move on fresh presses only; Enter, keypad
// Enter or Space take the item; Esc continues.
bool ShowGameMenu(uint8_t seat);
// "Really quit game?", No chosen first; true for yes.
bool ConfirmQuitGame();
// The keys every screen of a running game answers alike: Shift+O opens the options
// screen, Shift+Q asks "Really quit game?" and sets QuitRequested on yes; each
// forgets the keys held. True when the options screen was shown, so that the
// caller can put back what it covered.
bool OptionsAndQuitKeys();
