#include "space/patrols.h"

// interim: no patrol searches yet.
void RunPatrolSearch() {}
// interim: targets are not scanned yet.
void ScanTarget() {}
