#include "fleets/marketevents.h"

IndexedArray<uint8_t, 1, MarketEventSlots> MarketEventBases;
IndexedArray<uint8_t, 1, MarketEventSlots> MarketEventKinds;
IndexedArray<std::string, 1, MarketEventSlots> MarketEventDetail;

void ClearMarketEvent(int slot) {
    if (!MarketEventBases.Holds(slot)) return;
    MarketEventBases[slot] = 0;
    MarketEventKinds[slot] = 0;
    MarketEventDetail[slot].clear();
}
