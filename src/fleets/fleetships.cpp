/*
 * Turns stored fleet ships into live ships of the Fighters or Capitals tables and measures their
 * combat value. SpawnFleetShip places a ship in space, beside its formation leader or else near
 * its fleet. It builds the ship, copies order, target, name, faction and attitude from the stored
 * record, then upgrades it and applies its stored damage. MaterialiseFleetShip builds a copy at
 * (1, 1) and takes it out of the proximity grid, so the copy only serves for measuring.
 * FleetShipCombatValue rates either a live slot or, for slot 0, such a copy built in a scratch
 * slot that is reset afterwards; the value scales armament by pilot, speed, jets and generator
 * factors in integer tenths and percents.
 */
#include "fleets/fleetships.h"

#include <algorithm>
#include <cmath>

#include "platform/random.h"
#include "space/proximitygrid.h"
#include "space/shipbuilding.h"
#include "space/spacescene.h"
#include "world/fleetrecords.h"
#include "world/geometry.h"
#include "world/starmap.h"
#include "world/shipclasses.h"
#include "world/ships.h"
#include "world/spaceweapons.h"

namespace {

// After this many draws with no free place, FindFleetShipPlace keeps the fleet's own position,
// which it wrote before drawing.
constexpr int PlaceDrawLimit = 1000;    // free-place draws before the fleet's own position is taken
// Spawned attitudes below this are raised to it, but a leader's nonzero attitude still replaces
// the result afterwards.
constexpr int8_t MostHostileSpawn = -19;  // a fleet ship never comes into space hostile

// Close slots 7..14 and wide slots 22..29, clockwise from north.
constexpr FormationOffset CloseOffsets[8] = {{0, -14}, {10, -10}, {14, 0}, {10, 10}, {0, 14}, {-10, 10}, {-14, 0}, {-10, -10}};
// Indexed by the order's distance from EscortNorthOrder or WideEscortNorthOrder; the third entry
// of either set lies due east, 14 or 50 units away.
constexpr FormationOffset WideOffsets[8] = {{0, -50}, {35, -35}, {50, 0}, {35, 35}, {0, 50}, {-35, 35}, {-50, 0}, {-35, -35}};

// Keeps derived coordinates inside 1..WorldEdge, so a formation offset or arc point past an edge
// lands on the border instead of wrapping the uint16_t.
uint16_t ClampToWorld(int v) { return static_cast<uint16_t>(std::clamp(v, 1, static_cast<int>(WorldEdge))); }

// The live ship tables are the flight's: it builds, registers and equips the
// ships in them, and answers what stands where.
uint16_t AllocLiveSlot(bool isFighter) { return isFighter ? AllocFighterSlot() : AllocCapitalSlot(); }

bool BuildLiveShip(bool isFighter, uint16_t slot, uint8_t shipClass, uint16_t x, uint16_t y) {
    return isFighter ? BuildFighter(slot, shipClass, x, y) : BuildCapitalShip(slot, shipClass, x, y);
}

// A copy built to be measured takes no part in the scene.
void TakeOutOfGrid(bool isFighter, uint16_t slot, uint16_t gridX, uint16_t gridY) {
    RemoveFromProximityGrid(slot, gridX, gridY, isFighter);
}

// A capital ship needs the whole 5 by 5 block around (x, y) inside the world and free. The ships
// near the cell are collected first because the per-cell checks read that collection.
bool IsCapitalPlaceFree(int x, int y) {
    if (!IsInsideWorld(x - 2, y - 2) || !IsInsideWorld(x + 2, y + 2)) return false;
    CollectShipsAroundCell(static_cast<uint16_t>(x), static_cast<uint16_t>(y));
    for (int cy = y - 2; cy <= y + 2; cy++)
        for (int cx = x - 2; cx <= x + 2; cx++)
            if (!IsCollectedCellFree(static_cast<uint16_t>(cx), static_cast<uint16_t>(cy))) return false;
    return true;
}

// The live ship of a leader: the first active slot of its table linked to it.
struct LiveLeader {
    bool Found = false;
    bool IsFighter = false;
    uint16_t Slot = NoShip;
    uint16_t X = 0, Y = 0;
    uint8_t Speed = 0, Heading = 0;
    int8_t Attitude = 0;
};

// Scans from slot 0 up to count and stops early at the first slot the table does not hold; the
// first active ship linked to this fleet and stored index wins.
template <typename Table>
bool FindLinkedSlot(Table& table, uint16_t count, uint16_t fleet, uint16_t ship, uint16_t& slot) {
    for (uint16_t s = 0; s < count && table.Holds(s); s++)
        if (table[s].Active && table[s].FleetIndex == fleet && table[s].FleetShipIndex == ship) {
            slot = s;
            return true;
        }
    return false;
}

// A follower's OrderTarget is its leader's stored index plus one, with 0 meaning no leader. The
// stored leader's class picks which table is searched. Found stays false when the leader has no
// live ship, and callers then fall back to free placement.
LiveLeader FindLiveLeader(uint16_t fleet, const ShipRecord& follower) {
    LiveLeader leader;
    if (!IsFormationOrder(follower.Order) || follower.OrderTarget == 0) return leader;
    uint16_t index = static_cast<uint16_t>(follower.OrderTarget - 1);
    const ShipRecord* stored = StoredFleetShip(fleet, index);
    if (stored == nullptr) return leader;
    leader.IsFighter = IsFighterHull(stored->Class);
    auto take = [&](const auto& live) {
        leader.Found = true;
        leader.X = live.X;
        leader.Y = live.Y;
        leader.Speed = live.Speed;
        leader.Heading = live.Heading;
        leader.Attitude = live.Attitude;
    };
    if (leader.IsFighter ? FindLinkedSlot(Fighters, FighterCount, fleet, index, leader.Slot)
                         : FindLinkedSlot(Capitals, CapitalCount, fleet, index, leader.Slot)) {
        if (leader.IsFighter)
            take(Fighters[leader.Slot]);
        else
            take(Capitals[leader.Slot]);
    }
    return leader;
}

// Runs after the build and overwrites what the build set: heading, course and speed follow a found
// leader, and a stop order then zeroes the speed.
template <typename Ship>
void SetUpSpawnedShip(Ship& live, uint16_t fleet, uint16_t index, const ShipRecord& stored, const LiveLeader& leader,
                      uint16_t slot) {
    if (leader.Found) {
        live.Heading = live.Course = leader.Heading;
        live.Speed = leader.Speed;
    }
    live.TacticalOrder = NoTacticalOrder;
    live.TacticalTarget = NoShip;
    live.Order = static_cast<uint8_t>(stored.Order);
    if (stored.Order == StopOrder) live.Speed = 0;
    uint8_t order = static_cast<uint8_t>(stored.Order);
    // Move-style orders, engaging or not, target a nav point. Its number is clamped to 255 for the
    // lookup in the fleet's system, and the waypoint is drawn on the arc north of that nav point.
    if ((order >= MoveToOrder && order <= LandOrder) || (order >= MoveToNoEngageOrder && order <= LandNoEngageOrder)) {
        live.Target = stored.OrderTarget;
        const FleetRecord& f = Fleets[fleet];
        LookUpUniverse(f.System, static_cast<uint8_t>(std::min<uint16_t>(stored.OrderTarget, 255)));
        DrawNavWaypoint(UniverseNavX, UniverseNavY, live.WaypointX, live.WaypointY);
    } else if (order == AttackFleetOrder) {
        live.Target = stored.OrderTarget;
    } else if (IsFormationOrder(order)) {
        // Formation ships target their leader's live slot, so the target holds only while that
        // leader keeps the slot.
        live.Target = leader.Found ? leader.Slot : NoShip;
    } else {
        live.Target = NoShip;
    }
    live.TargetIsFighter = leader.Found && leader.IsFighter;
    if (!stored.Name.empty()) live.Name = stored.Name.substr(0, ShipNameLength);
    SetShipFaction(slot, Fleets[fleet].Faction, IsFighterRecord<Ship>);
    if (live.Attitude < MostHostileSpawn) live.Attitude = MostHostileSpawn;
    // Applied after the floor, so a follower takes a found leader's nonzero attitude whatever the
    // floor set.
    if (leader.Found && leader.Attitude != 0) live.Attitude = leader.Attitude;
    live.FleetIndex = fleet;
    live.FleetShipIndex = index;
}

// Tenths of the Part's decimal factors, so that the value comes out the same
// on every machine: a gun gains 0.2 per cooler level and 0.1 per boost level.
uint32_t GunCombatValue(uint8_t type, uint8_t damage, uint8_t boost, uint8_t cooler) {
    // Levels above 3 count as 3. A destroyed gun, an empty mount or a type outside GunHitDamage is
    // worth 0. Example: hit damage 50, gun damage 20, cooler 1, boost 2 gives base 40 and factor
    // 10 + 2 + 2 = 14, so 40 * 14 / 10 = 56.
    if (type == 0 || damage >= 100 || !GunHitDamage.Holds(type)) return 0;
    uint32_t base = (100u - damage) * GunHitDamage[type] / 100u;
    uint32_t factor = 10u + 2u * std::min<uint8_t>(cooler, 3) + std::min<uint8_t>(boost, 3);
    return base * factor / 10u;
}

uint32_t ArmamentValue(const FighterRecord& ship) {
    uint32_t v = 0;
    for (int gun = 1; gun <= 2; gun++)
        v += GunCombatValue(ship.GunType[gun], ship.GunDamage[gun], ship.GunBoost[gun], ship.GunCooler[gun]);
    // A working missile launcher adds a flat 20, whatever its missile type.
    if (ship.MissileType != 0 && ship.LauncherDamage < 100) v += 20;
    return v;
}

uint32_t ArmamentValue(const CapitalRecord& ship) {
    uint32_t v = 0;
    // Capital guns sit in four mounts of five 1-based slots; every fitted, undestroyed gun counts,
    // and so does each working launcher.
    for (int mount = 1; mount <= 4; mount++)
        for (int slot = 1; slot <= 5; slot++)
            v += GunCombatValue(ship.GunType[mount][slot], ship.GunDamage[mount][slot], ship.GunBoost[mount][slot],
                          ship.GunCooler[mount][slot]);
    for (int launcher = 1; launcher <= 2; launcher++)
        if (ship.MissileType[launcher] != 0 && ship.LauncherDamage[launcher] < 100) v += 20;
    return v;
}

// The pilot's factor in tenths: 0.8, 1.2 or 1.4 by level, less 0.2 or more 0.2
// or 0.4 by style.
uint32_t PilotTenths(uint8_t level, uint8_t style) {
    // Indexed by level or style; values above 3 leave the factor neutral. Level 3 with style 3
    // gives 14 + 4 = 18 tenths, a 1.8 multiplier.
    static constexpr int LevelTenths[4] = {10, 8, 12, 14};
    static constexpr int StyleTenths[4] = {0, -2, 2, 4};
    int tenths = (level <= 3 ? LevelTenths[level] : 10) + (style <= 3 ? StyleTenths[style] : 0);
    return static_cast<uint32_t>(std::max(tenths, 0));
}

// The speed the ship still makes, thrusters and afterburner damage counted:
// the afterburner lifts it to its share of the afterburner speed when that is more.
uint32_t RemainingSpeed(uint8_t maxSpeed, uint8_t afterburner, uint8_t thrusterDamage, uint8_t afterburnerDamage) {
    uint32_t ms = maxSpeed, ab = afterburner, d8 = std::min<uint8_t>(thrusterDamage, 100),
             d1 = std::min<uint8_t>(afterburnerDamage, 100);
    // Thruster damage takes its percent off the top speed. When the afterburner speed equals the
    // top speed, or the top speed is 0 and cannot divide, that is the answer.
    uint32_t sp = ms * (100 - d8) / 100;
    if (ab == ms || ms == 0) return sp;
    // t = sp * AB / MS, less d1 percent of its lead over sp, over 100 * MS.
    uint64_t t = static_cast<uint64_t>(sp) * ab * (100 - d1) + static_cast<uint64_t>(sp) * ms * d1;
    uint64_t over = 100ull * ms;
    // The afterburner result is kept only when larger, so an afterburner slower than top speed
    // never lowers sp. Example: top 100, afterburner 200, thrusters 50 gives sp 50. An undamaged
    // afterburner then gives 1,000,000 / 10,000 = 100, and afterburner damage 50 gives (500,000 +
    // 250,000) / 10,000 = 75.
    if (static_cast<uint64_t>(sp) * over < t) sp = static_cast<uint32_t>(t / over);
    return sp;
}

template <typename Ship>
uint16_t CombatValueOf(const Ship& ship) {
    uint64_t v = ArmamentValue(ship);
    uint32_t pilot = PilotTenths(ship.AiLevel, ship.AiStyle);
    if (pilot != 10) v = v * pilot / 10;
    uint32_t ab = ship.AfterburnerSpeed;
    uint32_t sp = RemainingSpeed(ship.MaxSpeed, ship.AfterburnerSpeed, ship.ComponentDamage[ThrustersComponent],
                                 ship.ComponentDamage[AfterburnerComponent]);
    // (sp / AB + 0.1) and ((100 - damage) / 100 + 0.1) as exact fractions.
    v = ab == 0 ? v / 10 : v * (10 * sp + ab) / (10 * ab);
    // Jets and generator each multiply by 1.1 when undamaged, down to 0.1 when wrecked, truncating
    // at each step: 61 becomes 67 and then 73. The result is then held to 65535.
    v = v * (110 - std::min<uint8_t>(ship.ComponentDamage[JetsComponent], 100)) / 100;
    v = v * (110 - std::min<uint8_t>(ship.ComponentDamage[GeneratorComponent], 100)) / 100;
    return static_cast<uint16_t>(std::min<uint64_t>(v, 65535));
}

uint16_t LiveCombatValue(bool isFighter, uint16_t slot) {
    if (isFighter) return Fighters.Holds(slot) ? CombatValueOf(Fighters[slot]) : 0;
    return Capitals.Holds(slot) ? CombatValueOf(Capitals[slot]) : 0;
}

// Measures the ship in a scratch slot past the end of its table, opened and
// closed here; slot 0 stays the player's even in an empty table.
uint16_t CopyCombatValue(uint16_t fleet, uint16_t ship, bool isFighter) {
    uint16_t& count = isFighter ? FighterCount : CapitalCount;
    uint16_t saved = count;
    // The scratch slot is the first index past the table, or 1 when the table is empty. The count
    // is raised to cover that slot while the copy is built and measured, restored before return,
    // and the record is reset to its default so the copy leaves nothing in the table.
    uint16_t slot = count == 0 ? 1 : count;
    if (isFighter ? !Fighters.Holds(slot) : !Capitals.Holds(slot)) return 0;
    count = static_cast<uint16_t>(slot + 1);
    uint16_t value = MaterialiseFleetShip(fleet, ship, slot, true) ? LiveCombatValue(isFighter, slot) : 0;
    count = saved;
    if (isFighter)
        Fighters[slot] = FighterRecord{};
    else
        Capitals[slot] = CapitalRecord{};
    return value;
}

}  // namespace

