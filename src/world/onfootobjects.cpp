#include "world/onfootobjects.h"

std::vector<BoardedShipRecord> BoardedShips;
std::vector<PassengerRecord> Passengers;
uint16_t PassengerListCount = 0;

// interim: the boarded ships and the passengers only; blood, smoke, ground
// objects, reserved cells, pathing directions, doors, the backpack and the
// locker are emptied here as they are built.
void ClearOnFootLists() {
    BoardedShips.clear();
    Passengers.clear();
    PassengerListCount = 0;
}
