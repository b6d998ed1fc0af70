#include "fleets/fleetmovement.h"

#include <algorithm>

#include "fleets/control.h"
#include "fleets/fleetevents.h"
#include "fleets/fleetorders.h"
#include "fleets/news.h"
#include "fleets/war.h"
#include "platform/random.h"
#include "platform/runstate.h"
#include "world/fleetrecords.h"
#include "world/geometry.h"
#include "world/routing.h"
#include "world/shipclasses.h"
#include "world/ships.h"
#include "world/starmap.h"

namespace {

constexpr uint8_t JumpInCountdown = 100;   // space ticks from one arrival group to the next
constexpr uint8_t FlashGroupAt = 2;        // the group's flashes start with 2 ticks to go
constexpr uint16_t JumpPointReach = 10;    // cells from a jump point that let a fleet jump
constexpr uint16_t BattleReach = 50;       // cells between fleets that start a battle
constexpr uint16_t NavPointRest = 40;      // a patrol comes to rest this near its nav point
constexpr uint16_t DockReach = 60;         // cells per axis from a base that let a fleet dock
constexpr uint8_t TopFleetSpeed = 90;

// Where a formation ship comes out of the jump point, by its slot 7..14.
constexpr int JumpInOffsetX[8] = {0, 10, 14, 10, 0, -10, -14, -10};
constexpr int JumpInOffsetY[8] = {-14, -10, 0, 10, 14, 10, 0, -10};

uint16_t MoveToward(uint16_t from, uint16_t to, int by) {
    int moved = from > to ? from - by : from + by;
    return static_cast<uint16_t>(std::clamp(moved, 0, 65535));
}

bool FleetMayTravel(uint16_t fleet) { return JumpingFleetSlot(fleet) == 0 && Fleets[fleet].Present; }

// Ends an order whose route or target names nothing, rather than stepping
// toward whatever point the star map answered last.
void EndOrder(uint16_t fleet) { SetFleetOrder(fleet, FleetFree, 1, 0, false); }

// The nav point of the system whose jump leads to `to`; 0 when none does.
uint8_t JumpPointToward(uint8_t system, uint8_t to) {
    LookUpUniverse(system, 0);
    uint8_t count = UniverseNavCount;
    for (uint8_t k = 1; k <= count; k++)
        if (JumpTargetOf(system, k) == to) return k;
    return 0;
}

// The fleet passes through jump point `jump` of its system into the next system.
void JumpToNextSystem(uint16_t fleet, uint8_t jump) {
    FleetRecord& f = Fleets[fleet];
    uint8_t next = JumpTargetOf(f.System, jump);
    if (next == 0) return;
    if (next == CurrentSystem && !OnBase) {
        StartFleetJumpIn(fleet);
        return;
    }
    uint8_t back = JumpPointToward(next, f.System);
    if (back == 0) return;  // no way back into the system it left: it stays put
    uint8_t left = f.System;
    ReportFleetEvent(fleet, left, FleetLeavesEvent);
    Fleets[fleet].System = next;
    ReportFleetEvent(fleet, 0, FleetEntersEvent);
    LookUpUniverse(next, back);
    Fleets[fleet].X = UniverseNavX;
    Fleets[fleet].Y = UniverseNavY;
    SetFleetOrder(fleet, Fleets[fleet].Order, Fleets[fleet].OrderTarget, Fleets[fleet].OrderBase, false);
}

// Toward the jump point on the way to `to`, and through it once near enough:
// within 10 cells on both axes, or (byDistance) within a cell distance of 10.
void TravelToward(uint16_t fleet, uint8_t to, bool byDistance) {
    FleetRecord& f = Fleets[fleet];
    uint8_t jump = NextJumpPoint(f.System, to);
    if (jump == 0) return EndOrder(fleet);
    LookUpUniverse(f.System, jump);
    uint16_t nx = UniverseNavX, ny = UniverseNavY;
    bool far = byDistance ? CellDistance(nx, f.X, ny, f.Y) > JumpPointReach
                          : AbsDiff(nx, f.X) > JumpPointReach || AbsDiff(ny, f.Y) > JumpPointReach;
    if (far)
        StepFleetToward(fleet, nx, ny);
    else
        JumpToNextSystem(fleet, jump);
}

// A nav point of the fleet's system looked up; false when the system has none of that number.
bool LookUpOwnNavPoint(const FleetRecord& f, uint16_t nav) {
    LookUpUniverse(f.System, 0);
    if (nav < 1 || nav > UniverseNavCount) return false;
    LookUpUniverse(f.System, static_cast<uint8_t>(nav));
    return true;
}

void FollowAndAttack(uint16_t fleet) {
    const FleetRecord& f = Fleets[fleet];
    uint16_t t = f.OrderTarget;
    if (t >= FleetCount || t >= Fleets.size() || Fleets[t].System == 0) return EndOrder(fleet);
    const FleetRecord& target = Fleets[t];
    if (target.System != f.System) {
        if (FleetMayTravel(fleet)) TravelToward(fleet, target.System, false);
    } else if (CellDistance(f.X, target.X, f.Y, target.Y) < BattleReach) {
        ReportFleetEvent(fleet, t, FleetBattleEvent);
    } else {
        StepFleetToward(fleet, target.X, target.Y);
    }
}

void GoToSystem(uint16_t fleet) {
    const FleetRecord& f = Fleets[fleet];
    if (f.OrderTarget < 1 || f.OrderTarget > SystemCount) return EndOrder(fleet);
    if (f.System == f.OrderTarget || !FleetMayTravel(fleet)) return;
    TravelToward(fleet, static_cast<uint8_t>(f.OrderTarget), true);
}

void GoToNavPoint(uint16_t fleet) {
    const FleetRecord& f = Fleets[fleet];
    if (!LookUpOwnNavPoint(f, f.OrderTarget)) return EndOrder(fleet);
    uint16_t d = CellDistance(UniverseNavX, f.X, UniverseNavY, f.Y);
    if (d > NavPointRest || (d > JumpPointReach && Random(3) == 0))
        StepFleetToward(fleet, UniverseNavX, UniverseNavY);
    else
        SetFleetOrder(fleet, FleetFree, 1, 0, false);
}

void GoToBaseAndDock(uint16_t fleet) {
    const FleetRecord& f = Fleets[fleet];
    if (f.OrderTarget < 1 || f.OrderTarget > SystemCount) return EndOrder(fleet);
    if (f.System != f.OrderTarget) {
        if (FleetMayTravel(fleet)) TravelToward(fleet, static_cast<uint8_t>(f.OrderTarget), false);
        return;
    }
    if (f.OrderBase > 0) {
        if (!LookUpOwnNavPoint(f, f.OrderBase)) return EndOrder(fleet);
        if (AbsDiff(UniverseNavX, f.X) > DockReach || AbsDiff(UniverseNavY, f.Y) > DockReach)
            return StepFleetToward(fleet, UniverseNavX, UniverseNavY);
    }
    HandleFleetArrival(fleet);
    SetFleetOrder(fleet, FleetStop, 1, 0, false);
}

// The jump-in flash of every existing ship of the group that starts at ship
// `first`: the leader and the formation ships that follow it.
void FlashArrivalGroup(const FleetJumpingRecord& entry) {
    LookUpUniverse(CurrentSystem, entry.JumpPoint);
    uint16_t navX = UniverseNavX, navY = UniverseNavY;
    const FleetRecord& f = Fleets[entry.Fleet];
    for (uint16_t j = entry.NextShip; j < f.ShipCount && j < f.Ships.size(); j++) {
        const ShipRecord& ship = Fleets[entry.Fleet].Ships[j];
        if (j > entry.NextShip && !IsFighterFormationOrder(ship.Order)) break;
        if (!ship.Exists) continue;
        int slot = IsFighterFormationOrder(ship.Order) ? ship.Order - EscortNorthOrder : -1;
        uint16_t e = AllocJumpInFlash();
        JumpingInFlashRecord& flash = JumpInFlashes[e - 1u];
        flash.Counter = 0;
        flash.Fleet = entry.Fleet;
        flash.Ship = j;
        flash.X = static_cast<uint16_t>(std::clamp(navX + (slot < 0 ? 0 : JumpInOffsetX[slot]), 0, 65535));
        flash.Y = static_cast<uint16_t>(std::clamp(navY + (slot < 0 ? 0 : JumpInOffsetY[slot]), 0, 65535));
    }
}

// The first existing ship after NextShip that leads a group of its own.
uint16_t NextGroupLeader(const FleetJumpingRecord& entry) {
    const FleetRecord& f = Fleets[entry.Fleet];
    for (uint32_t j = entry.NextShip + 1u; j < f.ShipCount && j < f.Ships.size(); j++)
        if (f.Ships[j].Exists && !IsFighterFormationOrder(f.Ships[j].Order)) return static_cast<uint16_t>(j);
    return NoFleet;
}

uint8_t* JumpFlashOf(uint8_t jumpPoint) {
    return jumpPoint >= 1 && jumpPoint <= MaxNavPoints ? &NavPoints[jumpPoint].JumpFlash : nullptr;
}

// The whole fleet has come through: it stands at the jump point of the player's system.
void CompleteArrival(uint16_t entryIndex) {
    uint16_t fleet = JumpingFleets[entryIndex].Fleet;
    uint8_t jumpPoint = JumpingFleets[entryIndex].JumpPoint;
    ReportFleetEvent(fleet, Fleets[fleet].System, FleetLeavesEvent);
    Fleets[fleet].System = CurrentSystem;
    ReportFleetEvent(fleet, 0, FleetEntersEvent);
    LookUpUniverse(CurrentSystem, jumpPoint);
    Fleets[fleet].X = UniverseNavX;
    Fleets[fleet].Y = UniverseNavY;
    SetFleetOrder(fleet, Fleets[fleet].Order, Fleets[fleet].OrderTarget, Fleets[fleet].OrderBase, true);
    JumpingFleets[entryIndex].Fleet = NoFleet;
}

void AdvanceArrival(uint16_t i) {
    FleetJumpingRecord& entry = JumpingFleets[i];
    if (entry.Fleet >= FleetCount || entry.Fleet >= Fleets.size()) {
        entry.Fleet = NoFleet;  // the fleet's slot is gone: nothing is left to arrive
        return;
    }
    entry.Countdown--;
    uint8_t* flash = JumpFlashOf(entry.JumpPoint);
    if (flash && *flash > 0) (*flash)--;
    if (entry.Countdown == FlashGroupAt) FlashArrivalGroup(entry);
    if (entry.Countdown != 0) return;
    uint16_t next = NextGroupLeader(entry);
    if (next == NoFleet) return CompleteArrival(i);
    entry.Countdown = JumpInCountdown;
    entry.NextShip = next;
    if (flash) *flash = JumpInCountdown;
}

// The speed a ship lends its fleet: its class's top speed less its thruster damage.
uint8_t StoredShipSpeed(const ShipRecord& ship) {
    int v = ShipClassMaxSpeed(ship.Class);
    for (uint8_t d = 0; d < ship.DamageCount && d < ship.Damage.size(); d++) {
        if (ship.Damage[d].Part != 16) continue;
        v = static_cast<int>(v - ship.Damage[d].Value / 100.0f * v);
        break;
    }
    return static_cast<uint8_t>(std::clamp(v, 0, 255));
}

template <typename Ship>
uint8_t LiveSpeed(const Ship& ship) {
    int v = static_cast<int>(ship.MaxSpeed - ship.ComponentDamage[8] / 100.0f * ship.MaxSpeed);
    return static_cast<uint8_t>(std::clamp(v, 0, 255));
}

// Every live ship linked to an existing ship of a live fleet (a fighter class in
// Fighters, a capital class in Capitals) lowers its fleet's speed: one pass over
// the table, not a search per stored ship.
template <typename Ship, int Last>
void LowerByLiveShips(const IndexedArray<Ship, 0, Last>& table, uint16_t count, bool fighters) {
    for (uint16_t i = 1; i < count && i <= Last; i++) {
        const Ship& live = table[i];
        if (live.FleetIndex >= FleetCount || live.FleetIndex >= Fleets.size() || !IsFleetLive(live.FleetIndex)) continue;
        FleetRecord& f = Fleets[live.FleetIndex];
        if (live.FleetShipIndex >= f.ShipCount || live.FleetShipIndex >= f.Ships.size()) continue;
        const ShipRecord& ship = f.Ships[live.FleetShipIndex];
        if (!ship.Exists || IsFighterHull(ship.Class) != fighters) continue;
        uint8_t v = LiveSpeed(live);
        if (v > 0 && v < f.Speed) f.Speed = v;
    }
}

}  // namespace

