// The cockpit: ten small instrument panels drawn over the edges of the space
// view after everything else of the frame. Every panel draws its box and every
// cell inside it on each call, so nothing of an earlier frame stays.
#pragma once
#include <cstdint>

#include "platform/screen.h"

constexpr uint8_t BoxColour = White;  // the lines of the panels' boxes

// The moving highlight on the damage list's line of the component the repair
// droid works on: the label position and the frames since it last stepped.
extern uint8_t RepairSweepPos;
extern uint8_t RepairSweepTimer;

void ShowAllCockpitPanels();
// Panels 1..10 whose CockpitPanelShown flag is set, in that order.
void DrawCockpit();
void DrawWeaponsPanel();
void DrawLockWarning();
void DrawSetSpeed();
void DrawActualSpeed();
// The repair highlight starts again from the front of the label.
void RestartRepairSweep();

// Armour and Shield of the player's ship on a side 1..4 over their maxima; 0
// when the value is 0 (or the side has no maximum).
double PlayerArmourFraction(uint8_t side);
double PlayerShieldFraction(uint8_t side);

// Armour (or Shield) of a ship's side 1..4 over its maximum; 0 when the value
// is 0 (or there is no maximum).
template <typename Ship>
double SideFraction(const Ship& s, uint8_t side, bool armour) {
    if (side < 1 || side > 4) return 0;
    uint16_t value = armour ? s.Armour[side] : s.Shield[side];
    uint16_t most = armour ? s.MaxArmour[side] : s.MaxShield;
    if (value == 0 || most == 0) return 0;
    return static_cast<double>(value) / most;
}

// Shared with the target readout's small picture of a ship:
// how many of the thresholds step, 2 step, .. count x step a fraction exceeds,
int ThresholdsPassed(double fraction, int count, double step);
// the glyph of a filled fraction (219, 178, 177, 176 by quarters, 0 for none),
uint8_t FillGlyph(double fraction);
// the glyph of shield cell k 1.. when n thresholds are passed (4 per cell; 0 none),
uint8_t ShieldCellGlyph(int passed, int cell);
// and the hull's colour by its recovery since the last disabling hit.
uint8_t HullColour(bool disabled, uint16_t disabledTimer, uint16_t disabledDuration);
