#include "world/onfootobjects.h"

std::vector<BoardedShipRecord> BoardedShips;
std::vector<PassengerRecord> Passengers;
uint16_t PassengerListCount = 0;
