#include "casino/casinogames.h"

// interim: the games are not built yet; the tables and machines do nothing.
void PlayRoulette() {}
// interim: see PlayRoulette.
void PlayBlackjack() {}
// interim: see PlayRoulette.
void PlaySlotMachine() {}
// interim: see PlayRoulette.
void PlayVideoPoker() {}
