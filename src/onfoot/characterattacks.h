// The attacks of the people on foot other than the player: a shot or a burst
// with a firearm, a blow with a hand, a foot or a hand weapon, each paid from the
// attacker's TimeBudget, told over his head and resolved on the body figure.
#pragma once
#include <cstdint>
#include <string>

struct CharacterRecord;

// Item classes of a hand, by OnFootItemCode.
bool IsFirearmItem(uint8_t item);        // 51..100
bool IsHandWeaponItem(uint8_t item);     // 101..150
bool IsWeaponItem(uint8_t item);         // 51..150
// A hand holds a usable firearm: clip-fed with rounds left, or one needing none.
bool IsUsableFirearm(uint8_t item, uint8_t load);
// Either hand (slot 7 or 8) holds a firearm, usable or not.
bool HoldsFirearm(const CharacterRecord& c);
// Either hand holds a firearm or a hand weapon.
bool HoldsWeapon(const CharacterRecord& c);
// Either hand holds a usable firearm; a hand weapon (101..150).
bool HoldsUsableFirearm(const CharacterRecord& c);
bool HoldsHandWeapon(const CharacterRecord& c);
// The staff who keep to their counters: bartenders, receptionists, guild
// masters, hotel concierges and shopkeepers take up nobody's fight.
bool IsCounterStaff(const std::string& role);
// A person drawn into a fight gets up: seated postures stand, the quest's sit and lie become 9.
void StandUpToFight(CharacterRecord& c);

// The chance in percent (0..100) that character c's shot with the firearm in
// hand slot 7 or 8 hits at distance d: the gun's own accuracy, his precision,
// the distance, the arm that holds it and his blindness. 0 for any other slot
// or an index that names nobody.
uint8_t FirearmAccuracy(uint8_t character, uint8_t slot, int16_t distance);
// The gun's own accuracy; 0 for what is no firearm of the table.
uint8_t FirearmBaseAccuracy(uint8_t item);
// The sound of the gun's shot; 0 for the silent ones and what is no firearm of the table.
uint8_t FirearmShotSound(uint8_t item);

// Character a fires the firearm in hand slot 7 or 8 at t, d cells away: one shot,
// or up to three of the M-42 and the M-47 for one payment. Nothing at all when
// his budget does not cover the shot.
void CharacterRangedAttack(uint8_t attacker, uint8_t slot, uint8_t target, int16_t distance);
// Character a strikes t: with the weapon in hand slot 7 or 8, or unarmed (slot 0)
// with a fist or a kick. Nothing at all when his budget does not cover the blow.
void CharacterMeleeAttack(uint8_t attacker, uint8_t slot, uint8_t target);

// A shot's aim point wanders from where it was aimed: 100 − accuracy rounds (an
// accuracy above 99 counts as 95), each moving x and then y by one with chance 1 in 3,
// down or up alike, within 0..80.
void ScatterAimPoint(uint8_t& x, uint8_t& y, uint8_t accuracy);
// The zone a blow of `limb` (7, 8 hands, 9, 10 feet) of the attacker aims at on
// the target: hands go for the head, an arm (the one holding something, three
// times in four) or the torso, a spray with doses always for the eyes; feet for
// the torso, the weaker leg or an arm.
uint8_t ChooseBlowZone(uint8_t attacker, uint8_t limb, uint8_t target);

