// A stored fleet ship as a live one: put into space as a real participant of
// the scene, or built into a slot of Fighters or Capitals as a copy that takes
// no part in it, to measure its combat value, the strength the off-screen
// battles add up.
#pragma once
#include <cstdint>

// The offset of formation slot `order` (7..14 close, 22..29 wide) from its
// leader, x eastward and y southward; (0, 0) for any other order.
struct FormationOffset {
    int Dx = 0;
    int Dy = 0;
};
FormationOffset FormationSlotOffset(uint8_t order);

// Puts ship `ship` of fleet `fleet` into space at (x, y) and returns its live
// slot. With x = y = 0 a ship flying a formation slot is placed by its leader's
// live ship; one whose leader is not in space is placed like a free ship of its
// fleet. It takes its leader's heading, speed and attitude when the leader
// flies, its stored order, name, faction (never more hostile than -19), the
// fleet-ship equipment and its stored damage. NoFleet, with nothing built, when
// the pair names no stored ship or no slot is free.
uint16_t SpawnFleetShip(uint16_t fleet, uint16_t ship, uint16_t x, uint16_t y);
// A place for a ship of the fleet that flies in no formation slot: the fleet's
// own position when it stands still (order 0), else a free place 14 cells west
// or north to 15 east or south of it, a free 5 by 5 block for a capital ship.
// After 1000 draws without one, the fleet's position.
void FindFleetShipPlace(uint16_t fleet, bool isFighter, uint16_t& x, uint16_t& y);
// The point `dx` cells east of (cx, cy) on the northern arc of the circle of
// the radius around it (|dx| at most half the radius), kept inside the world.
void NorthernArcPoint(uint16_t cx, uint16_t cy, int radius, int dx, uint16_t& x, uint16_t& y);
// A waypoint by a nav point: on the northern arc of radius 60, 30 cells west
// to 29 east of it.
void DrawNavWaypoint(uint16_t navX, uint16_t navY, uint16_t& x, uint16_t& y);

// Builds ship `ship` of fleet `fleet` into `slot` of the table of its class at
// (1, 1), out of the proximity grid, linked to its fleet and raised to top grade,
// with its stored damage when applyDamage is set. False, with nothing built,
// when the pair names no stored ship or the slot or the class is not in a table.
bool MaterialiseFleetShip(uint16_t fleet, uint16_t ship, uint16_t slot, bool applyDamage);

// The combat value of a fleet ship: from its guns, launchers, pilot, speed,
// manoeuvring jets and generator. With slot 0 a temporary copy with the stored
// damage is measured in a scratch slot past the end of its table (which keeps
// its count); otherwise the live ship in that slot. 0 when the pair names no
// stored ship or no slot is left for the copy.
uint16_t FleetShipCombatValue(uint16_t fleet, uint16_t ship, uint16_t slot);
