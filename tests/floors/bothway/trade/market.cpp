#include "fleets/orders.h"
#include "trade/market.h"
