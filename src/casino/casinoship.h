// The casino ship "Lucky Lady" in system 24.
#pragma once
#include <cstdint>

#include "world/ships.h"

constexpr uint8_t CasinoSystem = 24;    // the system the casino ship flies in
constexpr uint8_t CasinoNavPoint = 2;   // the nav point it keeps to
constexpr uint8_t CasinoShipSlot = 1;   // its slot among the capital ships
constexpr const char* CasinoShipName = "Lucky Lady";

extern bool CasinoShipAfloat;  // the casino ship still exists; set at every start of a game
// The player walks the casino ship carrying armour, a weapon or a grenade: the
// casino's guards keep its doors shut to him. The frame on foot aboard keeps it up to date.
extern bool CarriesArmsOnCasino;

// True when capital ship `slot` is the casino ship afloat in its own system:
// slot 1 under the casino's name.
bool IsCasinoShip(const CapitalRecord& c, uint16_t slot);
