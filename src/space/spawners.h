// Putting one computer-flown ship of a class into the current system near a
// point, or on the line between two points, on a cell nothing else occupies:
// the common entry of traffic, mission ships and the casino ship's company.
#pragma once
#include <cstdint>

// Tries this many candidate cells before giving up on a ship.
constexpr int SpawnCandidateLimit = 1000;

// Builds a fighter of the class near anchor (x, y), or, when x2 is not 0, near
// a point of the line from the anchor to (x2, y2); navPoint (0 none) is the
// nav point the ship belongs to, where a merchant lands or jumps out. The ship
// flies first to the anchor. Returns its Fighters slot, or NoShip when no free
// cell was found, the table is full or the class is unknown: then nothing is built.
uint16_t SpawnFighter(uint8_t shipClass, uint16_t x, uint16_t y, uint16_t x2, uint16_t y2, uint8_t navPoint);
// The same for a capital ship, whose whole picture must land on free cells.
uint16_t SpawnCapitalShip(uint8_t shipClass, uint16_t x, uint16_t y, uint16_t x2, uint16_t y2, uint8_t navPoint);
