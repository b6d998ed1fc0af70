#include "space/navpopulation.h"

// interim: the nav points stay empty until the traffic is built.
void PopulateNavPoints(uint8_t) {}
// interim: nobody flies with the player yet.
void SpawnEscorts(uint16_t, uint16_t) {}
