// How an attack turns people against the attacker: the victim, his group, his
// bodyguards and the guards; and whom a fighter turns to when his target is gone.
#include "onfoot/combat.h"

#include <string>

#include "casino/casinoship.h"
#include "missions/lifecycle.h"
#include "onfoot/characterattacks.h"
#include "onfoot/onfootworld.h"
#include "onfoot/place.h"
#include "platform/random.h"
#include "platform/runstate.h"
#include "world/characters.h"
#include "world/gamestate.h"
#include "world/missionrecords.h"
#include "world/playerstate.h"
#include "world/starmap.h"

bool IsOutOfFight(uint16_t index) {
    const CharacterRecord* t = CharacterAt(index);
    // A character who is knocked down or badly stunned counts as out, even though he is alive and
    // present.
    return !t || !t->Present || !IsCharacterHere(static_cast<uint8_t>(index)) || t->Dead || t->Unconscious > 50 ||
           t->Stunned > 90;
}

namespace {

bool IsFightErrand(uint8_t state2) {
    return (state2 >= RangedFightState && state2 <= 14) || (state2 >= DockedRangedFightState && state2 <= DockedFleeState);
}

// Free to take up a fight: idle or walking about, or on an errand against one
// who is down or gone.
bool IsFree(const CharacterRecord& c) {
    // Any state below FirstErrandState is free. Among errands, only PickUpState can be free: with
    // no second errand, or with a fight errand whose target is out.
    if (c.State < FirstErrandState) return true;
    if (c.State != PickUpState) return false;
    return c.State2 == 0 || (IsFightErrand(c.State2) && IsOutOfFight(c.Target2));
}

// In a scene of two ships the fights keep to one craft.
void ToShipVariant(uint8_t& state) {
    if (state == RangedFightState) state = DockedRangedFightState;
    else if (state == MeleeFightState) state = DockedMeleeFightState;
}

void BanFromCasinoShip() {
    if (WalkedShipIsCasinoShip()) CasinoBanDays = CasinoBan;
}

bool IsOnVictimsSide(const CharacterRecord& i, uint8_t victim, const CharacterRecord& v) {
    // A shared group code or guarding the victim puts someone on his side; casino guards join
    // whenever the player stands on the ship side of the seam.
    if (IsGroupCode(v.GuardedCharacter) && i.GuardedCharacter == v.GuardedCharacter) return true;
    if (i.GuardedCharacter == victim) return true;
    return Characters[0].X < SeamColumn && i.FirstName == "Casino Guard";
}

void JoinVictimsSide(CharacterRecord& i, uint8_t attacker, const CharacterRecord& a) {
    // An idle helper takes State and Target; when no branch picks a fight state, he stays as he
    // was. Example: Health 30 gives melee 30 times in 100 against an attacker without a firearm.
    if (i.State < FirstErrandState) {
        if (HoldsFirearm(a))
            i.State = RangedFightState;
        else if (Random(100) < i.Health || i.FirstName == "Bodyguard")
            i.State = MeleeFightState;
        if (i.State == RangedFightState || i.State == MeleeFightState) {
            i.Target = attacker;
            i.InCombat = true;
        }
    } else {
        // Someone on an errand keeps it in State and takes the fight as the second errand, State2
        // and Target2.
        if (HoldsUsableFirearm(i))
            i.State2 = RangedFightState;
        else if (HoldsHandWeapon(i) && Random(100) < i.Health)
            i.State2 = MeleeFightState;
        if (i.State2 == RangedFightState || i.State2 == MeleeFightState) {
            i.Target2 = attacker;
            i.InCombat = true;
        }
    }
    StandUpToFight(i);
    // Whichever state holds the fight is turned into its docked variant; for an errand helper that
    // is State2, because State is still the errand.
    if (AboardInFlight()) {
        if (i.State == RangedFightState || i.State == MeleeFightState)
            ToShipVariant(i.State);
        else
            ToShipVariant(i.State2);
        BanFromCasinoShip();
    }
}

// The first time the victim is drawn into a fight his group and his guards join.
void RallyVictimsSide(uint8_t attacker, uint8_t victim) {
    const CharacterRecord& a = Characters[attacker];
    const CharacterRecord& v = Characters[victim];
    // Counter staff, characters not here and those busy on another errand never join.
    for (uint8_t n = 1; n < CharacterCount && n < Characters.size(); n++) {
        // The attacker never takes up a fight against himself.
        if (n == attacker) continue;
        CharacterRecord& i = Characters[n];
        if (!IsOnVictimsSide(i, victim, v) || IsCounterStaff(i.FirstName) || !IsCharacterHere(n) || !IsFree(i)) continue;
        JoinVictimsSide(i, attacker, a);
    }
}

void FailPassengerMission(uint8_t attacker, const CharacterRecord& v) {
    // Only the player's attacks fail a mission, and only passenger or pilot-rescue missions tied
    // to the victim's slot.
    if (attacker != 0 || !PlayerMissions.Holds(v.MissionSlot)) return;
    uint8_t kind = PlayerMissions[v.MissionSlot].Kind;
    if (kind == PassengerJobKind || kind == RescuePilotKind || kind == RescueToldPilotKind) FailMission(v.MissionSlot);
}

void VictimFightsFromIdle(CharacterRecord& v, uint8_t attacker, const CharacterRecord& a) {
    // Police match the attacker's firearm; others pick ranged or melee at random.
    if (v.FirstName == "Police Officer")
        v.State = HoldsFirearm(a) ? RangedFightState : MeleeFightState;
    else
        v.State = Random(2) == 0 ? RangedFightState : MeleeFightState;
    if (!HoldsWeapon(v)) {
        // An unarmed victim flees 9 times in 10 from an armed attacker, else 1 time in 5.
        bool flees = HoldsWeapon(a) ? Random(10) != 0 : Random(5) == 0;
        if (flees) v.State = FleeState;
    }
    v.Target = attacker;
}

void VictimFightsFromErrand(CharacterRecord& v, uint8_t attacker, const CharacterRecord& a) {
    if (HoldsUsableFirearm(v))
        v.State2 = RangedFightState;
    else if ((HoldsHandWeapon(v) || !HoldsFirearm(a)) && Random(50) <= v.Health)
        v.State2 = MeleeFightState;
    else if (v.FirstName != "Bodyguard")
        v.State2 = FleeState;
    v.Target2 = attacker;
}

void VictimReacts(uint8_t attacker, uint8_t victim) {
    CharacterRecord& v = Characters[victim];
    const CharacterRecord& a = Characters[attacker];
    FailPassengerMission(attacker, v);
    v.InCombat = true;
    // A captive never fights: he flees only from the player, toward the docked craft when on the
    // ship side, and otherwise is just marked in combat.
    if (v.Stance == CaptiveStance) {
        if (attacker == 0) {
            v.State = PlayerOnFoot && v.X < SeamColumn ? DockedFleeState : FleeState;
            v.Target = 0;
        }
        return;
    }
    if (v.State >= FirstErrandState) {
        // An errand victim reacts only when it is a free PickUpState and he is not counter staff.
        if (v.State != PickUpState || !IsFree(v) || IsCounterStaff(v.FirstName)) return;
        VictimFightsFromErrand(v, attacker, a);
    } else {
        VictimFightsFromIdle(v, attacker, a);
    }
    StandUpToFight(v);
    if (PlayerOnFoot && v.X < SeamColumn) {
        if (v.State == RangedFightState || v.State == MeleeFightState)
            ToShipVariant(v.State);
        else if (v.State2 == FleeState)
            v.State2 = DockedFleeState;
        else
            ToShipVariant(v.State2);
        BanFromCasinoShip();
    }
}

}  // namespace

