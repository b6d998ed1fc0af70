#include "space/navpointmemory.h"

#include "space/flightstate.h"
#include "space/proximitygrid.h"
#include "space/shipbuilding.h"
#include "world/geometry.h"
#include "world/questrecords.h"
#include "world/shipclasses.h"
#include "world/starmap.h"

namespace {

constexpr int RememberRange = 500;

// The restored ships' old slots and the slots they came back in; NoShip where
// a ship did not come back.
struct SlotMap {
    IndexedArray<uint16_t, 1, RememberedFighterBank> OldFighter, NewFighter;
    IndexedArray<uint16_t, 1, RememberedCapitalBank> OldCapital, NewCapital;
};

bool IsQuestTag(uint8_t tag) { return tag >= QuestShipTagBase && tag <= QuestShipTagBase + QuestShipSlots; }

template <typename Ship>
bool IsWorthRemembering(const Ship& s, uint16_t x, uint16_t y) {
    return s.Active && s.FleetIndex == NoShip && !IsQuestTag(s.MissionTag) &&
           CellDistance(s.X, x, s.Y, y) < RememberRange && s.ExplosionStage == 0 && !s.JumpingOut && !s.Landing;
}

bool IsWingmanSlot(uint16_t slot) { return WingmanShip > 0 && slot == WingmanShip; }

// Slides the latest bank into the previous one and empties the latest.
template <typename Record, int Bank>
void ShiftBank(IndexedArray<Record, 1, 2 * Bank>& records, IndexedArray<uint16_t, 1, 2 * Bank>& slots) {
    for (int i = 1; i <= Bank; i++) {
        records[i + Bank] = records[i];
        slots[i + Bank] = slots[i];
        records[i].Active = false;
    }
}

void RememberFighters(uint16_t x, uint16_t y) {
    int next = 1;
    for (uint16_t i = 1; i < FighterCount && i < FighterSlots && next <= RememberedFighterBank; i++) {
        const FighterRecord& s = Fighters[i];
        if (IsWingmanSlot(i) || !IsWorthRemembering(s, x, y)) continue;
        RememberedFighters[next] = s;
        RememberedFighterSlots[next] = i;
        // The patrol that was searching the player does not take it up again.
        if (PatrolShip > 0 && i == PatrolShip) RememberedFighters[next].TacticalOrder = NoTacticalOrder;
        next++;
    }
}

void RememberCapitals(uint16_t x, uint16_t y) {
    int next = 1;
    for (uint16_t i = 1; i < CapitalCount && i < CapitalSlots && next <= RememberedCapitalBank; i++) {
        const CapitalRecord& s = Capitals[i];
        if (!IsWorthRemembering(s, x, y)) continue;
        RememberedCapitals[next] = s;
        RememberedCapitalSlots[next] = i;
        next++;
    }
}

// The fields of a ship that come back calm: standing still, facing north,
// nothing under way.
template <typename Ship>
void Calm(Ship& s) {
    s.Course = 1;
    s.Heading = 1;
    s.StepPhase = 1;
    s.MoveCounter = 1;
    s.DriftCounter = 0;
    s.SequenceFrame = 0;
    s.ExplosionStage = 0;
    s.InRadarRange = false;
    s.JumpingOut = false;
    s.Landing = false;
    s.TurnCounter = 0;
    s.TauntedOnHit = false;
    s.TauntedOnKill = false;
    s.LockProgress = 0;
    s.MissileLocked = false;
    s.HailCountdown = 0;
    s.SetSpeed = 0;
    s.ShieldRegenCounter = 0;
    s.Speed = 0;
}

bool TargetsAShip(uint8_t order) {
    return IsAttackOrder(order) || IsFormationOrder(order) || IsDockingOrder(order);
}

// The new slot of a restored ship, or NoShip when the ship did not come back.
uint16_t NewSlotOf(const SlotMap& map, uint16_t old, bool isFighter) {
    if (isFighter) {
        for (int i = 1; i <= RememberedFighterBank; i++)
            if (map.OldFighter[i] == old) return map.NewFighter[i];
    } else {
        for (int i = 1; i <= RememberedCapitalBank; i++)
            if (map.OldCapital[i] == old) return map.NewCapital[i];
    }
    return NoShip;
}

// Points one reference at the ship's new slot; false when the ship it named
// did not come back. No target and the player's ship stay as they are.
bool Remap(const SlotMap& map, uint16_t& target, bool isFighter) {
    if (IsNoTarget(target) || target == 0) return true;
    uint16_t slot = NewSlotOf(map, target, isFighter);
    if (slot == NoShip) return false;
    target = slot;
    return true;
}

template <typename Ship>
void RemapOrders(const SlotMap& map, Ship& s) {
    uint8_t order = OrderCode(s.Order);
    if (!IsNavPointOrder(order) && !Remap(map, s.Target, s.TargetIsFighter)) {
        s.Target = NoShip;
        if (TargetsAShip(order)) {
            s.Order = FreeFlightOrder;
            s.WaypointX = s.X;
            s.WaypointY = s.Y;
        }
    }
    if (!Remap(map, s.TacticalTarget, s.TacticalTargetIsFighter)) {
        s.TacticalTarget = NoShip;
        s.TacticalOrder = NoTacticalOrder;
    }
}

// What differs between the kinds: a capital ship's two launchers, and the
// picture of its class back.
void ReloadCapital(FighterRecord& s) { s.LauncherReload = ReadyLauncher; }
void ReloadCapital(CapitalRecord& s) {
    s.LauncherReload.Fill(ReadyLauncher);
    if (const CapitalClassRow* row = CapitalClassOf(s.ShipClass))
        for (int line = 1; line <= 5; line++) s.Shape[line] = row->Shape[line - 1];
}

// Brings one previous bank back, noting each ship's old and new slot.
template <typename Record, int Bank, typename Table, typename Alloc>
void RestoreBank(const IndexedArray<Record, 1, 2 * Bank>& records, const IndexedArray<uint16_t, 1, 2 * Bank>& slots,
                 Table& table, Alloc alloc, bool isFighter, IndexedArray<uint16_t, 1, Bank>& oldSlots,
                 IndexedArray<uint16_t, 1, Bank>& newSlots) {
    for (int i = 1; i <= Bank; i++) {
        oldSlots[i] = newSlots[i] = NoShip;
        const Record& remembered = records[i + Bank];
        if (!remembered.Active) continue;
        uint16_t slot = alloc();
        if (!table.Holds(slot)) continue;
        Record& s = table[slot];
        s = remembered;
        Calm(s);
        ReloadCapital(s);
        AddToProximityGrid(slot, s.GridX, s.GridY, isFighter);
        oldSlots[i] = slots[i + Bank];
        newSlots[i] = slot;
    }
}

}  // namespace

