/*
 * Resolves one close blow between two characters into HitOutcome, whether a fist, a kick or the
 * hand weapon in the slot. It also carries out the player's own blow, with its time, sound, bans,
 * training and killing. Resolve runs its steps in order: a landing test that can end in MISS, a
 * block test that can end in BLOCKED, the text, the damage roll with its stun and blindness
 * effects, the player's wound point, then armour. Later steps read and clear the HitOutcome flags
 * earlier ones set, so the order matters.
 */
#include "onfoot/closeblow.h"

#include <algorithm>
#include <string>

#include "onfoot/bodyhit.h"
#include "onfoot/combat.h"
#include "onfoot/death.h"
#include "onfoot/groundobjects.h"
#include "onfoot/lines.h"
#include "onfoot/resultboxes.h"
#include "platform/input.h"
#include "platform/random.h"
#include "platform/sound.h"
#include "quests/questengine.h"
#include "world/characters.h"
#include "world/gamestate.h"
#include "world/items.h"
#include "world/playerstate.h"
#include "world/texthelpers.h"

namespace {

constexpr uint8_t HelplessLevel = 90;  // above this stun or blindness every blow lands

bool IsHand(uint8_t slot) { return slot == LeftHandBlow || slot == RightHandBlow; }
bool IsKick(uint8_t slot) { return slot == LeftKick || slot == RightKick; }
bool IsHandWeapon(uint8_t item) { return item >= FirstHandWeapon && item <= LastHandWeapon; }
bool IsBlade(uint8_t item) {
    return item == Knife || item == Vibroblade || item == Sword || item == Battleaxe || item == FireAxe;
}

uint8_t ItemOfBlow(const CharacterRecord& attacker, uint8_t slot) {
    // Kicks carry no item, and neither does any slot that is not a hand.
    return IsHand(slot) ? attacker.Equipment[slot].Item : NoItem;
}

uint8_t LimbOfBlow(const CharacterRecord& c, uint8_t slot) {
    // The condition of the striking limb. Any slot other than the two hands and the left kick
    // reads the right leg.
    switch (slot) {
        case LeftHandBlow: return c.LeftArm;
        case RightHandBlow: return c.RightArm;
        case LeftKick: return c.LeftLeg;
        default: return c.RightLeg;
    }
}

// W: the player's skill with what strikes, less what the striking limb lacks.
int PlayerSkillValue(uint8_t slot) {
    const CharacterRecord& p = Characters[0];
    uint8_t item = ItemOfBlow(p, slot);
    int w = 0;
    // Every 30 points of proficiency add one, and a limb below 100 subtracts its shortfall.
    // Unarmed 900 with an arm at 80 gives 30 − 20 = 10. A held item that is not a hand weapon
    // gives no skill.
    if (IsHandWeapon(item))
        w = PlayerProficiencies[ArmedFighting] / 30;
    else if (item == NoItem)
        w = PlayerProficiencies[UnarmedFighting] / 30;
    return w + LimbOfBlow(p, slot) - 100;
}

// Where a blow from that side can reach easily, and where hardly.
int PositionModifier(uint8_t slot, uint8_t zone) {
    // With hands: head −15, own-side arm +10, the other arm and the other leg −30, own-side leg
    // −20, torso 0. With kicks: head −45, torso −10, the other side's limbs −40, own side 0.
    if (IsHand(slot)) {
        if (zone == HeadZone) return -15;
        bool left = slot == LeftHandBlow;
        uint8_t sameArm = left ? LeftArmZone : RightArmZone, otherArm = left ? RightArmZone : LeftArmZone;
        uint8_t sameLeg = left ? LeftLegZone : RightLegZone, otherLeg = left ? RightLegZone : LeftLegZone;
        if (zone == sameArm) return 10;
        if (zone == otherArm || zone == otherLeg) return -30;
        if (zone == sameLeg) return -20;
        return 0;
    }
    if (zone == HeadZone) return -45;
    if (zone == TorsoZone) return -10;
    bool left = slot == LeftKick;
    if (left && (zone == RightArmZone || zone == RightLegZone)) return -40;
    if (!left && (zone == LeftArmZone || zone == LeftLegZone)) return -40;
    return 0;
}

bool IsHelpless(const CharacterRecord& d) {
    // A captive defender counts as helpless, as does one whose stun or blindness is above 90.
    return d.Stance == CaptiveStance || d.Stunned > HelplessLevel || d.Blinded > HelplessLevel;
}

// A test value after the position modifiers: never below 0, 100 for a helpless defender.
int TestValue(int base, uint8_t slot, uint8_t zone, const CharacterRecord& defender) {
    // At 100 every roll passes; otherwise the value is the base plus the position modifier, never
    // below 0.
    if (IsHelpless(defender)) return 100;
    return std::max(base + PositionModifier(slot, zone), 0);
}

int LandingBase(uint8_t attacker, uint8_t slot, uint8_t defender) {
    const CharacterRecord &a = Characters[attacker], &d = Characters[defender];
    // When the player attacks: W − defender speed + 100. Between two others: the speed difference
    // + 80. When another attacks the player: his speed − the player's best fighting proficiency /
    // 30 + 30. Speed 60 against a best of 600 gives 60 − 20 + 30 = 70.
    if (attacker == 0) return PlayerSkillValue(slot) - d.Speed + 100;
    if (defender != 0) return a.Speed - d.Speed + 80;
    int best = std::max(PlayerProficiencies[UnarmedFighting], PlayerProficiencies[ArmedFighting]);
    return a.Speed - best / 30 + 30;
}

int BlockBase(uint8_t attacker, uint8_t slot, uint8_t defender) {
    const CharacterRecord &a = Characters[attacker], &d = Characters[defender];
    if (attacker == 0) return PlayerSkillValue(slot) - d.Strength + 100;
    // There is no separate case for the player as defender: his strength is used like anyone's.
    return a.Strength - d.Strength + 80;
}

bool SprayHasEffect(uint8_t item, uint8_t load, const CharacterRecord& defender) {
    // A spray works only with doses left and on a defender not already blinded past 90.
    return item == PepperSpray && load > 0 && defender.Blinded <= HelplessLevel;
}

std::string Verb(uint8_t slot, uint8_t item, bool sprays) {
    if (IsKick(slot)) return "kicked ";
    if (item == NoItem) return "punched ";
    if (item == Knife || item == Vibroblade || item == Sword) {
        // Blades and axes set CloseAttackCut as a side effect; later steps may clear it for small
        // damage or whole armour.
        HitOutcome.CloseAttackCut = true;
        return Random(2) == 0 ? "stabbed in " : "cut in ";
    }
    if (item == StunRod) return "zapped ";
    if (item == Battleaxe || item == FireAxe) {
        HitOutcome.CloseAttackCut = true;
        return "chopped in ";
    }
    return sprays ? "sprayed " : "hit ";
}

// The body part after the verb; a blade cuts "in" what others strike "on".
std::string BodyPart(uint8_t zone, bool blade, bool playerInvolved) {
    // Head and torso pick one of two words at random. A limb names its side only when the player
    // takes no part. A punch gives "punched in the face", a knife gives "stabbed in the face".
    const char* pair[2] = {nullptr, nullptr};
    if (zone == HeadZone) pair[0] = "the face", pair[1] = "the head";
    if (zone == TorsoZone) pair[0] = "the gut", pair[1] = "the torso";
    if (pair[0]) {
        std::string part = pair[Random(2)];
        return blade ? part : "in " + part;
    }
    std::string limb = (zone == LeftArmZone || zone == RightArmZone) ? "arm" : "leg";
    std::string side = (zone == LeftArmZone || zone == LeftLegZone) ? "left " : "right ";
    std::string part = "the " + (playerInvolved ? "" : side) + limb;
    return blade ? part : "on " + part;
}

void RaiseStateEvent(uint8_t event, uint8_t defender) {
    if (!QuestRunning) return;
    std::string name = defender == 0 ? "PLAYER" : UpperCaseText(CharacterDisplayName(defender));
    RaiseQuestEvent(event, 0, name, 0);
}

// Raises a stun or blindness level by `amount`, to at most 100; passing into
// helplessness is told to the running quest.
void RaiseLevel(uint8_t& level, int amount, uint8_t event, uint8_t defender) {
    bool before = level > HelplessLevel;
    // The level is capped at 100; 80 + 30 gives 100. Crossing above 90 raises the quest event,
    // once for that crossing only.
    level = static_cast<uint8_t>(std::min(level + amount, 100));
    if (!before && level > HelplessLevel) RaiseStateEvent(event, defender);
}

void SetRange(int low, int high) {
    // Negative bounds become 0.
    WeaponDamageMin = static_cast<uint16_t>(std::max(low, 0));
    WeaponDamageMax = static_cast<uint16_t>(std::max(high, 0));
}

// The range of anything held that is no close-combat weapon.
void PlainObjectRange(uint8_t attacker) {
    if (attacker == 0) {
        // Player: v = unarmed proficiency / 120 and the range is v+1..v+6. Others: low = strength
        // / 10 and high = max(v+6, low), where v = strength − 60. When v is negative it is cut to
        // a fifth, but no lower than −6. Strength 40 gives low 4, v −4 and high max(2, 4) = 4.
        int v = PlayerProficiencies[UnarmedFighting] / 120;
        return SetRange(v + 1, v + 6);
    }
    int skill = Characters[attacker].Strength, low = skill / 10, v = skill - 60;
    if (v < 0) v = std::max(v / 5, -6);
    SetRange(low, std::max(v + 6, low));
}

void BareRange(uint8_t attacker, bool kick) {
    int kickBonus = kick ? 10 : 0;
    // Like PlainObjectRange, but v = proficiency / 60 or strength − 50, floored at −10, plus 10
    // for a kick. Strength 70 kicking gives low 7 and high 30 + 10 = 40.
    if (attacker == 0) {
        int v = PlayerProficiencies[UnarmedFighting] / 60 + kickBonus;
        return SetRange(v + 2, v + 10);
    }
    int skill = Characters[attacker].Strength, low = skill / 10, v = skill - 50;
    if (v < 0) v = std::max(v / 5, -10);
    v += kickBonus;
    SetRange(low, std::max(v + 10, low));
}

// Step 5: the range by what strikes, the stun rod's and the spray's effects, and
// the damage. Returns the item the blow counts as having from here on.
uint8_t RollBlowDamage(uint8_t attacker, uint8_t slot, uint8_t defender, uint8_t zone, uint8_t item, bool sprays) {
    CharacterRecord& d = Characters[defender];
    if (IsHandWeapon(item) && item != StunRod && item != PepperSpray) {
        LoadWeaponDamageRange(item);
        // The player's bonus is armed proficiency / 120; anyone else's is strength above 50.
        int bonus = attacker == 0 ? PlayerProficiencies[ArmedFighting] / 120 : std::max(Characters[attacker].Strength - 50, 0);
        SetRange(WeaponDamageMin + bonus, WeaponDamageMax + bonus);
    } else if (item == StunRod) {
        LoadWeaponDamageRange(item);
        // The stun rod adds 15..49 stun, half again on the head or torso, on top of its damage.
        int s = 15 + Random(35);
        if (zone == HeadZone || zone == TorsoZone) s = s * 3 / 2;
        RaiseLevel(d.Stunned, s, QuestEventCharacterStunned, defender);
    } else if (sprays) {
        LoadWeaponDamageRange(item);
        // The spray blinds only when it reaches the head; elsewhere it does only its damage.
        if (zone == HeadZone) RaiseLevel(d.Blinded, 15 + Random(35), QuestEventCharacterBlinded, defender);
    } else if (item != NoItem) {
        PlainObjectRange(attacker);
        // A held item that is no close-combat weapon counts as bare-handed from here on, so armour
        // is not bypassed for it.
        item = NoItem;
    } else {
        BareRange(attacker, IsKick(slot));
    }
    // The roll gives Min+1 to Max; a range of 2..10 gives 3..10.
    int d0 = WeaponDamageMin + 1 + Random(static_cast<int>(WeaponDamageMax) - WeaponDamageMin);
    HitOutcome.HitDamage = static_cast<uint8_t>(std::clamp(d0, 0, 255));
    return item;
}

// Step 7: a cell of the aimed zone on the figure, where the player's wound goes.
void DrawBlowPoint(uint8_t zone) {
    struct Area {
        uint8_t X, Width, Y, Height;
    };
    // Head is the default area; each area is X, width, Y and height on the body figure.
    Area a{38, 3, 10, 5};
    if (zone == TorsoZone) a = {35, 9, 17, 13};
    if (zone == LeftArmZone) a = {30, 2, 20, 9};
    if (zone == RightArmZone) a = {47, 2, 20, 9};
    if (zone == LeftLegZone) a = {35, 3, 31, 16};
    if (zone == RightLegZone) a = {41, 3, 31, 16};
    HitOutcome.BlowPointX = static_cast<uint16_t>(a.X + Random(a.Width));
    HitOutcome.BlowPointY = static_cast<uint16_t>(a.Y + Random(a.Height));
}

// Step 8: the region, and what a helmet or a vest takes of the blow. A whole
// helmet or vest (condition 100) stops a cut from bleeding.
void ArmourAgainstBlow(CharacterRecord& d, uint8_t zone, uint8_t item, bool pointDrawn, bool longForm) {
    HitOutcome.HitRegion = RegionOfZone(zone);
    // Stun rod and spray pass armour without wearing it. A limb zone reads the body slot.
    bool armourCounts = item != StunRod && item != PepperSpray;
    uint8_t slot = zone == HeadZone ? HeadSlot : BodySlot;
    bool worn = d.Equipment[slot].Item > 0;
    bool body = zone == HeadZone || zone == TorsoZone;
    if (armourCounts && worn && body) {
        if (d.Equipment[slot].Load >= 100) HitOutcome.HitBleeds = HitOutcome.CloseAttackCut = false;
        uint8_t dmg = HitOutcome.HitDamage;
        // A helmet wears by the full damage; a vest wears by what VestWear gives for its item.
        uint8_t wear = zone == HeadZone ? dmg : VestWear(d.Equipment[BodySlot].Item, dmg, false);
        ArmourTakesHit(d, slot, wear, longForm);
    }
    bool leg = zone == LeftLegZone || zone == RightLegZone;
    // Only a point drawn for this very blow can lie on the rim.
    if (armourCounts && worn && leg && pointDrawn && IsOnArmourRim(HitOutcome.BlowPointX, HitOutcome.BlowPointY))
        HitOutcome.HitBleeds = HitOutcome.CloseAttackCut = false;
    uint8_t* part = PartOfRegion(d, HitOutcome.HitRegion);
    // A body part already at 0 takes no further damage.
    if (part && *part == 0) HitOutcome.HitDamage = 0;
}

void Resolve(uint8_t attacker, uint8_t slot, uint8_t defender, uint8_t zone, bool& spraysDose) {
    CharacterRecord &a = Characters[attacker], &d = Characters[defender];
    uint8_t item = ItemOfBlow(a, slot);
    uint8_t load = IsHand(slot) ? a.Equipment[slot].Load : 0;
    spraysDose = item == PepperSpray && load > 0;
    // The blow misses when the draw exceeds the test value; a value of 70 misses on draws 71..99.
    // A helpless defender at 100 never avoids a blow.
    if (Random(100) > TestValue(LandingBase(attacker, slot, defender), slot, zone, d)) {
        HitOutcome.HitText = "MISS";
        return;
    }
    if (Random(100) > TestValue(BlockBase(attacker, slot, defender), slot, zone, d)) {
        HitOutcome.HitText = "BLOCKED";
        return;
    }
    bool sprays = SprayHasEffect(item, load, d);
    bool playerInvolved = attacker == 0 || defender == 0;
    std::string verb = Verb(slot, item, sprays);
    HitOutcome.HitText = verb + BodyPart(zone, IsBlade(item), playerInvolved);
    uint8_t counted = RollBlowDamage(attacker, slot, defender, zone, item, sprays);
    // A spray that had no effect keeps its dose.
    if (item == PepperSpray && !sprays) spraysDose = false;
    // Damage under 6 never cuts, even from a blade.
    if (HitOutcome.HitDamage < 6) HitOutcome.CloseAttackCut = false;
    if (item == Vibroblade && Random(2) == 0) HitOutcome.HitBleeds = true;
    // Only a player defender gets a wound point, and only when the blow bleeds or cuts.
    bool pointDrawn = defender == 0 && (HitOutcome.HitBleeds || HitOutcome.CloseAttackCut);
    if (pointDrawn) DrawBlowPoint(zone);
    ArmourAgainstBlow(d, zone, counted, pointDrawn, !playerInvolved);
    // This check runs after armour, so heavy damage can still bleed past a whole helmet or vest.
    if (HitOutcome.HitDamage > 25 && Random(2) == 0) HitOutcome.HitBleeds = true;
    RemoveWornOutArmour(defender);
}

}  // namespace

