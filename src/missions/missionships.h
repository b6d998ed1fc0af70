// What the player's missions put at a nav point when he arrives in its system:
// the pilots and cargo to be recovered and the ships to meet, escort or fight.
#pragma once
#include <cstdint>

void AddMissionEjectedPilots(uint8_t system, uint8_t navPoint, uint16_t x, uint16_t y);
void AddMissionCargoContainers(uint8_t system, uint8_t navPoint, uint16_t x, uint16_t y);
// Also clears the entries of TrafficEnabled that the missions keep away from the nav point.
void AddMissionShips(uint8_t system, uint8_t navPoint, uint16_t x, uint16_t y);

// The ship (kind 0 fighter, 1 capital ship) is one the player escorts for a
// running mission: a convoy ship, or the escorted ship of its mission.
bool IsEscortedMissionShip(uint8_t kind, uint16_t slot);
// Settles the running mission the ship belongs to when it meets the player or
// leaves: cargo handed over, a convoy ship crossed off, an escort completed.
void HandOverMissionCargo(uint8_t kind, uint16_t slot);
