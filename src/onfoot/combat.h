// On-foot combat: fights on foot in time units, wounds and kills.
#pragma once
#include <cstdint>

#include "world/indexedarray.h"

extern bool CombatMode;  // the time-unit combat mode is on
// The combat mode was on when the player left the base, or the ship's interior:
// it is on again when he comes back.
extern bool FightLeftOnBase, FightLeftAboard;
extern uint8_t CombatCursorX, CombatCursorY;  // the combat mode's aiming cursor

// One wound on the player's body figure; a slot with Severity 0 holds none.
struct WoundRecord {
    bool Bleeding = false;
    uint8_t Glyph = 0;
    uint8_t Severity = 0;
    uint8_t X = 0;       // the mark's cell on the body figure
    uint8_t Y = 0;
    uint8_t Region = 0;  // 1 head, 2 torso, 3 left arm, 4 right arm, 5 left leg, 6 right leg
};
extern IndexedArray<WoundRecord, 1, 20> PlayerWounds;
// The player's skills 0..3000: unarmed fighting, armed fighting, gun shooting,
// rifle shooting, throwing.
extern IndexedArray<int16_t, 1, 5> PlayerProficiencies;
// People the player has killed on foot, per kind 1..9, counted up to 65500.
extern IndexedArray<uint16_t, 1, 9> CharacterKills;
