#include "space/shipsystems.h"

// interim: shields stay as they are until the shield step is built.
void RegenerateShields() {}
// interim: the energy store stays full until the energy step is built.
void UpdatePlayerEnergy() {}
// interim: guns need no recharge until weapons are built.
void RechargeGuns() {}
// interim: launchers need no reload until weapons are built.
void ReloadLaunchers() {}
// interim: no ship is disabled yet.
void RecoverDisabledShips() {}
