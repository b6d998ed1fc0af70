#include "casino/casinoship.h"

bool CasinoShipAfloat = true;
