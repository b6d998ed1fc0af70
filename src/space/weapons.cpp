#include "space/weapons.h"

#include "quests/questengine.h"
#include "space/relations.h"
#include "space/spacescene.h"
#include "world/geometry.h"
#include "world/ships.h"
#include "world/spaceobjects.h"
#include "world/spaceweapons.h"
#include "world/texthelpers.h"

namespace {

constexpr uint16_t AttackReach = 501;
constexpr uint8_t ShipOrderCompletedEvent = 12;

bool IsAttack(uint8_t code) { return code == 3 || code == 15; }

// The ship an attack in force aims at, and whether it is tactical.
struct AttackRecord {
    bool Found = false;
    bool Tactical = false;
    uint16_t Target = 0;
    bool TargetIsFighter = false;
};

template <typename Ship>
AttackRecord AttackOf(const Ship& s) {
    uint8_t tactical = OrderCode(s.TacticalOrder);
    if (tactical >= 1 && tactical <= 99) {
        if (!IsAttack(tactical)) return {};
        return {true, true, s.TacticalTarget, s.TacticalTargetIsFighter};
    }
    if (!IsAttack(OrderCode(s.Order))) return {};
    return {true, false, s.Target, s.TargetIsFighter};
}

template <typename Ship>
bool TargetWorthFighting(const Ship& s, const AttackRecord& a) {
    if (!IsLiveShip(a.Target, a.TargetIsFighter)) return false;
    auto fit = [&s](const auto& t) {
        return t.PilotAboard && !t.Disabled && CellDistance(s.X, t.X, s.Y, t.Y) < AttackReach;
    };
    return a.TargetIsFighter ? fit(Fighters[a.Target]) : fit(Capitals[a.Target]);
}

template <typename Ship>
void EndAttack(Ship& s, const AttackRecord& a) {
    if (a.Tactical) {
        s.TacticalOrder = 0;
        return;
    }
    s.Order = 1;
    if (QuestRunning) RaiseQuestEvent(ShipOrderCompletedEvent, 0, UpperCaseText(s.Name), 0);
}

template <typename Ship>
uint16_t TargetDistance(const Ship& s, const AttackRecord& a) {
    uint16_t x = a.TargetIsFighter ? Fighters[a.Target].X : Capitals[a.Target].X;
    uint16_t y = a.TargetIsFighter ? Fighters[a.Target].Y : Capitals[a.Target].Y;
    return CellDistance(s.X, x, s.Y, y);
}

// A ready gun of a mount aimed at the target fires one shot; true when it did.
bool TriggerGun(uint8_t gun, uint8_t& charge, uint16_t distance) {
    if (gun == 0 || !GunRefireDelay.Holds(gun) || charge < GunRefireDelay[gun]) return false;
    if (distance > GunRange[gun]) return false;
    charge = 0;
    return true;
}

ShotRecord& NewShot(uint16_t& index, uint8_t gun, uint8_t direction, uint16_t owner, bool fromFighter, bool turret) {
    index = FreeShotSlot();
    ShotRecord& shot = Shots[index];
    shot = ShotRecord{};
    shot.Active = true;
    shot.Direction = direction;
    shot.GunType = gun;
    shot.Range = GunRange[gun];
    shot.Age = 1;
    shot.Owner = owner;
    shot.OwnerIsFighter = fromFighter;
    shot.IgnoresObjects = turret;
    shot.Straight = !fromFighter;
    return shot;
}

// The attack ends once its target is gone, disabled, without a pilot or out of reach.
template <typename Ship>
bool ReadyToFire(Ship& s, uint16_t slot, bool isFighter, AttackRecord& a) {
    if (!s.Active || !s.PilotAboard || s.Disabled || s.ExplosionStage != 0) return false;
    a = AttackOf(s);
    if (!a.Found) return false;
    if (!TargetWorthFighting(s, a)) {
        EndAttack(s, a);
        return false;
    }
    return AreHostile(slot, a.Target, !isFighter, !a.TargetIsFighter);
}

void FireFighter(uint16_t slot) {
    FighterRecord& s = Fighters[slot];
    AttackRecord a;
    if (!ReadyToFire(s, slot, true, a)) return;
    uint16_t distance = TargetDistance(s, a);
    for (uint8_t g = 1; g <= 2; g++) {
        if (!IsInFiringArc(slot, a.Target, g, true, a.TargetIsFighter, false)) continue;
        if (!TriggerGun(s.GunType[g], s.GunCharge[g], distance)) continue;
        uint16_t index;
        ShotRecord& shot = NewShot(index, s.GunType[g], FiringHeading(s, g), slot, true, g == 2);
        shot.X = shot.OriginX = s.X;
        shot.Y = shot.OriginY = s.Y;
    }
}

void FireCapital(uint16_t slot) {
    CapitalRecord& s = Capitals[slot];
    AttackRecord a;
    if (!ReadyToFire(s, slot, false, a)) return;
    uint16_t distance = TargetDistance(s, a);
    for (uint8_t m = 1; m <= 4; m++) {
        if (!IsInFiringArc(slot, a.Target, m, false, a.TargetIsFighter, false)) continue;
        uint8_t direction = FiringHeading(s, m);
        SetCapitalMountOffsets(s.ShipClass, direction);
        for (uint8_t j = 1; j <= 5; j++) {
            if (!TriggerGun(s.GunType[m][j], s.GunCharge[m][j], distance)) continue;
            uint16_t index;
            ShotRecord& shot = NewShot(index, s.GunType[m][j], direction, slot, false, m > 1);
            SetLaunchPosition(true, s.LargeHull, direction, j, index, s.X, s.Y);
            shot.OriginX = shot.X;
            shot.OriginY = shot.Y;
        }
    }
}

}  // namespace

// interim: ready guns in their arc and range fire at the attack target, and the
// attack ends when the target is gone, disabled, without a pilot or 501 cells
// away; coolers, gun damage, boosters, threat warnings, the player's turret
// computers and missiles come with the computer ships' fire.
void FireFighterGuns() {
    for (uint16_t i = 1; i < FighterCount && i < FighterSlots; i++) FireFighter(i);
}

// interim: see FireFighterGuns.
void FireCapitalGuns() {
    for (uint16_t i = 1; i < CapitalCount && i < CapitalSlots; i++) FireCapital(i);
}
