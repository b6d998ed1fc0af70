// The rules every ship interior layout must keep so that the player can walk his
// ship: checked by the layout packer before it writes a layout and by a test over
// every shipped layout. Each layout is stamped in every form the game can show it
// in (with and without the cargo expansion, empty and full hold, with every pod).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "onfoot/basemapcheck.h"

// The layout types of the player's own ships.
constexpr uint8_t OwnShipLayoutTypes[] = {1, 2, 3, 4, 5, 6, 201, 202, 205};

// The layout types of the craft the player boards (the casino ship 210 among them).
constexpr uint8_t BoardedShipLayoutTypes[] = {21, 41, 42, 61, 62, 63, 101, 203, 204, 210};

// Checks the plain lines of layout `type` (the game form). A boarded craft's
// layout is stamped where a docked scene puts it, with its hold, pods and cargo,
// and must have floor for its largest crew and ten more, and a 'D' floor cell
// for the weapons lying about; the casino ship's its staff posts, tables,
// machines, bar, chairs, checkpoint doors and the floor for its guests. The faults name layout
// cells (X, Y from 1), or the file line for a fault of the shape (X 0). It stamps
// into WalkingMap and sets the player's ship fields (type, expansion, turrets,
// cargo, guns) for each form; the caller restores what it needs.
std::vector<BaseMapFaultRecord> CheckShipLayout(uint8_t type, const std::vector<std::string>& lines);
// The crew a craft of the layout type has at most (the one in six included).
uint8_t LargestCrew(uint8_t type);
