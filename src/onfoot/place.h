// The people of the place: who stands where, the
// clean-up when the player moves on, and the reset at the start of a stay.
#pragma once
#include <cstdint>

// The player (character 0) belongs to every place, whatever his fields; the place
// rule of the other entries is IsCharacterInScene and its companions.
bool IsCharacterHere(uint8_t i);
// The side of a column in a scene of two ships: true for the player's own ship
// (columns above 43), false for the other craft; always true otherwise.
bool SideOfColumn(int x);

// The lowest index of a present, living character standing on (x, y), whatever its
// place; 250 when there is none.
uint8_t CharacterOnCell(uint8_t x, uint8_t y);

// Moves the characters 1.. in use down over the free entries, keeping their order.
// References between characters (Target, Target2 and a GuardedCharacter that names
// a person) follow the entries they name; those naming a dropped entry become 250.
void CompactCharacters();
// Drops every ground object that lies off the player's own ship, quest items apart.
void DropForeignGroundObjects();
// Keeps of the on-foot tables only what lies aboard the player's own ship: on
// landing, on a jump to another system and when the player takes the controls.
void KeepOnlyOwnShipEntities();
// The start of every stay on a base (a landing, a new game, a loaded game).
void ResetOnFootState();
