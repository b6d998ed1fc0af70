// On-foot combat: fights on foot in time units, wounds and kills.
#pragma once
#include <cstdint>

#include "world/indexedarray.h"

extern bool CombatMode;  // the time-unit combat mode is on
// The combat mode was on when the player left the base, or the ship's interior:
// it is on again when he comes back.
extern bool FightLeftOnBase, FightLeftAboard;
extern uint8_t CombatCursorX, CombatCursorY;  // the combat mode's aiming cursor

// The player's skills 0..3000: unarmed fighting, armed fighting, gun shooting,
// rifle shooting, throwing.
extern IndexedArray<int16_t, 1, 5> PlayerProficiencies;
// People the player has killed on foot, per kind 1..9, counted up to 65500.
extern IndexedArray<uint16_t, 1, 9> CharacterKills;
constexpr uint16_t MaxKills = 65500;  // a count of CharacterKills stops here

extern bool CombatOnArrival;  // combat mode starts as soon as the player steps onto the base

// Character i acts for the time units given.
void RunCharacterBehaviour(uint8_t character, uint16_t units);
// The inventory and status screen of a character: mode 1 inventory, 2 the backpack.
void RunInventoryScreen(uint8_t character, uint8_t mode, uint8_t other);
// The time-unit combat mode, until the player leaves it.
void RunCombatMode();

// Every tick of the clock on foot: the fuses of thrown grenades burn down and
// smoke thins out.
void TickGrenades();
void TickSmoke();
// Ends a character whose Health has reached 0; killer 0 the player, 250 none.
void KillCharacter(uint8_t character, uint8_t killer);
