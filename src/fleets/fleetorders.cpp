/*
 * Turns a fleet order into ship commands and keeps the fleet's derived numbers. SetFleetOrder
 * stores the order and asks CommandFor for the command that ships outside formation slots get;
 * CommandFor may free the fleet when its goal is gone or reached. The command is written to the
 * stored ships and, in live space, to the live ships, and then ComputeFleetSpeed recomputes the
 * speed. Speed is the slowest ship after thruster damage, measured on live ships or on stored
 * ships built one at a time into a scratch slot. The remaining functions rate strength and damage,
 * choose a base to retreat to and choose a fleet to send against an enemy.
 */
#include "fleets/fleetorders.h"

#include <algorithm>

#include "fleets/control.h"
#include "fleets/fleetships.h"
#include "platform/random.h"
#include "world/fleetrecords.h"
#include "world/routing.h"
#include "world/shipclasses.h"
#include "world/ships.h"
#include "world/starmap.h"
#include "world/vocabulary.h"

namespace {

// Starting value of the slowest-ship search; it stays when no ship is measured.
constexpr uint8_t UnmeasuredSpeed = 250;

// What the ships that fly no formation slot are told for a fleet order.
struct ShipCommand {
    uint8_t Order = FreeFlightOrder;
    uint16_t Target = 1;
};

void FreeTheFleet(FleetRecord& f) {
    // CommandFor calls this after SetFleetOrder has stored the order, so it overwrites that order.
    f.Order = FleetFree;
    f.OrderTarget = 1;
}

// Toward the next jump point on the way to `system`; free flight when there is none.
ShipCommand TowardSystem(uint8_t from, uint16_t system) {
    ShipCommand c;
    // A system number past SystemCount and a route with no next jump point both leave free flight.
    uint8_t jump = system <= SystemCount ? NextJumpPoint(from, static_cast<uint8_t>(system)) : 0;
    if (jump > 0) c = {JumpOutOrder, jump};
    return c;
}

ShipCommand CommandFor(uint16_t fleet, uint8_t order, uint16_t target, uint16_t base) {
    FleetRecord& f = Fleets[fleet];
    uint8_t s = f.System;
    switch (order) {
        case FleetStop: return {StopOrder, 1};
        case FleetAttackFleet: {
            // A target that names no fleet any more is a fleet that is gone.
            uint8_t t = IsFleetIndex(target) ? Fleets[target].System : 0;
            if (t == 0) {
                FreeTheFleet(f);
                return {};
            }
            // Same system: attack directly. Another system: head for the jump point on the way to
            // the target's system.
            if (t == s) return {AttackFleetOrder, target};
            return TowardSystem(s, t);
        }
        case FleetGoToSystem:
            // Reaching the target system frees the fleet instead of keeping the order.
            if (target == s) {
                FreeTheFleet(f);
                return {};
            }
            return TowardSystem(s, target);
        case FleetHoldAtNavPoint: return {MoveToOrder, target};
        case FleetDockAtBase:
            // With a base, the ships land at that nav point; with base 0, the fleet arrives and
            // stops as soon as it is in the system.
            if (target != s) return TowardSystem(s, target);
            if (base != 0) return {LandOrder, base};
            HandleFleetArrival(fleet);
            return {StopOrder, 1};
        // Unknown orders give free flight but leave the stored fleet order as it was set.
        default: return {};
    }
}

template <typename Table>
void CommandLiveShips(Table& table, uint16_t count, uint16_t fleet, const ShipCommand& c) {
    // Slot 0 is skipped, and ships in formation slots keep following their leader.
    for (uint16_t s = 1; s < count && table.Holds(s); s++) {
        auto& live = table[s];
        if (live.FleetIndex != fleet || IsFormationOrder(OrderCode(live.Order))) continue;
        live.Order = c.Order;
        live.Target = c.Target;
        // Free flight puts the waypoint at the ship's own position. A move order draws it toward
        // the nav point of the player's system, which is the fleet's system because this runs only
        // then; the target is clamped to 255 to fit the nav number.
        if (c.Order == FreeFlightOrder) {
            live.WaypointX = live.X;
            live.WaypointY = live.Y;
        } else if (c.Order == MoveToOrder) {
            LookUpUniverse(CurrentSystem, static_cast<uint8_t>(std::min<uint16_t>(c.Target, 255)));
            DrawNavWaypoint(UniverseNavX, UniverseNavY, live.WaypointX, live.WaypointY);
        }
    }
}

// The speed a ship still makes with its thrusters damage; a disabled ship none.
template <typename Ship>
void SlowTo(const Ship& ship, uint8_t& speed, bool& stopped) {
    // A disabled ship marks the fleet stopped but is still measured.
    if (ship.Disabled) stopped = true;
    int max = ship.MaxSpeed;
    // Damage counts up to 100 percent, and no ship measures below 1. MaxSpeed 80 with 25 damage
    // gives 80 - 25 * 80 / 100 = 60; with 100 damage it gives 0, which becomes 1.
    int v = max - std::min<int>(ship.ComponentDamage[ThrustersComponent], 100) * max / 100;
    speed = static_cast<uint8_t>(std::min<int>(speed, std::max(v, 1)));
}

template <typename Table>
void MeasureLiveShips(Table& table, uint16_t count, uint16_t fleet, uint8_t& speed, bool& stopped) {
    for (uint16_t s = 1; s < count && table.Holds(s); s++)
        if (table[s].Active && table[s].FleetIndex == fleet) SlowTo(table[s], speed, stopped);
}

// Each existing ship built into the scratch slot past the end of its table.
void MeasureStoredShips(uint16_t fleet, uint8_t& speed, bool& stopped) {
    // The scratch slot is the first slot past each table's counted part, and at least 1. A table
    // that cannot hold it leaves the speed unmeasured.
    uint16_t fighterSlot = std::max<uint16_t>(FighterCount, 1), capitalSlot = std::max<uint16_t>(CapitalCount, 1);
    if (!Fighters.Holds(fighterSlot) || !Capitals.Holds(capitalSlot)) return;
    uint16_t savedFighters = FighterCount, savedCapitals = CapitalCount;
    // Each count is raised by one so the scratch slot counts as part of its table while ships are
    // built into it.
    FighterCount = static_cast<uint16_t>(fighterSlot + 1);
    CapitalCount = static_cast<uint16_t>(capitalSlot + 1);
    const FleetRecord& f = Fleets[fleet];
    for (uint16_t i = 0; i < f.ShipCount && i < f.Ships.size(); i++) {
        if (!f.Ships[i].Exists) continue;
        bool isFighter = IsFighterHull(f.Ships[i].Class);
        uint16_t slot = isFighter ? fighterSlot : capitalSlot;
        if (!MaterialiseFleetShip(fleet, i, slot, true)) continue;
        if (isFighter)
            SlowTo(Fighters[slot], speed, stopped);
        else
            SlowTo(Capitals[slot], speed, stopped);
    }
    // The scratch slots are emptied and the counts restored, so nothing built for the measure
    // remains.
    Fighters[fighterSlot] = FighterRecord{};
    Capitals[capitalSlot] = CapitalRecord{};
    FighterCount = savedFighters;
    CapitalCount = savedCapitals;
}

// Jumps between two systems, asked the other way round when the table says 0.
uint8_t Distance(uint8_t a, uint8_t b) {
    if (a == b) return 0;
    uint8_t d = JumpCount(a, b);
    return d != 0 ? d : JumpCount(b, a);
}

struct BaseChoice {
    uint8_t System = 0;
    uint8_t NavPoint = 0;
    // 255 means no candidate yet.
    uint8_t Best = 255;
};

// Takes the candidate by the search rule: in the fleet's own system always,
// elsewhere when nearer than the best so far.
void Consider(BaseChoice& choice, uint8_t from, uint8_t system, uint8_t nav) {
    uint8_t d = Distance(from, system);
    // A candidate in the fleet's own system is taken even over an earlier one and sets Best to 0.
    // After that, only other nav points of the own system replace it, so the last base found there
    // wins.
    if (system != from && d >= choice.Best) return;
    choice = {system, nav, d};
}

bool HeldAlone(uint8_t system, uint8_t faction) {
    return SystemControl[system][1] == faction && SystemControl[system][2] == NoFaction;
}

bool FightsAtHome(uint16_t fleet) {
    uint8_t system = Fleets[fleet].System;
    // True when the fleet is listed in any battle in its own system.
    for (uint16_t b = 0; b < FleetBattleCount && b < FleetBattles.size(); b++) {
        const FleetBattleRecord& battle = FleetBattles[b];
        if (battle.System != system) continue;
        for (uint16_t i = 0; i < battle.FleetCount && i < battle.Fleets.size(); i++)
            if (battle.Fleets[i] == fleet) return true;
    }
    return false;
}

uint32_t StrengthOf(const FleetRecord& f) {
    uint32_t sum = 0;
    for (uint16_t i = 0; i < f.ShipCount && i < f.Ships.size(); i++)
        if (f.Ships[i].Exists) sum += f.Ships[i].CombatValue;
    return sum;
}

}  // namespace

