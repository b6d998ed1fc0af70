/*
 * Carries out one non-player character's shot or close blow at another character and shows it on
 * screen. Each attack first checks that the attacker has the time it costs, then takes that time
 * and marks the attacker as in combat. A ranged attack fires one shot, or up to three when it
 * bursts. Each shot aims at a random point on the body figure, scattered by the shooter's
 * accuracy, and an adjacent target may knock the gun away before it is resolved. A close attack
 * picks a limb and a body zone, then ResolveCloseBlow decides the result. Both paths read their
 * results from HitOutcome and word them into the message box. They end with KillCharacter and
 * SpreadHostility, and switch CombatMode on when character 0 is the target.
 */
#include "onfoot/characterattacks.h"

#include <algorithm>
#include <string>
#include <vector>

#include "onfoot/bodyhit.h"
#include "onfoot/charactermessage.h"
#include "onfoot/closeblow.h"
#include "onfoot/combat.h"
#include "onfoot/death.h"
#include "onfoot/lines.h"
#include "onfoot/onfootview.h"
#include "onfoot/resultboxes.h"
#include "platform/random.h"
#include "platform/sound.h"
#include "platform/video.h"
#include "world/characters.h"
#include "world/items.h"
#include "world/onfootobjects.h"
#include "world/walkingmap.h"

