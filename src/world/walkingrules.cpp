#include "world/walkingrules.h"

#include "world/gamestate.h"
#include "world/walkingmap.h"

uint8_t RentedRoom = 0;
char RentedRoomArea = 'X';

namespace {

}  // namespace

bool TileEnterable(int x, int y) {
    if (x < 1 || x > WalkingMapWidth || y < 1 || y > WalkingMapHeight) return false;
    const BaseFieldRecord& cell = WalkingMap[x][y];
    if (!cell.Walkable || cell.Occupant != NoOccupant) return false;
    // Nobody walks over the beds of the room the player has rented; the rule
    // belongs to the base and is off inside the flying ship.
    bool rentedBed = RentedRoom != 0 && cell.Kind == RentedRoomArea && cell.Glyph == BedGlyph;
    return PlayerOnFoot || !rentedBed;
}
