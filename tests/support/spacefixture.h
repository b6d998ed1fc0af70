// A clean space scene for the tests of the space simulation: empty ship tables
// and grid, no objects, the player's fighter in slot 0 at a given cell.
#pragma once
#include <cstdint>
#include <utility>
#include <vector>


// Empties the scene and the flight state, and sets the game clock back to where a
// program starts it; the player flies a class-1 fighter
// (PlayerShipType 1) at (x, y) with the view centred on it, registered in the grid.
void ResetSpaceScene(uint16_t x = 20000, uint16_t y = 20000);
// ResetSpaceScene at (20000, 20000) in Loye (system 2), whose four nav points lie
// 100 cells apart eastwards (nav point v at 20000 + 100 v).
void ResetSpaceSceneAmongFourNavPoints();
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
// Shots and missiles in flight.
int ActiveShots();
int ActiveMissiles();
// How often a ship is registered anywhere in the grid.
int GridEntriesOf(uint16_t ship, bool isFighter);

// The sounds the game played since StartFramesInScene, as (effect, loudness).
extern std::vector<std::pair<int, int>> HeardSounds;
// A clean scene run through whole space frames: the scene reset, the weapon tables
// built, the generator seeded, a running game at speed 0 that presents nothing,
// every key let go and the sounds recorded into HeardSounds.
void StartFramesInScene(uint32_t seed);
