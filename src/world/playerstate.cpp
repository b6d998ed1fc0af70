#include "world/playerstate.h"

IndexedArray<int8_t, 1, 7> FactionStanding;
