#include "onfoot/combat.h"

#include "onfoot/closeblow.h"
#include "world/characters.h"

// interim: no grenades are thrown yet.
void TickGrenades() {}
// interim: no smoke is made yet.
void TickSmoke() {}
// interim: the close-combat screen is not built: the blow is struck at once at the
// torso, with the right hand, else the left, else a kick; with no limb to strike
// with, none.
bool RunCloseCombatScreen(uint8_t character, uint8_t) {
    const CharacterRecord& p = Characters[0];
    uint8_t action = 0;
    if (p.LeftLeg > 0 && p.RightLeg > 0) action = RightKick;
    if (p.LeftArm > 0) action = LeftHandBlow;
    if (p.RightArm > 0) action = RightHandBlow;
    if (action == 0 || !CharacterAt(character)) return false;
    return StrikeCloseBlow(character, action, TorsoZone);
}
// interim: aiming is not built; nothing is fired and no time is spent.
void PlayerAttackAtCursor(uint8_t) {}

