/*
 * The one FleetSpaceHookRecord, every hook null until the loops fill it.
 */
#include "fleets/spacehooks.h"

FleetSpaceHookRecord FleetSpaceHooks;
