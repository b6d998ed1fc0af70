// The guns and missiles of space combat: their constant tables, the glyph a
// shot is drawn with, and the muzzles from which a capital ship's shots and
// missiles leave it.
#pragma once
#include <cstdint>
#include <string>

#include "world/indexedarray.h"
#include "world/records.h"

// GunCode 1..9 (0 = no gun).
constexpr uint8_t GunLas = 1;  // Laser
constexpr uint8_t GunMas = 2;  // Mass Driver
constexpr uint8_t GunMes = 3;  // Meson Blaster
constexpr uint8_t GunNeu = 4;  // Neutron Gun
constexpr uint8_t GunPar = 5;  // Particle Cannon
constexpr uint8_t GunIon = 6;  // Ionic Pulse Cannon
constexpr uint8_t GunTac = 7;  // Tachyon Cannon
constexpr uint8_t GunPla = 8;  // Plasma Gun
constexpr uint8_t GunFus = 9;  // Fusion Cannon
constexpr int GunKinds = 9;

// MissileCode 1..6 (0 = none).
constexpr uint8_t MissileTorp = 1;  // torpedo
constexpr uint8_t MissileDumb = 2;  // dumb-fire missile
constexpr uint8_t MissileHeat = 3;  // heat-seeking missile
constexpr uint8_t MissileForf = 4;  // friend-or-foe missile
constexpr uint8_t MissileDisa = 5;  // disabler missile
constexpr uint8_t MissileEmpt = 6;  // EMP torpedo
constexpr int MissileKinds = 6;
// A ship's MissileType: the launcher it carries (0 none). A torpedo launcher
// fires torpedoes and EMP torpedoes, a missile launcher the missiles.
constexpr uint8_t TorpedoLauncher = 1, MissileLauncher = 2;

// Indexed by GunCode; entry 0 is 0 (empty name).
extern IndexedArray<std::string, 0, GunKinds> GunCodeName;  // 3 letters, the weapon panel's name
extern IndexedArray<uint8_t, 0, GunKinds> GunHitDamage;     // damage of one hit
extern IndexedArray<uint8_t, 0, GunKinds> GunRange;         // cells a shot flies
extern IndexedArray<uint16_t, 0, GunKinds> GunEnergyCost;   // energy a shot takes
extern IndexedArray<uint8_t, 0, GunKinds> GunRefireDelay;   // recharge needed before the next shot
extern IndexedArray<uint8_t, 0, GunKinds> GunShotColour;    // colour 0..15 of the shot

// Indexed by MissileCode; entry 0 is 0 (empty name).
extern IndexedArray<std::string, 0, MissileKinds> MissileCodeName;  // 4 letters
extern IndexedArray<uint8_t, 0, MissileKinds> MissileHitDamage;

// Muzzles of one capital ship for one firing direction, as offsets from its
// centre in world cells (x right, y down): 1..5 across the bow
// from left to right as seen along the direction of fire, 9..11 on from 1 down
// the left side toward the stern; 6..8 unused. SetCapitalMountOffsets fills it
// and SetLaunchPosition reads it straight after.
extern IndexedArray<Modifiers, 1, 11> CapitalMountOffsets;

// Stores the values of the gun and missile tables; runs at program start.
void InitSpaceWeaponTables();

// The three below are asked of every gun of every computer ship on every
// frame, so they are written here for the compiler to inline.
// The cells a gun's shots reach, lengthened by its booster 1..3 (by 13/10,
// 16/10, twice); 0 for a code outside the table.
inline int BoostedGunRange(uint8_t gun, uint8_t boost) {
    if (!GunRange.Holds(gun)) return 0;
    int r = GunRange[gun];
    switch (boost) {
    case 1: return r * 13 / 10;
    case 2: return r * 16 / 10;
    case 3: return r * 2;
    default: return r;
    }
}
// The charge a gun needs between shots, shortened by its cooler 1..3 (to 4/5,
// 7/10, 3/5); 0 for a code outside the table.
inline int CooledRefireDelay(uint8_t gun, uint8_t cooler) {
    if (!GunRefireDelay.Holds(gun)) return 0;
    int d = GunRefireDelay[gun];
    switch (cooler) {
    case 1: return d * 4 / 5;
    case 2: return d * 7 / 10;
    case 3: return d * 3 / 5;
    default: return d;
    }
}
// A gun may fire once its charge reaches the cooled delay plus a third of its
// damage percent: a damaged gun is slower.
inline bool IsGunCharged(uint8_t gun, uint8_t cooler, uint8_t damage, uint8_t charge) {
    return charge >= CooledRefireDelay(gun, cooler) + damage / 3;
}

// The code-page-437 glyph of a shot of the gun flying along the heading; 0 for
// no gun or, for the line-drawn guns, no heading.
uint8_t ShotGlyph(uint8_t gun, uint8_t heading);

// Lays out CapitalMountOffsets for a capital class 201..205 firing along the
// heading; position 1 becomes (0, 0) for any class.
void SetCapitalMountOffsets(uint8_t capitalClass, uint8_t heading);

// Puts a new Shots (isShot) or Missiles entry at muzzle 1..5 of the ship at
// (x, y), from the offsets just laid out. A heading outside 1..32 puts it at
// (0, 0); an index outside its table changes nothing.
void SetLaunchPosition(bool isShot, bool largeHull, uint8_t heading, uint8_t muzzle, int index,
                       uint16_t x, uint16_t y);
