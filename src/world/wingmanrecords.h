// The record of a pilot for hire, kept with the world's tables because the saved
// game carries the roster as well as the conversations that fill it.
#pragma once
#include <cstdint>
#include <string>

#include "world/indexedarray.h"

constexpr int WingmanSlots = 12;  // WingmenForHire 1..12

// The candidate's equipment, one flag per choice: ship class 1 Vorkal, 2 Melquor,
// 3 Corvantis; guns 1 Laser .. 9 Fusion Cannon; booster and cooler Mk I..III;
// armour 1 Tungsten, 2 Duralith.
using WingmanShipFlags = IndexedArray<bool, 1, 3>;
using WingmanGunFlags = IndexedArray<bool, 1, 9>;
using WingmanMarkFlags = IndexedArray<bool, 1, 3>;
using WingmanArmourFlags = IndexedArray<bool, 1, 2>;

// One pilot for hire waiting at a base of the current system. The field order is
// the saved game's.
struct WingmanRecord {
    uint8_t Colour = 0;            // the colour he speaks in
    std::string Name;              // his NameKey, at most 40 characters
    uint8_t Base = 0;              // base 1..46 where he waits; 0 no candidate
    // The quality points of his equipment: part of his fee, and the
    // WingmanReputation he asks of the player before he offers himself.
    uint8_t RequiredStanding = 0;
    WingmanShipFlags ShipClass;    // exactly one set
    WingmanGunFlags Gun;           // exactly one set
    WingmanMarkFlags GunBooster;   // at most one set
    WingmanMarkFlags GunCooler;    // at most one set
    WingmanArmourFlags Armour;     // at most one set
    bool Met = false;              // the player has heard his offer once
    bool Hired = false;
    uint8_t Hours = 0;             // hours of service offered, 4..13
    uint16_t Fee = 0;              // credits asked
    uint16_t Id = 0;               // 1..65400; seeds his equipment on foot
};

