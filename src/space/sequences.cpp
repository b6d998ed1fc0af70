#include "space/sequences.h"

// interim: the ship is never lost yet; the death sequence comes with the sequences.
void RunDeathSequence() {}
// interim: no jump runs yet.
void RunJumpSequence() {}
// interim: no landing runs yet.
void RunLandingSequence() {}