void StepFleetToward(uint16_t fleet, uint16_t x, uint16_t y) {
    if (fleet >= FleetCount || fleet >= Fleets.size()) return;
    FleetRecord& f = Fleets[fleet];
    int s = static_cast<int>((f.Speed - 1) * 0.5f + 3);
    uint16_t dx = AbsDiff(f.X, x), dy = AbsDiff(f.Y, y);
    if (dx > dy) {
        int r = static_cast<int>(static_cast<float>(dy) / dx * s);
        f.X = MoveToward(f.X, x, s);
        f.Y = MoveToward(f.Y, y, r);
    } else if (dy > 0) {
        int r = static_cast<int>(static_cast<float>(dx) / dy * s);
        f.Y = MoveToward(f.Y, y, s);
        f.X = MoveToward(f.X, x, r);
    }
}

void MoveFleet(uint16_t fleet) {
    if (fleet >= FleetCount || fleet >= Fleets.size() || Fleets[fleet].System == 0) return;
    switch (Fleets[fleet].Order) {
        case FleetAttackFleet: return FollowAndAttack(fleet);
        case FleetGoToSystem: return GoToSystem(fleet);
        case FleetHoldAtNavPoint: return GoToNavPoint(fleet);
        case FleetDockAtBase: return GoToBaseAndDock(fleet);
        default: return;
    }
}

