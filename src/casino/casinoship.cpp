/*
 * Decides whether a capital ship is the casino ship: slot 1, its name, still afloat, current
 * system.
 */
#include "casino/casinoship.h"

#include "world/starmap.h"

bool CasinoShipAfloat = true;
bool CarriesArmsOnCasino = false;

bool IsCasinoShip(const CapitalRecord& c, uint16_t slot) {
    return slot == 1 && c.Name == CasinoShipName && CasinoShipAfloat && CurrentSystem == CasinoSystem;
}
