#include "fleets/news.h"

#include "fleets/marketevents.h"
#include "world/textlines.h"

std::vector<std::string> NewsLines;
std::vector<uint8_t> NewsKinds;
uint16_t NewsLineCount = 0;
uint8_t NewsPageMode = 1;

void ResetNewsFeed() {
    NewsLines.clear();
    NewsKinds.clear();
    NewsLineCount = 0;
    ResetMarketEvents();
}

void UpdateNewsAndMarketEvents() { StepMarketEvents(); }

// interim: the story goes on top of the feed line by line as written, cut to 40
// characters; it is not wrapped or dated yet.
void PostNewsStory(uint8_t kind) {
    int count = 0;
    while (count < DialogueLineCount && !DialogueLines[count + 1].empty()) count++;
    for (int line = count; line >= 1; line--) {
        if (NewsLineCount >= MaxNewsLines) {
            NewsLines.pop_back();
            NewsKinds.pop_back();
            NewsLineCount--;
        }
        NewsLines.insert(NewsLines.begin(), DialogueLines[line].substr(0, 40));
        NewsKinds.insert(NewsKinds.begin(), kind);
        NewsLineCount++;
    }
}

// interim: no war news is written yet.
void ReportFleetEvent(uint16_t, uint16_t, uint8_t) {}
