#include "world/onfootobjects.h"

std::vector<PassengerRecord> Passengers;
uint16_t PassengerListCount = 0;
