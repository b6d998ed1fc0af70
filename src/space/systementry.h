// Arrival in a star system: its nav points, jump points, bases with their
// pictures and lights, and asteroid fields built from the star map; and the
// text block that lists a system's bases and who holds it, for the maps.
#pragma once
#include <cstdint>

// Builds the space of system 1..32 into the emptied scene tables (the scene
// reset has run first): nav point k of the star map becomes NavPoints entry k.
// A selection of 0 becomes 1; the star map's answers describe the selected nav
// point (or, for a jump point, the system it leads to) when it returns. A
// system outside the map builds nothing.
void EnterSystem(uint8_t system);

// Writes the bases of the system with their kinds and the system's political
// status from column 51: from row 7 on the navigation map, else from row 31.
void SystemBasesText(uint8_t system, bool onNavMap);

// The label under a base's name on the maps; nullptr for the kinds shown bare.
const char* BaseKindLabel(uint8_t kind);
