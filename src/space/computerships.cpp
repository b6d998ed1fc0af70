#include "space/computerships.h"

// interim: computer ships have no pilots yet.
void RunFighterPilots() {}
// interim: see RunFighterPilots.
void RunCapitalPilots() {}
// interim: see RunFighterPilots.
void RunFighterPilot(uint16_t) {}
// interim: see RunFighterPilots.
void RunCapitalPilot(uint16_t) {}
// interim: computer ships keep their speed until their throttles are built.
void RunFighterThrottles() {}
// interim: see RunFighterThrottles.
void RunCapitalThrottles() {}
// interim: see RunFighterThrottles.
void RunFighterThrottle(uint16_t) {}
// interim: see RunFighterThrottles.
void RunCapitalThrottle(uint16_t) {}
