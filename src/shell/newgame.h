// The two screens that start a game from the main menu.
#pragma once

// Asks for the pilot's names and gender, sets up the new world and plays the game;
// returns after the game, or at once after Esc.
void RunNewGameScreen();
// Lists the ten save slots and plays the chosen one; returns after the game, Esc or the close box.
void RunLoadGameScreen();
