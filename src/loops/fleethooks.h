// What the fleets reach of the flight and the space simulation, through
// FleetSpaceHooks (fleets/spacehooks.h).
#pragma once

void InstallFleetHooks();
