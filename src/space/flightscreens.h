// The full-screen screens opened from flight: the navigation map (which also
// runs the autopilot's frames) and the cargo hold.
#pragma once

void RunNavMap();
void RunCargoScreen();