namespace {

constexpr uint16_t MissCycles = 25;
constexpr uint16_t PauseBetweenShotsMs = 500;
constexpr uint8_t ShotsPerBurst = 3;
// ScatterCoordinate keeps aim coordinates between 0 and this value.
constexpr uint8_t MaxAimCoordinate = 80;

struct FirearmRecord {
    uint8_t Item;
    uint8_t BaseAccuracy;
    uint8_t Sound;  // 0 silent
};
// Grathuun arms aim like the pistols and rifles of their size.
constexpr FirearmRecord Firearms[] = {
    {AssaultRifle, 75, RifleShotSound},
    {Pistol, 50, HandgunShotSound},
    {MachinePistol, 30, HandgunShotSound},
    {PulseGun, 50, PulseShotSound},
    {PulseRifle, 75, PulseShotSound},
    {56, 40, 0},
    {57, 30, 0},
    {GrathuunGun, 50, GrathuunGunShotSound},
    {GrathuunRifle, 75, GrathuunRifleShotSound},
    {LaserGun, 30, LaserShotSound},
    {LaserRifle, 75, LaserShotSound},
};

// A linear search; an item missing from Firearms gives null, which makes its base accuracy 0 and
// its sound silent.
const FirearmRecord* FirearmOf(uint8_t item) {
    for (const FirearmRecord& f : Firearms)
        if (f.Item == item) return &f;
    return nullptr;
}

// Aim points on the body figure, by a draw below 100: torso, head, the two arms, the two legs.
struct AimPointRecord {
    uint8_t Below;
    uint8_t X, Y;
};
// Random(100) picks the first entry whose Below is greater than the draw. A draw of 50 lands on
// the second entry, the head at (39,11). The odds are 41 in 100 for the torso, 20 for the head, 10
// for each arm, and 10 and 9 for the legs.
constexpr AimPointRecord AimPoints[] = {
    {41, 39, 20}, {61, 39, 11}, {71, 31, 23}, {81, 47, 23}, {91, 36, 37}, {100, 42, 37},
};

// Any of these ends a burst early.
bool IsDown(const CharacterRecord& t) { return t.Dead || t.Unconscious > 50 || t.Stunned > 90; }

void PlayShot(uint8_t item) {
    if (const FirearmRecord* f = FirearmOf(item); f && f->Sound != 0) PlaySound(f->Sound, 100);
}

std::string WeaponName(uint8_t item) { return ItemLabel(true, item, 0); }

void AnnounceInWhite(uint8_t character, uint16_t cycles) {
    // Only rows 1 to 3 of the message box are recoloured before the announcement.
    for (int n = 1; n <= 3; n++) MessageBoxLines[n].Colour = 15;
    AnnounceOverCharacter(character, cycles);
}

// Between two boxes of one attack the view shows for half a second.
void PauseIfShown(bool shown) {
    // The first box of an attack shows at once; each later one first redraws and presents the
    // view, then waits, so the earlier box can be seen.
    if (!shown) return;
    RedrawOnFootView();
    PresentScreen();
    ResultBoxWait(1, PauseBetweenShotsMs);
}

void ScatterCoordinate(uint8_t& v) {
    // One time in three the coordinate moves one step up or down, held within 0 to
    // MaxAimCoordinate.
    if (Random(3) != 0) return;
    if (Random(2) == 0) {
        if (v > 0) v--;
    } else if (v < MaxAimCoordinate) {
        v++;
    }
}

// The hit told over a character: his name and the wound, worded by its kind.
void WordHitLines(uint8_t target, bool lowerFirst) {
    // The ranged report lowercases the wound text's first capital so it reads on from the name;
    // armour hits keep their capital.
    std::string first = CharacterDisplayName(target), second = HitOutcome.HitText;
    uint8_t kind = HitOutcome.HitMessageKind;
    if (lowerFirst && kind != ArmourHitKind && !second.empty() && second[0] >= 'A' && second[0] <= 'Z')
        second[0] = static_cast<char>(second[0] + 32);
    if (kind == OrdinaryWound) first += " is";
    if (kind == FleshWoundKind) second = ("receives a " + second).substr(0, HitTextLength);
    if (kind == PartLostKind || kind == ArmourHitKind) first += "'s";
    SetMessageBoxLines(first, second, "");
}

void BleedOnHeavyHit(CharacterRecord& t) {
    // The cap at 255 keeps the byte from wrapping back to 0.
    if ((HitOutcome.HitDamage > 45 || HitOutcome.HitBleeds) && t.Bleeding < 255) t.Bleeding++;
}

// The free cells around the shooter where a knocked weapon may land; his own cell when none.
void LandingCell(const CharacterRecord& a, uint8_t& x, uint8_t& y) {
    // Only the eight neighbours that lie on the map, are walkable and have no occupant qualify.
    std::vector<std::pair<uint8_t, uint8_t>> cells;
    for (int dy = -1; dy <= 1; dy++)
        for (int dx = -1; dx <= 1; dx++) {
            int cx = a.X + dx, cy = a.Y + dy;
            if ((dx == 0 && dy == 0) || !IsOnWalkingMap(cx, cy)) continue;
            const BaseFieldRecord& cell = WalkingMap[cx][cy];
            if (cell.Walkable && cell.Occupant == NoOccupant)
                cells.emplace_back(static_cast<uint8_t>(cx), static_cast<uint8_t>(cy));
        }
    // The shooter's own cell is kept when no neighbour qualifies.
    x = a.X;
    y = a.Y;
    if (cells.empty()) return;
    auto pick = cells[static_cast<size_t>(Random(static_cast<int32_t>(cells.size())))];
    x = pick.first;
    y = pick.second;
}

// The weapon leaves the shooter's hand for the floor beside him; with no free
// ground record it stays in the hand.
void KnockCharacterWeaponAway(CharacterRecord& a, uint8_t slot) {
    EquipRecord& held = a.Equipment[slot];
    uint8_t x, y;
    LandingCell(a, x, y);
    // The allocator's result is one-based, and 0 means no free record.
    uint16_t n = AllocGroundObject();
    if (n == 0) return;
    ObjectRecord& o = GroundObjects[n - 1];
    o.Item = held.Item;
    // Items with no default load, other than credits, land with a load of 0.
    o.Load = DefaultItemLoad(held.Item) != 0 || held.Item == CreditsItem ? held.Load : 0;
    o.X = x;
    o.Y = y;
    o.ShipIndex = a.ShipIndex;
    o.ShipTag = a.ShipTag;
    o.ShipInFighterTable = a.ShipInFighterTable;
    held = EquipRecord{};
}

// Without his gun the shooter may turn to close combat.
void TurnToCloseCombat(CharacterRecord& a) {
    // Half the time nothing changes. Otherwise the docked ranged state is checked before the
    // ordinary one, and the second state becomes the matching melee fight against the same target.
    if (Random(2) != 0) return;
    if (a.State == DockedRangedFightState || a.State2 == DockedRangedFightState) {
        a.State2 = DockedMeleeFightState;
        a.Target2 = a.Target;
    } else if (a.State == RangedFightState || a.State2 == RangedFightState) {
        a.State2 = MeleeFightState;
        a.Target2 = a.Target;
    }
}

bool TriesKnockAway(const CharacterRecord& a, const CharacterRecord& t, int16_t d) {
    // Only an adjacent, free target that is neither stunned nor blinded beyond 90 tries. The
    // chance out of 100 is the speed difference plus half the better arm. A target of speed 60
    // with a best arm of 80 against a shooter of speed 50 gets 10 + 40 = 50.
    if (d != 1 || t.Stance == CaptiveStance || t.Stunned > 90 || t.Blinded > 90) return false;
    uint8_t arm = t.RightArm < t.LeftArm ? t.LeftArm : t.RightArm;
    return Random(100) < (t.Speed - a.Speed) + arm / 2.0;
}

void AimPoint(uint8_t attacker, uint8_t slot, int16_t d, uint8_t& x, uint8_t& y) {
    // The aim point is drawn first and then scattered; a shooter blinded beyond 90 aims at (0,0)
    // whatever was drawn.
    int r = Random(100);
    for (const AimPointRecord& p : AimPoints)
        if (r < p.Below) {
            x = p.X;
            y = p.Y;
            break;
        }
    ScatterAimPoint(x, y, FirearmAccuracy(attacker, slot, d));
    if (Characters[attacker].Blinded > 90) x = y = 0;
}

// One shot that was not knocked away; shown tells whether a box stood before it.
void ResolveCharacterShot(uint8_t a, uint8_t slot, uint8_t target, uint8_t x, uint8_t y, bool targetSeen, bool& shown) {
    CharacterRecord& t = Characters[target];
    // The flag is cleared before each shot so a bleed from an earlier shot cannot carry over.
    HitOutcome.HitBleeds = false;
    ResolveBodyHit(x, y, a, target, slot);
    // A miss still spreads hostility; its box appears only when the target is seen.
    if (HitOutcome.HitRegion == NoRegion) {
        SpreadHostility(a, target);
        if (!targetSeen) return;
        SetMessageBoxLines("M I S S", "", "");
        PauseIfShown(shown);
        AnnounceInWhite(target, MissCycles);
        shown = true;
        return;
    }
    // For character 0 the pause flag is cleared, so the next box shows without a pause. A wound is
    // recorded only when damage is over 5 or the hit bleeds.
    if (target == 0) {
        shown = false;
        if (HitOutcome.HitDamage > 5 || HitOutcome.HitBleeds) RecordPlayerWound(x, y, ShotWound);
        ShowRangedHitBox(a, 0, x, y, true);
    } else {
        BleedOnHeavyHit(t);
        ShowRangedHitBox(a, target, x, y, false);
        uint8_t region = HitOutcome.HitRegion;
        if (targetSeen) {
            WordHitLines(target, true);
            PauseIfShown(shown);
            AnnounceInWhite(target, AnnounceCycles);
            shown = true;
        }
        DropHeldItemOnArmHit(a, target, region, targetSeen);
    }
    // KillCharacter runs after every shot that hits, whoever the target is.
    KillCharacter(target, a);
    SpreadHostility(a, target);
}

// The sounder of two limbs: the one in better condition, either when alike.
uint8_t SounderLimb(uint8_t left, uint8_t right, uint8_t leftCode) {
    // A left limb at 70 and a right at 40 give leftCode; the right limb's code is always leftCode
    // + 1.
    if (left > right) return leftCode;
    if (right > left) return static_cast<uint8_t>(leftCode + 1);
    return static_cast<uint8_t>(leftCode + Random(2));
}

uint8_t ArmZoneByHands(const CharacterRecord& t) {
    bool left = t.Equipment[LeftHandSlot].Item != NoItem, right = t.Equipment[RightHandSlot].Item != NoItem;
    // Both hands empty or both holding: each arm is equally likely.
    if (left == right) return static_cast<uint8_t>(LeftArmZone + Random(2));
    // The arm that holds something draws the blow three times in four.
    bool hitHolding = Random(4) != 0;
    // If only the left hand holds something, hitHolding is true three times in four and the left
    // arm is chosen.
    return (left == hitHolding) ? LeftArmZone : RightArmZone;
}

uint8_t AimedZone(const CharacterRecord& a, uint8_t limb, const CharacterRecord& t) {
    // A blow with a hand: pepper spray that still has a load aims at the head of a target not yet
    // blinded beyond 90. Otherwise a draw of 0 to 3 picks the head, 4 to 7 an arm, and 8 or 9 the
    // torso.
    if (limb <= RightHandBlow) {
        uint8_t item = a.Equipment[limb].Item;
        if (item == PepperSpray && a.Equipment[limb].Load > 0 && t.Blinded <= 90) return HeadZone;
        int r = Random(10);
        if (r <= 3) return HeadZone;
        if (r <= 7) return ArmZoneByHands(t);
        return TorsoZone;
    }
    // Any other limb: half the time the torso, a quarter a leg, and a quarter an arm. When the
    // legs differ, the leg with the lower value is picked three times in four.
    if (Random(2) == 0) return TorsoZone;
    if (Random(2) == 0) {
        if (Random(4) != 0) {
            if (t.LeftLeg < t.RightLeg) return LeftLegZone;
            if (t.RightLeg < t.LeftLeg) return RightLegZone;
        }
        return static_cast<uint8_t>(LeftLegZone + Random(2));
    }
    return static_cast<uint8_t>(LeftArmZone + Random(2));
}

// The limb that strikes and the time it takes; 0 when he has nothing to strike with.
uint8_t ChooseLimb(uint8_t attacker, uint8_t slot, uint16_t& cost) {
    const CharacterRecord& a = Characters[attacker];
    if (slot == LeftHandSlot || slot == RightHandSlot) {
        // A hand slot strikes with its own item, and its cost comes from that item's use time.
        cost = ActionTime(ItemUseTime(a.Equipment[slot].Item), a.Speed, attacker);
        return slot;
    }
    // Bare-handed: a kick one time in four if either leg is non-zero, at a base time of 300;
    // otherwise a hand blow at 200.
    if (Random(4) == 0 && (a.LeftLeg != 0 || a.RightLeg != 0)) {
        cost = ActionTime(300, a.Speed, attacker);
        return SounderLimb(a.LeftLeg, a.RightLeg, LeftKick);
    }
    cost = ActionTime(200, a.Speed, attacker);
    return SounderLimb(a.LeftArm, a.RightArm, LeftHandBlow);
}

void AnnounceBlow(uint8_t attacker, uint8_t slot, uint8_t target) {
    std::string who = CharacterDisplayName(attacker), whom = CharacterDisplayName(target);
    // Slot 0 means bare hands, so no weapon is named.
    if (slot == 0)
        SetMessageBoxLines(who, Random(2) == 0 ? "lunges at" : "attacks", whom);
    else
        SetMessageBoxLines(who, "attacks " + whom, "with " + WeaponName(Characters[attacker].Equipment[slot].Item));
    AnnounceInWhite(attacker, AnnounceCycles);
}

void LandBlow(uint8_t attacker, uint8_t slot, uint8_t limb, uint8_t target, uint8_t zone, bool targetSeen) {
    CharacterRecord& t = Characters[target];
    uint8_t item = limb <= RightHandBlow ? Characters[attacker].Equipment[limb].Item : NoItem;
    PlaySound(BlowSound(limb >= LeftKick, item), 100);
    if (target == 0) {
        // For character 0 only a cutting or bleeding blow records a wound, at the point where the
        // blow landed.
        if (HitOutcome.CloseAttackCut || HitOutcome.HitBleeds)
            RecordPlayerWound(static_cast<uint8_t>(HitOutcome.BlowPointX), static_cast<uint8_t>(HitOutcome.BlowPointY),
                              HitOutcome.CloseAttackCut ? CutBlowWound : BluntBlowWound);
        ShowMeleeHitBox(attacker, 0, zone, true);
    } else {
        BleedOnHeavyHit(t);
        ShowMeleeHitBox(attacker, target, zone, false);
        uint8_t region = HitOutcome.HitRegion;
        if (targetSeen) {
            WordHitLines(target, false);
            AnnounceInWhite(target, AnnounceCycles);
        }
        DropHeldItemOnArmHit(attacker, target, region, targetSeen);
    }
    // A fist or a foot to the head dazes.
    if (slot == 0 && zone == HeadZone) t.Stunned = static_cast<uint8_t>(std::min(t.Stunned + HitOutcome.HitDamage / 2, 100));
    KillCharacter(target, attacker);
    SpreadHostility(attacker, target);
}

}  // namespace

