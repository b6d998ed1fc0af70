#include "casino/casinoship.h"

bool CasinoShipAfloat = true;
bool CarriesArmsOnCasino = false;

// interim: the casino ship and its guards are not put into space yet.
void SpawnCasinoShip() {}
