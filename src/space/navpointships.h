// What the player's missions put at a nav point when he arrives in its system:
// the pilots and cargo to be recovered, the ships to meet, escort, join or
// destroy, and the ambushes waiting at patrol, scouting and attack points.
// Every ship made here carries its mission's slot in MissionTag (the escorts
// of a capital-ship strike apart), and the slots the missions follow are
// written back into the mission's Params: NoShip where no ship could be made.
#pragma once
#include <cstdint>

// The pilots of rescue missions (kinds 109, 110) drifting near nav point
// navPoint of the system, whose position is (x, y).
void AddMissionEjectedPilots(uint8_t system, uint8_t navPoint, uint16_t x, uint16_t y);
// The containers of recovery missions (kinds 111, 112) near the nav point.
void AddMissionCargoContainers(uint8_t system, uint8_t navPoint, uint16_t x, uint16_t y);
// The mission ships and ambushes of the nav point. Called with every entry of
// TrafficEnabled set; clears those of the factions the missions keep away.
void AddMissionShips(uint8_t system, uint8_t navPoint, uint16_t x, uint16_t y);

// One ambush ship of the class near (x, y), tagged with the mission and
// guarding 500 cells around. Returns its slot, NoShip when none could be made.
uint16_t SpawnMissionShipAt(uint8_t shipClass, uint8_t mission, uint16_t x, uint16_t y);

// A person of mission 1..15 rides aboard the player's own ship: a bounty or a
// victim already taken is not met again in space.
bool MissionCharacterAboard(uint8_t mission);
