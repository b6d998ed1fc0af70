#include "space/weapons.h"

// interim: computer ships do not fire yet.
void FireFighterGuns() {}
// interim: see FireFighterGuns.
void FireCapitalGuns() {}
// interim: no shot flies yet.
void MoveShots() {}
// interim: no shot flies yet.
void ResolveShotHits() {}
// interim: no missile flies yet.
void MoveMissiles() {}
// interim: no missile flies yet.
void ResolveMissileHits() {}
// interim: no missile flies yet.
void SteerMissiles() {}
// interim: no missile locks on yet.
void UpdateMissileLocks() {}
// interim: the target stays until targeting is built.
void DropTargetBeyondRadar() {}
