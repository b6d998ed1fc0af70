#include "space/weapons.h"

// interim: nothing fires yet; guns, shots and missiles come with the weapons.
void FirePlayerWeapons() {}
// interim: see FirePlayerWeapons.
void FireFighterGuns() {}
// interim: see FirePlayerWeapons.
void FireCapitalGuns() {}
