#include "fleets/news.h"

#include "fleets/marketevents.h"

std::vector<std::string> NewsLines;
std::vector<uint8_t> NewsKinds;
uint16_t NewsLineCount = 0;
uint8_t NewsPageMode = 1;

void ResetNewsFeed() {
    NewsLines.clear();
    NewsKinds.clear();
    NewsLineCount = 0;
    for (int slot = 1; slot <= MarketEventSlots; slot++) ClearMarketEvent(slot);
}

// interim: no stories are written yet.
void UpdateNewsAndMarketEvents() {}

// interim: no war news is written yet.
void ReportFleetEvent(uint16_t, uint8_t, uint8_t) {}
