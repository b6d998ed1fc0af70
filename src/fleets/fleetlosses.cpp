/*
 * Carries out the loss of one ship on a fleet's stored record. RemoveShipFromFleet marks the entry
 * gone, then either dissolves the fleet when no ship is left or hands the lost ship's duties on. A
 * lost formation leader exchanges identity with a later ship that leads nobody, so its escorts
 * keep following the same entry. When the loss happened in live space, the promoted ship's live
 * record also takes the lost orders and the live escorts are re-aimed at it. A lost ship that was
 * jumping out passes its jump to the next surviving ship.
 */
#include "fleets/fleetlosses.h"

#include <algorithm>

#include "fleets/fleetevents.h"
#include "fleets/fleetorders.h"
#include "platform/runstate.h"
#include "space/flightprocedures.h"
#include "world/fleetmarkers.h"
#include "world/fleetrecords.h"
#include "world/shipclasses.h"
#include "world/shiporders.h"
#include "world/ships.h"
#include "world/starmap.h"

namespace {

// Ship k of the fleet flies a formation slot on ship `leader`.
bool Follows(const FleetRecord& f, uint16_t k, uint16_t leader) {
    const ShipRecord& r = f.Ships[k];
    // OrderTarget holds the leader's index plus one, so a target of 0 never names a ship: a
    // follower of ship 2 has OrderTarget 3.
    return r.Exists && IsFormationOrder(r.Order) && r.OrderTarget == leader + 1;
}

// True when any ship at index `from` or later, other than s, follows s. Starting at s + 1 asks
// only about followers after s; starting at 0 asks about any follower.
bool LeadsFormation(const FleetRecord& f, uint16_t s, uint16_t from) {
    for (uint16_t k = from; k < f.ShipCount && k < f.Ships.size(); k++)
        if (k != s && Follows(f, k, s)) return true;
    return false;
}

void UpdateMarkersForLostFleet(uint16_t fleet) {
    // A selection at or past NoFleet means no marker is selected, so the markers are rebuilt.
    if (SelectedFleetMarker >= NoFleet) {
        RebuildFleetMarkers();
        return;
    }
    // If the selected marker shows the lost fleet, the selection is told its fleet was destroyed;
    // otherwise the markers are refreshed.
    bool showsFleet = SelectedFleetMarker < FleetMarkers.size() && FleetMarkers[SelectedFleetMarker].Fleet == fleet;
    if (showsFleet)
        SelectedFleetDestroyed();
    else
        RefreshFleetMarkers();
}

void DissolveFleet(uint16_t fleet) {
    FleetRecord& f = Fleets[fleet];
    // ShipCount is zeroed before the report while System still names the old system, so the story
    // sees an empty fleet in its last system.
    f.ShipCount = 0;
    ReportFleetEvent(fleet, 0, FleetDestroyedEvent);
    // The system is kept before it is cleared, so the markers are updated only when the fleet was
    // in the player's system.
    uint8_t system = f.System;
    f.System = 0;
    f.Ships.clear();
    f.Order = FleetFree;
    f.OrderTarget = 1;
    if (system == CurrentSystem) UpdateMarkersForLostFleet(fleet);
    // Each fleet still ordered to attack this one is given the same order again. Because this
    // fleet's System is now 0, SetFleetOrder's command step frees the attacker. Live ships are
    // commanded only when that fleet is in the player's system and the player is not on a base.
    for (uint16_t g = 0; g < FleetCount && g < Fleets.size(); g++) {
        const FleetRecord& other = Fleets[g];
        if (other.System == 0 || other.Order != FleetAttackFleet || other.OrderTarget != fleet) continue;
        SetFleetOrder(g, FleetAttackFleet, fleet, 0, other.System == CurrentSystem && !OnBase);
    }
}

// The last existing ship after s that leads no formation itself; 65500 none.
uint16_t PromotionCandidate(const FleetRecord& f, uint16_t s) {
    // Walks down from the last counted entry to s + 1, so the latest qualifying ship wins. A ship
    // that anyone follows is passed over, so the promoted ship never leaves escorts of its own
    // behind.
    for (uint16_t j = static_cast<uint16_t>(std::min<size_t>(f.ShipCount, f.Ships.size())); j-- > s + 1;)
        if (f.Ships[j].Exists && !LeadsFormation(f, j, 0)) return j;
    return NoFleet;
}

// Ships s and j exchange who they are; the orders stay with the entries, so
// the escorts of entry s now follow the promoted ship.
void ExchangeIdentity(ShipRecord& a, ShipRecord& b) {
    // Exists is swapped too. Entry s was just marked gone and j exists, so afterwards entry s is
    // the surviving ship and entry j is the gone one.
    std::swap(a.Class, b.Class);
    std::swap(a.Variant, b.Variant);
    std::swap(a.Name, b.Name);
    std::swap(a.Id, b.Id);
    std::swap(a.DamageCount, b.DamageCount);
    std::swap(a.Damage, b.Damage);
    std::swap(a.Exists, b.Exists);
}

// A live ship of the fleet: its table and slot.
struct LiveShip {
    uint16_t Slot = NoShip;
    bool IsFighter = false;
    bool Found() const { return Slot != NoShip; }
};

template <typename Ship, int Slots>
uint16_t FindLive(const IndexedArray<Ship, 0, Slots>& table, uint16_t count, uint16_t fleet, uint16_t ship) {
    // Slot 0 is never searched; slots run from 1 to below count and never past the table's last
    // index.
    for (uint16_t i = 1; i < count && i <= Slots; i++)
        if (table[i].FleetIndex == fleet && table[i].FleetShipIndex == ship) return i;
    return NoShip;
}

// The live record of stored ship `ship` of the fleet, in the table its class names.
LiveShip LiveRecordOf(uint16_t fleet, bool isFighter, uint16_t ship) {
    uint16_t slot = isFighter ? FindLive(Fighters, FighterCount, fleet, ship) : FindLive(Capitals, CapitalCount, fleet, ship);
    return {slot, isFighter};
}

// What the promoted or next ship takes over from the lost one.
struct LostOrders {
    uint8_t Order = 0, TacticalOrder = 0;
    uint16_t Target = 0, TacticalTarget = 0;
    bool TargetIsFighter = false;
    uint16_t WaypointX = 0, WaypointY = 0;
};

template <typename Ship>
LostOrders OrdersOf(const Ship& s) {
    return {OrderCode(s.Order), OrderCode(s.TacticalOrder), s.Target, s.TacticalTarget, s.TargetIsFighter,
            s.WaypointX, s.WaypointY};
}

bool LostOrdersOf(uint16_t slot, bool isFighter, LostOrders& out) {
    // Fails for a slot outside the counted part of its table, leaving `out` at its defaults.
    if (isFighter ? slot >= FighterCount || !Fighters.Holds(slot) : slot >= CapitalCount || !Capitals.Holds(slot))
        return false;
    out = isFighter ? OrdersOf(Fighters[slot]) : OrdersOf(Capitals[slot]);
    return true;
}

template <typename Ship>
void TakeLeadership(Ship& s, const LostOrders& lost, uint16_t s0) {
    // The tactical order is not taken over. FleetShipIndex moves to s because the ship's stored
    // entry is now s.
    s.Order = lost.Order;
    s.Target = lost.Target;
    s.TargetIsFighter = lost.TargetIsFighter;
    s.WaypointX = lost.WaypointX;
    s.WaypointY = lost.WaypointY;
    s.FleetShipIndex = s0;
}

template <typename Ship, int Slots>
void ReaimEscorts(IndexedArray<Ship, 0, Slots>& table, uint16_t count, uint16_t lost, bool lostIsFighter,
                  const LiveShip& leader) {
    for (uint16_t i = 1; i < count && i <= Slots; i++) {
        Ship& e = table[i];
        // Only escorts whose formation target is the lost slot, in the lost ship's table, are
        // moved; TargetIsFighter tells the two tables apart.
        if (!IsFormationOrder(OrderCode(e.Order)) || e.Target != lost || e.TargetIsFighter != lostIsFighter) continue;
        e.Target = leader.Slot;
        e.TargetIsFighter = leader.IsFighter;
    }
}

void PromoteLive(uint16_t fleet, uint16_t s, uint16_t j, uint16_t lostSlot, bool lostIsFighter, const LostOrders& lost) {
    // Entry s carries the promoted ship's class now; its live record still has index j.
    LiveShip leader = LiveRecordOf(fleet, IsFighterHull(Fleets[fleet].Ships[s].Class), j);
    // Without a live record of the promoted ship, neither its orders nor the escorts change.
    if (!leader.Found()) return;
    if (leader.IsFighter)
        TakeLeadership(Fighters[leader.Slot], lost, s);
    else
        TakeLeadership(Capitals[leader.Slot], lost, s);
    ReaimEscorts(Fighters, FighterCount, lostSlot, lostIsFighter, leader);
    ReaimEscorts(Capitals, CapitalCount, lostSlot, lostIsFighter, leader);
}

void ReportFleetLeft(uint16_t fleet) {
    // Posts a leaves story for the player's system, then an enters story; the fleet's System field
    // is not changed here.
    ReportFleetEvent(fleet, CurrentSystem, FleetLeavesEvent);
    ReportFleetEvent(fleet, 0, FleetEntersEvent);
}

// The lost ship was jumping out: the next surviving ship takes the jump on,
// unless the ship promoted in its place already carries it.
void HandOnJump(uint16_t fleet, uint16_t next, bool ledFormation, const LostOrders& lost) {
    // No existing ship after the lost one means none is left to carry the jump.
    if (next == NoFleet) {
        ReportFleetLeft(fleet);
        return;
    }
    if (ledFormation) return;
    // The jump point is the strategic target when the strategic order was the jump, else the
    // tactical target.
    uint16_t jumpPoint = lost.Order == JumpOutOrder ? lost.Target : lost.TacticalTarget;
    LiveShip ship = LiveRecordOf(fleet, IsFighterHull(Fleets[fleet].Ships[next].Class), next);
    if (!ship.Found()) {
        ReportFleetLeft(fleet);
        return;
    }
    auto take = [jumpPoint](auto& s) {
        s.TacticalOrder = JumpOutOrder;
        s.TacticalTarget = jumpPoint;
    };
    if (ship.IsFighter)
        take(Fighters[ship.Slot]);
    else
        take(Capitals[ship.Slot]);
}

uint16_t NextExisting(const FleetRecord& f, uint16_t s) {
    for (uint16_t k = static_cast<uint16_t>(s + 1); k < f.ShipCount && k < f.Ships.size(); k++)
        if (f.Ships[k].Exists) return k;
    return NoFleet;
}

void LoseOneShip(uint16_t fleet, uint16_t s, bool isFighter, uint16_t slot, bool live) {
    FleetRecord& f = Fleets[fleet];
    // Both `led` and `next` are taken before ExchangeIdentity moves Exists between entries s and
    // j.
    bool led = LeadsFormation(f, s, static_cast<uint16_t>(s + 1));
    uint16_t next = NextExisting(f, s);
    uint16_t j = led ? PromotionCandidate(f, s) : NoFleet;
    if (j != NoFleet) ExchangeIdentity(f.Ships[s], f.Ships[j]);
    LostOrders lost;
    // Orders are read only for a loss in live space, from the lost ship's live record in `slot`.
    bool known = live && LostOrdersOf(slot, isFighter, lost);
    if (known && j != NoFleet) PromoteLive(fleet, s, j, slot, isFighter, lost);
    if (known && (lost.Order == JumpOutOrder || lost.TacticalOrder == JumpOutOrder)) HandOnJump(fleet, next, led, lost);
    RefreshFleetMarkers();
}

}  // namespace

void RemoveShipFromFleet(uint16_t fleet, uint16_t ship, bool isFighter, uint16_t slot, bool live) {
    ShipRecord* stored = StoredFleetShip(fleet, ship);
    // A loss told twice finds the entry gone already and changes nothing.
    if (stored == nullptr || !stored->Exists) return;
    // The entry is marked gone before the count, so the lost ship never keeps its fleet alive.
    stored->Exists = false;
    if (!AnyShipLeft(Fleets[fleet]))
        DissolveFleet(fleet);
    else
        LoseOneShip(fleet, ship, isFighter, slot, live);
}
