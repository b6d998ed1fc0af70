#include "space/weapons.h"

// interim: computer ships do not fire yet.
void FireFighterGuns() {}
// interim: see FireFighterGuns.
void FireCapitalGuns() {}