void MoveDistantFleets() {
    // Counts are read again each time round: a move can start battles and reports.
    for (uint16_t i = 0; i < FleetCount && i < Fleets.size(); i++)
        if (Fleets[i].System != 0 && !IsFleetLive(i)) MoveFleet(i);
}

uint16_t JumpingFleetSlot(uint16_t fleet) {
    for (uint16_t i = 0; i < JumpingFleetCount && i < JumpingFleets.size(); i++)
        if (JumpingFleets[i].Fleet == fleet) return static_cast<uint16_t>(i + 1);
    return 0;
}

void StartFleetJumpIn(uint16_t fleet) {
    if (fleet >= FleetCount || fleet >= Fleets.size()) return;
    uint8_t k = JumpPointToward(CurrentSystem, Fleets[fleet].System);
    uint8_t* flash = JumpFlashOf(k);
    if (flash == nullptr || *flash != 0) return;  // no way in, or another fleet is coming through
    *flash = JumpInCountdown;
    uint16_t e = 0;
    while (e < JumpingFleetCount && e < JumpingFleets.size() && JumpingFleets[e].Fleet != NoFleet) e++;
    if (e >= JumpingFleetCount || e >= JumpingFleets.size()) {
        JumpingFleets.resize(JumpingFleetCount + 1u);
        e = JumpingFleetCount++;
    }
    JumpingFleets[e] = {JumpInCountdown, fleet, 0, k};
}