bool IsFirearmItem(uint8_t item) { return item >= FirstFirearm && item <= LastFirearm; }
bool IsHandWeaponItem(uint8_t item) { return item >= 101 && item <= 150; }
bool IsWeaponItem(uint8_t item) { return item >= FirstFirearm && item <= 150; }
bool IsUsableFirearm(uint8_t item, uint8_t load) {
    // Clip firearms need a load above 0; items from 76 up to LastFirearm count as usable whatever
    // their load.
    return (IsFirearmWithClip(item) && load > 0) || (item > 75 && item <= LastFirearm);
}
bool HoldsFirearm(const CharacterRecord& c) {
    return IsFirearmItem(c.Equipment[LeftHandSlot].Item) || IsFirearmItem(c.Equipment[RightHandSlot].Item);
}
bool HoldsWeapon(const CharacterRecord& c) {
    return IsWeaponItem(c.Equipment[LeftHandSlot].Item) || IsWeaponItem(c.Equipment[RightHandSlot].Item);
}

bool HoldsUsableFirearm(const CharacterRecord& c) {
    const EquipRecord &l = c.Equipment[LeftHandSlot], &r = c.Equipment[RightHandSlot];
    return IsUsableFirearm(l.Item, l.Load) || IsUsableFirearm(r.Item, r.Load);
}
bool HoldsHandWeapon(const CharacterRecord& c) {
    return IsHandWeaponItem(c.Equipment[LeftHandSlot].Item) || IsHandWeaponItem(c.Equipment[RightHandSlot].Item);
}
bool IsCounterStaff(const std::string& role) {
    return role == "Bartender" || role == "Receptionist" || role == "Guild Master" || role == "Hotel Concierge" ||
           role == "Shopkeeper";
}
void StandUpToFight(CharacterRecord& c) {
    // Stances 1, 3 and 5 step to the next number; 7 and 8 become 9.
    if (c.Stance == 1 || c.Stance == 3 || c.Stance == 5) c.Stance++;
    if (c.Stance == 7 || c.Stance == 8) c.Stance = 9;
}

