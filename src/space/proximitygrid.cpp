#include "space/proximitygrid.h"

// interim: the grid itself is not built yet, so the ship is not registered
// anywhere; ships keep their square in GridX and GridY all the same.
void AddToProximityGrid(uint16_t, uint16_t, uint16_t, bool) {}

// interim: the grid itself is not built yet, so there is nothing to take out.
void RemoveFromProximityGrid(uint16_t, uint16_t, uint16_t, bool) {}

// interim: the grid itself is not built yet, so there is nothing to empty.
void ClearProximityGrid() {}
