// Building ships into the space tables: a new ship takes a slot from an allocator,
// is built into it for its class (and registered in the proximity grid), and then
// gets from its caller what the builder leaves open (faction of a hull class, pilot
// grade, orders, fleet links, mission tag). A fleet ship then gets its stored damage
// and, when its fleet is a veteran one, the top grade.
#pragma once
#include <cstdint>

// (Re)builds Fighters[slot] or Capitals[slot] as a live ship of the class at
// world cell (x, y) and registers it in the proximity grid. Builds nothing and
// returns false for a slot outside the table (the allocators' "no slot") or a
// value that is no class of the table.
bool BuildFighter(uint16_t slot, uint8_t shipClass, uint16_t x, uint16_t y);
bool BuildCapitalShip(uint16_t slot, uint8_t shipClass, uint16_t x, uint16_t y);

// A slot for a new ship: the first inactive computer slot that belongs to no
// fleet or held a formation order, else a new slot at the end (raising the
// count). NoShip when the table is full.
uint16_t AllocFighterSlot();
uint16_t AllocCapitalSlot();

// Applies the stored damage of the fleet ship behind a live ship. False, with
// nothing changed, when the slot lies outside its table or the ship's fleet
// links name no stored ship.
bool ApplyFleetShipDamage(bool isFighter, uint16_t slot);

// Raises a live fleet ship to top grade: best pilot and countermeasures, boosted
// guns, and for capital classes 201, 202 and 205 the richest of their armaments.
void UpgradeFleetShip(bool isFighter, uint16_t slot);
