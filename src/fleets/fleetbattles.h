// Battles between fleets fought away from the player: one round a game minute,
// each fleet's strength shared out as damage among its enemies and dealt to
// their ships in random hits.
#pragma once
#include <cstdint>

// Deals one hit of `damage` to ship `ship` of fleet `fleet`: to its live ship
// when the fleet is in the player's system under the autopilot, else to a copy
// built for the hit, whose damage and combat value go back into the fleet.
void ApplyBattleHit(uint16_t fleet, uint16_t ship, uint16_t damage);
// Adds 16-bit strengths or damages, stopping at 65535 rather than wrapping.
uint16_t AddCapped(uint16_t a, uint32_t b);