void AdvanceJumpingFleets() {
    for (uint16_t i = 0; i < JumpingFleetCount && i < JumpingFleets.size(); i++)
        if (JumpingFleets[i].Fleet < NoFleet) AdvanceArrival(i);
}

uint16_t AllocJumpInFlash() {
    for (uint16_t i = 0; i < JumpInFlashCount && i < JumpInFlashes.size(); i++)
        if (JumpInFlashes[i].Counter == FlashFinished) return static_cast<uint16_t>(i + 1);
    JumpInFlashes.resize(JumpInFlashCount + 1u);
    JumpInFlashes[JumpInFlashCount] = JumpingInFlashRecord{};
    return ++JumpInFlashCount;
}

void UpdateFleetSpeeds() {
    for (uint16_t i = 0; i < FleetCount && i < Fleets.size(); i++) {
        FleetRecord& f = Fleets[i];
        if (f.System == 0) continue;
        f.Speed = TopFleetSpeed;
        if (IsFleetLive(i)) continue;  // measured from the live ships below
        for (uint16_t s = 0; s < f.ShipCount && s < f.Ships.size(); s++) {
            if (!f.Ships[s].Exists) continue;
            uint8_t v = StoredShipSpeed(f.Ships[s]);
            if (v > 0 && v < f.Speed) f.Speed = v;
        }
    }
    LowerByLiveShips(Fighters, FighterCount, true);
    LowerByLiveShips(Capitals, CapitalCount, false);
}
