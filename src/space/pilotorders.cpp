#include "space/pilotorders.h"

#include <algorithm>

#include "platform/hooks.h"
#include "space/fleethooks.h"
#include "space/spacescene.h"
#include "world/fleetrecords.h"
#include "world/geometry.h"
#include "world/missionrecords.h"
#include "world/spaceweapons.h"
#include "world/starmap.h"

namespace {

// Formation slots N, NE, E, SE, S, SW, W, NW around a fighter leader; a
// capital leader's are wider. Fixed compass points, not turned with the leader.
constexpr int FighterSlotDx[8] = {0, 10, 14, 10, 0, -10, -14, -10};
constexpr int FighterSlotDy[8] = {-14, -10, 0, 10, 14, 10, 0, -10};
constexpr int CapitalSlotDx[8] = {0, 35, 50, 35, 0, -35, -50, -35};
constexpr int CapitalSlotDy[8] = {-50, -35, 0, 35, 50, 35, 0, -35};

uint16_t Coordinate(int c) { return static_cast<uint16_t>(std::clamp(c, 0, 65535)); }

// A ship index the pilot may read: below its table's count (255 is a ship
// when the table holds that many). A removed ship below the count is still
// read: its record keeps its last position.
bool IsShipIndex(uint16_t slot, bool isFighter) {
    return isFighter ? slot < FighterCount && slot < FighterSlots : slot < CapitalCount && slot < CapitalSlots;
}

struct ShipPoint {
    uint16_t X, Y;
    uint8_t Heading, Speed;
    bool LargeHull;
};

ShipPoint PointOf(uint16_t slot, bool isFighter) {
    if (isFighter) {
        const FighterRecord& f = Fighters[slot];
        return {f.X, f.Y, f.Heading, f.Speed, false};
    }
    const CapitalRecord& c = Capitals[slot];
    return {c.X, c.Y, c.Heading, c.Speed, c.LargeHull};
}

template <typename Ship>
void MeasureTo(const Ship& s, uint16_t x, uint16_t y, uint16_t& distance, uint8_t& aim) {
    distance = CellDistance(s.X, x, s.Y, y);
    aim = HeadingTowards(s.X, s.Y, x, y);
}

template <typename Ship>
void MeasureToShip(const Ship& s, OrderGeometry& g) {
    ShipPoint t = PointOf(g.Target, g.TargetIsFighter);
    MeasureTo(s, t.X, t.Y, g.Distance, g.Aim);
    g.TargetHeading = t.Heading;
    g.TargetSpeed = t.Speed;
}

// An attack of an escort is kept near its leader: the anchor is how far the
// attacked ship is from the leader; anyone else's is its own waypoint.
template <typename Ship>
uint16_t AttackAnchor(const Ship& s) {
    if (!IsFormationOrder(OrderCode(s.Order))) return CellDistance(s.X, s.WaypointX, s.Y, s.WaypointY);
    if (!IsShipIndex(s.Target, s.TargetIsFighter) || !IsShipIndex(s.TacticalTarget, s.TacticalTargetIsFighter))
        return 0;
    ShipPoint leader = PointOf(s.Target, s.TargetIsFighter);
    ShipPoint attacked = PointOf(s.TacticalTarget, s.TacticalTargetIsFighter);
    return CellDistance(leader.X, attacked.X, leader.Y, attacked.Y);
}

template <typename Ship>
void MeasureFormation(const Ship& s, OrderGeometry& g) {
    ShipPoint leader = PointOf(g.Target, g.TargetIsFighter);
    g.Distance = CellDistance(s.X, leader.X, s.Y, leader.Y);
    bool wide = !IsFighterFormationOrder(g.Order);
    int k = g.Order - (wide ? WideEscortNorthOrder : EscortNorthOrder);
    uint16_t x = Coordinate(leader.X + (wide ? CapitalSlotDx[k] : FighterSlotDx[k]));
    uint16_t y = Coordinate(leader.Y + (wide ? CapitalSlotDy[k] : FighterSlotDy[k]));
    MeasureTo(s, x, y, g.Anchor, g.Aim);
    g.TargetHeading = leader.Heading;
    g.TargetSpeed = leader.Speed;
}

// The cell beside the docking target on this ship's side, `gap` cells off:
// along x when the columns differ, else along y (the top side when level).
template <typename Ship>
void MeasureDocking(const Ship& s, OrderGeometry& g, int gap) {
    ShipPoint t = PointOf(g.Target, g.TargetIsFighter);
    int x = t.X, y = t.Y;
    if (s.X != t.X)
        x += s.X > t.X ? gap : -gap;
    else
        y += s.Y > t.Y ? gap : -gap;
    MeasureTo(s, Coordinate(x), Coordinate(y), g.Distance, g.Aim);
}

int FighterDockingGap(const OrderGeometry& g) {
    if (g.TargetIsFighter) return 1;
    return Capitals[g.Target].LargeHull ? 3 : 2;
}

int CapitalDockingGap(const CapitalRecord& s, const OrderGeometry& g) {
    if (g.TargetIsFighter) return s.LargeHull ? 3 : 2;
    return 3 + (s.LargeHull ? 1 : 0) + (Capitals[g.Target].LargeHull ? 1 : 0);
}

template <typename Ship>
bool IsFirstShipOfFleet(const Ship& t, uint16_t fleet) {
    return t.Active && t.FleetIndex == fleet && t.FleetShipIndex == 0;
}

// The first ship of the fleet in space, fighters first; false when none.
bool FindFirstShipOfFleet(uint16_t fleet, uint16_t& slot, bool& isFighter) {
    for (uint16_t i = 1; i < FighterCount && i < FighterSlots; i++)
        if (IsFirstShipOfFleet(Fighters[i], fleet)) {
            slot = i;
            isFighter = true;
            return true;
        }
    for (uint16_t i = 1; i < CapitalCount && i < CapitalSlots; i++)
        if (IsFirstShipOfFleet(Capitals[i], fleet)) {
            slot = i;
            isFighter = false;
            return true;
        }
    return false;
}

// A fleet attack aims at the enemy fleet's first ship; when it is gone the
// next first ship is taken, and with none left in space the own fleet is free.
template <typename Ship>
void MeasureFleetAttack(Ship& s, OrderGeometry& g) {
    uint16_t fleet = s.Target;
    uint16_t chosen = s.TacticalTarget;
    bool chosenIsFighter = s.TacticalTargetIsFighter;
    bool fine = IsShipIndex(chosen, chosenIsFighter) &&
                (chosenIsFighter ? IsFirstShipOfFleet(Fighters[chosen], fleet)
                                 : IsFirstShipOfFleet(Capitals[chosen], fleet));
    if (!fine) {
        if (!FindFirstShipOfFleet(fleet, chosen, chosenIsFighter)) {
            CALL_HOOK(FleetHooks.TargetFleetGone, s.FleetIndex);
            return;  // no ship to steer at
        }
        s.TacticalTarget = chosen;
        s.TacticalTargetIsFighter = chosenIsFighter;
    }
    ShipPoint t = PointOf(chosen, chosenIsFighter);
    MeasureTo(s, t.X, t.Y, g.Distance, g.Aim);
}

bool IsNavPoint(uint16_t n) { return n >= 1 && n <= NavPointCount && n <= MaxNavPoints; }

template <typename Ship>
OrderGeometry ReadOrder(const Ship& s) {
    OrderGeometry g;
    g.Tactical = IsTacticalOrder(s.TacticalOrder);
    if (g.Tactical) {
        g.Order = OrderCode(s.TacticalOrder);
        g.Target = s.TacticalTarget;
        g.TargetIsFighter = s.TacticalTargetIsFighter;
    } else {
        g.Order = OrderCode(s.Order);
        g.Target = s.Target;
        g.TargetIsFighter = s.TargetIsFighter;
    }
    return g;
}

// The measures every order shares; docking is left to the caller, whose
// cells differ by hull.
template <typename Ship>
bool MeasureCommon(Ship& s, OrderGeometry& g, bool aroundPlayer) {
    uint8_t o = g.Order;
    if (o == FreeFlightOrder || IsWaypointOrder(o)) {
        uint16_t x = aroundPlayer ? PlayerSpaceX : s.WaypointX;
        uint16_t y = aroundPlayer ? PlayerSpaceY : s.WaypointY;
        MeasureTo(s, x, y, g.Anchor, g.Aim);
    } else if (IsAttackOrder(o) || IsDockingOrder(o) || IsFormationOrder(o)) {
        if (!IsShipIndex(g.Target, g.TargetIsFighter)) return false;
        if (IsFormationOrder(o)) {
            MeasureFormation(s, g);
        } else if (IsAttackOrder(o)) {
            MeasureToShip(s, g);
            g.Anchor = AttackAnchor(s);
        }
    } else if (IsJumpOutOrder(o) || IsLandingOrder(o)) {
        if (!IsNavPoint(g.Target)) return false;
        MeasureTo(s, NavPoints[g.Target].X, NavPoints[g.Target].Y, g.Distance, g.Aim);
    } else if (o == AttackFleetOrder) {
        MeasureFleetAttack(s, g);
    }
    return true;
}

}  // namespace

