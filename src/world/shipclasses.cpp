/*
 * Holds the fixed class tables behind the lookups declared in the header: one row per fighter
 * class and one per capital class, each with the speeds, armour, shields, guns, missiles and peace
 * mask a ship of that class is built from. FighterClassOf and CapitalClassOf scan their table for
 * the row whose Class matches. ShipClassMaxSpeed and the two Is...Class tests are built only on
 * those two lookups, so a class number reaches data only through a matching row. The tables are
 * constant and nothing here changes them.
 */
#include "world/shipclasses.h"

#include <initializer_list>

#include "world/spaceweapons.h"

namespace {

// The factions a class does not fight, one bit per faction 0..7.
constexpr uint8_t PeaceBits(std::initializer_list<int> factions) {
    // Bit f stands for faction f, so PeaceBits({0, 2}) is 1 | 4 = 5. Shifts of 0..7 stay inside
    // the byte.
    uint8_t bits = 0;
    for (int f : factions) bits = static_cast<uint8_t>(bits | (1 << f));
    return bits;
}
constexpr uint8_t PeaceAll = 0xFF;
constexpr uint8_t PeaceLawful = PeaceBits({0, 3, 4, 6, 7});  // government, merchants, hunters, militia

// Each of these sets only the gun type, with Boost and Cooler left at 0. Rows that need boosters
// or coolers spell out all three values in braces instead.
constexpr GunFit NoGun{};
constexpr GunFit Las{GunLas}, Mas{GunMas}, Mes{GunMes}, Neu{GunNeu}, Par{GunPar};

// Field order follows FighterClassRow: class, name, faction, glyph, colour, max and afterburner
// speed, acceleration and turn delay, armour front/right/rear/left, shield, disabled duration, two
// gun mounts, missile type and count, peace mask, fanatic. Above 20 the faction column equals
// class div 20 (141 / 20 = 7), and each such row's peace mask holds its own faction or the lawful
// set. Names repeat across factions (Tessarn is both 1 and 81), so lookups go by Class only.
const FighterClassRow FighterClasses[] = {
    {1, "Tessarn", 0, 35, 2, 30, 60, 2, 5, {100, 80, 100, 80}, 100, 100, {NoGun, NoGun}, 0, 0, PeaceAll, false},
    {2, "Vorkal", 0, 77, 2, 45, 90, 1, 5, {140, 90, 120, 90}, 150, 100, {NoGun, NoGun}, 0, 0, PeaceAll, false},
    {3, "Melquor", 0, 79, 2, 35, 80, 2, 6, {480, 350, 500, 350}, 400, 150, {NoGun, NoGun}, 0, 0, PeaceAll, false},
    {4, "Stradent", 0, 88, 2, 30, 75, 3, 6, {250, 175, 200, 175}, 200, 100, {NoGun, NoGun}, 0, 0, PeaceAll, false},
    {5, "Pellamy", 0, 15, 2, 30, 50, 3, 8, {275, 200, 300, 200}, 350, 150, {NoGun, NoGun}, 0, 0, PeaceAll, false},
    {6, "Corvantis", 0, 4, 2, 50, 90, 1, 4, {200, 150, 150, 150}, 300, 100, {NoGun, NoGun}, 0, 0, PeaceAll, false},
    {21, "Skerrit", 1, 86, 4, 40, 90, 2, 4, {70, 50, 60, 50}, 100, 100, {Par, NoGun}, MissileHeat, 2,
     PeaceBits({0, 1}), false},
    {41, "Zhevrak", 2, 67, 14, 45, 90, 2, 5, {150, 135, 120, 135}, 200, 100, {Las, NoGun}, MissileDumb, 3,
     PeaceBits({0, 2}), true},
    {42, "Mardulk", 2, 68, 14, 45, 75, 3, 5, {175, 150, 175, 150}, 150, 200, {Neu, Mes}, MissileForf, 5,
     PeaceBits({0, 2}), true},
    {61, "Halvbrand", 3, 56, 9, 35, 35, 3, 6, {150, 130, 150, 130}, 180, 200, {{GunNeu, 1, 2}, {GunMas, 2, 2}},
     MissileForf, 4, PeaceLawful, false},
    {62, "Fennick", 3, 73, 9, 50, 90, 2, 4, {90, 70, 80, 70}, 100, 100, {Mas, NoGun}, MissileDumb, 2, PeaceLawful, false},
    {63, "Arrowen", 3, 71, 9, 40, 90, 3, 5, {140, 80, 100, 80}, 130, 150, {Par, NoGun}, MissileTorp, 8, PeaceLawful,
     false},
    {81, "Tessarn", 4, 35, 7, 30, 60, 2, 5, {100, 80, 100, 80}, 100, 100, {Mas, NoGun}, MissileDumb, 3, PeaceLawful,
     false},
    {82, "Stradent", 4, 88, 7, 30, 75, 3, 6, {250, 175, 200, 175}, 200, 100, {Mas, Las}, MissileHeat, 3, PeaceLawful,
     false},
    {83, "Pellamy", 4, 15, 7, 30, 50, 3, 8, {275, 200, 300, 200}, 350, 150, {{GunMes, 1, 0}, {GunLas, 0, 1}},
     MissileForf, 4, PeaceLawful, false},
    {101, "Skerrit", 5, 86, 5, 40, 90, 2, 4, {70, 50, 60, 50}, 150, 100, {Las, NoGun}, MissileDumb, 1,
     PeaceBits({0, 5}), true},
    {121, "Vorkal", 6, 77, 3, 45, 90, 1, 4, {140, 90, 120, 90}, 150, 100, {Mes, NoGun}, MissileHeat, 4, PeaceLawful,
     false},
    {122, "Melquor", 6, 79, 3, 35, 80, 2, 6, {480, 350, 500, 350}, 400, 150, {Mas, Las}, MissileHeat, 3, PeaceLawful,
     false},
    {123, "Corvantis", 6, 4, 3, 50, 90, 1, 4, {200, 150, 150, 150}, 300, 100, {Par, NoGun}, MissileForf, 4,
     PeaceLawful, false},
    {141, "Skerrit", 7, 86, 15, 40, 90, 2, 4, {80, 60, 70, 60}, 150, 100, {Par, NoGun}, MissileDumb, 2, PeaceLawful,
     false},
    {142, "Arrowen", 7, 71, 15, 40, 90, 3, 5, {140, 80, 100, 80}, 130, 150, {Par, NoGun}, MissileHeat, 6, PeaceLawful,
     false},
};

// Fields as in CapitalClassRow, ending with the five 5-character rows of the picture, top row
// first, where a space is an empty cell. Only 203 and 204 set LargeHull.
const CapitalClassRow CapitalClasses[] = {
    {201, "Tovallis", 6, 3, false, 60, 90, 6, 5, {300, 300, 300, 300}, 600, 600, MissileDumb, 8,
     PeaceBits({0, 1, 3, 4, 6, 7}), false, {"     ", "  A  ", " <0> ", "  V  ", "     "}},
    {202, "Hauldren", 4, 7, false, 25, 25, 15, 30, {350, 280, 350, 280}, 500, 800, MissileForf, 4, PeaceLawful, false,
     {"     ", " (8) ", " 8X8 ", " (8) ", "     "}},
    {203, "Sennabar", 3, 9, true, 18, 18, 10, 25, {2000, 2000, 2000, 2000}, 1500, 2000, MissileTorp, 8, PeaceLawful,
     false, {" dMb ", "dMMMb", "))|((", "VMMMV", " VMV "}},
    {204, "Ruvokh", 2, 14, true, 18, 18, 10, 25, {2000, 2000, 2000, 2000}, 1500, 2200, MissileTorp, 8,
     PeaceBits({0, 2}), true, {"  A  ", " <M> ", "(MMM)", " <M> ", "  V  "}},
    {205, "Calvarel", 6, 3, false, 40, 70, 15, 8, {450, 450, 450, 450}, 600, 800, MissileForf, 6,
     PeaceBits({0, 1, 3, 4, 6, 7}), false, {"     ", " {A} ", " 000 ", " {V} ", "     "}},
};

}  // namespace

