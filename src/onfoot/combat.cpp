#include "onfoot/combat.h"

#include "onfoot/closeblow.h"
#include "world/characters.h"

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

// interim: nobody fights, flees, loots or evicts yet; the hostile states leave the step alone.
void RunHostileBehaviour(uint8_t, uint8_t, uint16_t, uint8_t&, HostileStepRecord&) {}
// interim: a lost target is kept and no weapon is sought.
void SettleHostileStep(uint8_t, const HostileStepRecord&) {}
// interim: the character goes idle; nobody turns on an attacker yet.
void DropTarget(uint8_t character) {
    if (CharacterRecord* c = CharacterAt(character)) c->State = 0;
}
// interim: nobody witnesses a killing or an assault, and nobody hears a cry for help.
void WitnessMurder(uint8_t, uint8_t, bool) {}
void WitnessAssault(uint8_t, uint8_t, bool) {}
void CryForHelp(uint8_t) {}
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
// interim: nobody takes up a fight for the victim yet.
void SpreadHostility(uint8_t, uint8_t) {}
// interim: no witness rallies nor reports an attack yet.
uint8_t RallyBystanders(uint8_t, uint8_t, bool) { return 0; }
// interim: aiming is not built; nothing is fired and no time is spent.
void PlayerAttackAtCursor(uint8_t) {}

