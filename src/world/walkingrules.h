// Who may step where on the walking map, and the hotel room the player rents.
#pragma once
#include <cstdint>

extern uint8_t RentedRoom;    // the hotel room the player rents on the current base; 0 none
extern char RentedRoomArea;   // the area letter of the rented room; 'X' when there is none

// True when a character may step onto the walking-map cell: walkable, nobody
// on it, and on a base not a bed (glyph 177) of the player's rented room.
// Cells outside the map are never enterable.
bool TileEnterable(int x, int y);
