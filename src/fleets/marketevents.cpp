#include "fleets/marketevents.h"

IndexedArray<uint8_t, 1, MarketEventSlots> MarketEventBases;
IndexedArray<uint8_t, 1, MarketEventSlots> MarketEventKinds;

void ClearMarketEvent(int slot) {
    if (!MarketEventBases.Holds(slot)) return;
    MarketEventBases[slot] = 0;
    MarketEventKinds[slot] = 0;
}
