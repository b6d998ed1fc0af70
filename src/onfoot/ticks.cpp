#include "onfoot/ticks.h"

// interim: wounds do not bleed yet; bleeding comes with the on-foot combat.
void BleedPlayer(uint8_t) {}
// interim: the player has no timed effects yet.
void TickPlayerEffects() {}
// interim: the player has no timers yet.
void TickPlayerTimers() {}
// interim: the characters' timed values come with the characters.
void TickCharacterTimers() {}
// interim: the bases raise no alerts yet.
void TickBaseAlerts() {}
