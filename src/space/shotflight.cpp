/*
 * Moves shots and missiles each frame and settles what they hit. It also steers locked missiles,
 * builds and breaks every ship's missile lock, and drops the player's target once it is out of
 * radar range. Shots step along a 32-heading pattern table. Each hit pass first marks the cells
 * under ships and asteroids in hashed bit sets, so most shots skip the scene's queries, then hands
 * each blow and its struck side to the hit code. Missiles wait their type's frames per cell, lose
 * locks to ECM on a tick all missiles share, and turn one heading at a time toward their target.
 */
#include "space/shotflight.h"

#include <algorithm>
#include <array>

#include "dialogue/standings.h"
#include "missions/lifecycle.h"
#include "missions/missionprogress.h"
#include "onfoot/combat.h"
#include "platform/random.h"
#include "platform/sound.h"
#include "space/flightstate.h"
#include "space/hits.h"
#include "space/relations.h"
#include "space/spaceframe.h"
#include "space/spacescene.h"
#include "space/weapons.h"
#include "world/geometry.h"
#include "world/missionrecords.h"
#include "world/playerstate.h"
#include "world/ships.h"
#include "world/spaceobjects.h"
#include "world/spaceweapons.h"

// Every MoveMissile call advances it. Only the call that finds it at 75 resets it and rolls ECM,
// so one missile move in 76 gets a roll, whichever missile makes it.
uint8_t MissileEcmTick = 0;