OrderGeometry OrderInForce(const FighterRecord& s) { return ReadOrder(s); }
OrderGeometry OrderInForce(const CapitalRecord& s) { return ReadOrder(s); }

void MeasureOrder(FighterRecord& s, OrderGeometry& g, bool wingman) {
    g.Valid = MeasureCommon(s, g, wingman && g.Order == FreeFlightOrder);
    if (g.Valid && IsDockingOrder(g.Order)) MeasureDocking(s, g, FighterDockingGap(g));
}

void MeasureOrder(CapitalRecord& s, OrderGeometry& g) {
    g.Valid = MeasureCommon(s, g, false);
    if (g.Valid && IsDockingOrder(g.Order)) MeasureDocking(s, g, CapitalDockingGap(s, g));
}

uint16_t GunReach(uint8_t gun, uint8_t boost) {
    if (!GunRange.Holds(gun)) return 0;
    int r = GunRange[gun];
    switch (boost) {
    case 1: return static_cast<uint16_t>(r * 13 / 10);
    case 2: return static_cast<uint16_t>(r * 16 / 10);
    case 3: return static_cast<uint16_t>(r * 2);
    default: return static_cast<uint16_t>(r);
    }
}

uint8_t MissionKindOfTag(uint8_t tag) { return PlayerMissions.Holds(tag) ? PlayerMissions[tag].Kind : 0; }