void ScatterAimPoint(uint8_t& x, uint8_t& y, uint8_t accuracy) {
    // Accuracy above 99 is treated as 95, so there are always at least 5 rounds. At accuracy 70
    // there are 30 rounds, each moving each coordinate one time in three.
    if (accuracy > 99) accuracy = 95;
    for (int n = 0; n < 100 - accuracy; n++) {
        ScatterCoordinate(x);
        ScatterCoordinate(y);
    }
}

uint8_t ChooseBlowZone(uint8_t attacker, uint8_t limb, uint8_t target) {
    const CharacterRecord* a = CharacterAt(attacker);
    const CharacterRecord* t = CharacterAt(target);
    // A missing character or a limb code out of range falls back to the torso.
    if (!a || !t || limb < LeftHandBlow || limb > RightKick) return TorsoZone;
    return AimedZone(*a, limb, *t);
}

uint8_t FirearmBaseAccuracy(uint8_t item) {
    const FirearmRecord* f = FirearmOf(item);
    return f ? f->BaseAccuracy : 0;
}

uint8_t FirearmShotSound(uint8_t item) {
    const FirearmRecord* f = FirearmOf(item);
    return f ? f->Sound : 0;
}

uint8_t FirearmAccuracy(uint8_t character, uint8_t slot, int16_t distance) {
    const CharacterRecord* c = CharacterAt(character);
    if (!c || (slot != LeftHandSlot && slot != RightHandSlot)) return 0;
    int arm = slot == LeftHandSlot ? c->LeftArm : c->RightArm;
    // Base 75, precision 60, distance 5, arm 90 and no blindness give 75 + 60 − 40 − 5 − 10 − 0 =
    // 80. The sum is cut to 16 bits and then held within 0 to 100.
    int value = FirearmBaseAccuracy(c->Equipment[slot].Item) + c->Precision - 40 - distance - (100 - arm) - c->Blinded;
    return static_cast<uint8_t>(std::clamp(static_cast<int>(static_cast<int16_t>(value)), 0, 100));
}

