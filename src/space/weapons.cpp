#include "space/weapons.h"

#include <algorithm>
#include <array>
#include <bit>

#include "platform/random.h"
#include "platform/sound.h"
#include "quests/questengine.h"
#include "space/flightstate.h"
#include "space/proximitygrid.h"
#include "space/relations.h"
#include "space/spaceframe.h"
#include "space/spacescene.h"
#include "world/geometry.h"
#include "world/playerstate.h"
#include "world/ships.h"
#include "world/spaceobjects.h"
#include "world/spaceweapons.h"
#include "world/texthelpers.h"

namespace {

constexpr uint16_t AttackReach = 500;        // an attack ends on a target farther away
constexpr uint16_t OpportunityReach = 501;   // no target of opportunity this far or farther
constexpr uint8_t MissileReach = 60;
constexpr uint8_t MissileLaunchSpeed = 80;   // faster ships launch nothing

// What the fire needs to know of a ship named by an order or found nearby.
struct ShipPlace {
    bool Live = false;
    bool PilotAboard = false;
    bool Disabled = false;
    uint16_t X = 0;
    uint16_t Y = 0;
};

template <typename Ship>
ShipPlace PlaceOfShip(const Ship& s) {
    return {true, s.PilotAboard, s.Disabled, s.X, s.Y};
}

ShipPlace PlaceOf(uint16_t slot, bool isFighter) {
    if (!IsLiveShip(slot, isFighter)) return {};
    return isFighter ? PlaceOfShip(Fighters[slot]) : PlaceOfShip(Capitals[slot]);
}

// The ship a computer ship shoots at: its attack target, or a target of
// opportunity found near it.
struct FireTarget {
    bool Valid = false;
    uint16_t Slot = NoShip;
    bool IsFighter = false;
    uint16_t Distance = 0;
    uint8_t Heading = 0;  // from the shooter toward it
};

// An attack whose target is gone ends: a tactical attack simply stops, a
// standing one turns into free flight and tells the quest.
template <typename Ship>
void DropAttack(Ship& s, bool fromTactical) {
    if (fromTactical) {
        s.TacticalOrder = NoTacticalOrder;
        return;
    }
    s.Order = FreeFlightOrder;
    if (QuestRunning) RaiseQuestEvent(QuestEventShipOrderCompleted, 0, UpperCaseLetters(s.Name), 0);
}

// The player's own ship (slot 0) aims its turret AIs at his target, when it is an enemy ship.
template <typename Ship>
bool PlayerTargetNamed(const Ship& s, bool isFighter, uint16_t& target, bool& targetIsFighter) {
    if (s.Target >= NoShip || TargetIsContainer || TargetIsPilot) return false;
    if (!AreHostile(0, s.Target, !isFighter, !s.TargetIsFighter)) return false;
    target = s.Target;
    targetIsFighter = s.TargetIsFighter;
    return true;
}

// The target of the ship's attack order. A tactical order overrides the
// standing one, so while it runs only an attack among the tactical orders
// names a target: a formation's leader or a jump's nav point is never shot at.
template <typename Ship>
FireTarget OrderedTarget(Ship& s, uint16_t slot, bool isFighter) {
    FireTarget t;
    uint16_t target = NoShip;
    bool targetIsFighter = false;
    bool fromTactical = false;
    if (slot == 0) {
        if (!PlayerTargetNamed(s, isFighter, target, targetIsFighter)) return t;
    } else {
        uint8_t tactical = OrderCode(s.TacticalOrder);
        fromTactical = IsTacticalOrder(tactical);
        if (!IsAttackOrder(fromTactical ? tactical : OrderCode(s.Order))) return t;
        target = fromTactical ? s.TacticalTarget : s.Target;
        targetIsFighter = fromTactical ? s.TacticalTargetIsFighter : s.TargetIsFighter;
    }
    ShipPlace p = PlaceOf(target, targetIsFighter);
    uint16_t d = p.Live ? CellDistance(s.X, p.X, s.Y, p.Y) : 0;
    if (p.Live && p.PilotAboard && !p.Disabled && d <= AttackReach) {
        t = {true, target, targetIsFighter, d, HeadingTowards(s.X, s.Y, p.X, p.Y)};
        return t;
    }
    if (slot != 0) DropAttack(s, fromTactical);
    return t;
}

// A ship fires when it flies with orders, its pilot aboard and its systems
// working; the player's turret AIs get one frame in ten.
template <typename Ship>
bool TakesPart(const Ship& s, uint16_t slot) {
    if (!s.Active || (OrderCode(s.Order) == StopOrder && !IsTacticalOrder(s.TacticalOrder))) return false;
    if (!s.PilotAboard || s.Disabled) return false;
    return slot != 0 || Random(10) == 0;
}

// The hired wingman told to keep formation holds his fire while friendly.
bool WingmanHoldsFire(uint16_t slot, const FighterRecord& s) {
    return WingmanHired && slot == WingmanShip && s.Attitude > -20 && WingmanInFormation;
}

// A turret of an ordered attack fires only when its gunner's aim holds:
// fighters' gunners are less steady than capital ships'.
bool AimHolds(uint8_t aiLevel, uint16_t slot, bool isFighter) {
    if (slot == 0 || aiLevel == 3) return true;
    if (aiLevel == 1) return Random(isFighter ? 5 : 3) > 0;
    if (aiLevel == 2) return Random(isFighter ? 10 : 6) > 0;
    return false;
}

bool LooksForOpportunity(uint8_t aiLevel, uint16_t slot) {
    if (slot == 0 || aiLevel == 3) return true;
    if (aiLevel == 1) return Random(3) > 0;
    if (aiLevel == 2) return Random(6) > 0;
    return false;
}

bool LaunchRollHolds(uint8_t aiLevel) {
    switch (aiLevel) {
    case 1: return Random(900) == 0;
    case 2: return Random(600) == 0;
    case 3: return Random(300) == 0;
    default: return false;
    }
}

// The firing arcs of the turrets as clockwise spans from the ship's heading
// (offset 1 is the heading itself). The port turret sweeps wider for targets
// of opportunity than for its ordered target.
struct Span {
    uint8_t From;
    uint8_t To;
};
constexpr Span OrderedTurretSpans[5] = {{0, 0}, {0, 0}, {13, 21}, {5, 13}, {21, 29}};
constexpr Span OpportunitySpans[5] = {{0, 0}, {32, 2}, {13, 21}, {5, 13}, {11, 29}};

bool InSpan(uint8_t heading, Span span, uint8_t towards) {
    return IsHeadingInSpan(AddHeadings(heading, span.From), AddHeadings(heading, span.To), towards);
}

// The headings toward a target of opportunity (0, the ship's own cell, and
// 1 to 32) that the arc of a gun slot or mount holds, one bit each, by the
// ship's heading: worked out once, as the guns ask them of every neighbour.
using HeadingSet = uint64_t;

HeadingSet ArcHeadings(uint8_t mount, uint8_t heading) {
    HeadingSet set = 0;
    for (uint8_t t = 0; t <= 32; t++)
        if (InSpan(heading, OpportunitySpans[mount], t)) set |= HeadingSet{1} << t;
    return set;
}

HeadingSet OpportunityArc(uint8_t mount, uint8_t heading) {
    static const auto arcs = [] {
        std::array<std::array<HeadingSet, 33>, 5> a{};
        for (uint8_t m = 1; m <= 4; m++)
            for (uint8_t h = 0; h <= 32; h++) a[m][h] = ArcHeadings(m, h);
        return a;
    }();
    if (mount < 1 || mount > 4) return 0;
    return heading <= 32 ? arcs[mount][heading] : ArcHeadings(mount, heading);
}

bool HoldsHeading(HeadingSet set, uint8_t heading) { return heading <= 32 && ((set >> heading) & 1) != 0; }

// The store a turret AI of the player's ship draws on, when it may fire: its
// own seat's with a capacitor, else the pilot's; it must hold the gun's cost
// or be full.
double* TurretAiStore(uint8_t mount, uint8_t costGun, double& cost) {
    if (!TurretAiFitted.Holds(mount) || !TurretAiFitted[mount] || !TurretAiOn[mount]) return nullptr;
    double& store = TurretCapacitor[mount] ? EnergyStore[mount] : EnergyStore[1];
    cost = GunEnergyCost.Holds(costGun) ? GunEnergyCost[costGun] : 0;
    if (store >= cost || store == EnergyCapacity) return &store;
    return nullptr;
}

// What pays for the shots of one gun slot or mount: nothing for a computer
// ship, a store of the player's ship for its turret AIs.
struct Payment {
    double* Store = nullptr;
    double Cost = 0;
};

// No shot is freed while the ships fire, so the search for a free slot goes
// on from where the last one ended.
uint16_t ShotCursor = 1;

uint8_t Loudness(int base, uint16_t x, uint16_t y) {
    // No distance is shorter than the longer axis difference: a ship that far
    // off is not heard, and most ships of a battle are.
    if (std::max(AbsDiff(x, PlayerSpaceX), AbsDiff(y, PlayerSpaceY)) >= base) return 0;
    int d = CellDistance(x, PlayerSpaceX, y, PlayerSpaceY);
    return static_cast<uint8_t>(std::max(base - d, 0));
}

// One gun of a ship fires at a ship d cells away when it reaches it and is
// charged. Owner and muzzle place the shot: a fighter's one cell ahead, a
// capital ship's at its muzzle of the offsets just laid out.
template <typename Ship>
bool TryGun(Ship& s, uint16_t slot, uint8_t type, uint8_t boost, uint8_t cooler, uint8_t damage, uint8_t& charge,
            uint8_t muzzle, uint8_t direction, bool turret, uint16_t d, const Payment& pay) {
    constexpr bool isFighter = IsFighterRecord<Ship>;
    if (type == 0) return false;
    int range = BoostedGunRange(type, boost);
    if (d > range || !IsGunCharged(type, cooler, damage, charge)) return false;
    charge = 0;
    uint16_t index;
    // Capital ships' shots fly straight; turret shots pass what is not hostile.
    ShotRecord& shot = StartShot(type, range, direction, !isFighter, turret, slot, isFighter, index, &ShotCursor);
    if constexpr (isFighter) {
        shot.X = s.X;
        shot.Y = s.Y;
        StepOneCell(direction, shot.X, shot.Y);
    } else {
        SetLaunchPosition(true, s.LargeHull, direction, muzzle, index, s.X, s.Y);
    }
    shot.OriginX = shot.X;
    shot.OriginY = shot.Y;
    PlaySound(static_cast<uint8_t>(type + 1), Loudness(type == GunMas ? 35 : 25, s.X, s.Y));
    if (pay.Store) *pay.Store -= pay.Cost;
    return true;
}

// The ships around the ship that fires now that its guns could reach,
// gathered once per ship and frame in the order the grid lists them: all its
// guns look at the same neighbours, each within its own arc and range, and
// nothing the guns do moves a ship or changes who is an enemy of whom. The
// distance and the relation are worked out only for a ship a gun could take.
struct NeighbourRecord {
    uint16_t Slot;
    bool IsFighter;
    int8_t Hostile;     // -1 until asked
    uint8_t Heading;    // from the shooter toward it
    uint16_t X, Y;
    uint16_t Nearest;   // the longer axis difference: no distance is shorter
    uint16_t Distance;  // NoShip until worked out
};
// Every ship but the one firing can be a neighbour.
constexpr int MaxNeighbours = FighterSlots + CapitalSlots;
NeighbourRecord Neighbours[MaxNeighbours];
uint16_t NeighbourCount = 0;
// Per gun slot or mount, the neighbours its arc holds, in the same order.
uint16_t NeighboursInArc[5][MaxNeighbours];
uint16_t NeighboursInArcCount[5] = {};
int NeighbourReach = -1;  // how far they were gathered; -1 not yet for this ship

// The reach of the charged guns of each gun slot or mount of the ship that
// fires now, -1 for none, taken before it fires: the guns of a slot or mount
// change only when it fires, after its own search.
int GunsReach[5] = {-1, -1, -1, -1, -1};

// The reach of the guns of a ship still to fire, and the headings the arc of
// each gun slot or mount with a charged gun holds.
struct RemainingGunsRecord {
    int Cells = -1;  // -1 none charged
    std::array<HeadingSet, 5> Arcs{};
};

// Over gun slots or mounts `from` to `last`.
RemainingGunsRecord RemainingGuns(uint8_t from, uint8_t last, uint8_t heading) {
    RemainingGunsRecord guns;
    for (uint8_t m = from; m <= last && m < std::size(GunsReach); m++) {
        int reach = GunsReach[m];
        if (reach < 0) continue;
        guns.Cells = std::max(guns.Cells, reach);
        guns.Arcs[m] = OpportunityArc(m, heading);
    }
    return guns;
}

// The cells round a ship that can hold a neighbour its guns could take: within
// reach along both axes and, for narrow arcs and as far as the table of
// headings goes, in the box of the headings they hold. A fighter's forward
// guns look at a sixth of the cells round it; wide arcs would gain little.
OffsetBoxRecord ArcBox(HeadingSet arcs, int reach) {
    constexpr int NarrowArc = 8;  // headings
    if (reach > NearHeadingOffset || std::popcount(arcs) > NarrowArc) return {-reach, reach, -reach, reach};
    OffsetBoxRecord box;
    for (HeadingSet left = arcs; left != 0; left &= left - 1)
        box = UniteBoxes(box, HeadingReachBox(static_cast<uint8_t>(std::countr_zero(left)), reach));
    return box;
}

template <typename Ship>
void GatherNeighbours(const Ship& s, uint16_t slot, const RemainingGunsRecord& guns) {
    constexpr bool isFighter = IsFighterRecord<Ship>;
    NeighbourCount = 0;
    for (uint16_t& count : NeighboursInArcCount) count = 0;
    HeadingSet anyArc = 0;
    for (HeadingSet arc : guns.Arcs) anyArc |= arc;
    int reach = guns.Cells;
    NeighbourReach = reach;
    AskHostilityOf(slot, !isFighter);
    auto gather = [&s, slot, &guns, anyArc](const ShipSpotRecord& spot, bool cIsFighter) {
        if (spot.Slot == slot && cIsFighter == isFighter) return;
        uint16_t nearest = std::max(AbsDiff(spot.X, s.X), AbsDiff(spot.Y, s.Y));
        uint8_t heading = HeadingTowards(s.X, s.Y, spot.X, spot.Y);
        if (!HoldsHeading(anyArc, heading) || NeighbourCount >= MaxNeighbours) return;
        uint16_t index = NeighbourCount++;
        Neighbours[index] = {spot.Slot, cIsFighter, -1, heading, spot.X, spot.Y, nearest, NoShip};
        // Which arcs hold it is anybody's guess: each list takes it in its
        // next place, and only the lists that hold it count that place.
        for (size_t m = 1; m < guns.Arcs.size(); m++) {
            NeighboursInArc[m][NeighboursInArcCount[m]] = index;
            NeighboursInArcCount[m] += HoldsHeading(guns.Arcs[m], heading) ? 1 : 0;
        }
    };
    OffsetBoxRecord box = ArcBox(anyArc, reach);
    VisitSpotsInBox(s.GridX, s.GridY, 1, s.X + box.MinDx, s.X + box.MaxDx, s.Y + box.MinDy, s.Y + box.MaxDy, gather);
}

// The nearest enemy in the ship's grid neighbourhood whose heading lies in
// the arc of the slot or mount, within reach of its charged guns (none when
// none is charged). Fighters weigh capital ships first and capital ships
// fighters, so that at equal distance the kind weighed first wins: a ship of
// that kind takes the place of an equally near one of the other. The first
// search gathers the neighbours for all the ship's guns still to fire, those
// of slots or mounts `mount` to `lastMount`.
template <typename Ship>
FireTarget FindOpportunity(const Ship& s, uint16_t slot, uint8_t mount, uint8_t lastMount) {
    constexpr bool isFighter = IsFighterRecord<Ship>;
    if (mount >= std::size(GunsReach)) return {};
    int reach = GunsReach[mount];
    if (reach < 0) return {};
    reach = std::min<int>(OpportunityReach - 1, reach);
    if (NeighbourReach < reach) {
        RemainingGunsRecord guns = RemainingGuns(mount, lastMount, s.Heading);
        guns.Cells = std::clamp<int>(guns.Cells, reach, OpportunityReach - 1);
        GatherNeighbours(s, slot, guns);
    }
    uint16_t best = static_cast<uint16_t>(reach + 1);
    FireTarget found;
    for (uint16_t k = 0; k < NeighboursInArcCount[mount]; k++) {
        NeighbourRecord& n = Neighbours[NeighboursInArc[mount][k]];
        bool preferred = n.IsFighter != isFighter;
        uint16_t within = best + (preferred && found.Valid && found.IsFighter == isFighter ? 1 : 0);
        if (n.Nearest >= within) continue;
        if (n.Distance == NoShip) n.Distance = CellDistance(s.X, n.X, s.Y, n.Y);
        if (n.Distance >= within) continue;
        if (n.Hostile < 0) n.Hostile = IsAskedHostileTo(n.Slot, !n.IsFighter) ? 1 : 0;
        if (n.Hostile == 0) continue;
        best = n.Distance;
        found = {true, n.Slot, n.IsFighter, n.Distance, n.Heading};
    }
    return found;
}

// ---- Fighters ----

// Whether the target lies in the arc of the ship's forward guns (or
// launchers), exactly ahead when `exact`. Nothing moves while the ships fire,
// so the heading toward it found with the target holds.
bool InForwardArc(uint8_t heading, const FireTarget& t, bool exact) {
    return IsHeadingInArc(heading, t.Heading, exact);
}

bool ForwardArcHolds(uint8_t heading, const FireTarget& t, uint16_t nearFighter, uint16_t nearCapital) {
    bool near = t.Distance < (t.IsFighter ? nearFighter : nearCapital);
    return InForwardArc(heading, t, !near);
}

bool TryFighterGun(FighterRecord& s, uint16_t slot, uint8_t gun, uint8_t direction, uint16_t d, const Payment& pay) {
    return TryGun(s, slot, s.GunType[gun], s.GunBoost[gun], s.GunCooler[gun], s.GunDamage[gun], s.GunCharge[gun], gun,
                  direction, gun == 2, d, pay);
}

bool FireFighterGunAtTarget(FighterRecord& s, uint16_t slot, uint8_t gun, const FireTarget& t, const Payment& pay) {
    if (gun == 1) {
        if (!ForwardArcHolds(s.Heading, t, 8, 14)) return false;
        return TryFighterGun(s, slot, 1, s.Heading, t.Distance, pay);
    }
    if (!InSpan(s.Heading, OrderedTurretSpans[2], t.Heading) || s.GunType[2] == 0) return false;
    if (!AimHolds(s.AiLevel, slot, true)) return false;
    return TryFighterGun(s, slot, 2, t.Heading, t.Distance, pay);
}

// The reach of a fighter's gun when it is charged, else -1.
int ChargedGunReach(const FighterRecord& s, uint8_t gun) {
    uint8_t type = s.GunType[gun];
    if (type == 0 || !IsGunCharged(type, s.GunCooler[gun], s.GunDamage[gun], s.GunCharge[gun])) return -1;
    return BoostedGunRange(type, s.GunBoost[gun]);
}

void FireFighterGun(FighterRecord& s, uint16_t slot, uint8_t gun, const FireTarget& t, const Payment& pay) {
    if (t.Valid && FireFighterGunAtTarget(s, slot, gun, t, pay)) return;
    uint8_t type = s.GunType[gun];
    if (type == 0 || !LooksForOpportunity(s.AiLevel, slot)) return;
    FireTarget o = FindOpportunity(s, slot, gun, 2);
    if (o.Valid) TryFighterGun(s, slot, gun, gun == 1 ? s.Heading : o.Heading, o.Distance, pay);
}

template <typename Ship>
void AimLockedMissile(MissileRecord& m, const Ship& s, uint8_t type, uint16_t slot, bool fromFighter,
                      const FireTarget& t) {
    m = MissileRecord{};
    m.Owner = slot;
    m.OwnerIsFighter = fromFighter;
    m.Active = true;
    m.Direction = s.Heading;
    m.Type = type;
    m.Phase = 1;
    m.Lifetime = 1;
    m.Locked = type == MissileTorp || type == MissileHeat || type == MissileForf;
    if (m.Locked) {
        m.Target = t.Slot;
        m.TargetIsFighter = t.IsFighter;
    }
    PlaySound(MissileLaunchSound, Loudness(50, s.X, s.Y));
}

// Whether a launcher of the type may fire at the target: a dumb-fire missile
// needs it dead ahead, a seeking one a lock and the target within a step of
// the heading; disablers and EMP torpedoes are not launched by the computer.
bool MissileAimed(uint8_t type, bool locked, bool inArc, bool exact) {
    if (type == MissileDumb) return exact;
    if (type == MissileTorp || type == MissileHeat || type == MissileForf) return locked && inArc;
    return false;
}

template <typename Ship>
void WarnOfMissileLock(const Ship& s, const FireTarget& t) {
    if (t.Slot == 0 && s.MissileLocked && InForwardArc(s.Heading, t, false)) PlayerUnderFire = true;
}

void LaunchFighterMissile(FighterRecord& s, uint16_t slot, const FireTarget& t) {
    if (s.MissileCount == 0 || (s.MissileType <= MissileTorp && t.IsFighter)) return;
    WarnOfMissileLock(s, t);
    if (s.Speed > MissileLaunchSpeed || s.LauncherDamage >= 100) return;
    bool inArc = InForwardArc(s.Heading, t, false);
    bool exact = inArc && InForwardArc(s.Heading, t, true);
    if (!MissileAimed(s.MissileType, s.MissileLocked, inArc, exact)) return;
    if (t.Distance >= MissileReach || s.LauncherReload < ReadyLauncher || !LaunchRollHolds(s.AiLevel)) return;
    // With all 30 missile slots flying the launch is refused and touches no slot.
    int index = FreeMissileSlot();
    if (index == 0) return;
    MissileRecord& m = Missiles[index];
    AimLockedMissile(m, s, s.MissileType, slot, true, t);
    m.X = s.X;
    m.Y = s.Y;
    StepOneCell(m.Direction, m.X, m.Y);
    s.MissileCount--;
    s.LauncherReload = 0;
}

void FireFighter(uint16_t slot) {
    FighterRecord& s = Fighters[slot];
    NeighbourReach = -1;
    if (!TakesPart(s, slot)) return;
    if (slot != 0 && WingmanHoldsFire(slot, s)) return;
    FireTarget t = OrderedTarget(s, slot, true);
    for (uint8_t gun = 1; gun <= 2; gun++) GunsReach[gun] = ChargedGunReach(s, gun);
    for (uint8_t gun = 1; gun <= 2; gun++) {
        Payment pay;
        if (slot == 0) {
            // The player's fighter: only its rear turret, by its AI, while he flies.
            if (gun != 2 || PlayerSeat != 1) continue;
            pay.Store = TurretAiStore(2, s.GunType[2], pay.Cost);
            if (!pay.Store) continue;
        }
        FireFighterGun(s, slot, gun, t, pay);
    }
    if (slot != 0 && t.Valid) LaunchFighterMissile(s, slot, t);
}

// ---- Capital ships ----

bool MountHasGun(const CapitalRecord& s, uint8_t mount) {
    for (int j = 1; j <= 5; j++)
        if (s.GunType[mount][j] != 0) return true;
    return false;
}

bool FireMountGuns(CapitalRecord& s, uint16_t slot, uint8_t mount, uint8_t direction, uint16_t d, const Payment& pay) {
    SetCapitalMountOffsets(s.ShipClass, direction);
    bool fired = false;
    for (uint8_t j = 1; j <= 5; j++)
        fired |= TryGun(s, slot, s.GunType[mount][j], s.GunBoost[mount][j], s.GunCooler[mount][j],
                        s.GunDamage[mount][j], s.GunCharge[mount][j], j, direction, mount > 1, d, pay);
    return fired;
}

bool FireMountAtTarget(CapitalRecord& s, uint16_t slot, uint8_t mount, bool hasGun, const FireTarget& t,
                       const Payment& pay) {
    if (mount == 1) {
        if (!ForwardArcHolds(s.Heading, t, 15, 20)) return false;
        return FireMountGuns(s, slot, 1, s.Heading, t.Distance, pay);
    }
    if (!InSpan(s.Heading, OrderedTurretSpans[mount], t.Heading) || !hasGun) return false;
    if (!AimHolds(s.AiLevel, slot, false)) return false;
    return FireMountGuns(s, slot, mount, t.Heading, t.Distance, pay);
}

// The longest reach of the mount's charged guns, -1 when none is charged.
int ChargedReach(const CapitalRecord& s, uint8_t mount) {
    int reach = -1;
    for (int j = 1; j <= 5; j++) {
        uint8_t type = s.GunType[mount][j];
        if (type != 0 && IsGunCharged(type, s.GunCooler[mount][j], s.GunDamage[mount][j], s.GunCharge[mount][j]))
            reach = std::max(reach, BoostedGunRange(type, s.GunBoost[mount][j]));
    }
    return reach;
}

void FireMount(CapitalRecord& s, uint16_t slot, uint8_t mount, const FireTarget& t, const Payment& pay) {
    bool hasGun = MountHasGun(s, mount);
    if (t.Valid && FireMountAtTarget(s, slot, mount, hasGun, t, pay)) return;
    if (!hasGun || !LooksForOpportunity(s.AiLevel, slot)) return;
    FireTarget o = FindOpportunity(s, slot, mount, 4);
    if (o.Valid) FireMountGuns(s, slot, mount, mount == 1 ? s.Heading : o.Heading, o.Distance, pay);
}

void LaunchCapitalMissiles(CapitalRecord& s, uint16_t slot, const FireTarget& t) {
    if (!t.Valid || s.MissileCount == 0 || (s.MissileType[1] <= MissileTorp && t.IsFighter)) return;
    WarnOfMissileLock(s, t);
    if (s.Speed > MissileLaunchSpeed) return;
    bool inArc = InForwardArc(s.Heading, t, false);
    bool exact = inArc && InForwardArc(s.Heading, t, true);
    SetCapitalMountOffsets(s.ShipClass, s.Heading);
    for (uint8_t l = 1; l <= 2; l++) {
        bool rolled = LaunchRollHolds(s.AiLevel);
        uint8_t type = s.MissileType[l];
        if (s.MissileCount == 0 || s.LauncherDamage[l] >= 100) continue;
        // A capital ship's dumb-fire missiles are meant for capital ships only.
        if (!MissileAimed(type, s.MissileLocked, inArc, exact && !t.IsFighter)) continue;
        if (t.Distance >= MissileReach || s.LauncherReload[l] < ReadyLauncher || !rolled) continue;
        int index = FreeMissileSlot();
        if (index == 0) continue;
        AimLockedMissile(Missiles[index], s, type, slot, false, t);
        SetLaunchPosition(false, s.LargeHull, s.Heading, static_cast<uint8_t>(2 * l), index, s.X, s.Y);
        s.MissileCount--;
        s.LauncherReload[l] = 0;
    }
}

void FireCapital(uint16_t slot) {
    CapitalRecord& s = Capitals[slot];
    NeighbourReach = -1;
    if (!TakesPart(s, slot)) return;
    FireTarget t = OrderedTarget(s, slot, false);
    for (uint8_t mount = 1; mount <= 4; mount++) GunsReach[mount] = ChargedReach(s, mount);
    for (uint8_t mount = 1; mount <= 4; mount++) {
        Payment pay;
        bool takesPart = true;
        if (slot == 0) {
            // The player's capital ship: its turrets by their AIs, never the one he sits at.
            takesPart = mount >= 2 && PlayerSeat != mount;
            if (takesPart) pay.Store = TurretAiStore(mount, s.GunType[mount][3], pay.Cost);
            takesPart = takesPart && pay.Store;
        }
        if (takesPart) FireMount(s, slot, mount, t, pay);
        if (slot != 0) LaunchCapitalMissiles(s, slot, t);
    }
}

void FireFightersOnTakenSpots() {
    ShotCursor = 1;
    for (uint16_t slot = 0; slot < FighterCount && slot < FighterSlots; slot++) FireFighter(slot);
}

void FireCapitalsOnTakenSpots() {
    ShotCursor = 1;
    for (uint16_t slot = 0; slot < CapitalCount && slot < CapitalSlots; slot++) FireCapital(slot);
}

}  // namespace

void FireFighterGuns() {
    // Shots and orders change while the ships fire; their places do not.
    TakeShipSpots();
    FireFightersOnTakenSpots();
}

void FireCapitalGuns() {
    TakeShipSpots();
    FireCapitalsOnTakenSpots();
}

void FireComputerShips() {
    TakeShipSpots();
    FireFightersOnTakenSpots();
    FireCapitalsOnTakenSpots();
}
