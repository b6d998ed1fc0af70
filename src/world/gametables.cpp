#include "world/gametables.h"

// interim: the dynamic tables (characters, passengers, on-foot objects, stains and smoke,
// the charted course, fleets, news, quest lists, the backpack and locker) are not built
// yet; each is emptied here as it arrives.
void ClearDynamicTables() {}