void ForgetNavPointShips() {
    for (FighterRecord& f : RememberedFighters) f.Active = false;
    for (CapitalRecord& c : RememberedCapitals) c.Active = false;
    LastJumpSystem = LastJumpNavPoint = RememberedSystem = RememberedNavPoint = 0;
}

void RememberNavPointShips(uint8_t navPoint) {
    RememberedSystem = LastJumpSystem;
    RememberedNavPoint = LastJumpNavPoint;
    LastJumpSystem = CurrentSystem;
    LastJumpNavPoint = navPoint;
    ShiftBank<FighterRecord, RememberedFighterBank>(RememberedFighters, RememberedFighterSlots);
    ShiftBank<CapitalRecord, RememberedCapitalBank>(RememberedCapitals, RememberedCapitalSlots);
    if (navPoint < 1 || navPoint > NavPointCount || navPoint > MaxNavPoints) return;
    const NavPointRecord& nav = NavPoints[navPoint];
    RememberFighters(nav.X, nav.Y);
    RememberCapitals(nav.X, nav.Y);
}

void RestoreNavPointShips() {
    SlotMap map;
    RestoreBank<FighterRecord, RememberedFighterBank>(RememberedFighters, RememberedFighterSlots, Fighters,
                                                      AllocFighterSlot, true, map.OldFighter, map.NewFighter);
    RestoreBank<CapitalRecord, RememberedCapitalBank>(RememberedCapitals, RememberedCapitalSlots, Capitals,
                                                      AllocCapitalSlot, false, map.OldCapital, map.NewCapital);
    for (int i = 1; i <= RememberedFighterBank; i++)
        if (Fighters.Holds(map.NewFighter[i])) RemapOrders(map, Fighters[map.NewFighter[i]]);
    for (int i = 1; i <= RememberedCapitalBank; i++)
        if (Capitals.Holds(map.NewCapital[i])) RemapOrders(map, Capitals[map.NewCapital[i]]);
}
