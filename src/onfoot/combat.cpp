#include "onfoot/combat.h"

#include "world/characters.h"

// interim: only the state the rest of the game reads and resets; the combat mode
// itself comes with on-foot combat.
bool CombatMode = false;
bool FightLeftOnBase = false, FightLeftAboard = false;
uint8_t CombatCursorX = 60, CombatCursorY = 32;
IndexedArray<int16_t, 1, 5> PlayerProficiencies;
IndexedArray<uint16_t, 1, 9> CharacterKills;

// interim: no grenades are thrown yet.
void TickGrenades() {}
// interim: no smoke is made yet.
void TickSmoke() {}
bool CombatOnArrival = false;

// interim: nobody acts yet.
void RunCharacterBehaviour(uint8_t, uint16_t) {}
// interim: the inventory is not shown yet.
void RunInventoryScreen(uint8_t, uint8_t, uint8_t) {}
// interim: the combat mode ends at once.
void RunCombatMode() {}

// interim: the person is gone; the kill count, the quest events, the dropped
// equipment and the corpse come with on-foot combat.
void KillCharacter(uint8_t character, uint8_t) {
    if (CharacterRecord* c = CharacterAt(character)) c->Present = false;
}
