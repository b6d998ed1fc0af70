// The running quest keeps the state of its people when the player is thrown off
// a base, so that they stand as they were when he comes back.
#pragma once

// Writes the state of the quest's people on the place being left into the quest tables.
void StoreQuestCharacterStates();
