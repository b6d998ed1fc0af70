#include "onfoot/onfootworld.h"

int16_t ViewOriginX = 0, ViewOriginY = 0;
bool PlayerOnFoot = false;
bool ArriveAtShipHatch = true;
uint8_t PlayerQuickness = 0, ZephraneLevel = 0;
int32_t CarriedWeight = 0;
uint8_t PlayerX = 0, PlayerY = 0;
uint8_t PlayerLandingStrip = 0;

bool IsCellOnScreen(int x, int y) {
    int column = x - ViewOriginX, row = y - ViewOriginY;
    return column >= 1 && column <= 78 && row >= 1 && row <= 48;
}

// interim: the Characters table is not built yet, so nobody is equipped or reset;
// it comes with the on-foot world.
void GiveRandomEquipment(uint8_t, bool) {}
