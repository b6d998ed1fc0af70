#include "casino/casinoship.h"

bool CasinoShipAfloat = true;
bool CarriesArmsOnCasino = false;
