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
// Puts the next damaged ship of the fleet into its first empty repair slot; true
// when one was put.
bool FillRepairSlot(uint16_t fleet);
// Starts rebuilding the fleet's next lost ship; true when one was started.
bool StartShipReplacement(uint16_t fleet);
// The rebuild of ship `ship` is finished: it exists again as it was made; with
// live, it is put into the player's space.
void CompleteShipReplacement(uint16_t fleet, uint16_t ship, bool live);
// The fleet of the faction to send to the system: the nearest one in no battle;
// against an enemy of strength `enemyStrength` (0 none) a candidate goes only
// when its own strength / enemyStrength x 100 beats random(100). NoFleet none.
uint16_t FindFleetToSend(uint8_t faction, uint8_t system, uint16_t enemyStrength);
// The 16-bit sum of the combat values of the fleet's existing ships.
uint16_t FleetStrength(uint16_t fleet);
