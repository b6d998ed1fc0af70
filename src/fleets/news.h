// The news feed: war news and general stories, newest first.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "world/indexedarray.h"

constexpr size_t MaxNewsLines = 255;
constexpr size_t NewsLineWidth = 40;
constexpr int NewsStoryLineCount = 10;
constexpr uint8_t GeneralNewsKind = 7;  // market-event stories; war news takes its faction's colour

extern std::vector<std::string> NewsLines;  // index 0 the newest line, at most 40 characters each
extern std::vector<uint8_t> NewsKinds;      // the kind of each line, parallel to NewsLines
extern uint16_t NewsLineCount;              // entries of both
extern uint8_t NewsPageMode;                // the news pages' filter: 1 all, 2 general news only, 3 war news only
// The copy of the feed the news pages show, as NewsPageMode filters it.
extern std::vector<std::string> ShownNewsLines;
extern std::vector<uint8_t> ShownNewsKinds;
extern uint16_t ShownNewsLineCount;

// The lines of the story being posted, wrapped to the feed's width.
extern IndexedArray<std::string, 1, NewsStoryLineCount> NewsWrapLines;

// Wraps the story written in DialogueLines (world/textlines.h) at 39
// characters, dates it, adds a blank line and puts it on top of the feed with
// the kind (its colour); an empty first line posts nothing.
void PostNewsStory(uint8_t kind);
// Puts NewsWrapLines 1..count on top of the feed, line 1 on top; past 255
// lines the oldest fall off.
void InsertNewsLines(uint8_t count, uint8_t kind);
// Rebuilds the shown copy: the lines NewsPageMode keeps, one blank line between
// stories and none on top.
void FilterNewsFeed();

// Empties the news feed, the market event slots and the recent event kinds.
void ResetNewsFeed();
// The hourly news step: ages the market events and starts new stories.
void UpdateNewsAndMarketEvents();

