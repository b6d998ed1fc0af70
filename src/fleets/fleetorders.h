// The orders of faction fleets: what a fleet is told to do and what its ships
// then do, and a fleet's arrival at its destination.
#pragma once
#include <cstdint>

// Gives fleet `fleet` FleetOrder `order` with its target and the nav point of
// the base to dock at (0 none); with live, its ships in the current system
// take the order too.
void SetFleetOrder(uint16_t fleet, uint8_t order, uint16_t target, uint16_t base, bool live);
// The fleet has reached its destination.
void HandleFleetArrival(uint16_t fleet);