uint8_t RegionOfZone(uint8_t zone) {
    if (zone == HeadZone) return HeadRegion;
    if (zone == TorsoZone) return TorsoRegion;
    // Arm and leg zones map to their regions by subtracting 4.
    if (zone >= LeftArmZone && zone <= RightLegZone) return static_cast<uint8_t>(zone - 4);
    return NoRegion;
}

void ResolveCloseBlow(uint8_t attacker, uint8_t slot, uint8_t defender, uint8_t zone) {
    ClearHitOutcome();
    // Bad indices, slots or zones leave HitOutcome cleared and change nothing else.
    if (!CharacterAt(attacker) || !CharacterAt(defender) || slot < LeftHandBlow || slot > RightKick ||
        RegionOfZone(zone) == NoRegion)
        return;
    bool spraysDose = false;
    Resolve(attacker, slot, defender, zone, spraysDose);
    // A spray with doses left spends one whatever came of the blow.
    if (spraysDose) Characters[attacker].Equipment[slot].Load--;
}

uint8_t CleanBlowChance(uint8_t slot, uint8_t defender, uint8_t zone) {
    const CharacterRecord* d = CharacterAt(defender);
    if (!d || slot < LeftHandBlow || slot > RightKick) return 0;
    // The chance is the player's landing chance times his blocking chance, each capped at 100; 80
    // and 50 give 40.
    int w = PlayerSkillValue(slot);
    int a = std::min(TestValue(w - d->Strength + 100, slot, zone, *d), 100);
    int b = std::min(TestValue(w - d->Speed + 100, slot, zone, *d), 100);
    return static_cast<uint8_t>(a / 100.0 * (b / 100.0) * 100);
}

