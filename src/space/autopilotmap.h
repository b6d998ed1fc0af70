// The navigation map under the autopilot: one pass per space frame that shows
// "AUTOPILOT ENGAGED" on the current system's map, races the clock by six world
// sub-steps, waits a little once every 100 frames by the autopilot speed, and
// lets the player stop it with Esc.
#pragma once
#include <cstdint>

// The system timer in milliseconds; tests hand in a clock of their own.
extern uint32_t (*AutopilotClock)();

// The milliseconds waited once every 100 frames at autopilot speed 1..9; 0 for any other.
uint8_t AutopilotWait(uint8_t speed);
// When the autopilot has just engaged (or a pause ended): the live fleet ships
// folded back, the shots and missiles gone, and who is in radar range measured.
void SetUpAutopilot();
// One pass under the autopilot (RunNavMap's entry steps have run).
void RunAutopilotPass();
// The redraw of the map once every 100 frames, at most every 50 ms.
void RedrawAutopilotMap();
