/*
 * Moves fleets between their stored records and live ships in the current system.
 * PlaceFleetsInSpace spawns the existing ships of each fleet in a system and gives the fleet its
 * order live. SyncFleetsFromSpace later folds live ships back into fleet positions, rebuilt damage
 * lists and, on request, fresh combat values. A jump out runs through PassOnFleetJump: a leading
 * ship moves the fleet record to the destination, and each ship hands the jump to the next
 * wide-formation ship until the last one reports the fleet leaving. CompleteFleetJumpsInto settles
 * jumps, and AdvanceJumpInArrivals spawns ships as their jump-in flashes count up.
 */
#include "fleets/fleetsinspace.h"

#include <algorithm>
#include <vector>

#include "fleets/fleetevents.h"
#include "fleets/control.h"
#include "fleets/fleetorders.h"
#include "fleets/fleetships.h"
#include "fleets/war.h"
#include "space/convoys.h"
#include "world/fleetrecords.h"
#include "world/shipclasses.h"
#include "world/shiporders.h"
#include "world/ships.h"
#include "world/starmap.h"

namespace {

// A flash counter reaching 11 spawns its ship, and reaching 13 or more marks it FlashFinished; a
// flash counted from 0 spawns on the eleventh call and ends on the thirteenth.
constexpr uint8_t JumpInSpawnFrame = 11;
constexpr uint8_t JumpInEndFrame = 13;

bool IsStandingInSystem(uint16_t fleet, uint8_t system) { return IsFleetIndex(fleet) && Fleets[fleet].System == system; }

// A part of the damage list: appended when the value is worth storing.
template <typename Ship>
void StoreDamageOf(const Ship& s, uint16_t fleet, uint16_t index) {
    // Part codes are 1..4 for shield sides, 5..8 for armour sides and 9..16 for components, with
    // launchers from 17 and guns after them. A capital gun in mount m, slot s is part 18 + 5 * (m
    // - 1) + s, so 19 through 38. Values are shortfalls from maximum: shield 30 of 100 on side 2
    // stores 70 as part 2.
    for (int side = 1; side <= 4; side++)
        if (s.Shield[side] < s.MaxShield) AddShipDamage(fleet, index, static_cast<uint16_t>(s.MaxShield - s.Shield[side]), static_cast<uint8_t>(side));
    for (int side = 1; side <= 4; side++)
        if (s.Armour[side] < s.MaxArmour[side])
            AddShipDamage(fleet, index, static_cast<uint16_t>(s.MaxArmour[side] - s.Armour[side]), static_cast<uint8_t>(4 + side));
    for (int c = 1; c <= 8; c++)
        if (s.ComponentDamage[c] > 0) AddShipDamage(fleet, index, s.ComponentDamage[c], static_cast<uint8_t>(8 + c));
    auto weapon = [&](uint8_t type, uint8_t damage, int part) {
        // A weapon is recorded when it is fitted and damaged; a damage of 100 is recorded even
        // when no type is fitted.
        if ((type != 0 && damage > 0) || damage == 100) AddShipDamage(fleet, index, damage, static_cast<uint8_t>(part));
    };
    if constexpr (IsFighterRecord<Ship>) {
        // The fighter launcher is part 17 and its guns are 19 and 20, so part 18 goes unused for
        // fighters.
        weapon(s.MissileType, s.LauncherDamage, 17);
        for (int g = 1; g <= 2; g++) weapon(s.GunType[g], s.GunDamage[g], 18 + g);
    } else {
        for (int l = 1; l <= 2; l++) weapon(s.MissileType[l], s.LauncherDamage[l], 16 + l);
        for (int slot = 1; slot <= 5; slot++)
            for (int mount = 1; mount <= 4; mount++)
                weapon(s.GunType[mount][slot], s.GunDamage[mount][slot], 18 + 5 * (mount - 1) + slot);
    }
}

// Folds one live ship back: its fleet's position (an average of the ships in
// motion, or the free ship of a stopped fleet) and its damage.
template <typename Ship>
void FoldBack(const Ship& s, uint16_t slot, bool withValues, std::vector<FleetLocationRecord>& places) {
    uint16_t fleet = s.FleetIndex;
    FleetRecord& f = Fleets[fleet];
    // Ships of a moving fleet, and formation ships of a stopped one, feed a running average per
    // fleet in places. For example, ships at x 100 and then 200 give (100 * 1 + 200) / 2 = 150,
    // truncated. A stopped fleet's free ship writes the fleet position at once, and the last such
    // ship wins.
    if (f.Order != FleetStop || IsFormationOrder(OrderCode(s.Order))) {
        auto at = std::find_if(places.begin(), places.end(), [&](const FleetLocationRecord& p) { return p.Fleet == fleet; });
        if (at == places.end()) {
            places.push_back({fleet, 1, s.X, s.Y});
        } else {
            uint32_t n = at->ShipsCounted;
            at->X = static_cast<uint16_t>((at->X * n + s.X) / (n + 1));
            at->Y = static_cast<uint16_t>((at->Y * n + s.Y) / (n + 1));
            at->ShipsCounted++;
        }
    } else {
        f.X = s.X;
        f.Y = s.Y;
    }
    // Damage is stored before the value is measured because the slot-0 copy is built with the
    // stored damage list.
    StoreLiveShipDamage(IsFighterRecord<Ship>, slot);
    if (withValues)
        if (ShipRecord* stored = StoredFleetShip(fleet, s.FleetShipIndex))
            stored->CombatValue = FleetShipCombatValue(fleet, s.FleetShipIndex, 0);
}

template <typename Ship>
bool IsLiveFleetShipOf(const Ship& s, uint8_t system) {
    return s.Active && s.FleetIndex < NoShip && IsStandingInSystem(s.FleetIndex, system);
}

// A live ship whose fleet has moved on and which is on its way out.
template <typename Ship>
bool IsJumpingAway(const Ship& s, uint8_t system) {
    // Matches ships whose fleet record already names another system but which are still ordered,
    // directly or tactically, to jump out.
    return s.Active && IsFleetIndex(s.FleetIndex) && Fleets[s.FleetIndex].System != system &&
           (OrderCode(s.Order) == JumpOutOrder || OrderCode(s.TacticalOrder) == JumpOutOrder);
}

template <typename Table>
void JoinAtArrival(Table& table, uint16_t count, const JumpingInFlashRecord& flash) {
    // Every active ship linked to the flash's fleet and stored index is set to free flight, with a
    // waypoint on the arc north of the flash point.
    for (uint16_t s = 0; s < count && table.Holds(s); s++) {
        auto& live = table[s];
        if (!live.Active || live.FleetIndex != flash.Fleet || live.FleetShipIndex != flash.Ship) continue;
        live.Order = FreeFlightOrder;
        DrawNavWaypoint(flash.X, flash.Y, live.WaypointX, live.WaypointY);
    }
}

// A fleet leaving through a jump point.

// Where a fleet arrives: the nav point of the destination that leads back,
// else the last one; false when the destination has no nav point.
bool ArrivalPoint(uint8_t destination, uint16_t& x, uint16_t& y) {
    // The first lookup only reads the nav count.
    LookUpUniverse(destination, 1);
    uint8_t count = UniverseNavCount;
    if (count == 0) return false;
    for (uint8_t n = 1; n <= count; n++) {
        LookUpUniverse(destination, n);
        x = UniverseNavX;
        y = UniverseNavY;
        // The loop keeps the last nav point read, so x and y end on the one whose jump leads back
        // to CurrentSystem, or on the last nav point when none does.
        if (UniverseJumpTarget == CurrentSystem) break;
    }
    return true;
}

// The leader has jumped: the fleet record moves to the destination and takes
// up its standing order there. False when the jump point leads nowhere.
bool MoveFleetToDestination(FleetRecord& f, uint16_t fleet, uint16_t shipIndex, uint8_t jumpPoint) {
    // Only the jumping ship's stored record switches to free flight with OrderTarget 1. The
    // fleet's standing order is then reapplied, live only when the destination is the current
    // system.
    uint8_t destination = JumpTargetOf(CurrentSystem, jumpPoint);
    uint16_t x = 0, y = 0;
    if (destination == 0 || !ArrivalPoint(destination, x, y)) return false;
    f.System = destination;
    f.X = x;
    f.Y = y;
    if (shipIndex < f.Ships.size()) {
        f.Ships[shipIndex].Order = FreeFlightOrder;
        f.Ships[shipIndex].OrderTarget = 1;
    }
    SetFleetOrder(fleet, f.Order, f.OrderTarget, f.OrderBase, f.System == CurrentSystem);
    return true;
}

uint16_t NextFormationShip(const FleetRecord& f, uint16_t after) {
    // Looks only past `after`, so the jump is handed along wide-formation ships in stored order;
    // ships that no longer exist are skipped.
    for (uint32_t k = after + 1u; k < f.ShipCount && k < f.Ships.size(); k++) {
        const ShipRecord& r = f.Ships[k];
        if (r.Exists && IsWideFormationOrder(r.Order)) return static_cast<uint16_t>(k);
    }
    return NoShip;
}

// The live ship of the fleet's stored ship, told to jump through the same point.
template <typename Ship, int Slots>
bool SendThroughJumpPoint(IndexedArray<Ship, 0, Slots>& table, uint16_t count, uint16_t fleet, uint16_t ship,
                          uint8_t jumpPoint) {
    // Starts at slot 1, so slot 0 is left out. Only the first linked active ship gets the JumpOut
    // tactical order, with the jump point as its target, which PassOn reads back when that ship
    // jumps.
    for (uint16_t i = 1; i < count && i <= Slots; i++) {
        Ship& s = table[i];
        if (!s.Active || s.FleetIndex != fleet || s.FleetShipIndex != ship) continue;
        s.TacticalOrder = JumpOutOrder;
        s.TacticalTarget = jumpPoint;
        return true;
    }
    return false;
}

template <typename Ship>
void PassOn(const Ship& s, bool isFighter, uint16_t slot) {
    uint16_t fleet = s.FleetIndex;
    if (fleet >= FleetCount || fleet >= Fleets.size()) {
        ReleaseFollowers(isFighter, slot);
        return;
    }
    FleetRecord& f = Fleets[fleet];
    // A ship flying no formation leads and takes its jump point from Target; a follower reads the
    // TacticalTarget set when the jump was handed to it. A number above NavPointCount becomes jump
    // point 0.
    bool leads = !IsFormationOrder(OrderCode(s.Order));
    uint16_t point = leads ? s.Target : s.TacticalTarget;
    uint8_t jumpPoint = point <= NavPointCount ? static_cast<uint8_t>(point) : 0;
    // A jump point that leads nowhere takes the fleet nowhere: it stays, and
    // the ships that followed this one stay where they are.
    if (JumpTargetOf(CurrentSystem, jumpPoint) == 0 ||
        (leads && !MoveFleetToDestination(f, fleet, s.FleetShipIndex, jumpPoint))) {
        ReleaseFollowers(isFighter, slot);
        return;
    }
    uint16_t next = NextFormationShip(f, s.FleetShipIndex);
    // The fleet is marked absent as soon as any ship hands the jump on.
    f.Present = false;
    if (next != NoShip) {
        bool fighterClass = IsFighterHull(f.Ships[next].Class);
        bool sent = fighterClass ? SendThroughJumpPoint(Fighters, FighterCount, fleet, next, jumpPoint)
                                 : SendThroughJumpPoint(Capitals, CapitalCount, fleet, next, jumpPoint);
        // While another ship has been told to jump, the events wait for it; only the last ship of
        // the chain reports the leave and enter events.
        if (sent) return;
    }
    ReportFleetEvent(fleet, CurrentSystem, FleetLeavesEvent);
    ReportFleetEvent(fleet, 0, FleetEntersEvent);
}

}  // namespace

