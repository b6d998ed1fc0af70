// The war news of what befalls a fleet, and the bookkeeping that follows from
// it: who controls and who occupies a system, the battles under way, the fleets
// under construction, what the followers of a leaving fleet do, and the fleet
// markers of the player's system.
#pragma once
#include <cstdint>

// What befell a fleet, and what the other argument of its report names.
enum FleetEvent : uint8_t {
    FleetEntersEvent = 1,               // it entered its (new) system
    FleetBattleEvent = 2,               // it attacks the fleet `other`
    FleetDestroyedEvent = 3,            // it was destroyed (no ships left, still naming its system)
    FleetLeavesEvent = 4,               // it left the system `other`
    FleetConstructionStartedEvent = 5,  // its building began at the base of nav point `other`
    FleetConstructionDoneEvent = 6,     // its building is finished there
};

// Writes and posts a war-news story about the fleet's event and does what
// follows from it; any other event only empties the story being written.
void ReportFleetEvent(uint16_t fleet, uint16_t other, uint8_t event);
