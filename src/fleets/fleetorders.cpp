#include "fleets/fleetorders.h"

#include "world/fleetrecords.h"

// interim: the fleet keeps the order; its stored and live ships are not told
// yet, and a lost target fleet does not set it free.
void SetFleetOrder(uint16_t fleet, uint8_t order, uint16_t target, uint16_t base, bool) {
    if (fleet >= Fleets.size()) return;
    FleetRecord& f = Fleets[fleet];
    f.Order = order;
    f.OrderTarget = target;
    f.OrderBase = base;
}

// interim: nothing happens at the arrival yet (the stop, repairs and new pilots
// come with the fleets' orders).
void HandleFleetArrival(uint16_t) {}
