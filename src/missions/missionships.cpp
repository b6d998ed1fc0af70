#include "missions/missionships.h"

// interim: missions put no pilots into space yet.
void AddMissionEjectedPilots(uint8_t, uint8_t, uint16_t, uint16_t) {}
// interim: missions put no cargo into space yet.
void AddMissionCargoContainers(uint8_t, uint8_t, uint16_t, uint16_t) {}
// interim: missions put no ships into space yet and keep no traffic away.
void AddMissionShips(uint8_t, uint8_t, uint16_t, uint16_t) {}
// interim: no mission has the player escort a ship yet.
bool IsEscortedMissionShip(uint8_t, uint16_t) { return false; }
// interim: no mission hands over cargo to a ship yet.
void HandOverMissionCargo(uint8_t, uint16_t) {}