FormationOffset FormationSlotOffset(uint8_t order) {
    if (IsFighterFormationOrder(order)) return CloseOffsets[order - EscortNorthOrder];
    if (IsWideFormationOrder(order)) return WideOffsets[order - WideEscortNorthOrder];
    // Any order that is not a formation order gets a zero offset.
    return {};
}

// Gives the point on the northern half of the circle of this radius around (cx, cy); dx is clamped
// first so the square root stays defined. Radius 60 with dx 36 gives (cx + 36, cy - 48).
void NorthernArcPoint(uint16_t cx, uint16_t cy, int radius, int dx, uint16_t& x, uint16_t& y) {
    dx = std::clamp(dx, -radius, radius);
    x = ClampToWorld(cx + dx);
    y = ClampToWorld(cy - static_cast<int>(std::sqrt(static_cast<double>(radius * radius - dx * dx))));
}

void DrawNavWaypoint(uint16_t navX, uint16_t navY, uint16_t& x, uint16_t& y) {
    // The horizontal offset is Random(60) shifted down by 30, so waypoints fall on the upper arc
    // 60 units from the nav point, within about 30 units sideways.
    NorthernArcPoint(navX, navY, 60, Random(60) - 30, x, y);
}

// Writes (0, 0) for an index past FleetCount or Fleets. A stopped fleet's ships all take the
// fleet's exact position. Otherwise candidates are drawn about 15 units to either side and checked
// as one cell for fighters or a 5 by 5 block for capital ships.
void FindFleetShipPlace(uint16_t fleet, bool isFighter, uint16_t& x, uint16_t& y) {
    x = y = 0;
    if (fleet >= FleetCount || fleet >= Fleets.size()) return;
    const FleetRecord& f = Fleets[fleet];
    x = f.X;
    y = f.Y;
    if (f.Order == FleetStop) return;
    for (int draw = 0; draw < PlaceDrawLimit; draw++) {
        int px = f.X + 15 - Random(30), py = f.Y + 15 - Random(30);
        bool free = isFighter ? IsWorldCellFree(px, py) : IsCapitalPlaceFree(px, py);
        if (free) {
            x = static_cast<uint16_t>(px);
            y = static_cast<uint16_t>(py);
            return;
        }
    }
}

