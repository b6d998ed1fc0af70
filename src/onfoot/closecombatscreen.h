// The close-combat screen: the victim's body figure, the player's hands and feet as
// buttons, his chance of a clean blow on each zone, and a click that strikes. The
// "TIME" label it shows beside the mouse is placed as the aim loop's.
#pragma once
#include <cstdint>
#include <string>

// The zone of the body figure at screen cell (x, y): 1 head, 2 torso, 7 left arm,
// 8 right arm, 9 left leg, 10 right leg, 0 none.
uint8_t ZoneAtCell(int x, int y);
// The zone under the mouse.
uint8_t ZoneUnderMouse();

// The label of the player's left (slot 7) or right (slot 8) hand on its button:
// "HIT" empty, "USE " and a hand weapon's name, "HIT WITH " and anything else's,
// upper-cased and cut with "..." to fit its side.
std::string CloseCombatHandLabel(uint8_t slot);

// Where a "TIME" label of width `length` goes beside the cursor at screen cell
// (column, row): 1 above, 2 right, 3 below, 4 left, 5 right and up, 6 right and
// down, 7 left and down, 8 left and up.
uint8_t TimeLabelPlacement(int column, int row, int length);
// The top-left corner of a label of that placement and width.
void TimeLabelCorner(uint8_t placement, int column, int row, int length, int& x, int& y);
// The framed "TIME" label with the units, its top-left corner at (x, y).
void DrawTimeLabelBox(int x, int y, const std::string& units);

// The time label of the action under the mouse: kind 1 left hand, 2 right hand (with
// the hand's item), 3 left kick, 4 right kick.
void DrawCloseCombatTimeLabel(uint8_t kind, uint8_t item);
// The dotted line from the chosen button to the mouse, greyed on what lies beneath.
void DrawCloseCombatAimLine(int x1, int y1, int x2, int y2);
// RunCloseCombatScreen (combat.h) runs the screen.
