#include "onfoot/onfootworld.h"

int16_t ViewOriginX = 0, ViewOriginY = 0;
bool PlayerOnFoot = false;
bool ArriveAtShipHatch = true;
uint8_t PlayerQuickness = 0, ZephraneLevel = 0;
int32_t CarriedWeight = 0;

// interim: the Characters table is not built yet, so nobody is equipped or reset;
// it comes with the on-foot world.
void GiveRandomEquipment(uint8_t, bool) {}
