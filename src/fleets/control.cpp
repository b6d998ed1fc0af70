#include "fleets/control.h"

// interim: no system has a home faction yet; the table of the factions' home
// systems comes with the war simulation.
uint8_t HomeFactionOfSystem(uint8_t) { return NoFaction; }

// interim: no fleets yet; the fixed starting fleets come with the war simulation.
void CreateStartingFleets(uint8_t) {}
