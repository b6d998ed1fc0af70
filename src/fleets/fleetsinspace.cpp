#include "fleets/fleetsinspace.h"

// interim: no fleet is put into space yet; the fleets fly with the war simulation.
void PlaceFleetsInSpace(uint8_t) {}
