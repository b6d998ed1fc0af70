/*
 * ResupplyFleets gives each fleet standing in a system (System not 0) one step: first the ship
 * rebuild under way counts down and, at zero, completes and either starts the next rebuild or
 * frees the fleet; then each of the three repair slots takes one point of repair on its ship. A
 * stored ship loses a point from its last damage entry. A live ship, found through its live slot,
 * mends armour, components, launchers and guns, but only while it stands still and is not
 * attacking or breaking off. A finished slot is refilled, and when none is left the fleet is set
 * FleetFree.
 */
#include "fleets/resupply.h"

#include <utility>

#include "fleets/control.h"
#include "fleets/fleetarrival.h"
#include "fleets/fleetevents.h"
#include "fleets/fleetorders.h"
#include "fleets/fleetships.h"
#include "fleets/livefleetships.h"
#include "fleets/news.h"
#include "fleets/war.h"
#include "world/fleetrecords.h"
#include "world/shipclasses.h"
#include "world/ships.h"
#include "world/starmap.h"

namespace {

// Damage parts up to this number are shields, which RepairStoredPoint leaves for space to
// regenerate.
constexpr uint8_t LastShieldPart = 4;

// One point off the last damage entry; true when the ship is done with (no
// entries left, or only shield entries, which regenerate in space).
bool RepairStoredPoint(ShipRecord& ship) {
    // Brings the vector to DamageCount entries so that the vector and the count agree before
    // back() is read.
    ship.Damage.resize(ship.DamageCount);
    if (ship.Damage.empty()) return true;
    DamageRecord& last = ship.Damage.back();
    if (last.Value > 0) last.Value--;
    // A value of 3 becomes 2 and the ship stays in its slot; a value of 1 becomes 0 and the entry
    // is dropped below.
    if (last.Value > 0) return false;
    ship.Damage.pop_back();
    ship.DamageCount--;
    if (ship.Damage.empty()) return true;
    if (ship.Damage.back().Part > LastShieldPart) return false;
    // The last entry is a shield, so a non-shield entry further forward is swapped to the back for
    // the next call. Example: parts [6, 2, 7] lose 7, then 6 and 2 swap to [2, 6] and false is
    // returned. With shields only, the ship is done.
    for (DamageRecord& entry : ship.Damage) {
        if (entry.Part <= LastShieldPart) continue;
        std::swap(entry, ship.Damage.back());
        return false;
    }
    return true;
}

// False when the part is already whole, so a chain of || calls moves on to the next part and mends
// exactly one point.
bool LowerOne(uint8_t& damage) {
    if (damage == 0) return false;
    damage--;
    return true;
}

// Armour sides 1..4 come first, one point on the first side below its maximum; only when all are
// full does component damage 1..8 drop by one. True when a point was mended.
template <typename Ship>
bool RepairHull(Ship& ship) {
    for (int side = 1; side <= 4; side++) {
        if (ship.Armour[side] >= ship.MaxArmour[side]) continue;
        ship.Armour[side]++;
        return true;
    }
    for (int c = 1; c <= 8; c++)
        if (LowerOne(ship.ComponentDamage[c])) return true;
    return false;
}

// Fighters: hull, then the launcher, then guns 1 and 2.
bool RepairLivePoint(FighterRecord& ship) {
    if (RepairHull(ship) || LowerOne(ship.LauncherDamage)) return true;
    return LowerOne(ship.GunDamage[1]) || LowerOne(ship.GunDamage[2]);
}

// Capitals: hull, both launchers, then guns mount by mount, slots 1..5 each.
bool RepairLivePoint(CapitalRecord& ship) {
    if (RepairHull(ship) || LowerOne(ship.LauncherDamage[1]) || LowerOne(ship.LauncherDamage[2])) return true;
    for (int mount = 1; mount <= 4; mount++)
        for (int slot = 1; slot <= 5; slot++)
            if (LowerOne(ship.GunDamage[mount][slot])) return true;
    return false;
}

template <typename Ship>
bool IsBusy(const Ship& ship) {
    return ship.Speed != 0 || ship.TacticalOrder == AttackOrder || ship.TacticalOrder == BreakOffOrder;
}

// One point of repair on a live ship: none while it moves or fights.
// Returns whether the slot is to be emptied.
bool RepairLiveShip(uint16_t fleet, uint16_t s, bool isFighter) {
    // NoShip means the fleet ship has no live counterpart, so its slot is freed.
    uint16_t slot = LiveSlotOfFleetShip(fleet, s, isFighter, false);
    if (slot == NoShip) return true;
    if (isFighter) {
        // A busy ship keeps its slot unrepaired and is tried again next step.
        if (IsBusy(Fighters[slot])) return false;
        return !RepairLivePoint(Fighters[slot]);
    }
    if (IsBusy(Capitals[slot])) return false;
    return !RepairLivePoint(Capitals[slot]);
}

bool RepairShipInSlot(uint16_t fleet, uint16_t s, bool live) {
    ShipRecord* ship = StoredFleetShip(fleet, s);
    // A missing or destroyed ship frees its slot.
    if (ship == nullptr || !ship->Exists) return true;
    if (!live) return RepairStoredPoint(*ship);
    return RepairLiveShip(fleet, s, IsFighterHull(ship->Class));
}

bool AllSlotsEmpty(const FleetRecord& f) {
    for (uint16_t held : f.RepairSlots)
        if (held != NoFleet) return false;
    return true;
}

bool AllShipsExist(const FleetRecord& f) {
    for (uint16_t s = 0; s < f.ShipCount && s < f.Ships.size(); s++)
        if (!f.Ships[s].Exists) return false;
    return true;
}

// The fleet's construction entry goes once its last ship is built, with the news.
void FinishConstruction(uint16_t fleet) {
    // Only the first entry for the fleet is taken; its nav point is read before the entry is
    // removed.
    for (uint16_t e = 0; e < FleetConstructionCount && e < FleetConstructions.size(); e++) {
        if (FleetConstructions[e].Fleet != fleet) continue;
        uint8_t navPoint = FleetConstructions[e].NavPoint;
        ReportFleetEvent(fleet, navPoint, FleetConstructionDoneEvent);
        RemoveConstructionEntry(e);
        return;
    }
}

void StepReplacement(uint16_t fleet, bool live) {
    FleetRecord& f = Fleets[fleet];
    // Any value from NoFleet upward means no rebuild is under way.
    if (f.RebuildShip >= NoFleet) return;
    // A countdown stored at 0 finishes now rather than wrapping round.
    if (f.RebuildCountdown > 0) f.RebuildCountdown--;
    if (f.RebuildCountdown != 0) return;
    uint16_t ship = f.RebuildShip;
    CompleteShipReplacement(fleet, ship, live);
    // The rebuilt ship's combat value is measured only after CompleteShipReplacement has put it in
    // place.
    uint16_t value = FleetShipCombatValue(fleet, ship, 0);
    if (ShipRecord* built = StoredFleetShip(fleet, ship)) built->CombatValue = value;
    // A further rebuild keeps the fleet busy; only the last one frees it and finishes a
    // construction entry.
    if (StartShipReplacement(fleet)) return;
    SetFleetOrder(fleet, FleetFree, 1, 0, live);
    FinishConstruction(fleet);
}

void StepRepairs(uint16_t fleet, bool live) {
    for (int k = 1; k <= 3; k++) {
        uint16_t s = Fleets[fleet].RepairSlots[k];
        // A slot is emptied only when its ship is done; a held slot whose ship still needs work is
        // left as it is.
        if (s == NoFleet || !RepairShipInSlot(fleet, s, live)) continue;
        Fleets[fleet].RepairSlots[k] = NoFleet;
        // A live fleet is synced from space so that its stored records follow the repaired live
        // ship.
        if (live) SyncFleetsFromSpace(CurrentSystem, false);
        if (FillRepairSlot(fleet) || !AllSlotsEmpty(Fleets[fleet])) continue;
        // With every slot empty, the fleet is freed when no ship is missing or when no rebuild can
        // start.
        if (AllShipsExist(Fleets[fleet]) || !StartShipReplacement(fleet)) SetFleetOrder(fleet, FleetFree, 1, 0, live);
    }
}

}  // namespace

void ResupplyFleet(uint16_t fleet) {
    // The fleet index must lie within FleetCount and the vector, and a fleet at System 0 is not in
    // play.
    if (fleet >= FleetCount || fleet >= Fleets.size() || Fleets[fleet].System == 0) return;
    bool live = IsFleetLive(fleet);
    StepReplacement(fleet, live);
    StepRepairs(fleet, live);
}

void ResupplyFleets() {
    for (uint16_t i = 0; i < FleetCount && i < Fleets.size(); i++)
        if (Fleets[i].System != 0) ResupplyFleet(i);
}
