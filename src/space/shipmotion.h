// Motion of ships one world cell at a time along the 32 headings, and the
// 5 by 5 footprints of capital ships.
#pragma once
#include <cstdint>
#include <string>

#include "world/ships.h"

// The cell one step from (x, y) along heading h: the primary axis always moves,
// the other on some steps chosen by phase (1..3), which advances; the eight main
// directions leave the phase alone. Up is y - 1, right x + 1.
void StepAlongHeading(uint8_t h, int x, int y, uint8_t& phase, int& nx, int& ny);

// One frame of motion of every computer ship, fighters first.
void MoveComputerShips();
// One frame of motion of a computer ship: at the rhythm of its Speed it steps
// one cell along its Heading when the cell (a capital ship's whole picture)
// may be entered, and runs into whatever blocks it otherwise.
void MoveFighter(uint16_t slot);
void MoveCapitalShip(uint16_t slot);

// Whether the capital ship's picture placed at (x, y) covers only free cells
// (its own cells do not count). A computer ship finds an asteroid cell free
// half the time; the player's capital ship (slot 0) never does.
bool CapitalFootprintFree(uint16_t slot, uint16_t x, uint16_t y);
// Whether the footprint has obstacle cells and every one holds a container
// (resp. an asteroid, an ejected pilot).
bool FootprintHasOnlyContainers(uint16_t slot, uint16_t x, uint16_t y);
bool FootprintHasOnlyAsteroids(uint16_t slot, uint16_t x, uint16_t y);
bool FootprintHasOnlyPilots(uint16_t slot, uint16_t x, uint16_t y);

// Calls visit(x, y) for each non-blank cell of the ship's picture placed at
// (x, y), column by column and top to bottom within a column, until it
// returns false; false then. A cell off the world's edge ends the walk too.
template <typename Visit>
bool ForEachShapeCell(const CapitalRecord& ship, uint16_t x, uint16_t y, Visit visit) {
    for (int c = 1; c <= 5; c++)
        for (int r = 1; r <= 5; r++) {
            const std::string& line = ship.Shape[r];
            if (static_cast<int>(line.size()) < c || line[static_cast<size_t>(c - 1)] == ' ') continue;
            int cx = x + c - 3, cy = y + r - 3;
            if (cx < 1 || cy < 1 || cx > 65535 || cy > 65535) return false;
            if (!visit(static_cast<uint16_t>(cx), static_cast<uint16_t>(cy))) return false;
        }
    return true;
}