// Linear scan that returns the first row whose Class matches. The pointer aims into the static
// table and stays valid for the life of the program.
const FighterClassRow* FighterClassOf(uint8_t shipClass) {
    for (const FighterClassRow& row : FighterClasses)
        if (row.Class == shipClass) return &row;
    return nullptr;
}

const CapitalClassRow* CapitalClassOf(uint8_t shipClass) {
    for (const CapitalClassRow& row : CapitalClasses)
        if (row.Class == shipClass) return &row;
    return nullptr;
}

// Tries the fighter table first, then the capital table. For example, 42 gives the Mardulk's 45
// and 203 gives the Sennabar's 18. Any value found in neither table, such as 210, gives 0.
uint8_t ShipClassMaxSpeed(uint8_t shipClass) {
    if (const FighterClassRow* row = FighterClassOf(shipClass)) return row->MaxSpeed;
    if (const CapitalClassRow* row = CapitalClassOf(shipClass)) return row->MaxSpeed;
    return 0;
}

// These follow the tables, not the number range. A class of 7..20 is a fighter hull by
// IsFighterHull but not a fighter class here.
bool IsFighterClass(uint8_t shipClass) { return FighterClassOf(shipClass) != nullptr; }
bool IsCapitalClass(uint8_t shipClass) { return CapitalClassOf(shipClass) != nullptr; }
