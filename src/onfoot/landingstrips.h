// The landing strips of the current base: their markings painted into the walking
// map, the ships parked on their pads, and the one-line labels the on-foot screens
// hang off lines and figures.
#pragma once
#include <cstdint>
#include <string>

#include "platform/screen.h"

constexpr uint8_t PlayerShipColour = Green;     // the player's own ship parked on a pad
constexpr uint8_t ParkedShipColour = LightGrey;  // every other ship parked on a pad

// Paints the strips of CurrentBase from the strip table and enters them into
// LandingStrips in table order (the caller clears every Direction first). A base
// number outside 1..46 marks nothing. Only glyph and colour of cells change.
void DrawBaseMarkings();
// Enters one strip into the first free entry of LandingStrips and paints its run
// (from the start towards the pad) and the ring around its pad. Refused, with
// nothing changed, when no entry is free, when start and pad share neither column
// nor row (or coincide), or for a capital strip whose start is nearer than 3 cells.
bool MarkLandingStrip(bool capital, uint8_t startX, uint8_t startY, uint8_t padX, uint8_t padY, uint8_t colour);

// Draws the picture of a ship type centred on (x, y): one glyph for a fighter, a
// 5 x 5 picture for a capital ship (spaces are transparent). Stamped into the walking
// map the cells turn solid, of kind 'Z' in PlayerShipColour and 'A'
// in any other colour; unstamped only the view shows it. A type without a picture
// draws nothing.
void DrawParkedShip(bool stamp, uint8_t x, uint8_t y, uint8_t colour, uint8_t shipType);
// One cell of a ship picture; cells off the map are left alone.
void PutShipCell(bool stamp, uint8_t glyph, int x, int y, uint8_t colour);
// True when the map cell lies within the 78 x 48 view, on unsigned coordinates.
bool IsMapCellInView(uint8_t x, uint8_t y);
// Turns strip 1..7's pad back into bare floor after its ship has left: the centre
// of a fighter pad, the 5 x 5 cells of a capital pad. Any other number changes nothing.
void ClearLandingPad(uint8_t strip);

// A one-line label framed on three sides, open towards (x, y): right-aligned the
// text ends at x - 1, else it starts at x + 1. Double lines win over dotted ones,
// else single lines.
void DrawLabelBox(int x, int y, bool rightAligned, const std::string& text, bool doubleLine, bool dotted,
                  uint8_t textColour, uint8_t frameColour);
