#include "onfoot/combat.h"

// interim: only the flag the music reads; the combat mode itself comes with on-foot combat.
bool CombatMode = false;
