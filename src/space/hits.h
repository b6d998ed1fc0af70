// Blows that ships in space take: shields, armour and what lies behind them.
#pragma once
#include <cstdint>

// A hit of `damage` on side 1..4 of Fighters (resp. Capitals) slot `ship`, dealt
// by `attacker` (0 the player's ship; 65500 or 250 no ship). gunHit: a shot, a
// ram by the player or a fleet battle; noAutoTarget: the player does not take
// the ship as target; live: a ship in the space of the current system. False
// when the hit destroyed the ship.
bool ApplyHitToFighter(uint16_t ship, uint16_t damage, uint8_t side, uint16_t attacker, bool attackerIsFighter,
                       bool gunHit, bool noAutoTarget, bool live);
bool ApplyHitToCapital(uint16_t ship, uint16_t damage, uint8_t side, uint16_t attacker, bool attackerIsFighter,
                       bool gunHit, bool noAutoTarget, bool live);
