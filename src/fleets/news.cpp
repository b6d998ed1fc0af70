#include "fleets/news.h"

std::vector<std::string> NewsLines;
std::vector<uint8_t> NewsKinds;
uint16_t NewsLineCount = 0;
uint8_t NewsPageMode = 1;

// interim: empties the feed only; the market event slots come with the news stories.
void ResetNewsFeed() {
    NewsLines.clear();
    NewsKinds.clear();
    NewsLineCount = 0;
}

// interim: no stories are written yet.
void UpdateNewsAndMarketEvents() {}
