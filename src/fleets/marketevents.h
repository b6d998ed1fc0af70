// The market events that news stories start at bases: a record harvest, a
// factory fire, a holiday season ... While one runs, the commodity market of its
// base treats the commodities concerned differently.
#pragma once
#include <cstdint>
#include <string>

#include "world/indexedarray.h"

constexpr int MarketEventSlots = 5;  // searched in the order 1..5

// Per slot: the event's base 1..46 (0 = the slot is free) and its
// MarketEventKind 1..29 (0 = none).
extern IndexedArray<uint8_t, 1, MarketEventSlots> MarketEventBases;
extern IndexedArray<uint8_t, 1, MarketEventSlots> MarketEventKinds;
// Per slot: what the news wrote with the event, at most 60 characters: a person's
// name key, an animal's name, or a digit choosing how the story goes.
constexpr size_t MarketEventDetailLimit = 60;
extern IndexedArray<std::string, 1, MarketEventSlots> MarketEventDetail;

// Empties slot 1..5; other numbers change nothing.
void ClearMarketEvent(int slot);
