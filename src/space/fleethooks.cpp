/*
 * Holds the one hook record the flight uses to reach the fleets.
 */
#include "space/fleethooks.h"

FleetHookRecord FleetHooks;
