// The news feed: war news and general stories, newest first.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

constexpr size_t MaxNewsLines = 255;

extern std::vector<std::string> NewsLines;  // index 0 the newest line, at most 40 characters each
extern std::vector<uint8_t> NewsKinds;      // the kind of each line, parallel to NewsLines
extern uint16_t NewsLineCount;              // entries of both
extern uint8_t NewsPageMode;                // the news pages' filter: 1 all, 2 general news only, 3 war news only

// Empties the news feed, the market event slots and the recent event kinds.
void ResetNewsFeed();
// The hourly news step: ages the market events and starts new stories.
void UpdateNewsAndMarketEvents();
// Puts the story written in DialogueLines on top of the feed in the colour `kind`.
void PostNewsStory(uint8_t kind);

// What befell a fleet, and what the other argument of its report names.
enum FleetEvent : uint8_t {
    FleetEntersEvent = 1,               // it entered its (new) system
    FleetBattleEvent = 2,               // it attacks the fleet `other`
    FleetDestroyedEvent = 3,            // it was destroyed
    FleetLeavesEvent = 4,               // it left the system `other`
    FleetConstructionStartedEvent = 5,  // its building began at the base of nav point `other`
    FleetConstructionDoneEvent = 6,     // its building is finished there
};

// Writes and posts a war-news story about the fleet's event.
void ReportFleetEvent(uint16_t fleet, uint16_t other, uint8_t event);
