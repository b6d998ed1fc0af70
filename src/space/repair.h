// Automatic repair of the player's ship in flight: the repair droid mends one
// component at a time, the nanobots carried as cargo rebuild armour and mend
// guns and launchers. The space frame's slow step calls them.
#pragma once
#include <cstdint>

extern uint8_t RepairComponent;  // the ShipComponent 1..8 the droid works on, 0 none

// With no component chosen: the first damaged, not destroyed fitted one of
// thrusters, shields, generator, jets, afterburner, targeting, jump drive, scoop.
void PickRepairComponent();
// One percent off the chosen component; a whole or destroyed one is let go.
void RunDroidRepairStep();
// Armour, then guns, then launchers, one nanobot for each unit of work.
void RunNanobotRepair();
