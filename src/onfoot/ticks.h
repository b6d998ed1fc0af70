// What runs on foot at every tick of the game clock: bleeding and the countdowns
// of the player's effects and timers, of the characters and of the base alerts.
#pragma once
#include <cstdint>

// The periodic bleeding of the player's wounds; show 1 lets a visible death by bleeding show.
void BleedPlayer(uint8_t show);
void TickPlayerEffects();
void TickPlayerTimers();
void TickCharacterTimers();
void TickBaseAlerts();
