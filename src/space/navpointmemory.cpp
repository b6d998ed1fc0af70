#include "space/navpointmemory.h"

IndexedArray<FighterRecord, 1, 20> RememberedFighters;
IndexedArray<CapitalRecord, 1, 10> RememberedCapitals;
