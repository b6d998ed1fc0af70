// Making faction fleets: a slot in Fleets, an empty fleet by a nav point, and
// ships added to it one at a time.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

constexpr std::size_t MaxFleetShipNameLength = 255;

// The lowest free slot of Fleets (no system and no ships); when none is free the
// table grows by one fresh entry. NoFleet when the table cannot grow.
uint16_t FindFreeFleetSlot();

// A new empty fleet of the faction in the system, standing on the northern arc
// of the circle of radius 80 around the nav point (69 to 80 cells north of it):
// present, speed 90, order 1 (free), no repairs and nothing to rebuild. Returns
// its index; NoFleet, with nothing made, for a system or nav point not on the map.
uint16_t CreateFleetAtNavPoint(uint8_t system, uint8_t navPoint, uint8_t faction);

// Appends a ship to the fleet: existing, undamaged, with a random Id 0..65499,
// named `name` (cut to 255 characters) or, when that is empty, after its class,
// remembering its class, variant and name as the originals, and with the combat
// value of its undamaged copy. Returns its index in the fleet's Ships; NoFleet,
// with nothing added, for an index that names no fleet or a fleet that is full.
uint16_t AddShipToFleet(uint16_t fleet, uint8_t shipClass, uint8_t variant, uint8_t order, uint8_t orderTarget,
                        const std::string& name);

// Founds a new fleet of the faction at the base (1..46): its wings of ships are
// listed but not yet built; the first goes into construction, and the news
// tells of it. NoFleet, with nothing made, for a base that lies at no nav point.
uint16_t CreateRandomFleet(uint8_t faction, uint8_t base);
