// The computer ships: their pilots, throttles, targets, sequences and
// docking with the player.
#pragma once
#include <cstdint>

void RunFighterPilots();
void RunCapitalPilots();
void RunFighterPilot(uint16_t slot);
void RunCapitalPilot(uint16_t slot);
void RunFighterThrottles();
void RunCapitalThrottles();
void RunFighterThrottle(uint16_t slot);
void RunCapitalThrottle(uint16_t slot);
void AcquireTargets();
// Jump-out, landing and cargo-transfer sequences of computer ships.
void RunShipSequences();
// Offers to dock when the player's ship has stopped beside its target.
void DockWithTarget();
