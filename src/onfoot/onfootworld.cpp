#include "onfoot/onfootworld.h"

int16_t ViewOriginX = 0, ViewOriginY = 0;
bool PlayerOnFoot = false;