namespace {

void TrainFighting(uint8_t skill) {
    int16_t& s = PlayerProficiencies[skill];
    // Gain = (1 − 0.9 · s / MaxProficiency) · damage, so at half the maximum a 10-point blow gives
    // 5. The gain is at least 1, so even a miss trains, and the result is capped at
    // MaxProficiency.
    int gain = static_cast<int>((1 - 0.9 * s / MaxProficiency) * HitOutcome.HitDamage);
    s = static_cast<int16_t>(std::min(s + std::max(gain, 1), static_cast<int>(MaxProficiency)));
}

}  // namespace

// Whether the base learns of the deed: a police officer is the base himself,
// anyone else needs a witness.
bool BaseLearnsOf(uint8_t victim) {
    if (Characters[victim].FirstName == "Police Officer") return true;
    return RallyBystanders(victim, 0, true) != 0;
}

uint8_t BlowSound(bool kick, uint8_t item) {
    // Swords, axes and anything not named here use the punch sound.
    if (kick) return KickSound;
    if (item == Knife || item == Vibroblade) return StabSound;
    if (item == StunRod) return ZapSound;
    if (item == PepperSpray) return SpraySound;
    return PunchSound;
}

bool StrikeCloseBlow(uint8_t victim, uint8_t action, uint8_t zone) {
    CharacterRecord* v = CharacterAt(victim);
    // The player cannot strike himself this way.
    if (!v || victim == 0) return false;
    uint8_t handItem = IsHand(action) ? Characters[0].Equipment[action].Item : NoItem;
    // A held firearm counts as unarmed for the ban, the time and the training.
    uint8_t weapon = IsHandWeapon(handItem) ? handItem : NoItem;
    HitOutcome.HitBleeds = false;
    ResolveCloseBlow(0, action, victim, zone);
    bool failed = HitOutcome.HitText == "MISS" || HitOutcome.HitText == "BLOCKED";
    if (!failed) PlaySound(BlowSound(IsKick(action), handItem), 100);
    // BaseLearnsOf, which rallies bystanders, is called only when PlayerOnFoot is false.
    if (!PlayerOnFoot && BaseLearnsOf(victim) && !v->Hostile)
        AddBanDays(weapon != NoItem ? ArmedAssaultBan : AssaultBan);
    // Base time is 300 for a kick, the weapon's use time when armed, and 200 otherwise, scaled by
    // the player's speed.
    uint16_t base = IsKick(action) ? 300 : weapon != NoItem ? ItemUseTime(weapon) : 200;
    AddTimeUsed(ActionTime(base, Characters[0].Speed, 0));
    // A blow on the head without a weapon dazes.
    if (zone == HeadZone && weapon == NoItem)
        v->Stunned = static_cast<uint8_t>(std::min(v->Stunned + 2 * HitOutcome.HitDamage, 100));
    ShowMeleeHitBox(0, victim, zone, true);
    TrainFighting(weapon != NoItem ? ArmedFighting : UnarmedFighting);
    SpreadHostility(0, victim);
    // A killing's ban days come with its witness (WitnessMurder, called after the
    // screen), once, as after a shot.
    KillCharacter(victim, 0);
    // Pending keys are discarded, so keys pressed during the blow do not carry into the next
    // action.
    ClearKeys();
    return true;
}
