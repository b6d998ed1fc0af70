#include "space/repair.h"

// interim: the repair droid does nothing yet.
void PickRepairComponent() {}
// interim: see PickRepairComponent.
void RunRepairCountdown() {}
// interim: the nanobots do nothing yet.
void RunNanobotRepair() {}
