// Hands the flight what it tells the fleets (FleetHooks, space/fleethooks.h).
#pragma once

void InstallFleetHooks();
