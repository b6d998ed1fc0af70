#include "space/collisions.h"

// interim: nothing is rammed, smashed or scooped yet; a blocked ship just stays.
void EnterCell(uint16_t, uint16_t, uint8_t, uint16_t, bool) {}
// interim: nothing under a capital ship's picture is hit yet.
void CapitalFootprintCollisions(uint16_t, uint8_t, uint16_t, uint16_t) {}
