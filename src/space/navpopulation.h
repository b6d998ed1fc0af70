// Filling a star system with ships when the player arrives: the casino ship,
// quest ships and fleets, then nav point by nav point the missions' pilots,
// cargo and ships, the ships remembered from a jump straight back, and the
// traffic of the factions at each nav point and on the lanes between them.
#pragma once
#include <cstdint>

// Per FactionCode 1..7: that faction's traffic may come to the nav point being
// populated; the player's missions clear the factions they keep away.
extern bool TrafficEnabled[8];

// Populates every nav point of the system (CurrentSystem, just entered) at once,
// with the player's ship already placed. A second call adds a second set.
void PopulateNavPoints(uint8_t system);

// The percent chance of the faction's (0..7) traffic at nav point nav of the
// system, drawn afresh from who holds the system, its occupation, the base at
// the nav point, where its jump link leads and whether a field lies there.
uint8_t EncounterChanceOf(uint8_t system, uint8_t nav, uint8_t faction);
// The traffic of factions 1..7 at nav point b by its EncounterChance rolls,
// each faction only while TrafficEnabled, with the pirate and merchant lanes
// toward the other nav points.
void SpawnNavPointTraffic(uint8_t system, uint8_t b);
