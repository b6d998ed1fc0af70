// The casino's games at the tables and machines of the casino ship.
#pragma once

// Each runs its own screen until the player leaves it.
void PlayRoulette();
void PlayBlackjack();
void PlaySlotMachine();
void PlayVideoPoker();
