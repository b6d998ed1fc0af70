#include "space/patrols.h"

IndexedArray<uint8_t, 1, 9> NavPointIncidents;

// interim: no patrol searches yet.
void RunPatrolSearch() {}
// interim: targets are not scanned yet.
void ScanTarget() {}
