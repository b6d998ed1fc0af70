// The place rule of the on-foot tables: which characters, ground objects, stains
// and smoke belong to the scene being walked (a base, or ship interiors), the
// clean-up when the player moves on, and the reset at the start of a stay.
#pragma once
#include <cstdint>

// The hotel room the player has rented (an index of HotelRoomDoors, 0 none) and its area letter.
extern uint8_t RentedRoom;
extern char RentedRoomArea;

// The place rule. On a base an entry belongs when its ShipIndex is 65500; in a ship
// scene when it is 0 (the player's own ship) or WalkedShip or DockedShip of the
// walked ship's table. Indexes past the table's count never belong, except the
// player (character 0), who always does.
bool IsCharacterHere(uint8_t i);
bool IsGroundObjectHere(uint16_t i);
bool IsBloodHere(uint8_t i);
bool IsSmokeHere(uint16_t i);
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