void CharacterRangedAttack(uint8_t attacker, uint8_t slot, uint8_t target, int16_t distance) {
    CharacterRecord* a = CharacterAt(attacker);
    CharacterRecord* t = CharacterAt(target);
    // Character 0 is never accepted as the shooter.
    if (!a || !t || attacker == 0 || (slot != LeftHandSlot && slot != RightHandSlot)) return;
    // A fight nobody sees leaves the view as it is: no redraw for it.
    bool shooterSeen = IsCharacterSeen(attacker), targetSeen = IsCharacterSeen(target);
    if (shooterSeen || targetSeen) RedrawOnFootView();
    uint8_t weapon = a->Equipment[slot].Item;
    uint16_t cost = ActionTime(ItemUseTime(weapon), a->Speed, attacker);
    // Without enough time the attack does nothing more, not even the shot sound.
    if (a->TimeBudget < cost) return;
    a->InCombat = true;
    PlayShot(weapon);
    a->TimeBudget = static_cast<uint16_t>(a->TimeBudget - cost);
    if (shooterSeen) {
        SetMessageBoxLines(CharacterDisplayName(attacker), "fires " + WeaponName(weapon) + " at", CharacterDisplayName(target));
        AnnounceInWhite(attacker, AnnounceCycles);
    }
    // Cleared for every attack, so it reports only this attack's knock-away.
    WeaponKnockedAway = false;
    bool shown = false;
    // shots advances by one only for a loaded MachinePistol or a LaserGun; any other weapon jumps
    // straight to ShotsPerBurst after one shot.
    for (uint8_t shots = 0; shots < ShotsPerBurst;) {
        if (shots > 0) PlayShot(weapon);
        uint8_t x = 0, y = 0;
        AimPoint(attacker, slot, distance, x, y);
        if (TriesKnockAway(*a, *t, distance)) {
            WeaponKnockedAway = true;
            EquipRecord& held = a->Equipment[slot];
            // A knocked-away shot still uses up one round of a clip weapon.
            if (IsFirearmWithClip(held.Item) && held.Load > 0) held.Load--;
            if (targetSeen) {
                SetMessageBoxLines(CharacterDisplayName(target) + " knocks", WeaponName(weapon) + " away", "");
                PauseIfShown(shown);
                AnnounceInWhite(target, AnnounceCycles);
            }
            KnockCharacterWeaponAway(*a, slot);
            TurnToCloseCombat(*a);
            // A knock-away ends the attack; no further shot is fired.
            break;
        }
        ResolveCharacterShot(attacker, slot, target, x, y, targetSeen, shown);
        const EquipRecord& held = a->Equipment[slot];
        bool burst = (held.Item == MachinePistol && held.Load > 0) || held.Item == LaserGun;
        shots = burst ? static_cast<uint8_t>(shots + 1) : ShotsPerBurst;
        // The burst stops once the target is dead, unconscious beyond 50 or stunned beyond 90.
        if (IsDown(*t)) break;
    }
    // Being attacked switches the player into combat mode.
    if (target == 0) CombatMode = true;
    if (shooterSeen || targetSeen) RedrawOnFootView();
}

