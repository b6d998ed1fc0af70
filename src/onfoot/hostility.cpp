#include "onfoot/combat.h"

#include "world/characters.h"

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
// interim: nobody takes up a fight for the victim yet.
void SpreadHostility(uint8_t, uint8_t) {}
// interim: no witness rallies nor reports an attack yet.
uint8_t RallyBystanders(uint8_t, uint8_t, bool) { return 0; }