uint16_t SpawnFleetShip(uint16_t fleet, uint16_t ship, uint16_t x, uint16_t y) {
    const ShipRecord* found = StoredFleetShip(fleet, ship);
    if (found == nullptr) return NoShip;
    const ShipRecord stored = *found;
    bool isFighter = IsFighterHull(stored.Class);
    LiveLeader leader = FindLiveLeader(fleet, stored);
    // (0, 0) asks for a place to be chosen. A formation ship with a live leader goes to its slot
    // offset from that leader; any other ship is placed by FindFleetShipPlace.
    if (x == 0 && y == 0) {
        if (IsFormationOrder(stored.Order) && leader.Found) {
            FormationOffset offset = FormationSlotOffset(static_cast<uint8_t>(stored.Order));
            x = ClampToWorld(leader.X + offset.Dx);
            y = ClampToWorld(leader.Y + offset.Dy);
        } else {
            FindFleetShipPlace(fleet, isFighter, x, y);
        }
    }
    uint16_t slot = AllocLiveSlot(isFighter);
    // A failed build returns NoShip before any setup is done.
    if (!BuildLiveShip(isFighter, slot, stored.Class, x, y)) return NoShip;
    if (isFighter)
        SetUpSpawnedShip(Fighters[slot], fleet, ship, stored, leader, slot);
    else
        SetUpSpawnedShip(Capitals[slot], fleet, ship, stored, leader, slot);
    // The upgrade runs before the stored damage is applied.
    UpgradeFleetShip(isFighter, slot);
    ApplyFleetShipDamage(isFighter, slot);
    return slot;
}

