// Fleets at rest repairing their damaged ships one point at a time and then
// rebuilding the ships they lost, until they are free for new orders; a new
// fleet is built the same way and its completion told in the news.
#pragma once
#include <cstdint>

// One resupply step of one fleet: the rebuild under way, then each repair slot.
void ResupplyFleet(uint16_t fleet);