uint16_t FleetStrength(uint16_t fleet) {
    if (!IsFleetIndex(fleet)) return 0;
    return static_cast<uint16_t>(std::min<uint32_t>(StrengthOf(Fleets[fleet]), 65535));
}

void SetFleetOrder(uint16_t fleet, uint8_t order, uint16_t target, uint16_t base, bool live) {
    if (!IsFleetIndex(fleet)) return;
    {
        FleetRecord& f = Fleets[fleet];
        // The order is stored before CommandFor runs, because CommandFor can overwrite it with a
        // free order.
        f.Order = order;
        f.OrderTarget = target;
        f.OrderBase = base;
    }
    ShipCommand c = CommandFor(fleet, order, target, base);
    FleetRecord& f = Fleets[fleet];
    for (uint16_t i = 0; i < f.ShipCount && i < f.Ships.size(); i++) {
        // All other entries take the command, whether the ship exists or not.
        if (IsFormationOrder(f.Ships[i].Order)) continue;
        f.Ships[i].Order = c.Order;
        f.Ships[i].OrderTarget = c.Target;
    }
    if (live && f.System == CurrentSystem) {
        CommandLiveShips(Fighters, FighterCount, fleet, c);
        CommandLiveShips(Capitals, CapitalCount, fleet, c);
    }
    ComputeFleetSpeed(fleet, live);
}

