// The autodoc booth: a full-body scan that reveals the player's wounds, and
// the treatment of one wound at a time for credits.
#pragma once
#include <cstdint>

constexpr uint8_t AutodocScanHotspot = 2;
constexpr uint8_t WoundMarkHotspot = 100;  // + wound slot 1..20

// The picture shown and the waits between pictures; the game's own, stand-ins
// in tests that watch the animations frame by frame.
extern void (*AutodocPresent)();
extern void (*AutodocDelay)(int16_t ms);

// The scan: a bar runs down the body figure and back up, revealing the wounds
// it passes; every wound shows when it ends. 100 pictures, about 6 seconds.
void RunAutodocScan();
// Treats wound w (1..20) when the player can pay for it: it stops bleeding,
// gives back the health and condition it took and closes, 100 ms per point.
void TreatWound(uint8_t w);
// A press on hotspot h of the page; true for QUIT.
bool AutodocPress(uint8_t hotspot, bool banned);
// Tab on the result page jumps the pointer from wound mark to wound mark;
// `repeat` is the terminal's key repeat counter.
void AutodocTab(uint8_t& repeat);
// "CREDITS : " and the player's credits, centred on row 3 in white.
void DrawAutodocCredits();
// The player's bare body figure and the marks of his wounds.
void DrawAutodocBody();
