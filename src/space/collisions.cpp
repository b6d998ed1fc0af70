#include "space/collisions.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "dialogue/messageline.h"
#include "dialogue/standings.h"
#include "missions/lifecycle.h"
#include "missions/missionprogress.h"
#include "onfoot/combat.h"
#include "onfoot/shipscene.h"
#include "platform/random.h"
#include "platform/sound.h"
#include "space/flightstate.h"
#include "space/hits.h"
#include "space/shipmotion.h"
#include "space/spacescene.h"
#include "world/credits.h"
#include "world/geometry.h"
#include "world/missionrecords.h"
#include "world/onfootobjects.h"
#include "world/playerstate.h"
#include "world/ships.h"
#include "world/spaceobjects.h"
#include "world/vocabulary.h"

namespace {

// A ship in one of the two tables, as the collision code sees it.
struct ShipRef {
    uint16_t Slot;
    bool IsFighter;
};

bool IsPlayer(ShipRef s) { return s.Slot == 0 && s.IsFighter == PlayerShipIsFighter(); }
bool Holds(ShipRef s) { return s.IsFighter ? Fighters.Holds(s.Slot) : Capitals.Holds(s.Slot); }

uint8_t SpeedOf(ShipRef s) { return WithShip(s, [](const auto& r) { return r.Speed; }); }
uint8_t CourseOf(ShipRef s) { return WithShip(s, [](const auto& r) { return r.Course; }); }
uint8_t HeadingOf(ShipRef s) { return WithShip(s, [](const auto& r) { return r.Heading; }); }
bool LargeHullOf(ShipRef s) { return !s.IsFighter && Capitals[s.Slot].LargeHull; }

// The collision factor in ten-thousandths, so that the game's round figures
// (0.67 for two ships at 60 on one course) come out whole.
int CollisionFactorParts(uint8_t speedA, uint8_t courseA, uint8_t speedB, uint8_t courseB) {
    if (speedA > 0 && speedB > 0 && HeadingDistance(courseA, courseB) <= 8) return 100 + 55 * (speedA + speedB);
    return 500 + 50 * std::abs(speedA - speedB);
}

int Impact(ShipRef a, ShipRef b, int scale) {
    return CollisionFactorParts(SpeedOf(a), CourseOf(a), SpeedOf(b), CourseOf(b)) * scale / 10000;
}

void Hit(ShipRef ship, int damage, uint8_t side, uint16_t attacker, bool attackerIsFighter, bool gunHit,
         bool noAutoTarget) {
    uint16_t d = static_cast<uint16_t>(std::clamp(damage, 0, 65535));
    if (ship.IsFighter)
        ApplyHitToFighter(ship.Slot, d, side, attacker, attackerIsFighter, gunHit, noAutoTarget, true);
    else
        ApplyHitToCapital(ship.Slot, d, side, attacker, attackerIsFighter, gunHit, noAutoTarget, true);
}

// The entering ship hurts itself; nobody dealt the blow.
void HitEntering(ShipRef s, uint8_t course, int damage) {
    Hit(s, damage, HitSide(HeadingDifference(course, HeadingOf(s))), NoAttackingShip, true, false, false);
}

// The rammed ship is struck from the rammer's side; a ram by the player counts
// as his hit, without making the rammed ship his target.
void HitRammed(ShipRef rammed, ShipRef rammer, int damage) {
    uint8_t side = HitSide(HeadingDifference(OppositeHeading(CourseOf(rammer)), HeadingOf(rammed)));
    if (IsPlayer(rammer))
        Hit(rammed, damage, side, 0, rammer.IsFighter, true, true);
    else
        Hit(rammed, damage, side, NoAttackingShip, true, false, false);
}

int8_t SpinMagnitude(uint8_t speed) { return static_cast<int8_t>(13 - speed / 10); }

// A rammed or ramming fighter spins away from the other ship's course.
void SpinAgainst(FighterRecord& f, uint8_t otherCourse) {
    int8_t m = SpinMagnitude(f.Speed);
    f.Spin = TurnLeftIsShorter(otherCourse, f.Course) ? m : static_cast<int8_t>(-m);
    f.SpinStep = f.Spin;
}

uint8_t DeflectionSteps(uint8_t speed) {
    if (speed >= 1 && speed <= 20) return 1;
    if (speed >= 21 && speed <= 40) return 2;
    if (speed >= 41 && speed <= 60) return 3;
    if (speed >= 61 && speed <= 80) return 4;
    if (speed >= 81 && speed <= 90) return 5;
    return 0;
}

// A rammed or ramming fighter's course turns away from the other ship's: to the
// left when its own lies the shorter way left of the other's.
void Deflect(uint16_t fighter, uint8_t otherCourse, uint8_t rammerSpeed) {
    uint8_t steps = DeflectionSteps(rammerSpeed);
    bool left = TurnLeftIsShorter(otherCourse, Fighters[fighter].Course);
    if (steps > 0) RotateFighterCourse(!left, fighter, steps);
}

// A ram along nearly the same course pushes the rammed fighter on; a head-on
// one stops it short.
void Push(FighterRecord& rammed, uint8_t rammerCourse, uint8_t rammerSpeed) {
    uint8_t d = HeadingDistance(rammerCourse, rammed.Course);
    if (d >= 1 && d <= 4) rammed.Speed = static_cast<uint8_t>(std::min(255, rammed.Speed + rammerSpeed / 5));
    else if (d >= 12) rammed.Speed = rammed.Speed / 3;
}

// Ships of one faction pass through each other 49 times in 50.
bool PassesThrough(ShipRef s, ShipRef other) {
    if (s.Slot == 0 || other.Slot == 0) return false;
    if (ShipFaction(!s.IsFighter, s.Slot) != ShipFaction(!other.IsFighter, other.Slot)) return false;
    return Random(50) != 0;
}

void SmashAsteroid(uint8_t a, ShipRef s, uint8_t course) {
    Asteroids[a].Active = false;
    Asteroids[a].ExplosionStage = 1;
    HitEntering(s, course, Random(40) + 2 * SpeedOf(s));
    if (s.IsFighter) {
        FighterRecord& f = Fighters[s.Slot];
        int8_t m = SpinMagnitude(f.Speed);
        f.Spin = Random(2) != 0 ? static_cast<int8_t>(-m) : m;
        f.SpinStep = f.Spin;
        f.Speed = f.Speed / 2;
    }
    if (s.Slot == 0) {
        PlaySound(AsteroidHitSound, 100);
        return;
    }
    uint16_t x = WithShip(s, [](const auto& r) { return r.X; });
    uint16_t y = WithShip(s, [](const auto& r) { return r.Y; });
    int loudness = 25 - CellDistance(PlayerSpaceX, x, PlayerSpaceY, y);
    PlaySound(AsteroidHitSound, static_cast<uint8_t>(std::max(0, loudness)));
}

// A fighter or a capital ship runs into fighter f.
void RamFighter(ShipRef s, uint16_t f, uint8_t course) {
    ShipRef rammed{f, true};
    if (PassesThrough(s, rammed)) return;
    FighterRecord& other = Fighters[f];
    uint8_t speed = SpeedOf(s), sCourse = CourseOf(s);
    if (s.IsFighter) {
        FighterRecord& me = Fighters[s.Slot];
        int impact = Impact(s, rammed, 400);
        HitRammed(rammed, s, impact / 2);
        HitEntering(s, course, impact / 2);
        SpinAgainst(me, other.Course);
        SpinAgainst(other, sCourse);
        Deflect(s.Slot, other.Course, speed);
        Deflect(f, sCourse, speed);
        me.Speed = me.Speed / 3;
    } else {
        CapitalRecord& me = Capitals[s.Slot];
        int impact = Impact(s, rammed, 600);
        bool large = me.LargeHull;
        HitRammed(rammed, s, impact * (large ? 14 : 12) / 20);
        HitEntering(s, course, impact * (large ? 6 : 8) / 20);
        SpinAgainst(other, sCourse);
        Deflect(f, sCourse, speed);
        me.Speed = static_cast<uint8_t>(me.Speed * 3 / 4);
    }
    Push(other, CourseOf(s), SpeedOf(s));
}

// A fighter or a capital ship runs into capital ship c.
void RamCapital(ShipRef s, uint16_t c, uint8_t course) {
    ShipRef rammed{c, false};
    if (PassesThrough(s, rammed)) return;
    if (s.IsFighter) {
        FighterRecord& me = Fighters[s.Slot];
        int impact = Impact(s, rammed, 600);
        bool large = Capitals[c].LargeHull;
        uint8_t otherCourse = Capitals[c].Course;
        SpinAgainst(me, otherCourse);
        Deflect(s.Slot, otherCourse, me.Speed);
        me.Speed = me.Speed / 3;
        HitEntering(s, course, impact * (large ? 14 : 12) / 20);
        HitRammed(rammed, s, impact * (large ? 6 : 8) / 20);
        return;
    }
    int impact = Impact(s, rammed, 800);
    bool mine = LargeHullOf(s), theirs = Capitals[c].LargeHull;
    int own = impact / 2, other = impact / 2;
    if (mine && !theirs) {
        own = impact * 8 / 20;
        other = impact * 12 / 20;
    } else if (!mine && theirs) {
        own = impact * 12 / 20;
        other = impact * 8 / 20;
    }
    HitEntering(s, course, own);
    HitRammed(rammed, s, other);
}

void ShowNoticeIfLineFree(const std::string& text) {
    if (MessageTypedChars == 0) ShowMessageLine(2, "", text);
}

uint16_t PlayerTarget() { return WithPlayerShip([](const auto& s) { return s.Target; }); }

// The player's target label starts over when the object he targeted is gone.
void ResetTargetLabel(uint8_t object, bool isContainer) {
    bool flag = isContainer ? TargetIsContainer : TargetIsPilot;
    if (PlayerTarget() != object || !flag || !TargetPanelShowsTarget) return;
    ReadoutScrollForward = true;
    ReadoutScrollOffset = 0;
    TargetPanelShowsTarget = false;
}

// Whether the scoop takes what it meets: faster and with a damaged scoop the
// chance falls.
bool ScoopCatches() {
    int v = 10 * SpeedOf({0, PlayerShipIsFighter()}) +
            WithPlayerShip([](const auto& s) { return s.ComponentDamage[ScoopComponent]; });
    v = v > 10 ? v - 10 : 0;
    return Random(100) + 1 > v;
}

bool ScoopFitted() { return ComponentFitted[ScoopComponent]; }

// A scoop approach: slow, with the nose along the course or one step left or
// two right of it (no wrap-around).
bool ComesInStraightForCargo() {
    return WithPlayerShip([](const auto& s) {
        return (s.Heading == s.Course || s.Heading == s.Course - 1 || s.Heading == s.Course + 2) && s.Speed < 10;
    });
}

bool ComesInStraightForPilot() {
    return WithPlayerShip([](const auto& s) { return s.Heading == s.Course && s.Speed < 10; });
}

// The hold's free room in tenths of a unit: ten nanobots take one unit.
int FreeHoldTenths() {
    uint32_t used = RepairNanobots;
    for (int c = 1; c <= CommodityCount; c++) used += 10u * CargoUnits[c];
    return PlayerCargoCapacity() * 10 - static_cast<int>(std::min<uint32_t>(used, 1000000));
}

std::string UnitsText(int n, const std::string& one, const std::string& more) {
    return std::to_string(n) + (n > 1 ? more : one);
}

void TakeAway(uint8_t k) {
    CargoContainers[k].Active = false;
    ResetTargetLabel(k, true);
}

void ScoopMissionCargo(uint8_t k) {
    PlayerMissionRecord& m = PlayerMissions[CargoContainers[k].MissionSlot];
    if (m.Kind == NoMissionKind) return;  // the mission has ended: the container floats on
    if (!m.Completed && !m.Expired && !m.Failed) {
        if (m.Kind == RecoverContainerKind || m.Kind == RecoverToldContainerKind) m.StepDone[1] = true;
        if (m.Kind == ShipRunBetweenNavPointsKind) m.StepDone[2] = true;
    }
    TakeAway(k);
    PlaySound(ScoopSound, 100);
    ShowNoticeIfLineFree("MISSION CARGO SCOOPED");
}

void ScoopNanobots(uint8_t k, int free) {
    CargoContainerRecord& c = CargoContainers[k];
    int n = std::min<int>(c.Amount, free);
    RepairNanobots = static_cast<uint16_t>(std::min(65535, RepairNanobots + n));
    c.Amount = static_cast<uint8_t>(c.Amount - n);
    if (c.Amount == 0) TakeAway(k);
    ShowNoticeIfLineFree(UnitsText(n, " REPAIR NANOBOT SCOOPED", " REPAIR NANOBOTS SCOOPED"));
}

void ScoopCommodity(uint8_t k, int free) {
    CargoContainerRecord& c = CargoContainers[k];
    uint8_t code = c.Commodity;
    int u = std::min<int>(c.Amount, free / 10);
    // What came free dilutes the average price paid for the goods of its kind.
    if (CargoUnits[code] + u > 0)
        CargoPurchasePrice[code] = CargoUnits[code] * CargoPurchasePrice[code] / (CargoUnits[code] + u);
    AddCargo(code, static_cast<uint16_t>(u));
    c.Amount = static_cast<uint8_t>(c.Amount - u);
    if (c.Amount == 0) TakeAway(k);
    ShowNoticeIfLineFree(UnitsText(u, " UNIT OF ", " UNITS OF ") + CommodityNameUpper(code) + " SCOOPED");
}

// Room is counted in tenths, so a hold a rounding error short of a unit does
// not take 0 units: goods need a whole unit free, nanobots a tenth.
void ScoopContents(uint8_t k) {
    const CargoContainerRecord& c = CargoContainers[k];
    bool nanobots = c.Commodity == RepairNanobotsCode;
    if (!nanobots && (c.Commodity < 1 || c.Commodity > CommodityCount)) return;
    int free = FreeHoldTenths();
    if (free < (nanobots ? 1 : 10)) {
        ShowNoticeIfLineFree("NO CARGO SPACE LEFT");
        return;
    }
    if (nanobots)
        ScoopNanobots(k, free);
    else
        ScoopCommodity(k, free);
    PlaySound(ScoopSound, 100);
}

// The player's ship hits something small that it failed to scoop.
void SmashedIntoObject(uint8_t course) {
    ShipRef s{0, PlayerShipIsFighter()};
    int damage = Random(10) + 20;
    Hit(s, damage, HitSide(HeadingDifference(course, HeadingOf(s))), NoAttackingShip, true, false, false);
    if (s.IsFighter) Fighters[0].Speed = static_cast<uint8_t>(Fighters[0].Speed * 3 / 4);
}

void EnterContainer(uint8_t k, uint8_t course) {
    CargoContainerRecord& c = CargoContainers[k];
    if (ScoopFitted() && ComesInStraightForCargo() && ScoopCatches()) {
        if (c.MissionSlot > 0) {
            if (PlayerMissions.Holds(c.MissionSlot)) ScoopMissionCargo(k);
            return;
        }
        ScoopContents(k);
        return;
    }
    c.Gone = 1;
    SmashedIntoObject(course);
    ResetTargetLabel(k, true);
    if (c.MissionSlot > 0) FailMission(c.MissionSlot);
}

// A free Passengers entry for a rescued person, the list growing by one when
// every entry is taken.
size_t TakePassengerEntry() {
    for (size_t i = 0; i < Passengers.size(); i++)
        if (!Passengers[i].Active) return i;
    Passengers.emplace_back();
    PassengerListCount = static_cast<uint16_t>(Passengers.size());
    return Passengers.size() - 1;
}

void ScoopPilot(uint8_t p) {
    EjectedPilotRecord& pilot = EjectedPilots[p];
    size_t entry = TakePassengerEntry();
    PassengerRecord& passenger = Passengers[entry];
    passenger.Active = true;
    passenger.Tag = pilot.MissionSlot != 0 ? pilot.MissionSlot : CrewTag(pilot.Faction);
    passenger.Name = pilot.Name;
    if (entry > 255 || !AddCrewCharacter(p, static_cast<uint8_t>(entry))) {
        // No room aboard: the person floats on and may be picked up later.
        Passengers[entry] = PassengerRecord{};
        ShowNoticeIfLineFree("INSUFFICIENT ROOM ON SHIP");
        return;
    }
    uint8_t m = pilot.MissionSlot;
    bool rescue = PlayerMissions.Holds(m) &&
                  (PlayerMissions[m].Kind == RescuePilotKind || PlayerMissions[m].Kind == RescueToldPilotKind);
    if (rescue)
        PlayerMissions[m].StepDone[1] = true;
    pilot.Active = false;
    ResetTargetLabel(p, false);
    PlaySound(ScoopSound, 100);
    ShowNoticeIfLineFree("EJECTED PILOT ON BOARD");
}

void KillPilot(uint8_t p, uint8_t course) {
    EjectedPilotRecord& pilot = EjectedPilots[p];
    uint8_t f = pilot.Faction;
    if (CharacterKills.Holds(f) && CharacterKills[f] < MaxKills) CharacterKills[f]++;
    if (f >= 1 && f <= 7) AdjustStandingsForKill(f);
    pilot.Gone = 1;
    SmashedIntoObject(course);
    ResetTargetLabel(p, false);
    SettleMissionOfLostPilot(pilot.MissionSlot);
}

void EnterPilot(uint8_t p, uint8_t course) {
    if (ScoopFitted() && ComesInStraightForPilot() && ScoopCatches())
        ScoopPilot(p);
    else
        KillPilot(p, course);
}

}  // namespace

