// What runs on foot at every tick of the game clock: bleeding and the countdowns
// of the player's effects and timers, of the characters and of the base alerts.
#pragma once
#include <cstdint>

// The periodic bleeding of the player's wounds; show 1 lets a visible death by bleeding show.
void BleedPlayer(uint8_t show);
// At minute starts the drugs fade; every quarter hour the repair droid cleans a
// stain aboard and a player who does not bleed heals (no part above 100).
void TickPlayerEffects();
// The player recovers from stun each minute and from blindness every other
// minute; when his blindness ends on foot the darkness goes from the whole map.
void TickPlayerTimers();
// Every other character recovers from stun and blindness as the player does.
void TickCharacterTimers();
// At midnight each ban from a base, and the casino ban, loses a day.
void TickBaseAlerts();
