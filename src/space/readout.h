// The two cockpit panels of the sensors: the readout (top right), showing the
// destination with its arrows and distance or the target with its name, shields,
// armour and lock, and the radar (bottom right). A damaged targeting system or a
// missing radar fills the readout with static instead of the target.
#pragma once
#include <cstdint>

#include "world/indexedarray.h"

// Age 1..4 of the noise pattern on show; 0 when none is held.
extern uint8_t RadarStaticFrames;
// The noise: entry [i][j] shows at screen column 68 + i, row j.
extern IndexedArray<IndexedArray<uint8_t, 1, 10>, 1, 10> RadarStaticPattern;

// Once a frame, before the view is drawn: whether the readout shows static
// (RadarStaticShown) and, at a new burst, a new pattern. Draws nothing.
void UpdateRadarStatic();
// Panel 3 and panel 8 of the cockpit.
void DrawTargetReadout();
void DrawRadar();
// One contact on the radar: by position within 50 cells, else on the rim by its
// bearing while nearer than RadarRange; nothing without a working radar.
void RadarBlip(uint16_t x, uint16_t y, uint8_t colour, uint8_t glyph);
// The long texts of the readout start again from their front.
void RestartReadoutScroll();

// Armour and Shield of the player's target ship on a side 1..4 over their
// maxima; 0 without a target ship or when the value is 0.
double TargetArmourFraction(uint8_t side);
double TargetShieldFraction(uint8_t side);
