#include "fleets/fleetorders.h"

#include <algorithm>

#include "platform/random.h"
#include "world/fleetrecords.h"
#include "world/routing.h"

// interim: the fleet keeps the order; its stored and live ships are not told
// yet, and a lost target fleet does not set it free.
void SetFleetOrder(uint16_t fleet, uint8_t order, uint16_t target, uint16_t base, bool) {
    if (fleet >= Fleets.size()) return;
    FleetRecord& f = Fleets[fleet];
    f.Order = order;
    f.OrderTarget = target;
    f.OrderBase = base;
}

// interim: nothing happens at the arrival yet (the stop, repairs and new pilots
// come with the fleets' orders).
void HandleFleetArrival(uint16_t) {}

namespace {

bool InRepairSlot(const FleetRecord& f, uint16_t ship) {
    for (uint16_t held : f.RepairSlots)
        if (held == ship) return true;
    return false;
}

}  // namespace

// interim: takes the first damaged ship not under repair, wherever the fleet stands.
bool FillRepairSlot(uint16_t fleet) {
    if (fleet >= FleetCount || fleet >= Fleets.size()) return false;
    FleetRecord& f = Fleets[fleet];
    for (int k = 1; k <= 3; k++) {
        if (f.RepairSlots[k] != NoFleet) continue;
        for (uint16_t s = 0; s < f.ShipCount && s < f.Ships.size(); s++) {
            if (!f.Ships[s].Exists || f.Ships[s].DamageCount == 0 || InRepairSlot(f, s)) continue;
            f.RepairSlots[k] = s;
            return true;
        }
        return false;
    }
    return false;
}

// interim: rebuilds the first lost ship in one step of the war, whatever it is
// worth and wherever the fleet stands.
bool StartShipReplacement(uint16_t fleet) {
    if (fleet >= FleetCount || fleet >= Fleets.size()) return false;
    FleetRecord& f = Fleets[fleet];
    for (uint16_t s = 0; s < f.ShipCount && s < f.Ships.size(); s++) {
        if (f.Ships[s].Exists) continue;
        f.RebuildShip = s;
        f.RebuildCountdown = 1;
        return true;
    }
    f.RebuildShip = NoFleet;
    return false;
}

// interim: the ship comes back under its first name and class; no successor
// name, no change of leaders, and it is not put into space.
void CompleteShipReplacement(uint16_t fleet, uint16_t ship, bool) {
    ShipRecord* s = StoredFleetShip(fleet, ship);
    if (s == nullptr) return;
    s->Exists = true;
    s->Class = s->OriginalClass;
    s->Variant = s->OriginalVariant;
    s->Name = s->OriginalName;
    s->Damage.clear();
    s->DamageCount = 0;
    Fleets[fleet].RebuildShip = NoFleet;
}

uint16_t FleetStrength(uint16_t fleet) {
    if (fleet >= FleetCount || fleet >= Fleets.size()) return 0;
    uint32_t sum = 0;
    for (const ShipRecord& ship : Fleets[fleet].Ships)
        if (ship.Exists) sum += ship.CombatValue;
    return static_cast<uint16_t>(std::min<uint32_t>(sum, 65535));
}

namespace {

bool InAnyBattle(uint16_t fleet) {
    for (uint16_t b = 0; b < FleetBattleCount && b < FleetBattles.size(); b++) {
        if (FleetBattles[b].System == 0) continue;
        for (uint16_t entry : FleetBattles[b].Fleets)
            if (entry == fleet) return true;
    }
    return false;
}

}  // namespace

// interim: the nearest by jumps, ties to the lower index; fleets busy resupplying
// or under orders are not passed over yet.
uint16_t FindFleetToSend(uint8_t faction, uint8_t system, uint16_t enemyStrength) {
    uint16_t best = NoFleet;
    uint8_t bestJumps = 255;
    for (uint16_t f = 0; f < FleetCount && f < Fleets.size(); f++) {
        const FleetRecord& fleet = Fleets[f];
        if (fleet.System == 0 || fleet.Faction != faction || InAnyBattle(f)) continue;
        if (enemyStrength > 0 && FleetStrength(f) * 100u / enemyStrength <= static_cast<uint32_t>(Random(100))) continue;
        uint8_t jumps = JumpCount(fleet.System, system);
        if (jumps < bestJumps) {
            best = f;
            bestJumps = jumps;
        }
    }
    return best;
}