void PlaceFleetsInSpace(uint8_t system) {
    // Fleets are walked while IsFleetIndex holds, and those in other systems or with no ships are
    // skipped.
    for (uint16_t fleet = 0; IsFleetIndex(fleet); fleet++) {
        const FleetRecord& f = Fleets[fleet];
        if (f.System != system || f.ShipCount == 0) continue;
        for (uint16_t j = 0; j < f.ShipCount && j < f.Ships.size(); j++) {
            const ShipRecord& ship = f.Ships[j];
            if (!ship.Exists) continue;
            uint16_t x = 0, y = 0;
            // Formation ships keep (0, 0) so SpawnFleetShip sets them at their leader's offset.
            // Ships spawn in stored order, so a follower whose leader comes later finds no live
            // leader and is placed freely instead.
            if (!IsFormationOrder(ship.Order)) FindFleetShipPlace(fleet, IsFighterHull(ship.Class), x, y);
            SpawnFleetShip(fleet, j, x, y);
        }
        // The order is given after all ships are in space, so it reaches the live ships.
        SetFleetOrder(fleet, f.Order, f.OrderTarget, f.OrderBase, true);
    }
}

void AddShipDamage(uint16_t fleet, uint16_t ship, uint16_t value, uint8_t part) {
    ShipRecord* stored = StoredFleetShip(fleet, ship);
    if (stored == nullptr || stored->DamageCount == 255) return;
    // Trims the list to DamageCount before appending so the list and the count stay in step; from
    // 255 entries on, further damage is dropped.
    stored->Damage.resize(stored->DamageCount);
    stored->Damage.push_back({part, value});
    stored->DamageCount++;
}

