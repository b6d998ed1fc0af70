#include "space/weapons.h"

// interim: nothing fires yet; guns, shots and missiles come with the weapons.
void FirePlayerWeapons() {}
// interim: see FirePlayerWeapons.
void FireFighterGuns() {}
// interim: see FirePlayerWeapons.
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