namespace {

// A lock builds and holds only while the target is under 80 cells away.
constexpr uint16_t LockReach = 80;

// How the second axis moves: never, always, or on every third step from the
// first, every second step, or two steps in three.
enum StepRule : uint8_t { NoStep, EveryStep, ThirdStep, EvenStep, TwoInThree };

// The Always step is taken every time, and the Also step only when Rule holds for the step count.
// Heading 3 adds (1,0) to (0,-1) on even counts, so it alternates between (1,-1) and (0,-1).
struct HeadingStepRow {
    int8_t AlwaysX, AlwaysY, AlsoX, AlsoY;
    StepRule Rule;
};

// Indexed by heading, with row 0 unused. Headings 1, 9, 17 and 25 move straight along -y, +x, +y
// and -x.
constexpr HeadingStepRow HeadingSteps[33] = {
    {0, 0, 0, 0, NoStep},
    {0, -1, 0, 0, NoStep},  {0, -1, 1, 0, ThirdStep},  {0, -1, 1, 0, EvenStep},  {0, -1, 1, 0, TwoInThree},
    {0, -1, 1, 0, EveryStep}, {1, 0, 0, -1, TwoInThree}, {1, 0, 0, -1, EvenStep},  {1, 0, 0, -1, ThirdStep},
    {1, 0, 0, 0, NoStep},   {1, 0, 0, 1, ThirdStep},   {1, 0, 0, 1, EvenStep},   {1, 0, 0, 1, TwoInThree},
    {0, 1, 1, 0, EveryStep},  {0, 1, 1, 0, TwoInThree},  {0, 1, 1, 0, EvenStep},   {0, 1, 1, 0, ThirdStep},
    {0, 1, 0, 0, NoStep},   {0, 1, -1, 0, ThirdStep},  {0, 1, -1, 0, EvenStep},  {0, 1, -1, 0, TwoInThree},
    {0, 1, -1, 0, EveryStep}, {-1, 0, 0, 1, TwoInThree}, {-1, 0, 0, 1, EvenStep},  {-1, 0, 0, 1, ThirdStep},
    {-1, 0, 0, 0, NoStep},  {-1, 0, 0, -1, ThirdStep}, {-1, 0, 0, -1, EvenStep}, {-1, 0, 0, -1, TwoInThree},
    {0, -1, -1, 0, EveryStep}, {0, -1, -1, 0, TwoInThree}, {0, -1, -1, 0, EvenStep}, {0, -1, -1, 0, ThirdStep},
};

bool RuleHolds(StepRule rule, uint16_t p) {
    switch (rule) {
        case EveryStep: return true;
        case ThirdStep: return p % 3 == 0;
        case EvenStep: return p % 2 == 0;
        case TwoInThree: return (p + 2) % 3 != 0;  // (p - 1) mod 3 is not 0, p = 0 included
        default: return false;
    }
}

// Per missile type: frames per cell moved, cells before it burns out, frames per one-heading turn
// (0 never turns), base frames of lock building, and the ship's frames per cell below which the
// ship overtakes it.
struct MissileTypeRow {
    uint8_t FramesPerCell;
    uint16_t Life;
    uint8_t FramesPerTurn;
    uint16_t LockTime;
    uint8_t OvertakeThreshold;
};

// Indexed by type. Row 0 is all zeros, so an unknown type has FramesPerCell 0 and is removed on
// its next move. Type 2 never turns and has no lock time.
constexpr MissileTypeRow MissileTypes[7] = {
    {0, 0, 0, 0, 0},       {12, 500, 14, 250, 7}, {3, 200, 0, 0, 3}, {5, 300, 5, 175, 5},
    {4, 400, 4, 100, 4},   {5, 300, 5, 175, 5},   {12, 500, 14, 250, 7},
};

const MissileTypeRow& TypeRow(uint8_t type) { return MissileTypes[type <= 6 ? type : 0]; }

uint16_t DistanceToPlayer(uint16_t x, uint16_t y) { return CellDistance(PlayerSpaceX, x, PlayerSpaceY, y); }

// Loudness falls by one per cell: 10 cells off with reach 25 plays at 15.
uint8_t FadingLoudness(uint16_t distance, uint16_t reach) {
    return static_cast<uint8_t>(distance > reach ? 0 : reach - distance);
}

// The side of a ship that a blow flying along `direction` strikes.
template <typename Ship>
uint8_t StruckSide(const Ship& s, uint8_t direction) {
    // The blow comes from the reverse of the direction, which is set against the ship's heading to
    // pick the side.
    return HitSide(HeadingDifference(OppositeHeading(direction), s.Heading));
}

// Steps a position; false when it left the world.
bool Step(uint16_t& x, uint16_t& y, uint8_t heading, uint16_t p) {
    int dx = 0, dy = 0;
    ShotStepAlongHeading(heading, p, dx, dy);
    int nx = x + dx, ny = y + dy;
    if (!IsInsideWorld(nx, ny)) return false;
    x = static_cast<uint16_t>(nx);
    y = static_cast<uint16_t>(ny);
    return true;
}

// Headings within four of 1 or 17 run mostly along y, so MoveShot's nudge pushes them on x and all
// others on y.
bool NearVertical(uint8_t d) { return d <= 5 || (d >= 13 && d <= 21) || d >= 29; }

void MoveShot(ShotRecord& s) {
    if (s.Direction < 1 || s.Direction > 32) {
        s.Active = false;
        return;
    }
    int x = s.X, y = s.Y;
    // Past age 5, a Random(25) draw of 0 shifts the shot one cell across its course. Straight
    // limits this to once per shot.
    if (s.Age > 5 && !s.Straight && Random(25) == 0) {
        int push = Random(2) == 0 ? -1 : 1;
        (NearVertical(s.Direction) ? x : y) += push;
        s.Straight = true;
    }
    int dx = 0, dy = 0;
    ShotStepAlongHeading(s.Direction, s.Age, dx, dy);
    x += dx;
    y += dy;
    // The age picks the step pattern and saturates at 255. The shot ends when it leaves the world
    // or gets farther than Range from where it was fired.
    if (s.Age < 255) s.Age++;
    if (!IsInsideWorld(x, y)) {
        s.Active = false;
        return;
    }
    s.X = static_cast<uint16_t>(x);
    s.Y = static_cast<uint16_t>(y);
    if (CellDistance(s.OriginX, s.X, s.OriginY, s.Y) > s.Range) s.Active = false;
}

// A fighter shot by another may turn on it.
void Retaliate(FighterRecord& f, uint16_t ship, const ShotRecord& shot) {
    // Only a fighter's shot provokes a response. The player's ship never retaliates, and neither
    // do stopped, no-engage, landing or jumping-out fighters. On a Random(20) draw of 0, a
    // free-flying fighter makes the shooter its main target; any other fighter takes it as a
    // tactical target and keeps its main order.
    if (ship == 0 || !shot.OwnerIsFighter || f.Order == StopOrder || IsNoEngageOrder(f.Order) ||
        IsNoEngageOrder(f.TacticalOrder) || f.Landing || f.JumpingOut)
        return;
    if (Random(20) != 0) return;
    if (f.Order == FreeFlightOrder) {
        f.Order = AttackOrder;
        f.Target = shot.Owner;
        f.TargetIsFighter = true;
    } else {
        f.TacticalOrder = AttackOrder;
        f.TacticalTarget = shot.Owner;
        f.TacticalTargetIsFighter = true;
    }
}

// Whether the shot flies on over a ship its firer does not count as an enemy:
// a computer ship's shots always, the player's turret shots too.
bool ShotPasses(const ShotRecord& shot, uint16_t ship, bool shipIsFighter) {
    // A hostile ship is always struck, and the player's aimed shots strike even a ship he does not
    // count as an enemy.
    if (AreHostile(shot.Owner, ship, !shot.OwnerIsFighter, !shipIsFighter)) return false;
    return shot.Owner != 0 || shot.IgnoresObjects;
}

uint8_t ShotDamage(const ShotRecord& shot) {
    return GunHitDamage.Holds(shot.GunType) ? GunHitDamage[shot.GunType] : 0;
}

void ShootContainer(ShotRecord& shot, uint8_t index) {
    CargoContainerRecord& c = CargoContainers[index];
    c.Gone = 1;
    shot.Active = false;
    if (c.MissionSlot >= 1 && c.MissionSlot <= MissionSlots) FailMission(c.MissionSlot);
}

void ShootPilot(ShotRecord& shot, uint8_t index) {
    EjectedPilotRecord& p = EjectedPilots[index];
    p.Gone = 1;
    // The kill counts for the pilot's faction up to MaxKills, and factions 1 to 7 also shift
    // standings.
    if (CharacterKills.Holds(p.Faction) && CharacterKills[p.Faction] < MaxKills) CharacterKills[p.Faction]++;
    if (p.Faction >= 1 && p.Faction <= 7) AdjustStandingsForKill(p.Faction);
    shot.Active = false;
    SettleMissionOfLostPilot(p.MissionSlot);
}

void ShootAsteroid(ShotRecord& shot, uint8_t index) {
    AsteroidRecord& a = Asteroids[index];
    // Strength 10 hit for 12 leaves -2 and the asteroid explodes; hit for 4, it keeps 6. The shot
    // is spent either way.
    int left = a.Strength - ShotDamage(shot);
    if (left > 0) {
        a.Strength = static_cast<uint8_t>(left);
    } else {
        a.Active = false;
        a.ExplosionStage = 1;
    }
    shot.Active = false;
}

// Cells hashed into a set of bits, marked afresh for each pass over the shots:
// a shot whose bit is clear has no ship (asteroid) under it, and most shots are
// spared the scene's queries. Nothing moves during a pass, and a ship or
// asteroid destroyed in it only leaves a bit set that the queries then answer.
constexpr uint32_t CellBitCount = 1u << 18;

struct CellBitsRecord {
    std::array<uint64_t, CellBitCount / 64> Bits;
};

CellBitsRecord CoveredByShips;
CellBitsRecord CoveredByAsteroids;

uint32_t CellBit(int x, int y) {
    // Different cells can share a bit, so a set bit only says something may be there, and the real
    // query decides.
    return (static_cast<uint32_t>(x) * 73856093u ^ static_cast<uint32_t>(y) * 19349663u) & (CellBitCount - 1);
}

void MarkCell(CellBitsRecord& set, int x, int y) {
    uint32_t bit = CellBit(x, y);
    set.Bits[bit / 64] |= uint64_t{1} << (bit % 64);
}

bool MayBeCovered(const CellBitsRecord& set, uint16_t x, uint16_t y) {
    uint32_t bit = CellBit(x, y);
    return (set.Bits[bit / 64] >> (bit % 64)) & 1;
}

void MarkCoveredCells() {
    // Rebuilt for every pass. Exploding ships are left out, and a capital ship marks each of its
    // cells. The asteroid set is rebuilt and read only while a swarm is present.
    CoveredByShips.Bits.fill(0);
    for (int i = 0; i < FighterCount && i < FighterSlots; i++) {
        const FighterRecord& f = Fighters[i];
        if (f.Active && f.ExplosionStage == 0) MarkCell(CoveredByShips, f.X, f.Y);
    }
    for (int i = 0; i < CapitalCount && i < CapitalSlots; i++) {
        const CapitalRecord& c = Capitals[i];
        if (!c.Active || c.ExplosionStage != 0) continue;
        ForEachCapitalCell(c, [](int x, int y, uint8_t) { MarkCell(CoveredByShips, x, y); });
    }
    if (CurrentAsteroidSwarm == 0) return;
    CoveredByAsteroids.Bits.fill(0);
    for (const AsteroidRecord& a : Asteroids)
        if (a.Active && a.ExplosionStage == 0) MarkCell(CoveredByAsteroids, a.X, a.Y);
}

// The first rules: a ship on the shot's cell. True when the shot is done with
// for this pass (it struck, or passes a ship it spares).
bool ResolveShotOnShips(ShotRecord& shot) {
    // Fighters are checked before capital ships, and the firer's own ship is skipped. A shot over
    // a spared ship stays active and flies on next frame, but is not tested against containers,
    // pilots or asteroids in this pass.
    uint16_t f = FighterAt(shot.X, shot.Y);
    if (f != NoShip && !(f == shot.Owner && shot.OwnerIsFighter)) {
        if (ShotPasses(shot, f, true)) return true;
        FighterRecord& ship = Fighters[f];
        ApplyHitToFighter(f, ShotDamage(shot), StruckSide(ship, shot.Direction), shot.Owner, shot.OwnerIsFighter, true,
                          false, true);
        shot.Active = false;
        Retaliate(ship, f, shot);
        return true;
    }
    uint16_t c = CapitalShipAt(shot.X, shot.Y);
    if (c != NoShip && !(c == shot.Owner && !shot.OwnerIsFighter)) {
        if (ShotPasses(shot, c, false)) return true;
        ApplyHitToCapital(c, ShotDamage(shot), StruckSide(Capitals[c], shot.Direction), shot.Owner,
                          shot.OwnerIsFighter, true, false, true);
        shot.Active = false;
        return true;
    }
    return false;
}

void ResolveShot(ShotRecord& shot) {
    if (MayBeCovered(CoveredByShips, shot.X, shot.Y) && ResolveShotOnShips(shot)) return;
    // Containers and ejected pilots are hit only by the player's aimed shots, and a query result
    // of 0 means none is there. Such a hit ends the shot before asteroids are checked.
    bool playersAimedShot = shot.Owner == 0 && !shot.IgnoresObjects;
    if (playersAimedShot) {
        if (uint8_t container = CargoContainerAt(shot.X, shot.Y)) return ShootContainer(shot, container);
        if (uint8_t pilot = EjectedPilotAt(shot.X, shot.Y)) return ShootPilot(shot, pilot);
    }
    if (CurrentAsteroidSwarm > 0 && MayBeCovered(CoveredByAsteroids, shot.X, shot.Y)) {
        if (uint8_t asteroid = AsteroidAt(shot.X, shot.Y)) ShootAsteroid(shot, asteroid);
    }
}

// A lock on an index outside its table is no lock.
void CheckLockTarget(MissileRecord& m) {
    if (m.Locked && !InShipTable(m.Target, m.TargetIsFighter)) m.Locked = false;
}

uint8_t TargetEcmLevel(const MissileRecord& m) {
    return m.TargetIsFighter ? Fighters[m.Target].EcmLevel : Capitals[m.Target].EcmLevel;
}

void Countermeasures(MissileRecord& m) {
    if (MissileEcmTick < 75) {
        MissileEcmTick++;
        return;
    }
    MissileEcmTick = 0;
    if (!m.Locked) return;
    // ECM above 3 counts as 3. A lock breaks on a Random(100) draw below 25 per level, so level 3
    // breaks it on draws below 75.
    int level = std::min<int>(TargetEcmLevel(m), 3);
    if (level > 0 && Random(100) < 25 * level) m.Locked = false;
}

void EndMissileLife(MissileRecord& m) {
    m.ExplosionStage = 1;
    PlaySound(MissileExplosionSound, FadingLoudness(DistanceToPlayer(m.X, m.Y), 25));
}

void MoveMissile(MissileRecord& m) {
    const MissileTypeRow& row = TypeRow(m.Type);
    if (m.Direction < 1 || m.Direction > 32 || row.FramesPerCell == 0) {
        m.Active = false;
        return;
    }
    // Lock checks, ECM and the under-fire flag run every frame, waiting frames included.
    CheckLockTarget(m);
    Countermeasures(m);
    if (m.Locked && m.Target == 0) PlayerUnderFire = true;
    // Phase counts frames: with FramesPerCell 5, the missile moves when Phase reaches 5, every
    // fifth frame. While Lifetime is under 5 and Phase is past 1, it moves every frame without
    // resetting Phase.
    if (m.Phase >= row.FramesPerCell) {
        m.Phase = 1;
    } else if (!(m.Lifetime < 5 && m.Phase > 1)) {
        m.Phase++;
        return;
    }
    if (!Step(m.X, m.Y, m.Direction, m.Lifetime)) {
        m.Active = false;
        return;
    }
    // Lifetime counts cells moved, feeds the step pattern and stops at 501. A type with Life 200
    // explodes after its 201st cell.
    if (m.Lifetime < 501) m.Lifetime++;
    if (m.Lifetime > row.Life) EndMissileLife(m);
}

// What a missile's blow counts as: overtaken by the ship (no attacker, on its
// front), the player's, or a computer ship's (which earns no kill).
struct MissileBlow {
    uint8_t Side;
    uint16_t Attacker;
    bool AttackerIsFighter;
};

template <typename Ship>
MissileBlow BlowOf(const MissileRecord& m, const Ship& s) {
    // The ship's frames per cell come from its speed: 90 gives 2 and 60 gives 12. A type 2 missile
    // (threshold 3) meeting a ship at speed 90 whose course is within 6 headings of its own was
    // overtaken, so it strikes side 1 with no attacker.
    int framesPerCell = (90 - s.Speed) / 3 + 2;
    if (framesPerCell < TypeRow(m.Type).OvertakeThreshold && HeadingDistance(s.Course, m.Direction) < 7)
        return {1, NoAttackingShip, true};
    uint8_t side = StruckSide(s, m.Direction);
    if (m.Owner == 0) return {side, 0, PlayerShipIsFighter()};
    return {side, NoAttackingShip, true};
}

template <typename Ship>
bool MissileStrikes(MissileRecord& m, Ship& s, uint16_t ship, bool isFighter) {
    // A locked missile strikes only its target and passes over other ships. A computer ship's
    // missile spares ships its owner does not count as hostile, while the player's missile strikes
    // any ship.
    if (m.Locked && !(m.Target == ship && m.TargetIsFighter == isFighter)) return false;
    if (m.Owner != 0 && !AreHostile(m.Owner, ship, !m.OwnerIsFighter, !isFighter)) return false;
    MissileBlow blow = BlowOf(m, s);
    uint8_t damage = MissileHitDamage.Holds(m.Type) ? MissileHitDamage[m.Type] : 0;
    if (isFighter) {
        ApplyDisablerToFighter(ship, blow.Side, m.Type);
        ApplyHitToFighter(ship, damage, blow.Side, blow.Attacker, blow.AttackerIsFighter, false, false, true);
    } else {
        ApplyDisablerToCapital(ship, blow.Side, m.Type);
        ApplyHitToCapital(ship, damage, blow.Side, blow.Attacker, blow.AttackerIsFighter, false, false, true);
    }
    // A computer ship hit by the player's missile drops to attitude -20 unless it is already
    // lower.
    if (m.Owner == 0 && ship != 0 && s.Attitude > -20) s.Attitude = -20;
    m.ExplosionStage = 100;
    uint8_t sound = (m.Type == MissileDisa || m.Type == MissileEmpt) ? EmpBlastSound : MissileExplosionSound;
    // A hit on the player plays at the full 100, while others fade over 50 cells.
    PlaySound(sound, ship == 0 ? 100 : FadingLoudness(DistanceToPlayer(m.X, m.Y), 50));
    return true;
}

void ResolveMissile(MissileRecord& m) {
    CheckLockTarget(m);
    uint16_t f = FighterAt(m.X, m.Y);
    // A fighter on the cell shadows any capital ship there: if the missile spares the fighter, the
    // capital ship is not tried this frame.
    if (f != NoShip && !(f == m.Owner && m.OwnerIsFighter)) {
        MissileStrikes(m, Fighters[f], f, true);
        return;
    }
    uint16_t c = CapitalShipAt(m.X, m.Y);
    if (c != NoShip && !(c == m.Owner && !m.OwnerIsFighter)) MissileStrikes(m, Capitals[c], c, false);
}

template <typename Ship>
void TurnToward(MissileRecord& m, const Ship& target) {
    uint8_t wanted = HeadingTowards(m.X, m.Y, target.X, target.Y);
    if (wanted == 0 || wanted == m.Direction) return;
    if (TurnLeftIsShorter(wanted, m.Direction))
        m.Direction = m.Direction == 32 ? 1 : static_cast<uint8_t>(m.Direction + 1);
    else
        m.Direction = m.Direction == 1 ? 32 : static_cast<uint8_t>(m.Direction - 1);
}

void SteerMissile(MissileRecord& m) {
    CheckLockTarget(m);
    if (!m.Locked) return;
    bool targetActive = m.TargetIsFighter ? Fighters[m.Target].Active : Capitals[m.Target].Active;
    if (!targetActive) {
        m.Locked = false;
        return;
    }
    uint8_t perTurn = TypeRow(m.Type).FramesPerTurn;
    if (perTurn == 0) return;
    // The counter runs up to FramesPerTurn, so type 4 turns one heading every 4th frame and type 1
    // every 14th.
    if (++m.SteerCounter < perTurn) return;
    m.SteerCounter = 0;
    if (m.TargetIsFighter)
        TurnToward(m, Fighters[m.Target]);
    else
        TurnToward(m, Capitals[m.Target]);
}

// ---- Missile locks ----

struct LockTarget {
    bool Present = false;
    uint16_t Slot = 0;
    bool IsFighter = false;
};

LockTarget LiveTarget(uint16_t slot, bool isFighter) {
    if (slot >= NoShip || !IsLiveShip(slot, isFighter)) return {};
    return {true, slot, isFighter};
}

// The player locks on the ship he targets, never on a container or pilot he
// targets; a computer ship on the ship it attacks.
template <typename Ship>
LockTarget LockTargetOf(const Ship& s, uint16_t slot) {
    if (slot == 0) {
        if (TargetIsContainer || TargetIsPilot) return {};
        return LiveTarget(s.Target, s.TargetIsFighter);
    }
    // A computer ship's tactical attack target comes first. Its main attack target counts only
    // when no tactical order, or WanderStraight, is in force.
    if (IsAttackOrder(s.TacticalOrder) && s.TacticalTarget < NoShip)
        return LiveTarget(s.TacticalTarget, s.TacticalTargetIsFighter);
    bool standingInForce = s.TacticalOrder == NoTacticalOrder || s.TacticalOrder == WanderStraight;
    if (IsAttackOrder(s.Order) && s.Target < NoShip && standingInForce)
        return LiveTarget(s.Target, s.TargetIsFighter);
    return {};
}

// Type 2, with no lock time, is the one type from 1 to 6 that never locks.
bool LocksOn(uint8_t type) { return type == 1 || (type >= 3 && type <= 6); }

// The launcher kind a missile type needs: torpedo launcher 1 for torpedoes and
// EMP torpedoes, missile launcher 2 for the rest.
uint8_t LauncherKindFor(uint8_t type) { return (type == 1 || type == 6) ? 1 : 2; }

bool PlayerCanLock() {
    // The player needs a locked target, a locking missile selected and in stock, and a launcher of
    // the matching kind. On a capital ship either launcher serves, and RadarModel 1 rules the lock
    // out.
    if (!TargetLocked || !LocksOn(SelectedMissile) || PlayerMissiles[SelectedMissile] == 0) return false;
    uint8_t kind = LauncherKindFor(SelectedMissile);
    if (PlayerShipIsFighter()) return Fighters[0].MissileType == kind;
    const CapitalRecord& c = Capitals[0];
    return (c.MissileType[1] == kind || c.MissileType[2] == kind) && RadarModel != 1;
}

// The lock time's missile type of a ship that can fire a locking missile; 0 when it cannot.
uint8_t LockingType(const FighterRecord& s, uint16_t slot) {
    if (slot == 0) return PlayerCanLock() ? SelectedMissile : 0;
    return s.MissileCount > 0 && LocksOn(s.MissileType) ? s.MissileType : 0;
}

uint8_t LockingType(const CapitalRecord& s, uint16_t slot) {
    if (slot == 0) return PlayerCanLock() ? SelectedMissile : 0;
    if (s.MissileCount == 0) return 0;
    // Launcher 1's type sets the lock time; a ship locking through launcher 2 alone uses its own.
    if (LocksOn(s.MissileType[1])) return s.MissileType[1];
    return LocksOn(s.MissileType[2]) ? s.MissileType[2] : 0;
}

uint16_t DistanceTo(const LockTarget& t, uint16_t x, uint16_t y) {
    uint16_t tx = t.IsFighter ? Fighters[t.Slot].X : Capitals[t.Slot].X;
    uint16_t ty = t.IsFighter ? Fighters[t.Slot].Y : Capitals[t.Slot].Y;
    return CellDistance(x, tx, y, ty);
}

void LoseLock(uint16_t& progress, bool& locked) {
    progress = 0;
    locked = false;
}

template <typename Ship>
void UpdateLock(Ship& s, uint16_t slot, bool isFighter) {
    LockTarget t = LockTargetOf(s, slot);
    if (s.MissileLocked) {
        // A held lock ends only when the target is gone or 80 cells off; the firing arc is no
        // longer checked.
        if (!t.Present || DistanceTo(t, s.X, s.Y) >= LockReach) LoseLock(s.LockProgress, s.MissileLocked);
        return;
    }
    if (!t.Present) return;
    uint8_t type = LockingType(s, slot);
    if (type == 0) return;
    // The distance first: it spares most ships the arc's angle.
    if (DistanceTo(t, s.X, s.Y) >= LockReach || !IsInFiringArc(slot, t.Slot, 1, isFighter, t.IsFighter, false)) {
        LoseLock(s.LockProgress, s.MissileLocked);
        return;
    }
    // Each frame in reach and arc adds one, but the player's lock stalls while radar static shows.
    // The lock needs LockTime plus 5 per point of targeting damage. Type 4 with damage 20 needs
    // 200, locks when progress reaches 201, and then progress restarts at 0.
    if (slot != 0 || !RadarStaticShown) s.LockProgress++;
    uint16_t limit = static_cast<uint16_t>(TypeRow(type).LockTime + s.ComponentDamage[TargetingComponent] * 5);
    if (s.LockProgress > limit) {
        s.LockProgress = 0;
        s.MissileLocked = true;
    }
}

void ClearPlayerTarget(uint16_t& target, bool& missileLocked) {
    target = NoShip;
    missileLocked = false;
    TargetLocked = false;
    TargetPanelShowsTarget = false;
}

template <typename Ship>
uint16_t TargetDistance(const Ship& player) {
    uint16_t t = player.Target;
    // A gone container, pilot or ship reports 1000, so it is dropped whenever RadarRange is below
    // 1000.
    if (TargetIsContainer) {
        if (!CargoContainers.Holds(t) || !CargoContainers[t].Active) return 1000;
        return DistanceToPlayer(CargoContainers[t].X, CargoContainers[t].Y);
    }
    if (TargetIsPilot) {
        if (!EjectedPilots.Holds(t) || !EjectedPilots[t].Active) return 1000;
        return DistanceToPlayer(EjectedPilots[t].X, EjectedPilots[t].Y);
    }
    if (!IsLiveShip(t, player.TargetIsFighter)) return 1000;
    return player.TargetIsFighter ? DistanceToPlayer(Fighters[t].X, Fighters[t].Y)
                                  : DistanceToPlayer(Capitals[t].X, Capitals[t].Y);
}

}  // namespace

