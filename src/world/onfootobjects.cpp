#include "world/onfootobjects.h"

std::vector<BoardedShipRecord> BoardedShips;
