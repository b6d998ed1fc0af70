// The throttles of computer ships: every fourth frame each ship works out its
// cruise and boost, turns its order into a wish to go faster or slower, and
// changes its speed by one unit at most. Arriving ships stop here: a landing
// begins, a fleet docks at its base, a ship holds on its waypoint.
#include <algorithm>

#include "platform/hooks.h"
#include "platform/random.h"
#include "space/computerships.h"
#include "space/convoys.h"
#include "space/fleethooks.h"
#include "space/flightstate.h"
#include "space/pilotorders.h"
#include "space/steering.h"
#include "world/fleetrecords.h"
#include "world/geometry.h"
#include "world/missionrecords.h"
#include "world/playerstate.h"
#include "world/ships.h"

namespace {

// The working values of one call.
struct Wish {
    // G holds the order in force and its measured distances; Reach is the longest reach of the
    // first gun mount.
    OrderGeometry G;
    int Cruise = 0;   // C, the ceiling of the speed step
    int Boost = 0;    // B
    int Want = 0;     // W, the wish of the travelling orders
    uint16_t Reach = 0;
    bool Up = false, Down = false, Burn = false;
};

// Sets neither flag when the speed already equals x.
void Toward(const uint8_t speed, int x, Wish& w) {
    if (speed < x) w.Up = true;
    if (speed > x) w.Down = true;
}

// A disabled ship, or one with no order, loses a unit of speed every third call.
template <typename Ship>
bool Coasts(Ship& s) {
    bool idle = OrderCode(s.Order) == StopOrder && !IsTacticalOrder(s.TacticalOrder);
    // Only an active, undisabled ship with its pilot aboard and some order goes on to the
    // throttle; every other ship is handled here and the call ends.
    if (s.Active && !s.Disabled && s.PilotAboard && !idle) return false;
    // Of those, a moving ship that is disabled or stopped loses a unit every third call as the
    // counter runs 0, 1, 2; a pilotless ship under an order keeps its speed.
    if (s.Active && s.Speed > 0 && (s.Disabled || OrderCode(s.Order) == StopOrder)) {
        if (s.AccelerationCounter < 2) {
            s.AccelerationCounter++;
        } else {
            s.Speed--;
            s.AccelerationCounter = 0;
        }
    }
    return true;
}

uint16_t ReachOf(const FighterRecord& s) { return GunReach(s.GunType[1], s.GunBoost[1]); }

uint16_t ReachOf(const CapitalRecord& s) {
    uint16_t reach = 0;
    for (int j = 1; j <= 5; j++)
        if (s.GunType[1][j] != 0) reach = std::max(reach, GunReach(s.GunType[1][j], s.GunBoost[1][j]));
    return reach;
}

// A fleet ship off formation keeps its fleet's pace (worked out signed, then
// held at 1 at least); a fighter leaves it while it fights.
template <typename Ship>
int CruiseOf(const Ship& s) {
    int cruise = CruiseSpeed(s.MaxSpeed, s.ComponentDamage[ThrustersComponent]);
    bool paced = s.FleetIndex < Fleets.size() && s.FleetIndex < FleetCount && !IsFormationOrder(OrderCode(s.Order));
    if constexpr (!IsCapitalRecord<Ship>) {
        uint8_t tactical = OrderCode(s.TacticalOrder);
        if (IsAttackOrder(tactical)) paced = false;
    }
    // Fleet speed 12 gives 9; fleet speed 2 gives -1, which the max below turns into 1.
    if (paced) cruise = Fleets[s.FleetIndex].Speed - 3;
    return std::max(cruise, 1);
}

// The mission caps of a convoy, an escort or a raid: the ceiling and the wish
// of the travelling orders come down to the group's pace.
template <typename Ship>
void CapForMission(const Ship& s, Wish& w) {
    w.Want = w.Cruise;
    uint8_t tag = s.MissionTag;
    // A tag outside 1..15 means no mission cap, and Want stays at Cruise.
    if (tag < 1 || tag > 15) return;
    uint8_t kind = MissionKindOfTag(tag);
    uint8_t o = w.G.Order;
    bool waypoint = IsWaypointOrder(o), jump = IsJumpOutOrder(o), base = IsLandingOrder(o), dock = IsDockingOrder(o);
    bool capped = (waypoint && (kind == RaidKind || kind == DestroyCapitalKind)) || (jump && kind == EscortKind) ||
                  (base && (kind == ConvoyKind || kind == EscortKind)) || (dock && kind == EscortToRendezvousKind);
    if (!capped) return;
    int cap = ConvoySpeedCap(tag);
    // Capital ships, and convoy fighters landing, only lower Want; other capped fighters also take
    // the cap as their ceiling, even above their own cruise, and docking fighters keep Want at
    // Cruise.
    if constexpr (IsCapitalRecord<Ship>) {
        w.Want = std::min(cap, w.Cruise);
        return;
    }
    if (base && kind == ConvoyKind) {
        w.Want = std::min(cap, w.Cruise);
        return;
    }
    if (!dock) w.Want = std::min(w.Cruise, cap);
    w.Cruise = cap;
}

template <typename Ship>
void PatrolWish(const Ship& s, Wish& w) {
    uint16_t k = w.G.Anchor;
    // Beyond 150 cells of its anchor the ship burns and beyond 50 it speeds up; nearer, a
    // fighter's speed wanders between Cruise/4 and Cruise/2 (Cruise/6 and Cruise/4 for a capital
    // ship), so cruise 20 gives 5..10.
    if (k > 150) {
        w.Up = w.Burn = true;
    } else if (k > 50) {
        w.Up = true;
    } else {
        double low = w.Cruise / (IsCapitalRecord<Ship> ? 6.0 : 4.0), high = w.Cruise / (IsCapitalRecord<Ship> ? 4.0 : 2.0);
        if (s.Speed < low) {
            if (Random(10) == 0) w.Up = true;
        } else if (s.Speed > high) {
            if (Random(10) == 0) w.Down = true;
        } else {
            uint32_t r = Random(30);
            if (r == 1) w.Up = true;
            if (r == 2) w.Down = true;
        }
    }
}

template <typename Ship>
void AttackWish(const Ship& s, Wish& w) {
    uint16_t l = w.G.Distance;
    if (l > w.Reach) {
        w.Up = w.Burn = true;
    } else {
        // t is the target's speed, or 30 for a target slower than 5.
        int t = w.G.TargetSpeed < 5 ? 30 : w.G.TargetSpeed;
        uint8_t offTarget = HeadingDistance(s.Heading, w.G.TargetHeading);
        bool alongside = offTarget <= 2;
        if constexpr (IsCapitalRecord<Ship>) {
            if (s.Speed > t && (offTarget >= 3 || l < 13)) {
                w.Down = true;
            } else if (s.Speed < t || (alongside && l > 12)) {
                w.Up = true;
                w.Burn = t > w.Cruise || (alongside && l > 17);
            }
        } else {
            if (s.Speed > t && (offTarget >= 3 || l >= 25)) {
                w.Down = true;
            } else if (s.Speed < t || (alongside && l > 13)) {
                w.Up = true;
                w.Burn = t > w.Cruise || (alongside && l > 13);
            } else if (l < 5 && HeadingDistance(s.Heading, w.G.Aim) > 3) {
                w.Up = w.Burn = true;
            }
        }
    }
    // Damaged jets: slow down to turn.
    uint8_t jets = s.ComponentDamage[JetsComponent];
    // Overrides the attack wish: with jets damage 40 and cruise 20, a ship above speed 12 and
    // aimed more than 2 steps off slows down.
    if (jets > 0 && HeadingDistance(s.Heading, w.G.Aim) > 2 && s.Speed > (100 - jets) / 100.0 * w.Cruise) {
        w.Up = w.Burn = false;
        w.Down = true;
    }
}

template <typename Ship>
void WaypointWish(Ship& s, Wish& w) {
    uint16_t k = w.G.Anchor;
    uint8_t o = w.G.Order;
    if (o == HoldAtWaypointOrder) {
        // It creeps onto its waypoint and holds there.
        if (k == 0) {
            s.Speed = 0;
        } else {
            w.Down = k < s.Speed;
            w.Up = s.Speed < k;
        }
        return;
    }
    if (k >= 31) {
        Toward(s.Speed, w.Want, w);
        return;
    }
    // Reaching the join point ends the order with a stop.
    if (o == JoinFleetOrder && k == 0) {
        s.Speed = 0;
        s.Order = StopOrder;
        return;
    }
    // Within 30 cells the speed hovers around half of Want: Want 16 pushes up below 8 and down
    // from 8.
    if (s.Speed < w.Want / 2.0)
        w.Up = true;
    else
        w.Down = true;
}

template <typename Ship>
void JumpWish(Ship& s, Wish& w) {
    uint16_t l = w.G.Distance;
    // Within 30 cells the speed is matched to the distance, with afterburner to catch up: at 12
    // cells a ship at 15 slows, and at 0 it stops.
    if (l == 0) {
        s.Speed = 0;
    } else if (l <= 30) {
        if (l < s.Speed) w.Down = true;
        if (s.Speed < l) w.Up = w.Burn = true;
    } else {
        Toward(s.Speed, w.Want, w);
    }
}

template <typename Ship>
void StartLanding(Ship& s) {
    s.Speed = 0;
    s.Landing = true;
}

// A fleet docking at its base arrives as a whole when one of its ships is near.
template <typename Ship>
void DockWithFleet(Ship& s, Wish& w) {
    uint16_t l = w.G.Distance;
    if (l > 80) {
        Toward(s.Speed, w.Want, w);
        return;
    }
    // Under 60 cells, whenever Random(25) gives 0, the fleet's hook runs, the ship stops with
    // Target 1, and its stored fleet record, when one is found, takes the same order.
    if (l < 60 && Random(25) == 0) {
        CALL_HOOK(FleetHooks.DockedAtBase, s.FleetIndex);
        s.Order = StopOrder;
        s.Target = 1;
        s.Speed = 0;
        if (ShipRecord* stored = StoredFleetShip(s.FleetIndex, s.FleetShipIndex)) {
            stored->Order = StopOrder;
            stored->OrderTarget = 1;
        }
    }
    // Speed is held below the distance less 58: at 70 cells anything above 12 slows.
    if (static_cast<int>(l) - 58 < s.Speed) w.Down = true;
}

template <typename Ship>
void BaseWish(Ship& s, Wish& w) {
    bool fleetDocking =
        s.FleetIndex < Fleets.size() && s.FleetIndex < FleetCount && Fleets[s.FleetIndex].Order == FleetDockAtBase;
    if (fleetDocking) {
        DockWithFleet(s, w);
        return;
    }
    uint16_t l = w.G.Distance;
    // At 0 it lands at once; under 10 cells it may begin landing on any call, and once Landing is
    // set it no longer asks for speed.
    if (l == 0) {
        StartLanding(s);
    } else if (l > 30) {
        Toward(s.Speed, w.Want, w);
    } else {
        if (l < 10 && Random(25) == 0) StartLanding(s);
        if (s.Landing) return;
        if (l < s.Speed) w.Down = true;
        if (s.Speed < l) w.Up = w.Burn = true;
    }
}

template <typename Ship>
void FormationWish(const Ship& s, Wish& w) {
    if (w.G.Anchor >= 31) {
        w.Up = w.Burn = true;
        return;
    }
    // Speed aims at twice the anchor distance plus the target's speed: 3 cells behind a target at
    // 10 asks for 16.
    int x = 2 * w.G.Anchor + w.G.TargetSpeed;
    if (s.Speed > x) w.Down = true;
    if (s.Speed < x) w.Up = w.Burn = true;
}

template <typename Ship>
void BreakOffWish(const Ship& s, Wish& w) {
    uint8_t flee = OppositeHeading(w.G.Aim);
    // It burns away only when already within 9, 5 or 2 heading steps of the flee heading, for
    // AiLevel 3, 2 or 1; any other level never burns, and nothing here slows it.
    uint8_t within = s.AiLevel == 3 ? 9 : s.AiLevel == 2 ? 5 : 2;
    if (s.AiLevel >= 1 && s.AiLevel <= 3 && HeadingDistance(s.Heading, flee) <= within) w.Up = w.Burn = true;
}

template <typename Ship>
void DockingWish(Ship& s, Wish& w) {
    uint16_t l = w.G.Distance;
    if (l >= 51) {
        // Beyond 50 cells fighters travel at Cruise and capital ships at Want; the approach never
        // burns.
        Toward(s.Speed, IsCapitalRecord<Ship> ? w.Want : w.Cruise, w);
    } else if (l == 0) {
        s.Speed = 0;
    } else {
        if (l < s.Speed) w.Down = true;
        if (s.Speed < l) w.Up = true;
    }
}

template <typename Ship>
void WishByOrder(Ship& s, Wish& w) {
    uint8_t o = w.G.Order;
    // Orders not listed set no wish, so SpeedStep only trims the speed to the limits.
    if (o == FreeFlightOrder) PatrolWish(s, w);
    else if (o == AttackOrder) AttackWish(s, w);
    else if (IsWaypointOrder(o)) WaypointWish(s, w);
    else if (IsJumpOutOrder(o)) JumpWish(s, w);
    else if (IsLandingOrder(o)) BaseWish(s, w);
    else if (IsFormationOrder(o)) FormationWish(s, w);
    else if (o == BreakOffOrder) BreakOffWish(s, w);
    else if (IsDockingOrder(o)) DockingWish(s, w);
    else if (o == AttackFleetOrder) Toward(s.Speed, w.Cruise, w);
}

// Close to where it goes, a ship not yet pointing there slows down to turn first.
template <typename Ship>
void TurnFirst(const Ship& s, Wish& w) {
    uint8_t o = w.G.Order;
    // One who holds at its waypoint creeps onto it instead.
    bool toWaypoint = IsWaypointOrder(o) && o != HoldAtWaypointOrder, toPoint = IsJumpOutOrder(o) || IsDockingOrder(o);
    if (!toWaypoint && !toPoint) return;
    uint16_t distance = toWaypoint ? w.G.Anchor : w.G.Distance;
    // Under 10 cells, an aim more than 1 step off overrides any wish to speed up.
    if (distance < 10 && HeadingDistance(s.Heading, w.G.Aim) > 1) {
        w.Up = false;
        w.Down = true;
    }
}

template <typename Ship>
void SpeedStep(Ship& s, Wish& w) {
    // No afterburner margin, or a capital ship of class 202, means no burn.
    if (s.MaxSpeed == s.AfterburnerSpeed) w.Burn = false;
    if constexpr (IsCapitalRecord<Ship>)
        if (s.ShipClass == 202) w.Burn = false;
    // Speed rises only with the course within 7 steps of the heading: at once when burning,
    // otherwise after AccelerationDelay waiting calls.
    if (w.Up && HeadingDistance(s.Course, s.Heading) <= 7 && (s.Speed < w.Cruise || (w.Burn && s.Speed < w.Boost))) {
        if (w.Burn) {
            s.Speed++;
            s.AccelerationCounter = 0;
        } else if (s.AccelerationCounter < s.AccelerationDelay) {
            s.AccelerationCounter++;
        } else {
            s.Speed++;
            s.AccelerationCounter = 0;
        }
    }
    // Down lowers one unit; otherwise a speed above Cruise without burn, or above Boost, is
    // trimmed by one.
    if (w.Down && s.Speed > 0)
        s.Speed--;
    else if ((s.Speed > w.Cruise && !w.Burn) || s.Speed > w.Boost)
        s.Speed--;
}

template <typename Ship>
void Throttle(Ship& s, uint16_t slot) {
    if (Coasts(s)) return;
    Wish w;
    w.Reach = ReachOf(s);
    w.Cruise = CruiseOf(s);
    // The boost is computed from the capped cruise rather than from the ship's own top speed.
    w.Boost = BoostSpeed(static_cast<uint8_t>(std::min(w.Cruise, 255)), s.MaxSpeed, s.AfterburnerSpeed,
                         s.ComponentDamage[AfterburnerComponent]);
    w.G = OrderInForce(s);
    if constexpr (IsCapitalRecord<Ship>)
        MeasureOrder(s, w.G);
    else
        MeasureOrder(s, w.G, WingmanHired && slot == WingmanShip);
    // An order that no longer measures is ended, and the speed is left as it is for this call.
    if (!w.G.Valid) {
        EndOrderInForce(s, w.G);
        return;
    }
    CapForMission(s, w);
    WishByOrder(s, w);
    TurnFirst(s, w);
    SpeedStep(s, w);
}

}  // namespace

void RunFighterThrottle(uint16_t slot) {
    // Slot 0 is the player's and is never throttled here; both single-slot runners bound the slot
    // by the count and the table.
    if (slot >= 1 && slot < FighterCount && Fighters.Holds(slot)) Throttle(Fighters[slot], slot);
}

void RunCapitalThrottle(uint16_t slot) {
    if (slot >= 1 && slot < CapitalCount && Capitals.Holds(slot)) Throttle(Capitals[slot], slot);
}

void RunFighterThrottles() {
    for (uint16_t i = 1; i < FighterCount && i < FighterSlots; i++) Throttle(Fighters[i], i);
}

void RunCapitalThrottles() {
    for (uint16_t i = 1; i < CapitalCount && i < CapitalSlots; i++) Throttle(Capitals[i], i);
}
