// The orders of faction fleets: what a fleet is told to do and what its ships
// then do, how fast it goes, how badly it is hurt, and the fleet a faction sends.
#pragma once
#include <cstdint>

// Gives fleet `fleet` FleetOrder `order` with its target and the nav point of
// the base to dock at (0 none), passes the order on to every ship that flies no
// formation slot and, with live while the fleet is in CurrentSystem, to its live
// ships; then measures the fleet's speed.
void SetFleetOrder(uint16_t fleet, uint8_t order, uint16_t target, uint16_t base, bool live);
// The fleet's Speed: its slowest ship, thrusters damage counted; 0 with a
// disabled ship. Live measures its ships in space (250 when none flies), else
// copies of its stored ships.
void ComputeFleetSpeed(uint16_t fleet, bool live);
// Percent of the fleet's ships lost or hurt beyond their shields; 0 for a fleet
// of no ships.
uint8_t FleetDamagePercent(uint16_t fleet);
// Sends the fleet to dock at the nearest base of its own kind, else at a base
// or a system its faction alone holds; leaves it alone when none is found.
void SendFleetToNearestBase(uint16_t fleet);
// The nearest fleet of the faction that fights no battle in its own system and
// passes a strength test against `enemyStrength` (none at 0); NoFleet when none.
uint16_t FindFleetToSend(uint8_t faction, uint8_t system, uint16_t enemyStrength);

// The fleet has reached its destination: it stops, and its repairs or a rebuild start.
void HandleFleetArrival(uint16_t fleet);
// The sum of the combat values of the fleet's existing ships, held to 65535.
uint16_t FleetStrength(uint16_t fleet);
