// The space view: its layers drawn in order, the explosions and flashes, and
// the cockpit panels over it. Every layer draws only what lies in the view
// (screen columns 1..78, rows 1..47) and changes nothing but its own counters.
#pragma once
#include <cstdint>
#include <string>

// A glyph at world cell (x, y), when the space view shows that cell.
void PutWorldCell(int x, int y, uint8_t colour, uint8_t glyph);
void DrawStarfield();
void DrawTargetBrackets();
void DrawSpeakerBrackets();
void DrawShots();
void DrawMissiles();
// Claims a field entered for the first time (emptying the asteroid table for
// it), then draws the whole asteroids in view while the player is in a field.
void DrawAsteroids();
void DrawCargoContainers();
void DrawEjectedPilots();
// All live fighters, the player's last; all live capital ships and those in
// the first nine stages of their explosion, the player's again last.
void DrawFighters();
void DrawCapitalShips();
// One ship in its colour with the mark six cells ahead where it points.
void DrawFighter(uint16_t slot);
void DrawCapitalShip(uint16_t slot);
// A ship's colour in the view: the player's green, the others by the radar.
uint8_t SpaceShipColour(bool isCapital, uint16_t slot);
// The growing white flash of a ship entering or leaving hyperspace around its
// world cell (x, y), by counter 1..12 (four figures of three frames each); any
// other counter draws nothing.
void DrawHyperspaceFlash(uint16_t x, uint16_t y, uint8_t counter);
// The flash of every fleet ship arriving by jump.
void DrawJumpInFlashes();
// Counts the red flash of a hit down and paints it: a solid rim fraying toward
// the middle, in one pattern for the whole flash.
void DrawHitFlash();
// The same over the on-foot view (rows 1..48), with no sequence test.
void DrawHitFlashOnFoot();
void DrawHitFlashCell(int column, int row, uint8_t colour);
// Counts the jump's flash down and fills the view grey, white, grey.
void DrawJumpFlash();
// The things of space after the shots: asteroids, cargo, pilots, the ships,
// and the player's own ship once more on top.
void DrawSpaceObjects();
// The space view drawn again as the last frame left it, over what the screen
// holds, for a box shown over flight: the stars, the jump points' vortices, the
// bases and their lights, the brackets (not during a jump, landing or death,
// nor with the radar's static), shots, missiles, asteroids, cargo, pilots,
// ships, the player's own ship once more, explosions and flashes, and the
// cockpit (not during those sequences). Nothing advances: the blink, the
// flashes' counts, the readout's scroll, the repair sweep and the game's
// generator stand as they were.
void RepaintSpaceView();
// A white glyph or text at a world cell, where it lies in the view.
void PutSpaceGlyph(uint16_t x, uint16_t y, uint8_t glyph);
void WriteSpaceText(uint16_t x, uint16_t y, const std::string& text);
