#include "onfoot/shipscene.h"

#include "onfoot/onfootworld.h"

// interim: no interior is built yet, so the player stays at the controls.
void BuildScene(uint16_t, uint16_t, uint8_t, uint8_t, uint8_t) { PlayerOnFoot = false; }
