// What each ship type is inside: the geometry of its interior layout (size,
// airlocks, pilot and turret consoles, cargo area), how much cargo it holds,
// whether a cargo expansion fits, and the cargo ship a transport job flies.
// Layout coordinates count columns and rows of the layout from 1.
#pragma once
#include <cstdint>

#include "world/indexedarray.h"

constexpr uint8_t CasinoLayoutType = 210;  // the casino ship's interior, which no class names

// The geometry of the type last given to SetShipInteriorGeometry; all 0 for a
// type without an interior.
extern uint16_t LayoutWidth, LayoutHeight;
extern uint8_t LayoutEntranceX;  // the side airlocks' distance from the left and right edges
extern uint8_t LayoutEntranceY;  // the side airlocks' row
// Cargo boxes fill rows from CargoAreaX rightwards, the first row at CargoAreaY,
// further rows upward; CargoRowLength boxes a row, 0 no cargo area.
extern uint16_t CargoAreaX, CargoAreaY;
extern uint8_t CargoRowLength;
extern uint16_t PilotConsoleX, PilotConsoleY;
extern uint16_t SecondPilotConsoleX, SecondPilotConsoleY;  // 0, 0 none
// Turret seats 2..4: the console and the pod's length (0 the type has no such turret).
extern IndexedArray<uint16_t, 2, 4> TurretConsoleX, TurretConsoleY;
extern IndexedArray<uint8_t, 2, 4> TurretPodLength;

// Publishes the geometry of a layout type; the cargo expansion moves only the
// cargo area's first row. A type without a layout leaves everything 0.
void SetShipInteriorGeometry(uint8_t shipType, bool cargoExpansion);
// Cargo units a type holds without the expansion; 0 for a type with no hold.
uint16_t ShipTypeCargoCapacity(uint8_t shipType);
// The types whose hold takes a cargo expansion (half as much again).
bool CargoExpansionFits(uint8_t shipType);
// A random cargo ship type whose expanded hold takes the amount; 0 when none can.
uint8_t PickCargoShipType(uint16_t amount);