void StoreLiveShipDamage(bool isFighter, uint16_t slot) {
    if (isFighter ? !Fighters.Holds(slot) : !Capitals.Holds(slot)) return;
    uint16_t fleet = isFighter ? Fighters[slot].FleetIndex : Capitals[slot].FleetIndex;
    uint16_t index = isFighter ? Fighters[slot].FleetShipIndex : Capitals[slot].FleetShipIndex;
    ShipRecord* stored = StoredFleetShip(fleet, index);
    if (stored == nullptr) return;
    // The list is rebuilt from scratch each time, so repeated syncs replace the stored damage
    // instead of adding to it.
    stored->Damage.clear();
    stored->DamageCount = 0;
    if (isFighter)
        StoreDamageOf(Fighters[slot], fleet, index);
    else
        StoreDamageOf(Capitals[slot], fleet, index);
}

void SyncFleetsFromSpace(uint8_t, bool withValues) {
    std::vector<FleetLocationRecord> places;
    // Slot 0 is skipped in both tables, and only active fleet ships whose fleet stands in
    // CurrentSystem are folded.
    for (uint16_t s = 1; s < FighterCount && Fighters.Holds(s); s++)
        if (IsLiveFleetShipOf(Fighters[s], CurrentSystem)) FoldBack(Fighters[s], s, withValues, places);
    for (uint16_t s = 1; s < CapitalCount && Capitals.Holds(s); s++)
        if (IsLiveFleetShipOf(Capitals[s], CurrentSystem)) FoldBack(Capitals[s], s, withValues, places);
    // Averaged positions are written only after every ship is counted; stopped fleets are skipped
    // because FoldBack already placed them.
    for (const FleetLocationRecord& p : places) {
        FleetRecord& f = Fleets[p.Fleet];
        if (f.Order == FleetStop) continue;
        f.X = p.X;
        f.Y = p.Y;
    }
}

