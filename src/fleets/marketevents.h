// The market events that news stories start at bases: a record harvest, a
// factory fire, a holiday season ... While one runs, the commodity market of its
// base treats the commodities concerned differently.
#pragma once
#include <cstdint>

#include "world/indexedarray.h"

constexpr int MarketEventSlots = 5;  // searched in the order 1..5

// Per slot: the event's base 1..46 (0 = the slot is free) and its
// MarketEventKind 1..29 (0 = none).
extern IndexedArray<uint8_t, 1, MarketEventSlots> MarketEventBases;
extern IndexedArray<uint8_t, 1, MarketEventSlots> MarketEventKinds;

// Empties slot 1..5; other numbers change nothing.
void ClearMarketEvent(int slot);