void ShotStepAlongHeading(uint8_t heading, uint16_t p, int& dx, int& dy) {
    // A heading outside 1 to 32 gives no movement. Heading 14 always steps (0,1) and adds (1,0) on
    // TwoInThree counts, giving (1,1), (0,1) and (1,1) for counts 0, 1 and 2.
    dx = dy = 0;
    if (heading < 1 || heading > 32) return;
    const HeadingStepRow& row = HeadingSteps[heading];
    dx = row.AlwaysX;
    dy = row.AlwaysY;
    if (RuleHolds(row.Rule, p)) {
        dx += row.AlsoX;
        dy += row.AlsoY;
    }
}

uint8_t MissileFramesPerCell(uint8_t type) { return TypeRow(type).FramesPerCell; }
uint16_t MissileLife(uint8_t type) { return TypeRow(type).Life; }
uint8_t MissileFramesPerTurn(uint8_t type) { return TypeRow(type).FramesPerTurn; }
uint16_t MissileLockTime(uint8_t type) { return TypeRow(type).LockTime; }
uint8_t MissileOvertakeThreshold(uint8_t type) { return TypeRow(type).OvertakeThreshold; }

void MoveShots() {
    for (ShotRecord& s : Shots)
        if (s.Active) MoveShot(s);
}

