// The scenery of the space view: the swirling disc of every jump point and its
// outer ring, the marker of every plain nav point, the picture of every base in
// the colours of its kind, and the bases' blinking lights.
#pragma once
#include <cstdint>

// Stepped by every call of DrawBaseLights through 1..70; the navigation map
// blinks with it too.
extern uint8_t BlinkCounter;

void DrawJumpPointVortices();
// A colour for one cell of a vortex: blue, light blue, black or light cyan.
uint8_t RandomJumpPointColour();
void DrawBases();
// The picture of base slot 1..4, centred on its cell; spaces show the stars.
void DrawBasePicture(uint8_t slot);
// The colour of character ch on picture line 1..21, column 1..29 of a base of
// the kind and number.
uint8_t BasePictureColour(uint8_t kind, uint8_t baseNumber, uint8_t ch, int line, int column);
// Steps BlinkCounter, then draws the lights, the plain nav points and the rings
// of the jump points in the colours of the blink phase.
void DrawBaseLights();
