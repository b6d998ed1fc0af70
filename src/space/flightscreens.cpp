#include "space/flightscreens.h"

#include "space/flightstate.h"

// interim: there is no navigation map yet, so the autopilot cannot fly: it lets go at once.
void RunNavMap() { AutopilotEngaged = false; }
// interim: there is no cargo hold screen yet.
void RunCargoScreen() {}
