// The full-screen screens opened from flight: the navigation map (which also
// runs the autopilot's frames) and the cargo hold.
#pragma once
#include <cstdint>

// Their buttons: dark grey on light grey, yellow on light grey where a button
// acts now or a tab is chosen.
constexpr uint8_t FaceColour = 120;
constexpr uint8_t LitColour = 126;

void RunNavMap();
void RunCargoScreen();