double CollisionFactor(uint8_t speedA, uint8_t courseA, uint8_t speedB, uint8_t courseB) {
    return CollisionFactorParts(speedA, courseA, speedB, courseB) / 10000.0;
}

void EnterCell(uint16_t x, uint16_t y, uint8_t course, uint16_t ship, bool isFighter) {
    ShipRef s{ship, isFighter};
    if (!Holds(s)) return;
    if (uint8_t a = AsteroidAt(x, y); a > 0) {
        SmashAsteroid(a, s, course);
        return;
    }
    if (uint16_t f = FighterAt(x, y); f != NoShip && Fighters.Holds(f)) {
        if (!(isFighter && f == ship)) RamFighter(s, f, course);
        return;
    }
    if (uint16_t c = CapitalShipAt(x, y); c != NoShip && Capitals.Holds(c)) {
        if (!(!isFighter && c == ship)) RamCapital(s, c, course);
        return;
    }
    // Only the player's ship scoops or smashes what floats in space.
    if (!IsPlayer(s)) return;
    if (uint8_t k = CargoContainerAt(x, y); k > 0) {
        EnterContainer(k, course);
        return;
    }
    if (uint8_t p = EjectedPilotAt(x, y); p > 0) EnterPilot(p, course);
}

void CapitalFootprintCollisions(uint16_t capital, uint8_t course, uint16_t x, uint16_t y) {
    if (!Capitals.Holds(capital)) return;
    const CapitalRecord& ship = Capitals[capital];
    uint16_t met[25];
    int metCount = 0;
    ForEachShapeCell(ship, x, y, [&](uint16_t cx, uint16_t cy) {
        if (CapitalOccupiesCell(ship, cx, cy) || IsSpaceCellFree(cx, cy)) return true;
        // Another capital ship is rammed once, however many cells it covers.
        uint16_t other = CapitalShipAt(cx, cy);
        if (other != NoShip) {
            if (std::find(met, met + metCount, other) != met + metCount) return true;
            if (metCount < 25) met[metCount++] = other;
        }
        EnterCell(cx, cy, course, capital, false);
        return true;
    });
}
