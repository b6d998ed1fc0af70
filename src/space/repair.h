// Automatic repair of the player's ship in flight: the repair droid and the nanobots.
#pragma once

void PickRepairComponent();
void RunRepairCountdown();
void RunNanobotRepair();