bool MaterialiseFleetShip(uint16_t fleet, uint16_t ship, uint16_t slot, bool applyDamage) {
    const ShipRecord* stored = StoredFleetShip(fleet, ship);
    if (stored == nullptr) return false;
    bool isFighter = IsFighterHull(stored->Class);
    // Built at (1, 1) and then removed from the grid at the cell the build recorded in GridX and
    // GridY, so proximity grid lookups do not see the copy.
    if (!BuildLiveShip(isFighter, slot, stored->Class, 1, 1)) return false;
    if (isFighter) {
        FighterRecord& live = Fighters[slot];
        TakeOutOfGrid(true, slot, live.GridX, live.GridY);
        live.FleetIndex = fleet;
        live.FleetShipIndex = ship;
    } else {
        CapitalRecord& live = Capitals[slot];
        TakeOutOfGrid(false, slot, live.GridX, live.GridY);
        live.FleetIndex = fleet;
        live.FleetShipIndex = ship;
    }
    UpgradeFleetShip(isFighter, slot);
    if (applyDamage) ApplyFleetShipDamage(isFighter, slot);
    return true;
}

uint16_t FleetShipCombatValue(uint16_t fleet, uint16_t ship, uint16_t slot) {
    const ShipRecord* stored = StoredFleetShip(fleet, ship);
    if (stored == nullptr) return 0;
    bool isFighter = IsFighterHull(stored->Class);
    // Slot 0 is the player's, so here it selects a measured copy instead of a live slot.
    return slot == 0 ? CopyCombatValue(fleet, ship, isFighter) : LiveCombatValue(isFighter, slot);
}
