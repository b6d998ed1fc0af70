// Close blows: a hand (bare or holding anything) or a foot aimed at a zone of the
// victim's body. Whether it lands, whether it is blocked, its wording, its damage,
// the stun rod's and the pepper spray's effects and what a helmet or a vest takes
// go into HitOutcome (bodyhit.h); StrikeCloseBlow is the player's whole blow.
#pragma once
#include <cstdint>

// Attack slots: 7 left hand, 8 right hand (the items of those equipment slots),
// 9 left foot, 10 right foot.
constexpr uint8_t LeftHandBlow = 7, RightHandBlow = 8, LeftKick = 9, RightKick = 10;
// Aimed zones: 1 head, 2 torso, 7 left arm, 8 right arm, 9 left leg, 10 right leg.
// Hand weapons: the items a blow "uses".
constexpr uint8_t FirstHandWeapon = 101, LastHandWeapon = 150;
constexpr uint8_t HeadZone = 1, TorsoZone = 2, LeftArmZone = 7, RightArmZone = 8, LeftLegZone = 9, RightLegZone = 10;
// The player's skills in PlayerProficiencies.
constexpr uint8_t UnarmedFighting = 1, ArmedFighting = 2;
constexpr int16_t MaxProficiency = 3000;

// The body region a zone strikes; 0 for any other zone.
uint8_t RegionOfZone(uint8_t zone);
// Resolves one blow of `attacker` with `slot` at `defender`'s zone into HitOutcome:
// "MISS", "BLOCKED" or its wording. The defender may be stunned or blinded, the
// spray loses a dose (also on a miss), armour wears; conditions and Health are
// left to ShowMeleeHitBox.
void ResolveCloseBlow(uint8_t attacker, uint8_t slot, uint8_t defender, uint8_t zone);
// The chance in percent (0..100) that the player's blow lands and is not blocked.
uint8_t CleanBlowChance(uint8_t slot, uint8_t defender, uint8_t zone);

// The sound of a blow: a kick's, or by the item of the striking hand.
uint8_t BlowSound(bool kick, uint8_t item);

// Whether the base learns of the player's attack on `victim`: a police officer is
// the base himself, anyone else needs a witness (who may turn on the player).
bool BaseLearnsOf(uint8_t victim);
// The player's blow at `victim` with `action` (an attack slot) at `zone`: resolved,
// heard, reported on the base, paid in time, shown and applied, trained, and the
// victim's death settled. Returns true (a blow was struck).
bool StrikeCloseBlow(uint8_t victim, uint8_t action, uint8_t zone);