void SpreadHostility(uint8_t attacker, uint8_t victim) {
    if (!IsCharacterIndex(attacker) || !IsCharacterIndex(victim) || attacker == victim) return;
    // RallyVictimsSide runs before VictimReacts sets InCombat, so the group and guards are called
    // only on the first attack.
    if (!Characters[victim].InCombat) RallyVictimsSide(attacker, victim);
    // The player as victim rallies his side but gets no automatic reaction.
    if (victim != 0) VictimReacts(attacker, victim);
}

void DropTarget(uint8_t character) {
    // The player is never retargeted, and a missing character is left alone.
    CharacterRecord* c = CharacterAt(character);
    if (!c || character == 0) return;
    for (uint8_t n = 1; n < CharacterCount && n < Characters.size(); n++) {
        const CharacterRecord& i = Characters[n];
        if (n == character || !IsCharacterHere(n)) continue;
        // The states listed here mark someone as attacking this character, through either State or
        // State2.
        auto attacking = [](uint8_t s) { return s == 11 || s == 12 || s == 21 || s == 22; };
        bool onMe = (i.Target == character && attacking(i.State)) || (i.Target2 == character && attacking(i.State2));
        if (!onMe) continue;
        if (c->FirstName == "Police Officer")
            c->State = HoldsFirearm(i) ? RangedFightState : MeleeFightState;
        else
            c->State = static_cast<uint8_t>(11 + Random(2));
        c->Target = n;
        return;
    }
    // With no one left attacking him, the character goes back to state 0.
    c->State = 0;
}
