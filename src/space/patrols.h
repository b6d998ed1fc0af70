// Patrols searching the player's ship for contraband, and the scan of his target.
#pragma once
#include <cstdint>

#include "world/indexedarray.h"

// Per nav point 1..9 of the system: what the patrols there hold against the
// player this flight; a launch clears it.
extern IndexedArray<uint8_t, 1, 9> NavPointIncidents;

extern uint8_t PatrolNavPoint;          // the nav point the searching patrol keeps watch at
extern bool SearchFoundContraband;      // the verdicts of the running search, decided at its start
extern bool SearchFoundCompartments;
extern bool SearchFoundCorpse;
extern uint8_t ScanStepCounter;         // 0..25: the target scan works on every 26th call

// Every slow step in flight: a militia or government patrol waiting at a nav
// point near the player may hail him, hold him for a search and then let him
// go or fine him and attack.
void RunPatrolSearch();
// Every frame in flight: the radar identifies the player's target over time.
void ScanTarget();
