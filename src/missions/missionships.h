// What the player's missions put at a nav point when he arrives in its system:
// the pilots and cargo to be recovered and the ships to meet, escort or fight.
#pragma once
#include <cstdint>

void AddMissionEjectedPilots(uint8_t system, uint8_t navPoint, uint16_t x, uint16_t y);
void AddMissionCargoContainers(uint8_t system, uint8_t navPoint, uint16_t x, uint16_t y);
// Also clears the entries of TrafficEnabled that the missions keep away from the nav point.
void AddMissionShips(uint8_t system, uint8_t navPoint, uint16_t x, uint16_t y);
