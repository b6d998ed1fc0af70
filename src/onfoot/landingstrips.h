// The ships parked on the landing strips of the current base.
#pragma once
#include <cstdint>

// Draws the class's picture (a fighter's glyph, a capital ship's 5 x 5 shape
// around the cell) at the strip cell (x, y); into the base map, the cells
// become open ground ('Z') in colour 2 and area 'A' in any other colour.
void DrawParkedShip(bool intoMap, int x, int y, uint8_t colour, uint8_t shipClass);
// Returns strip 1..7's ship area to floor: the single cell of a fighter strip,
// the 5 x 5 pad of a capital strip. Any other strip number changes nothing.
void ClearLandingPad(uint8_t strip);
