// The casino's games at the tables and machines of the casino ship.
#pragma once

// Each runs its own screen until the player leaves it: by its leave control
// or Esc, a confirmed quit, or a game loaded on the handheld.
void PlayRoulette();
void PlayBlackjack();
void PlaySlotMachine();
void PlayVideoPoker();
// The slot machine's own loop, which PlaySlotMachine runs.
void RunSlotMachine();