void CompleteFleetJumpsInto(uint8_t system) {
    auto tell = [&](uint16_t fleet) {
        ReportFleetEvent(fleet, system, FleetLeavesEvent);
        ReportFleetEvent(fleet, 0, FleetEntersEvent);
    };
    // One pair of events is reported for each live ship found jumping away.
    for (uint16_t s = 1; s < FighterCount && Fighters.Holds(s); s++)
        if (IsJumpingAway(Fighters[s], system)) tell(Fighters[s].FleetIndex);
    for (uint16_t s = 1; s < CapitalCount && Capitals.Holds(s); s++)
        if (IsJumpingAway(Capitals[s], system)) tell(Capitals[s].FleetIndex);
    // Each pending jump moves its fleet from its recorded system into CurrentSystem at the nav
    // point of the entry's jump point and gives the order live. The entry is then cleared to
    // NoFleet so it is not taken again.
    for (uint16_t j = 0; j < JumpingFleetCount && j < JumpingFleets.size(); j++) {
        uint16_t fleet = JumpingFleets[j].Fleet;
        if (!IsFleetIndex(fleet)) continue;
        ReportFleetEvent(fleet, Fleets[fleet].System, FleetLeavesEvent);
        Fleets[fleet].System = CurrentSystem;
        ReportFleetEvent(fleet, 0, FleetEntersEvent);
        LookUpUniverse(CurrentSystem, JumpingFleets[j].JumpPoint);
        Fleets[fleet].X = UniverseNavX;
        Fleets[fleet].Y = UniverseNavY;
        const FleetRecord& f = Fleets[fleet];
        SetFleetOrder(fleet, f.Order, f.OrderTarget, f.OrderBase, true);
        JumpingFleets[j].Fleet = NoFleet;
    }
}

void AdvanceJumpInArrivals() {
    // Each call advances every unfinished flash by one.
    for (uint16_t i = 0; i < JumpInFlashCount && i < JumpInFlashes.size(); i++) {
        JumpingInFlashRecord& flash = JumpInFlashes[i];
        if (flash.Counter == FlashFinished) continue;
        flash.Counter++;
        // A flash whose Fleet is NoFleet or above only counts frames and spawns nothing.
        if (flash.Counter == JumpInSpawnFrame && flash.Fleet < NoFleet) {
            const ShipRecord* stored = StoredFleetShip(flash.Fleet, flash.Ship);
            if (stored != nullptr && SpawnFleetShip(flash.Fleet, flash.Ship, flash.X, flash.Y) != NoShip &&
                !IsFormationOrder(stored->Order)) {
                JoinAtArrival(Fighters, FighterCount, flash);
                JoinAtArrival(Capitals, CapitalCount, flash);
            }
        }
        if (flash.Counter >= JumpInEndFrame) flash.Counter = FlashFinished;
    }
}

void PassOnFleetJump(bool isFighter, uint16_t slot) {
    // A slot outside its table is ignored.
    if (isFighter && Fighters.Holds(slot)) PassOn(Fighters[slot], true, slot);
    if (!isFighter && Capitals.Holds(slot)) PassOn(Capitals[slot], false, slot);
}