void ResolveShotHits() {
    // The bit sets are rebuilt before any shot is tested, so they match the ships' cells at this
    // call.
    MarkCoveredCells();
    for (ShotRecord& s : Shots)
        if (s.Active) ResolveShot(s);
}

void MoveMissiles() {
    for (MissileRecord& m : Missiles)
        if (m.Active && m.ExplosionStage == 0) MoveMissile(m);
}

void ResolveMissileHits() {
    // A missile with Lifetime 0 has not yet moved a cell and cannot hit.
    for (MissileRecord& m : Missiles)
        if (m.Active && m.ExplosionStage == 0 && m.Lifetime > 0) ResolveMissile(m);
}

void SteerMissiles() {
    for (MissileRecord& m : Missiles)
        if (m.Active && m.Locked) SteerMissile(m);
}

void UpdateMissileLocks() {
    for (uint16_t i = 0; i < FighterCount && i < FighterSlots; i++)
        if (Fighters[i].Active) UpdateLock(Fighters[i], i, true);
    for (uint16_t i = 0; i < CapitalCount && i < CapitalSlots; i++)
        if (Capitals[i].Active) UpdateLock(Capitals[i], i, false);
}

void DropTargetBeyondRadar() {
    WithPlayerShip([](auto& p) {
        if (p.Target >= NoShip) return;
        if (TargetDistance(p) > RadarRange) ClearPlayerTarget(p.Target, p.MissileLocked);
    });
}