void CharacterMeleeAttack(uint8_t attacker, uint8_t slot, uint8_t target) {
    CharacterRecord* a = CharacterAt(attacker);
    CharacterRecord* t = CharacterAt(target);
    // Slot 0 means bare hands; any other slot must be a hand slot.
    if (!a || !t || attacker == 0 || (slot != 0 && slot != LeftHandSlot && slot != RightHandSlot)) return;
    uint16_t cost = 0;
    uint8_t limb = ChooseLimb(attacker, slot, cost);
    // An attacker short of time neither attacks nor enters combat.
    if (a->TimeBudget < cost) return;
    a->InCombat = true;
    uint8_t zone = ChooseBlowZone(attacker, limb, target);
    a->TimeBudget = static_cast<uint16_t>(a->TimeBudget - cost);
    bool attackerSeen = IsCharacterSeen(attacker), targetSeen = IsCharacterSeen(target);
    if (attackerSeen) AnnounceBlow(attacker, slot, target);
    // Cleared so a bleed from an earlier hit cannot carry into this blow.
    HitOutcome.HitBleeds = false;
    ResolveCloseBlow(attacker, limb, target, zone);
    const std::string& text = HitOutcome.HitText;
    // A miss or a block is recognised only from HitOutcome's text.
    if (text == "MISS" || text == "BLOCKED") {
        SpreadHostility(attacker, target);
        if (targetSeen) {
            SetMessageBoxLines(text == "MISS" ? "M I S S" : "BLOCKED", "", "");
            AnnounceInWhite(target, MissCycles);
        }
    } else {
        LandBlow(attacker, slot, limb, target, zone, targetSeen);
    }
    if (target == 0) CombatMode = true;
    if (attackerSeen || targetSeen) RedrawOnFootView();
}
