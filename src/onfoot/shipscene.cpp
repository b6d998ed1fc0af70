#include "onfoot/shipscene.h"

#include "onfoot/onfootworld.h"

uint16_t WalkedShip = 0;
bool WalkedShipIsFighter = false;
uint16_t DockedShip = 65501;

// interim: no interior is built yet, so the player stays at the controls.
void BuildScene(uint16_t, uint16_t, uint8_t, uint8_t, uint8_t) { PlayerOnFoot = false; }
