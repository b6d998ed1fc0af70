// Every blow a ship takes in space: shots, missiles, rams and the off-screen
// fleet battles all land here. A hit strikes one side (1 front, 2 right, 3 rear,
// 4 left); that side's shield takes it first, then its armour, and through the
// armour the components and weapons; a blow the armour cannot take destroys
// the ship. Around that the hit is heard, flashed on the cockpit, taunted,
// fined, counted for the player's record and told to the quest.
#pragma once
#include <cstdint>

#include "world/indexedarray.h"
#include "world/ships.h"

// The attacker of a blow no ship is credited with: an asteroid, a collision, a
// smashed container or pilot, a missile a ship ran into, a computer ship's
// missile. It is the ship index's own "no ship", so it never names a slot.
constexpr uint16_t NoAttackingShip = NoShip;

// Per side of the player's ship: frames the cockpit's ship diagram still marks the side hit.
extern IndexedArray<uint8_t, 1, 4> SideHitFrames;
// Per nav point of the system: the patrols' goodwill earned by fighting
// pirates, aliens and zealots near it; it lowers their wish to search him there.
extern IndexedArray<uint8_t, 1, 9> PatrolGoodwill;

// A hit on ship `ship` of Fighters (resp. Capitals). Attacker 0 is the
// player's ship; NoAttackingShip no ship. gunHit: a gun shot, a ram by the player
// or a fleet battle. noAutoTarget: the hit does not make the ship the player's
// target. live: a ship in the space of the current system, not a war-simulation
// record (then nothing is shown, played or told). False when the hit destroyed
// the ship; a ship already exploding or inactive takes no hit and answers true.
bool ApplyHitToFighter(uint16_t ship, uint16_t damage, uint8_t side, uint16_t attacker, bool attackerIsFighter,
                       bool gunHit, bool noAutoTarget, bool live);
bool ApplyHitToCapital(uint16_t ship, uint16_t damage, uint8_t side, uint16_t attacker, bool attackerIsFighter,
                       bool gunHit, bool noAutoTarget, bool live);

// The component and weapon damage of one hull hit of `amount` on the side,
// scaled down by what is left of that side's armour.
void DamageFighterComponents(uint16_t ship, uint16_t amount, uint8_t side);
void DamageCapitalComponents(uint16_t ship, uint16_t amount, uint8_t side);

// A disabler missile (type 5) or EMP torpedo (type 6) drains the ship's
// DisabledTimer by what the side's shield and armour let through; at 0 the
// ship is disabled. Other types do nothing.
void ApplyDisablerToFighter(uint16_t ship, uint8_t side, uint8_t missileType);
void ApplyDisablerToCapital(uint16_t ship, uint8_t side, uint8_t missileType);
