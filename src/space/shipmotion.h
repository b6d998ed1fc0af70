// Motion of ships one world cell at a time along the 32 headings, and the
// 5 by 5 footprints of capital ships.
#pragma once
#include <cstdint>

// The cell one step from (x, y) along heading h: the primary axis always moves,
// the other on some steps chosen by phase (1..3), which advances; the eight main
// directions leave the phase alone. Up is y - 1, right x + 1.
void StepAlongHeading(uint8_t h, int x, int y, uint8_t& phase, int& nx, int& ny);

// Whether the capital ship's picture placed at (x, y) would cover only free cells
// (its own cells do not count), or only containers or pilots among free ones.
bool CapitalFootprintFree(uint16_t slot, uint16_t x, uint16_t y);
bool FootprintHasOnlyContainers(uint16_t slot, uint16_t x, uint16_t y);
bool FootprintHasOnlyPilots(uint16_t slot, uint16_t x, uint16_t y);
