// The computer ships: their pilots and throttles.
#pragma once
#include <cstdint>

void RunFighterPilots();
void RunCapitalPilots();
void RunFighterPilot(uint16_t slot);
void RunCapitalPilot(uint16_t slot);
void RunFighterThrottles();
void RunCapitalThrottles();
void RunFighterThrottle(uint16_t slot);
void RunCapitalThrottle(uint16_t slot);
