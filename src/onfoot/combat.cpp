/*
 * Storage for the on-foot combat state; the aiming cursor starts at cell (60, 32).
 */
#include "onfoot/combat.h"

#include "world/characters.h"

bool FightLeftOnBase = false, FightLeftAboard = false;
uint8_t CombatCursorX = 60, CombatCursorY = 32;
IndexedArray<int16_t, 1, 5> PlayerProficiencies;
IndexedArray<uint16_t, 1, 9> CharacterKills;
bool CombatOnArrival = false;
