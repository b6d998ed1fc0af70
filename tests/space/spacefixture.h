// A clean space scene for the tests of the space simulation: empty ship tables
// and grid, no objects, the player's fighter in slot 0 at a given cell.
#pragma once
#include <cstdint>

#include "world/ships.h"

// Empties the scene and the flight state; the player flies a class-1 fighter
// (PlayerShipType 1) at (x, y) with the view centred on it, registered in the grid.
void ResetSpaceScene(uint16_t x = 20000, uint16_t y = 20000);
// Makes the player fly a capital ship of the simple cross shape instead.
void MakePlayerCapital();
// Puts a live computer ship into the next slot, registered in the grid; returns its slot.
uint16_t AddFighter(uint16_t x, uint16_t y);
uint16_t AddCapital(uint16_t x, uint16_t y);
// Puts an asteroid, a container or an ejected pilot on a cell (the next free
// slot) and returns its slot; asteroids count only inside a field, so the
// player is put in field 1.
uint8_t AddAsteroid(uint16_t x, uint16_t y);
uint8_t AddContainer(uint16_t x, uint16_t y, uint8_t commodity, uint8_t amount, uint8_t missionSlot = 0);
uint8_t AddPilot(uint16_t x, uint16_t y, uint8_t faction, uint8_t missionSlot = 0);
// How often a ship is registered anywhere in the grid.
int GridEntriesOf(uint16_t ship, bool isFighter);
