// The computer pilots: on a decision frame each ship reads its orders, picks at
// most one step of its nose, may change its orders, and keeps clear of its
// neighbours; on every frame it spins out a collision and its course drifts
// after its nose. Fighters and capital ships share the design; where they
// differ the capital ship is steadier (no spin, weave or hard burn).

#include "platform/hooks.h"
#include "platform/random.h"
#include "quests/questengine.h"
#include "space/computerships.h"
#include "space/convoys.h"
#include "space/fleethooks.h"
#include "space/flightstate.h"
#include "space/pilotorders.h"
#include "space/proximitygrid.h"
#include "space/spacescene.h"
#include "space/steering.h"
#include "world/fleetrecords.h"
#include "world/geometry.h"
#include "world/missionrecords.h"
#include "world/playerstate.h"
#include "world/ships.h"
#include "world/texthelpers.h"
#include "world/vocabulary.h"

namespace {

// A ship breaking off that no longer keeps fighting drops its order only once it is farther than
// this from its target.
constexpr uint16_t FleeEnds = 500;

// A decision asks for at most one step of the nose. Pilot applies it with a single RotateHeading.
enum Turn : int8_t { NoTurn = 0, Clockwise = 1, CounterClockwise = -1 };

// The working values of one decision.
struct Decision {
    OrderGeometry G;
    Turn Request = NoTurn;
    // Passed to Drift, where it makes the course follow the nose twice as fast and after 15
    // frames.
    bool Burn = false;
    // Set only by CloseTest for a style-3 zealot. It always corrects a one-step aim error and
    // blocks both the veer-off and the weave.
    bool PressOn = false;
    uint8_t Faction = 0;
    uint8_t MissionKind = 0;
};

// Spin values -9..9 count as a spin in progress. Spin grows the magnitude past 9 to end it.
bool IsSpinning(int8_t spin) { return spin >= -9 && spin <= 9; }

void SteerToward(Decision& d, uint8_t heading, uint8_t h) {
    // Heading 0 means there is nothing to steer at. An aligned ship makes no request.
    if (h == 0 || heading == h) return;
    d.Request = TurnLeftIsShorter(h, heading) ? Clockwise : CounterClockwise;
}

void SteerAway(Decision& d, uint8_t heading, uint8_t h) {
    // Always requests a turn, even when aligned (then counter-clockwise). Otherwise it turns the
    // opposite way from SteerToward.
    d.Request = heading == h || TurnLeftIsShorter(h, heading) ? CounterClockwise : Clockwise;
}

// Some side has its armour below that share of its most and its shield below that share of the most.
template <typename Ship>
bool HasDamagedSide(const Ship& s, double armourShare, double shieldShare) {
    // Both limits must fail on the same side. For example, MaxArmour 90 needs that side's armour
    // below 30 and its shield below a quarter of MaxShield when the shares are 1/3 and 1/4.
    for (int side = 1; side <= 4; side++)
        if (s.Armour[side] < s.MaxArmour[side] * armourShare && s.Shield[side] < s.MaxShield * shieldShare)
            return true;
    return false;
}

bool TargetBadlyDamaged(const OrderGeometry& g) {
    if (g.TargetIsFighter) return HasDamagedSide(Fighters[g.Target], 1.0 / 3, 0.25);
    return HasDamagedSide(Capitals[g.Target], 1.0 / 3, 0.25);
}

// A ship whose shields are not full on a side.
template <typename Ship>
bool HasSideBelow(const Ship& s, double armourShare) {
    for (int side = 1; side <= 4; side++)
        if (s.Armour[side] < s.MaxArmour[side] * armourShare && s.Shield[side] < s.MaxShield) return true;
    return false;
}

// Any FleetIndex below NoShip places the ship in a fleet. Such ships never give up an attack or a
// breakoff.
bool IsFleetShip(uint16_t fleetIndex) { return fleetIndex < NoShip; }

// ---- Steps before the decision ----------------------------------------------

template <typename Ship>
bool PassesGate(const Ship& s) {
    // A capital ship with TurnDelay 250 or more never steers. A stop order halts piloting unless a
    // tactical order is in force.
    if (!s.Active || !s.PilotAboard || s.Disabled) return false;
    if constexpr (IsCapitalRecord<Ship>)
        if (s.TurnDelay >= 250) return false;
    return OrderCode(s.Order) != StopOrder || IsTacticalOrder(s.TacticalOrder);
}

template <typename Ship>
void MaybeHail(Ship& s) {
    if (s.WillHail || !IsCellInSpaceView(s.X, s.Y)) return;
    uint8_t order = OrderCode(s.Order);
    bool patrolling = order == FreeFlightOrder && !IsTacticalOrder(s.TacticalOrder);
    bool wants = patrolling || OrdersAttackPlayer(order, s.Target, OrderCode(s.TacticalOrder), s.TacticalTarget);
    // Only a ship in view that patrols or is ordered against the player can hail: a 1 in 500
    // chance each frame once its countdown is 0, after which it waits 50..249.
    if (!wants || Random(500) != 0 || s.HailCountdown != 0) return;
    s.WillHail = true;
    s.HailCountdown = static_cast<uint8_t>(50 + Random(200));
}

// Counts the turn timer; true on a decision frame. Jets destroyed never decide.
template <typename Ship>
bool DecisionDue(Ship& s) {
    // Example: TurnDelay 4 and jets damage 20 decide every 4 + 20/5 = 8 frames. The counter stops
    // at 250.
    if (s.TurnCounter < 250) s.TurnCounter++;
    uint8_t jets = s.ComponentDamage[JetsComponent];
    if (jets > 99 || s.TurnCounter < s.TurnDelay + jets / 5) return false;
    s.TurnCounter = 0;
    return true;
}

bool IsWingman(uint16_t slot) { return WingmanHired && slot == WingmanShip; }

// A fleet attack's first pick: any ship of the enemy fleet not flying formation.
template <typename Ship>
bool TakesFleetShip(const Ship& t, uint16_t fleet) {
    return t.Active && t.FleetIndex == fleet && !IsFormationOrder(OrderCode(t.Order));
}

template <typename Ship>
void FirstPickOfFleet(Ship& s) {
    uint16_t chosen = s.TacticalTarget;
    bool isFighter = s.TacticalTargetIsFighter;
    bool inTable = isFighter ? chosen < FighterCount && chosen < FighterSlots : chosen < CapitalCount && chosen < CapitalSlots;
    // A live tracked target in its table is kept. Otherwise the first matching fighter, then
    // capital, is taken, and with none the target is left as it was.
    if (chosen != NoShip && inTable && (isFighter ? Fighters[chosen].Active : Capitals[chosen].Active)) return;
    for (uint16_t i = 1; i < FighterCount && i < FighterSlots; i++)
        if (TakesFleetShip(Fighters[i], s.Target)) {
            s.TacticalTarget = i;
            s.TacticalTargetIsFighter = true;
            return;
        }
    for (uint16_t i = 1; i < CapitalCount && i < CapitalSlots; i++)
        if (TakesFleetShip(Capitals[i], s.Target)) {
            s.TacticalTarget = i;
            s.TacticalTargetIsFighter = false;
            return;
        }
}

// ---- Behaviour by order -------------------------------------------------------

template <typename Ship>
void Patrol(Ship& s, Decision& d) {
    // A patrol keeps its wander choice in TacticalOrder, so a curve lasts across decisions.
    if (s.TacticalOrder == NoTacticalOrder) s.TacticalOrder = static_cast<uint8_t>(WanderStraight + Random(3));
    uint16_t k = d.G.Anchor;
    // Within 50 cells of the anchor (20 for convoy missions) the ship wanders. Each decision a
    // straight flier starts a curve with 2% chance, and a curving one straightens with 15% chance
    // or reverses with 5%.
    if (k <= 50 && (k <= 20 || d.MissionKind != ConvoyKind)) {
        int r = static_cast<int>(Random(100));
        if (s.TacticalOrder == WanderStraight) {
            if (r == 1) s.TacticalOrder = WanderClockwise;
            else if (r == 2) s.TacticalOrder = WanderCounterClockwise;
        } else if (s.TacticalOrder == WanderClockwise || s.TacticalOrder == WanderCounterClockwise) {
            uint8_t other = s.TacticalOrder == WanderClockwise ? WanderCounterClockwise : WanderClockwise;
            if (r >= 1 && r <= 15) s.TacticalOrder = WanderStraight;
            else if (r >= 16 && r <= 20) s.TacticalOrder = other;
        }
    } else {
        // Farther out, the ship turns toward the anchor, and beyond 150 cells a fighter also
        // burns.
        if (k > 150 && !IsCapitalRecord<Ship>) d.Burn = true;
        if (s.Heading == d.G.Aim)
            s.TacticalOrder = WanderStraight;
        else
            s.TacticalOrder = TurnLeftIsShorter(d.G.Aim, s.Heading) ? WanderClockwise : WanderCounterClockwise;
    }
    if (s.TacticalOrder == WanderClockwise) d.Request = Clockwise;
    if (s.TacticalOrder == WanderCounterClockwise) d.Request = CounterClockwise;
}

// The damage rolls of an attack: true when the ship keeps fighting.
template <typename Ship>
bool KeepsAttacking(const Ship& s, const Decision& d) {
    bool keep = true;
    // A hurt style-1 ship quits with a 1 in 50 chance per decision. A style-2 ship quits with a 1
    // in 100 chance, and only while its target is not badly hurt.
    if (s.AiStyle == 1 && HasDamagedSide(s, 0.5, 1.0 / 3) && Random(50) == 0) keep = false;
    if (s.AiStyle == 2 && HasDamagedSide(s, 1.0 / 3, 0.25) && !TargetBadlyDamaged(d.G) && Random(100) == 0)
        keep = false;
    return keep || IsFleetShip(s.FleetIndex) || s.NoRetreat;
}

template <typename Ship>
double ShareOf(const Ship& s, bool shields) {
    double have = 0, most = 0;
    for (int side = 1; side <= 4; side++) {
        have += shields ? s.Shield[side] : s.Armour[side];
        most += shields ? s.MaxShield : s.MaxArmour[side];
    }
    // Returns a percent of the summed maxima, or 0 when the maxima are all zero.
    return most > 0 ? have / most * 100 : 0;
}

// Too close and not lined up: a zealot of style 3 presses on the worse it is
// hurt; everyone else turns away.
template <typename Ship>
void CloseTest(Ship& s, Decision& d, uint16_t closeRange) {
    if (d.G.Distance >= closeRange) return;
    // A ship lined up within 3 steps of its aim and 5 of the target's heading may stay close.
    if (HeadingDistance(s.Heading, d.G.Aim) <= 3 && HeadingDistance(s.Heading, d.G.TargetHeading) <= 5) return;
    if (d.Faction == KelviteFaction && s.AiStyle == 3) {
        int a = static_cast<int>(ShareOf(s, false));
        int sh = static_cast<int>(ShareOf(s, true));
        // The two rolls must both fall under the percentages to break off. At full armour and
        // shields that is (100/110)^2, about 83%, and at 20% each it is about 3%.
        if (static_cast<int>(Random(110)) < a && static_cast<int>(Random(110)) < sh)
            SetOrderInForce(s, d.G, BreakOffOrder);
        else
            d.PressOn = true;
        return;
    }
    SetOrderInForce(s, d.G, BreakOffOrder);
}

bool TargetArmed(const OrderGeometry& g) {
    if (g.TargetIsFighter) return Fighters[g.Target].GunType[2] != 0;
    return Capitals[g.Target].GunType[2][3] != 0;
}

bool AttacksSame(const FighterRecord& f, const OrderGeometry& g) {
    return (OrderCode(f.Order) == AttackOrder && f.Target == g.Target && f.TargetIsFighter == g.TargetIsFighter) ||
           (OrderCode(f.TacticalOrder) == AttackOrder && f.TacticalTarget == g.Target &&
            f.TacticalTargetIsFighter == g.TargetIsFighter);
}

// Another attacker close to the same armed target, not weaving itself, makes
// the target count as unarmed for this decision half the time each.
bool CrowdedOut(uint16_t slot, const OrderGeometry& g) {
    // Ships are collected from the squares round the target's grid square, and only those within 8
    // cells on each axis count.
    const uint16_t tx = g.TargetIsFighter ? Fighters[g.Target].X : Capitals[g.Target].X;
    const uint16_t ty = g.TargetIsFighter ? Fighters[g.Target].Y : Capitals[g.Target].Y;
    CollectShipsNear(GridSquareOf(tx), GridSquareOf(ty), 1, true, false, false);
    for (uint16_t k = 1; k <= NearbyShipCount; k++) {
        uint16_t i = NearbyShips[k].ShipIndex;
        if (i == 0 || i == slot) continue;
        const FighterRecord& f = Fighters[i];
        if (!f.Active || !AttacksSame(f, g) || AbsDiff(f.X, tx) > 8 || AbsDiff(f.Y, ty) > 8) continue;
        // SpinStep 1 or 2 marks a weaving fighter, and such a fighter does not crowd others out.
        if (f.SpinStep != 0 && f.SpinStep != 3) continue;
        if (Random(2) == 0) return true;
    }
    return false;
}

// Style 1 starts a weave with a 1 in 8 chance per decision, style 2 with 1 in 16, style 3 with 1
// in 25, and any other style never.
bool WeaveRoll(uint8_t aiStyle) {
    switch (aiStyle) {
    case 1: return Random(8) == 0;
    case 2: return Random(16) == 0;
    case 3: return Random(25) == 0;
    default: return false;
    }
}

bool CorrectsOneStep(uint8_t aiLevel, bool pressOn, uint32_t twoChance, uint32_t oneChance) {
    // A one-step error is always corrected at level 3 or when pressing on. Level 2 corrects with a
    // 1 in twoChance chance, level 1 with 1 in oneChance, and level 0 never.
    if (pressOn || aiLevel == 3) return true;
    if (aiLevel == 2) return Random(twoChance) == 0;
    if (aiLevel == 1) return Random(oneChance) == 0;
    return false;
}

void Pursue(FighterRecord& s, Decision& d) {
    // SpinStep 3 marks a pursuing fighter that may start a weave, unless a spin is running.
    if (!IsSpinning(s.Spin)) s.SpinStep = 3;
    uint8_t off = HeadingDistance(s.Heading, d.G.Aim);
    if (off > 1 || (off == 1 && CorrectsOneStep(s.AiLevel, d.PressOn, 15, 30))) SteerToward(d, s.Heading, d.G.Aim);
}

void Weave(FighterRecord& s, Decision& d) {
    // The weave direction stays in SpinStep until Pursue resets it. A ship more than 3 steps off
    // its aim burns.
    if (s.SpinStep == 0 || s.SpinStep == 3) s.SpinStep = Random(2) == 0 ? 2 : 1;
    d.Request = s.SpinStep == 1 ? Clockwise : CounterClockwise;
    if (HeadingDistance(s.Heading, d.G.Aim) > 3) d.Burn = true;
}

bool Weaves(FighterRecord& s, const Decision& d, bool armed) {
    uint8_t offAim = HeadingDistance(s.Heading, d.G.Aim);
    // A weave needs an armed target within 20 cells, an aim within 5 steps, a course within 3 of
    // the target's, and no spin or pressing on.
    if (!armed || d.G.Distance >= 20 || offAim >= 6 || HeadingDistance(s.Heading, d.G.TargetHeading) >= 4 || IsSpinning(s.Spin) ||
        d.PressOn)
        return false;
    if (s.SpinStep == 1 || s.SpinStep == 2) return true;
    if (s.SpinStep == 3) return offAim <= 1 && WeaveRoll(s.AiStyle);
    return s.SpinStep == 0 && WeaveRoll(s.AiStyle);
}

// Close in on the target: veer off when about to ram it, else weave or pursue.
void FighterAttackRun(FighterRecord& s, uint16_t slot, Decision& d) {
    bool armed = TargetArmed(d.G);
    // TargetSpeed - 2 is computed in int, so against a target of speed 0 or 1 any speed passes the
    // speed test.
    if (d.G.Distance < 3 && !d.PressOn && HeadingDistance(s.Heading, d.G.Aim) < 10 && s.Speed > d.G.TargetSpeed - 2) {
        SteerAway(d, s.Heading, d.G.Aim);
        d.Burn = true;
        return;
    }
    // A crowded target counts as unarmed, which rules out the weave for this decision.
    if (armed && CrowdedOut(slot, d.G)) armed = false;
    if (Weaves(s, d, armed))
        Weave(s, d);
    else
        Pursue(s, d);
}

// Burn to close the distance when out of gun reach or falling behind.
void ClosingSpeed(const FighterRecord& s, Decision& d) {
    uint16_t reach = GunReach(s.GunType[1], s.GunBoost[1]);
    uint8_t cruise = CruiseSpeed(s.MaxSpeed, s.ComponentDamage[ThrustersComponent]);
    uint16_t l = d.G.Distance;
    // Beyond the reach of gun 1 the fighter always burns.
    if (l > reach) {
        d.Burn = true;
        return;
    }
    // Example: a target of speed 3 counts as 30. A ship faster than that with its heading 3 or
    // more off, or 25 cells away, drops its burn. Otherwise burn is left as set.
    int t = d.G.TargetSpeed < 5 ? 30 : d.G.TargetSpeed;
    uint8_t offTarget = HeadingDistance(s.Heading, d.G.TargetHeading);
    bool alongside = offTarget <= 2;
    if (s.Speed > t && (offTarget >= 3 || l >= 25))
        d.Burn = false;
    else if ((s.Speed < t || (alongside && l > 10)) && (t > cruise || (alongside && l > 15)))
        d.Burn = true;
}

template <typename Ship>
void GuardAfterAttack(Ship& s, const Decision& d) {
    uint8_t standing = OrderCode(s.Order);
    // An attack that drifts beyond the guard radius ends, unless the standing order is a nav-point
    // or dock order.
    if (d.G.Anchor <= s.GuardRadius) return;
    if (IsNavPointOrder(standing) || standing == DockOrder) return;
    EndOrderInForce(s, d.G);
}

template <typename Ship>
void PressAttack(Ship& s, uint16_t slot, Decision& d) {
    if (!KeepsAttacking(s, d)) {
        SetOrderInForce(s, d.G, BreakOffOrder);
        GuardAfterAttack(s, d);
        return;
    }
    if constexpr (IsCapitalRecord<Ship>) {
        CloseTest(s, d, 8);
        // CloseTest may have switched the order to break off. Only a ship still attacking steers
        // at the target.
        if (OrderInForceNow(s, d.G) == AttackOrder) {
            uint8_t off = HeadingDistance(s.Heading, d.G.Aim);
            if (off > 1 || (off == 1 && CorrectsOneStep(s.AiLevel, d.PressOn, 25, 50)))
                SteerToward(d, s.Heading, d.G.Aim);
        }
    } else {
        // A fighter near a target slower than 5 breaks off with a 1 in 10 chance each decision.
        if (d.G.TargetSpeed < 5 && d.G.Distance < 10 && Random(10) == 0) {
            SetOrderInForce(s, d.G, BreakOffOrder);
            GuardAfterAttack(s, d);
            return;
        }
        CloseTest(s, d, 6);
        if (OrderInForceNow(s, d.G) == AttackOrder) FighterAttackRun(s, slot, d);
        // Runs even when CloseTest just broke off, so the burn still follows the target's
        // distance.
        ClosingSpeed(s, d);
    }
    GuardAfterAttack(s, d);
}

template <typename Ship>
void ReachWaypoint(Ship& s, uint16_t slot, Decision& d) {
    bool ends = d.G.Order == MoveToOrder || d.G.Order == MoveToNoEngageOrder;
    // Arrival needs the exact waypoint cell. Only the two move-to orders end there, while other
    // waypoint orders keep the ship idling.
    if (s.X != s.WaypointX || s.Y != s.WaypointY) {
        SteerToward(d, s.Heading, d.G.Aim);
        return;
    }
    if (!ends) return;
    if (d.G.Tactical) {
        s.TacticalOrder = NoTacticalOrder;
        return;
    }
    s.Order = FreeFlightOrder;
    // A fleet ship reports arrival to the fleet and skips releasing escorts and the quest event.
    if (IsFleetShip(s.FleetIndex)) {
        CALL_HOOK(FleetHooks.WaypointReached, s.FleetIndex);
        return;
    }
    ReleaseEscorts(!IsCapitalRecord<Ship>, slot);
    if (QuestRunning) RaiseQuestEvent(QuestEventShipOrderCompleted, 0, UpperCaseText(s.Name), 0);
}

// At the jump point the ship jumps, and a fleet ship takes its escorts along.
template <typename Ship>
void JumpOut(Ship& s, uint16_t slot, Decision& d) {
    // Away from the jump point any started jump is cancelled.
    if (d.G.Distance != 0) {
        s.JumpingOut = false;
        s.SequenceFrame = 0;
        SteerToward(d, s.Heading, d.G.Aim);
        return;
    }
    s.JumpingOut = true;
    if (!IsFleetShip(s.FleetIndex)) return;
    CollectShipsNear(s.GridX, s.GridY, 1, true, true, false);
    auto pass = [&](auto& e) {
        uint8_t o = OrderCode(e.Order);
        if (e.FleetIndex != s.FleetIndex || !IsFighterFormationOrder(o) || e.Target != slot) return;
        // Fighter and capital slots share numbers, so the escort's leader kind must match this
        // ship's table.
        if (e.TargetIsFighter != !IsCapitalRecord<Ship>) return;
        e.JumpingOut = true;
        // Escorts copy the leader's SequenceFrame so that they jump in step with it.
        e.SequenceFrame = s.SequenceFrame;
    };
    for (uint16_t k = 1; k <= NearbyShipCount; k++) {
        SectorShipRecord r = NearbyShips[k];
        if (r.IsFighter)
            pass(Fighters[r.ShipIndex]);
        else
            pass(Capitals[r.ShipIndex]);
    }
}

template <typename Ship>
void FlyToLand(Ship& s, Decision& d) {
    // Once landing, the ship no longer steers.
    if (s.Landing) return;
    s.SequenceFrame = 0;
    SteerToward(d, s.Heading, d.G.Aim);
}

template <typename Ship>
void HoldFormation(Ship& s, Decision& d) {
    // A ship on its formation cell takes the leader's heading.
    SteerToward(d, s.Heading, d.G.Anchor > 0 ? d.G.Aim : d.G.TargetHeading);
}

// The flight or turn-away of a ship broken off from its target.
template <typename Ship>
void BreakOff(Ship& s, Decision& d) {
    constexpr bool cap = IsCapitalRecord<Ship>;
    bool keep = true;
    // A ship is hurt when a side has armour below half (style 1) or a third (style 2) and its
    // shield is not full. For style 2 the target must also not be badly damaged.
    bool hurt = s.AiStyle == 1 ? HasSideBelow(s, 0.5)
                               : s.AiStyle == 2 && HasSideBelow(s, 1.0 / 3) && !TargetBadlyDamaged(d.G);
    if (hurt) {
        uint32_t chance = s.AiStyle == 1 ? (cap ? 50 : 100) : (cap ? 25 : 50);
        // A hurt ship flees unless it rolls 0 (1 in 100 or 50 for style 1, 1 in 50 or 25 for style
        // 2, the second for capitals). That 0 makes it NoRetreat for good.
        if (Random(chance) >= 1)
            keep = false;
        else
            s.NoRetreat = true;
    }
    keep = keep || IsFleetShip(s.FleetIndex) || s.NoRetreat;
    uint8_t flee = OppositeHeading(d.G.Aim);
    uint8_t worked = d.G.Aim;
    if (!keep) {
        // A fleeing ship ends its order once more than 500 cells away.
        if (d.G.Distance > FleeEnds) EndOrderInForce(s, d.G);
    } else if (!cap && d.G.TargetSpeed < 5 && d.G.Distance > 30 && Random(10) == 0) {
        SetOrderInForce(s, d.G, AttackOrder);
    } else {
        worked = flee;
        uint16_t near = cap ? 10 : 8;
        // Within 8 cells (10 for capitals), while the target's heading lies within 8 steps of the
        // flee heading, the ship steers to flee.
        if (d.G.Distance <= near && HeadingDistance(d.G.TargetHeading, flee) <= 8) {
            SteerToward(d, s.Heading, flee);
        } else {
            // Otherwise it returns to the attack with a 1 in back chance, or always once farther
            // than 20 cells (60 for capitals).
            uint32_t back = s.AiStyle == 1 ? 20 : s.AiStyle == 2 ? 15 : s.AiStyle == 3 ? (cap ? 10 : 8) : 0;
            if ((back > 0 && Random(back) == 0) || d.G.Distance > (cap ? 60 : 20)) SetOrderInForce(s, d.G, AttackOrder);
        }
    }
    // Without a turn request, the ship jinks one random step with a 1 in 10 chance.
    if (d.Request == NoTurn && Random(10) == 0) d.Request = Random(2) == 0 ? Clockwise : CounterClockwise;
    if (cap || OrderInForceNow(s, d.G) != BreakOffOrder) return;
    uint8_t h = OppositeHeading(worked);
    uint8_t within = s.AiLevel == 3 ? 9 : s.AiLevel == 2 ? 5 : s.AiLevel == 1 ? 2 : 0;
    // A fighter still breaking off burns when its nose is within 9, 5 or 2 steps (levels 3, 2, 1)
    // of the opposite of the heading worked with.
    if (s.AiLevel >= 1 && s.AiLevel <= 3 && HeadingDistance(s.Heading, h) <= within) d.Burn = true;
}

template <typename Ship>
void Dock(Ship& s, Decision& d) {
    if (d.G.Distance == 0) {
        // At the docking cell the ship turns to heading 1 before it starts transferring.
        if (s.Heading == 1)
            s.Transferring = true;
        else
            SteerToward(d, s.Heading, 1);
        return;
    }
    s.Transferring = false;
    s.SequenceFrame = 0;
    SteerToward(d, s.Heading, d.G.Aim);
}

template <typename Ship>
void Behave(Ship& s, uint16_t slot, Decision& d) {
    uint8_t o = d.G.Order;
    // An order code matching none of these branches leaves the decision as it was.
    if (o == FreeFlightOrder) Patrol(s, d);
    else if (o == AttackOrder) PressAttack(s, slot, d);
    else if (IsWaypointOrder(o)) ReachWaypoint(s, slot, d);
    else if (IsJumpOutOrder(o)) JumpOut(s, slot, d);
    else if (IsLandingOrder(o)) FlyToLand(s, d);
    else if (IsFormationOrder(o)) HoldFormation(s, d);
    else if (o == BreakOffOrder) BreakOff(s, d);
    else if (IsDockingOrder(o)) Dock(s, d);
    else if (o == AttackFleetOrder) SteerToward(d, s.Heading, d.G.Aim);
}

// ---- Avoidance ------------------------------------------------------------------

bool Within(uint16_t x1, uint16_t y1, uint16_t x2, uint16_t y2, uint16_t cells) {
    // The cheap axis tests come first, so CellDistance is skipped for most ships.
    return AbsDiff(x1, x2) <= cells && AbsDiff(y1, y2) <= cells && CellDistance(x1, x2, y1, y2) <= cells;
}

bool IsOrderTarget(const OrderGeometry& g, uint16_t ship, bool isFighter, bool attackToo) {
    if (g.Target != ship || g.TargetIsFighter != isFighter) return false;
    // The docking target is never avoided. With attackToo, the attacked ship is not avoided
    // either.
    return IsDockingOrder(g.Order) || (attackToo && IsAttackOrder(g.Order));
}

// No ship steers clear of another farther off than this along either axis.
constexpr uint16_t FarthestAvoided = 18;

template <typename Ship>
bool AvoidsCapital(const Ship& s, const Decision& d, uint16_t i) {
    const CapitalRecord& c = Capitals[i];
    if (IsOrderTarget(d.G, i, false, false)) return false;
    uint16_t reach = IsCapitalRecord<Ship> ? 12 : 8;
    if (Within(s.X, s.Y, c.X, c.Y, reach)) return true;
    // A capital ship avoids within 12 cells and a fighter within 8. A ship outside any fleet also
    // keeps 18 cells from fleet ships.
    return !IsFleetShip(s.FleetIndex) && IsFleetShip(c.FleetIndex) && Within(s.X, s.Y, c.X, c.Y, FarthestAvoided);
}

template <typename Ship>
bool AvoidsFighter(const Ship& s, const Decision& d, uint16_t i) {
    const FighterRecord& f = Fighters[i];
    if (IsCapitalRecord<Ship> && !f.Active) return false;
    if (IsOrderTarget(d.G, i, true, true)) return false;
    uint16_t reach = 8;
    bool fighting = IsAttackOrder(d.G.Order);
    // An attacking fighter lets a fighter of its own faction come within 1 cell.
    if (!IsCapitalRecord<Ship> && fighting && ShipFaction(false, i) == d.Faction) reach = 1;
    if (Within(s.X, s.Y, f.X, f.Y, reach)) return true;
    return !IsFleetShip(s.FleetIndex) && IsFleetShip(f.FleetIndex) && Within(s.X, s.Y, f.X, f.Y, FarthestAvoided);
}

// Where a listed ship stands; false for an entry of no slot of its table.
bool SectorShipPlace(const SectorShipRecord& r, uint16_t& x, uint16_t& y) {
    if (r.IsFighter ? !Fighters.Holds(r.ShipIndex) : !Capitals.Holds(r.ShipIndex)) return false;
    x = r.IsFighter ? Fighters[r.ShipIndex].X : Capitals[r.ShipIndex].X;
    y = r.IsFighter ? Fighters[r.ShipIndex].Y : Capitals[r.ShipIndex].Y;
    return true;
}

bool IsActive(const SectorShipRecord& r) {
    return r.IsFighter ? Fighters[r.ShipIndex].Active : Capitals[r.ShipIndex].Active;
}

// Each live ship of the nine squares round it that is too close turns the ship
// away, the last one steered clear of having the final word. Where a ship
// stands is read first: most of them are well off, and their records need not
// be read any further.
template <typename Ship>
void Avoid(const Ship& s, uint16_t slot, Decision& d) {
    // A stationary ship steers clear of nothing.
    if (s.Speed == 0) return;
    VisitShipsNear(s.GridX, s.GridY, 1, [&](const SectorShipRecord& r) {
        uint16_t x = 0, y = 0;
        if (!SectorShipPlace(r, x, y) || AbsDiff(s.X, x) > FarthestAvoided || AbsDiff(s.Y, y) > FarthestAvoided) return;
        // The ship itself is skipped only when both index and table match.
        if (!IsActive(r) || (r.ShipIndex == slot && r.IsFighter == !IsCapitalRecord<Ship>)) return;
        bool avoid = r.IsFighter ? AvoidsFighter(s, d, r.ShipIndex) : AvoidsCapital(s, d, r.ShipIndex);
        if (!avoid) return;
        uint8_t escape = OppositeHeading(HeadingTowards(s.X, s.Y, x, y));
        // A ship already within 7 steps of the escape heading keeps its turn request.
        if (HeadingDistance(s.Heading, escape) > 7) SteerToward(d, s.Heading, escape);
    });
}

// ---- Every frame ------------------------------------------------------------------

void Spin(FighterRecord& s) {
    if (!IsSpinning(s.Spin)) return;
    // Example: with Spin 3 the nose turns on every third frame. Each turn costs one speed, and
    // when SpinTick is 0 the magnitude grows by one, so the turns slow down until the spin leaves
    // -9..9.
    if (s.SpinStep == s.Spin) {
        s.Heading = RotateHeading(s.Spin > 0, s.Heading, 1);
        s.SpinStep = static_cast<int8_t>(s.Spin > 0 ? 1 : -1);
        if (SpinTick == 0) s.Spin = static_cast<int8_t>(s.Spin > 0 ? s.Spin + 1 : s.Spin - 1);
        if (s.Speed > 0) s.Speed--;
    } else {
        s.SpinStep = static_cast<int8_t>(s.SpinStep > 0 ? s.SpinStep + 1 : s.SpinStep - 1);
    }
}

void CourseStep(uint8_t& course, uint8_t heading) {
    // Moves the course one step toward the heading, along the shorter way.
    if (course != heading) course = RotateHeading(TurnLeftIsShorter(heading, course), course, 1);
}

template <typename Ship>
void Drift(Ship& s, bool decided, bool burn) {
    // A stopped ship's course snaps to its heading.
    if (s.Speed == 0) s.Course = s.Heading;
    if (s.DriftCounter < 255) s.DriftCounter++;
    // Burn is true only on decision frames, so the 15-frame threshold is tested only then.
    // Otherwise TurnDelay x 7 applies; TurnDelay 3 moves the course one step every 21 frames.
    if (s.DriftCounter >= (burn ? 15 : s.TurnDelay * 7)) {
        CourseStep(s.Course, s.Heading);
        if (burn) CourseStep(s.Course, s.Heading);
        s.DriftCounter = 0;
    }
    // On a decision frame, a course more than 7 steps off the heading costs one speed.
    if (decided && HeadingDistance(s.Course, s.Heading) > 7 && s.Speed > 0) s.Speed--;
}

template <typename Ship>
Decision Decide(Ship& s, uint16_t slot) {
    Decision d;
    d.G = OrderInForce(s);
    d.Faction = ShipFaction(IsCapitalRecord<Ship>, slot);
    d.MissionKind = MissionKindOfTag(s.MissionTag);
    // A fleet attack picks its target before measuring, so MeasureFleetAttack checks this pick.
    if (d.G.Order == AttackFleetOrder) FirstPickOfFleet(s);
    if constexpr (IsCapitalRecord<Ship>)
        MeasureOrder(s, d.G);
    else
        MeasureOrder(s, d.G, IsWingman(slot));
    if (!d.G.Valid) {
        // An order naming no ship or nav point of the tables ends as the guard radius ends it.
        EndOrderInForce(s, d.G);
    } else {
        uint8_t standing = OrderCode(s.Order);
        // The order may end here, yet Behave still acts on the order measured for this decision.
        if (d.G.Anchor > s.GuardRadius && (standing == FreeFlightOrder || IsAttackOrder(standing))) EndOrderInForce(s, d.G);
        Behave(s, slot, d);
    }
    // Avoidance runs after behaviour, so its turn request overrides the behaviour's.
    Avoid(s, slot, d);
    return d;
}

template <typename Ship>
void Pilot(Ship& s, uint16_t slot) {
    if (!PassesGate(s)) return;
    // A friendly wingman chooses its station every frame, not only on decision frames.
    if constexpr (!IsCapitalRecord<Ship>)
        if (IsWingman(slot) && s.Attitude > -20) PickWingmanStation();
    MaybeHail(s);
    bool decided = DecisionDue(s);
    Decision d;
    if (decided) d = Decide(s, slot);
    if constexpr (!IsCapitalRecord<Ship>) Spin(s);
    // Spin turns first, then the requested step is applied, so the nose can move two steps in one
    // frame.
    if (d.Request != NoTurn) s.Heading = RotateHeading(d.Request == Clockwise, s.Heading, 1);
    Drift(s, decided, d.Burn);
}

}  // namespace

void RunFighterPilot(uint16_t slot) {
    // Slot 0 and slots at or above the count are never piloted.
    if (slot >= 1 && slot < FighterCount && Fighters.Holds(slot)) Pilot(Fighters[slot], slot);
}

void RunCapitalPilot(uint16_t slot) {
    if (slot >= 1 && slot < CapitalCount && Capitals.Holds(slot)) Pilot(Capitals[slot], slot);
}

void RunFighterPilots() {
    for (uint16_t i = 1; i < FighterCount && i < FighterSlots; i++) Pilot(Fighters[i], i);
}

void RunCapitalPilots() {
    for (uint16_t i = 1; i < CapitalCount && i < CapitalSlots; i++) Pilot(Capitals[i], i);
}