void ComputeFleetSpeed(uint16_t fleet, bool live) {
    if (!IsFleetIndex(fleet)) return;
    uint8_t speed = UnmeasuredSpeed;
    bool stopped = false;
    if (live) {
        MeasureLiveShips(Fighters, FighterCount, fleet, speed, stopped);
        MeasureLiveShips(Capitals, CapitalCount, fleet, speed, stopped);
    } else {
        MeasureStoredShips(fleet, speed, stopped);
    }
    // A single disabled ship stops the whole fleet.
    Fleets[fleet].Speed = stopped ? 0 : speed;
}

uint8_t FleetDamagePercent(uint16_t fleet) {
    if (!IsFleetIndex(fleet)) return 0;
    const FleetRecord& f = Fleets[fleet];
    size_t ships = std::min<size_t>(f.ShipCount, f.Ships.size());
    if (ships == 0) return 0;
    size_t hurt = 0;
    for (size_t i = 0; i < ships; i++) {
        const ShipRecord& s = f.Ships[i];
        bool beyondShields = false;
        for (size_t d = 0; d < s.DamageCount && d < s.Damage.size(); d++) beyondShields = beyondShields || s.Damage[d].Part > 4;
        // A ship counts as hurt when it is gone or has damage on any part above 4. The result is
        // the rounded-down percentage of all counted entries: 3 hurt of 8 gives 37.
        if (!s.Exists || beyondShields) hurt++;
    }
    return static_cast<uint8_t>(hurt * 100 / ships);
}

void SendFleetToNearestBase(uint16_t fleet) {
    if (!IsFleetIndex(fleet)) return;
    const FleetRecord& f = Fleets[fleet];
    uint8_t from = f.System, faction = f.Faction;
    BaseChoice choice;
    auto searchBases = [&](bool ownKindOnly) {
        for (uint8_t s = 1; s <= SystemCount; s++) {
            if (!ownKindOnly && !HeldAlone(s, faction)) continue;
            // Nav point 1 is looked up first to learn the system's nav count.
            LookUpUniverse(s, 1);
            uint8_t navCount = UniverseNavCount;
            for (uint8_t n = 1; n <= navCount; n++) {
                LookUpUniverse(s, n);
                if (UniverseBaseName.empty()) continue;
                if (ownKindOnly && !IsFleetOwnBaseKind(faction, UniverseBaseKind)) continue;
                Consider(choice, from, s, n);
            }
        }
    };
    // The first pass takes bases of the fleet's own kind in any system. If none is found, or the
    // best is more jumps away than 3 plus a random draw, a second pass considers any base in
    // systems held alone by the faction; it keeps the first pass's choice unless it finds a nearer
    // one.
    searchBases(true);
    if (choice.System == 0 || choice.Best > 3 + Random(5)) searchBases(false);
    // With no base anywhere, a system held alone is chosen with nav point 0, so the dock order
    // ends on arrival there without landing.
    if (choice.System == 0)
        for (uint8_t s = 1; s <= SystemCount; s++)
            if (HeldAlone(s, faction)) Consider(choice, from, s, 0);
    if (choice.System != 0) SetFleetOrder(fleet, FleetDockAtBase, choice.System, choice.NavPoint, IsFleetLive(fleet));
}

uint16_t FindFleetToSend(uint8_t faction, uint8_t system, uint16_t enemyStrength) {
    uint16_t chosen = NoFleet;
    uint8_t best = 250;
    for (uint16_t i = 0; IsFleetIndex(i); i++) {
        const FleetRecord& f = Fleets[i];
        if (f.Faction != faction || f.System == 0) continue;
        uint8_t d = Distance(f.System, system);
        // Only strictly nearer fleets replace the choice, so ties keep the earlier fleet. Fleets
        // 250 or more jumps away, and fleets in a battle in their own system, are never picked.
        if (d >= best || FightsAtHome(i)) continue;
        // s / E * 100 > random(100), kept in whole numbers.
        if (enemyStrength > 0 && StrengthOf(f) * 100u <= static_cast<uint32_t>(Random(100)) * enemyStrength) continue;
        chosen = i;
        best = d;
    }
    // NoFleet when no fleet qualifies.
    return chosen;
}
