// The running quest keeps the state of its people when the player leaves a
// base, so that a person wounded, disarmed or moved stands so at the next landing.
#pragma once

// Writes the state of the people of the current place into the quest records
// of the same full name (exactly, with case; the first of two alike wins). A
// person off the base (aboard a ship) keeps his record's cell.
void StoreQuestCharacterStates();
