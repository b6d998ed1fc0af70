// On-foot combat: fights on foot in time units, wounds and kills.
#pragma once
#include <cstdint>

#include "world/gamestate.h"  // CombatMode
#include "world/indexedarray.h"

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

// What a hostile behaviour of a character leaves for the end of its step: the
// step to take, and whether its target was lost or a weapon must be sought.
struct HostileStepRecord {
    bool TargetLost = false;
    bool SeekWeapon = false;
};
// The fights, flight, looting, eviction and hand switches of a character
// (states 10..13, 15..18, 21..23); may set the direction of its step.
void RunHostileBehaviour(uint8_t character, uint8_t state, uint16_t units, uint8_t& dir, HostileStepRecord& step);
// After the behaviour: a lost target is dropped, a weapon sought.
void SettleHostileStep(uint8_t character, const HostileStepRecord& step);
// The character gives up its target: back to what it did before, or to a fight
// against whoever attacks it.
void DropTarget(uint8_t character);
// A fighter's target (a character index) is lost: nobody, not present, not in
// the current place, dead, unconscious above 50 or stunned above 90.
bool IsOutOfFight(uint16_t index);

// The witnesses of a killing or an assault by `attacker`, and the victim's cry
// for help; inCombatBefore is the victim's InCombat before the blow.
void WitnessMurder(uint8_t victim, uint8_t attacker, bool inCombatBefore);
void WitnessAssault(uint8_t victim, uint8_t attacker, bool inCombatBefore);
void CryForHelp(uint8_t victim);
// The player's close attack on a character; true when a blow was struck.
bool RunCloseCombatScreen(uint8_t character, uint8_t attacker);
// The victim's friends and guards take up the fight against `attacker`.
void SpreadHostility(uint8_t attacker, uint8_t victim);
// The witnesses of an attack on `victim` rally; returns the one who reports it to
// the base, 0 none.
uint8_t RallyBystanders(uint8_t victim, uint8_t attacker, bool fightGoingOn);
// The player aims and fires or throws with the hand in equipment slot 7 or 8.
void PlayerAttackAtCursor(uint8_t handSlot);

// Every tick of the clock on foot: the fuses of thrown grenades burn down and
// smoke thins out.
void TickGrenades();
void TickSmoke();
