/*
 * Looks up the dealer data for the 64 equipment codes in a catalogue stored at code − 1.
 * CatalogueEntry rejects codes outside 1..64, so names and prices fall back to empty and 0. The
 * buy price triples armour on a capital hull. Resale is half of the buy price, except for the
 * hidden compartment, whose removal is charged. Engine levels give the damage figures that
 * LessDamage scales. A fixed table maps MissileCode 1..6 to item codes and back: kind 1 is the
 * proton torpedo (item 4) and kind 2 the dumb-fire missile (item 1).
 */
#include "world/equipment.h"

#include "world/indexedarray.h"
#include "world/spaceweapons.h"

namespace {

struct EquipmentRecord {
    const char* Name;
    int32_t Price;  // a fighter hull's price
};

// This factor applies only to the armour codes 45..47.
constexpr int CapitalArmourFactor = 3;
// This cost is returned negated as the compartment's resale price.
constexpr int32_t CompartmentRemovalCost = 200;

// The catalogue, by ShipEquipmentCode 1..64.
constexpr EquipmentRecord EquipmentCatalogue[EquipmentCodeCount] = {
    {"Dumb-Fire Missile", 20},
    {"Heat-Seeking Missile", 35},
    {"Friend or Foe Missile", 100},
    {"Proton Torpedo", 15},
    {"Laser", 1000},
    {"Mass Driver", 1500},
    {"Meson Blaster", 2500},
    {"Neutron Gun", 5000},
    {"Particle Cannon", 10000},
    {"Ionic Pulse Cannon", 20000},
    {"Tachyon Cannon", 40000},
    {"Plasma Gun", 80000},
    {"Fusion Cannon", 100000},
    {"Gun Boost Mk I", 20000},
    {"Gun Boost Mk II", 40000},
    {"Gun Boost Mk III", 75000},
    {"Gun Cooler Mk I", 30000},
    {"Gun Cooler Mk II", 50000},
    {"Gun Cooler Mk III", 90000},
    {"Missile Launcher", 10000},
    {"Torpedo Launcher", 2000},
    {"Turret", 10000},
    {"Afterburner", 3000},
    {"Jump Drive", 10000},
    {"Engine Upgrade 1", 10000},
    {"Engine Upgrade 2", 30000},
    {"Engine Upgrade 3", 60000},
    {"Engine Upgrade 4", 100000},
    {"Engine Upgrade 5", 150000},
    {"Engine Upgrade 6", 225000},
    {"Engine Upgrade 7", 350000},
    {"Engine Upgrade 8", 500000},
    {"Engine Upgrade 9", 700000},
    {"Engine Upgrade 10", 1000000},
    {"Shield Generator 1", 10000},
    {"Shield Generator 2", 30000},
    {"Shield Generator 3", 50000},
    {"Shield Generator 4", 100000},
    {"Shield Generator 5", 150000},
    {"Shield Generator 6", 250000},
    {"Cargo Expansion", 5000},
    {"Cargo Scoop", 20000},
    {"Hidden Compartment", 2000},
    {"Repair Droid", 30000},
    {"Plasteel Armor", 1000},
    {"Tungsten Armor", 1500},
    {"Duralith Armor", 4000},
    {"ECM Package 1", 5000},
    {"ECM Package 2", 15000},
    {"ECM Package 3", 30000},
    {"Oculane Mk I", 10000},
    {"Oculane Mk II", 30000},
    {"Oculane Mk III", 60000},
    {"Trakker QV 6", 30000},
    {"Trakker QV 9i", 50000},
    {"Trakker QV Infinity", 80000},
    {"K&V Tripwire", 40000},
    {"K&V E.Y.E.", 70000},
    {"K&V Omni", 100000},
    {"Turret AI Controller", 5000},
    {"Turret Energy Capacitor", 10000},
    {"Repair NanoBots", 50},
    {"Disabler Missile", 350},
    {"EMP Torpedo", 600},
};

const EquipmentRecord* CatalogueEntry(int code) {
    if (code < 1 || code > EquipmentCodeCount) return nullptr;
    // The catalogue starts at 0 while codes start at 1.
    return &EquipmentCatalogue[code - 1];
}

// The missile items by MissileCode 1..6.
constexpr IndexedArray<ShipEquipmentCode, 1, MissileKinds> MissileItems = {
    {ProtonTorpedoEquipment, DumbFireMissileEquipment, HeatSeekingMissileEquipment, FriendOrFoeMissileEquipment,
     DisablerMissileEquipment, EmpTorpedoEquipment}};

// Holds one figure per engine upgrade level 1..10, in that order.
constexpr int32_t EngineDamageFigures[] = {2500, 7500, 15000, 25000, 35000, 55000, 80000, 110000, 150000, 250000};

}  // namespace

std::string EquipmentName(int code) {
    const EquipmentRecord* e = CatalogueEntry(code);
    return e ? e->Name : "";
}

int32_t EquipmentBuyPrice(int code, bool capitalHull) {
    const EquipmentRecord* e = CatalogueEntry(code);
    if (!e) return 0;
    // Plasteel Armor (1000) costs 3000 on a capital hull; other items cost the same on either
    // hull.
    return capitalHull && IsArmourEquipment(code) ? e->Price * CapitalArmourFactor : e->Price;
}

int32_t EquipmentResalePrice(int code, bool capitalHull) {
    // The result is −200 on either hull.
    if (code == HiddenCompartmentEquipment) return -CompartmentRemovalCost;
    // Integer halving truncates: 35 gives 17, and Tungsten Armor on a capital hull gives 4500 / 2
    // = 2250.
    return EquipmentBuyPrice(code, capitalHull) / 2;
}

int32_t LessDamage(int32_t worth, int damagePercent, int32_t figure) {
    // A worth of 5000 at 50 % damage of figure 2500 gives 5000 − 1250 = 3750. At 200 % of 15000 it
    // loses 30000.
    return worth - static_cast<int32_t>(damagePercent / 100.0 * figure);
}

int32_t EngineDamageFigure(int level) {
    // Levels outside 1..10 take nothing off.
    return level >= 1 && level <= 10 ? EngineDamageFigures[level - 1] : 0;
}

uint8_t MissileCodeOfEquipment(int code) {
    // Searches the six kinds in turn, so item 4 gives kind 1 and a non-missile code falls through
    // to 0.
    for (int m = 1; m <= MissileKinds; m++)
        if (MissileItems[m] == code) return static_cast<uint8_t>(m);
    return 0;
}

ShipEquipmentCode EquipmentOfMissileCode(int missileCode) {
    return MissileItems.Holds(missileCode) ? MissileItems[missileCode] : 0;
}
