#include "fleets/fleetships.h"

#include <algorithm>

#include "space/proximitygrid.h"
#include "space/shipbuilding.h"
#include "world/fleetrecords.h"
#include "world/ships.h"
#include "world/spaceweapons.h"

namespace {

bool IsFighterShipClass(uint8_t shipClass) { return shipClass <= 200; }

// Tenths of the Part's decimal factors, so that the value comes out the same
// on every machine: a gun gains 0.2 per cooler level and 0.1 per boost level.
uint32_t GunValue(uint8_t type, uint8_t damage, uint8_t boost, uint8_t cooler) {
    if (type == 0 || damage >= 100 || !GunHitDamage.Holds(type)) return 0;
    uint32_t base = (100u - damage) * GunHitDamage[type] / 100u;
    uint32_t factor = 10u + 2u * std::min<uint8_t>(cooler, 3) + std::min<uint8_t>(boost, 3);
    return base * factor / 10u;
}

uint32_t ArmamentValue(const FighterRecord& ship) {
    uint32_t v = 0;
    for (int gun = 1; gun <= 2; gun++)
        v += GunValue(ship.GunType[gun], ship.GunDamage[gun], ship.GunBoost[gun], ship.GunCooler[gun]);
    if (ship.MissileType != 0 && ship.LauncherDamage < 100) v += 20;
    return v;
}

uint32_t ArmamentValue(const CapitalRecord& ship) {
    uint32_t v = 0;
    for (int mount = 1; mount <= 4; mount++)
        for (int slot = 1; slot <= 5; slot++)
            v += GunValue(ship.GunType[mount][slot], ship.GunDamage[mount][slot], ship.GunBoost[mount][slot],
                          ship.GunCooler[mount][slot]);
    for (int launcher = 1; launcher <= 2; launcher++)
        if (ship.MissileType[launcher] != 0 && ship.LauncherDamage[launcher] < 100) v += 20;
    return v;
}

// The pilot's factor in tenths: 0.8, 1.2 or 1.4 by level, less 0.2 or more 0.2
// or 0.4 by style.
uint32_t PilotTenths(uint8_t level, uint8_t style) {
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
    uint32_t sp = ms * (100 - d8) / 100;
    if (ab == ms || ms == 0) return sp;
    // t = sp * AB / MS, less d1 percent of its lead over sp, over 100 * MS.
    uint64_t t = static_cast<uint64_t>(sp) * ab * (100 - d1) + static_cast<uint64_t>(sp) * ms * d1;
    uint64_t over = 100ull * ms;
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

bool MaterialiseFleetShip(uint16_t fleet, uint16_t ship, uint16_t slot, bool applyDamage) {
    const ShipRecord* stored = StoredFleetShip(fleet, ship);
    if (stored == nullptr) return false;
    bool isFighter = IsFighterShipClass(stored->Class);
    if (isFighter ? !BuildFighter(slot, stored->Class, 1, 1) : !BuildCapitalShip(slot, stored->Class, 1, 1)) return false;
    if (isFighter) {
        FighterRecord& live = Fighters[slot];
        RemoveFromProximityGrid(slot, live.GridX, live.GridY, true);
        live.FleetIndex = fleet;
        live.FleetShipIndex = ship;
    } else {
        CapitalRecord& live = Capitals[slot];
        RemoveFromProximityGrid(slot, live.GridX, live.GridY, false);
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
    bool isFighter = IsFighterShipClass(stored->Class);
    return slot == 0 ? CopyCombatValue(fleet, ship, isFighter) : LiveCombatValue(isFighter, slot);
}

namespace {

void AddDamage(ShipRecord& stored, uint8_t part, uint16_t value) {
    if (value == 0) return;
    stored.Damage.push_back({part, value});
}

template <typename Ship>
void StoreHullDamage(const Ship& live, ShipRecord& stored) {
    for (int side = 1; side <= 4; side++) {
        AddDamage(stored, static_cast<uint8_t>(side),
                  static_cast<uint16_t>(live.MaxShield - std::min(live.Shield[side], live.MaxShield)));
        uint16_t full = live.MaxArmour[side];
        AddDamage(stored, static_cast<uint8_t>(side + 4), static_cast<uint16_t>(full - std::min(live.Armour[side], full)));
    }
    for (int c = 1; c <= 8; c++) AddDamage(stored, static_cast<uint8_t>(c + 8), live.ComponentDamage[c]);
}

}  // namespace

// interim: keeps the hull, component, launcher and gun damage percents; a gun or
// launcher shot away is not stored as lost yet.
void StoreLiveShipDamage(bool isFighter, uint16_t slot) {
    if (isFighter ? !Fighters.Holds(slot) : !Capitals.Holds(slot)) return;
    uint16_t fleet = isFighter ? Fighters[slot].FleetIndex : Capitals[slot].FleetIndex;
    uint16_t index = isFighter ? Fighters[slot].FleetShipIndex : Capitals[slot].FleetShipIndex;
    ShipRecord* stored = StoredFleetShip(fleet, index);
    if (stored == nullptr) return;
    stored->Damage.clear();
    if (isFighter) {
        const FighterRecord& live = Fighters[slot];
        StoreHullDamage(live, *stored);
        AddDamage(*stored, 17, live.LauncherDamage);
        for (int gun = 1; gun <= 2; gun++) AddDamage(*stored, static_cast<uint8_t>(18 + gun), live.GunDamage[gun]);
    } else {
        const CapitalRecord& live = Capitals[slot];
        StoreHullDamage(live, *stored);
        for (int l = 1; l <= 2; l++) AddDamage(*stored, static_cast<uint8_t>(16 + l), live.LauncherDamage[l]);
        for (int mount = 1; mount <= 4; mount++)
            for (int s = 1; s <= 5; s++)
                AddDamage(*stored, static_cast<uint8_t>(13 + 5 * mount + s), live.GunDamage[mount][s]);
    }
    stored->DamageCount = static_cast<uint8_t>(std::min<size_t>(stored->Damage.size(), 255));
    stored->Damage.resize(stored->DamageCount);
}
