// Two subsystems that include each other both ways, a pair not on the list: the floor check must catch it.
#include "fleets/orders.h"
#include "trade/market.h"
