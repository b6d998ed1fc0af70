// Lines of sight and fire between two cells of the walking map, and the time units
// of on-foot combat: what an action or a step costs, and the clamped counters the
// units are booked into.
#pragma once
#include <cstdint>

// The time units the player has used in combat mode, within -32000..32000.
extern int16_t TimeUsed;

// All four walk the same integer line from the first cell to the second and may pass
// diagonally by one wall corner but not between two walls meeting at a corner. A
// line with an end off the map is closed.
// Smoke spreading and the path finder: every cell but the start must let sight through.
bool IsLineOpen(int x1, int y1, int x2, int y2);
// A grenade's blast: the same test.
bool IsBlastLineOpen(int x1, int y1, int x2, int y2);
// A character's sight: the cells between let sight through and hold nobody, and no
// cell of the line, the ends included, lies in smoke.
bool CanSee(int x1, int y1, int x2, int y2);
// The player's shot: the cells between let sight through, hold nobody, are revealed
// to him and lie in no smoke.
bool IsShotLineClear(int x1, int y1, int x2, int y2);
// The aim line: the cells of the player's line of fire, up to the first that closes
// it, drawn with the glyph where they lie on screen.
void DrawAimLine(int x1, int y1, int x2, int y2, uint8_t colour, uint8_t glyph);
// The flight of a thrown grenade from (x1, y1) toward (x2, y2), shown cell by cell
// with the glyph: it comes down before a wall, a person or (one time in two) a
// table, and on the target at the latest. The cell it lands on is left in endX, endY.
void DrawThrowLine(int x1, int y1, int x2, int y2, uint8_t colour, uint8_t glyph, int& endX, int& endY);

void AddTimeUsed(uint16_t n);
void SubtractTimeUsed(uint16_t n);
// Character i's TimeBudget grows by n, to at most 32000.
void AddTimeBudget(uint8_t i, uint16_t n);
// The units an action of base time t takes at speed s for character i: fast people
// take less, slow and stunned ones more, the player less under a quickening drug.
uint16_t ActionTime(uint16_t t, uint8_t s, uint8_t i);
// The units one step takes: 50 straight, 70 diagonal at average speed, more on hurt
// legs, and for the player more as his load passes what he carries with ease.
uint16_t StepTime(bool diagonal, uint8_t i);
