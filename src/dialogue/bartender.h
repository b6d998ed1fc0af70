// The bartender: the gossip of the base and of the market, hints and stories.
// He remembers what he has told during a visit; the memory is dealt anew at every
// arrival, so some of it can be heard again.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/filehelpers.h"
#include "world/indexedarray.h"
#include "world/questrecords.h"  // BartenderQuestLineTold
#include "world/textlines.h"

constexpr int BartenderHints = 9, BartenderTopics = 6, BartenderEventSlots = 5;
constexpr int BartenderStoryKinds = 29;  // market events 1..29 have a story

// True: told this visit, or not to be told.
extern IndexedArray<bool, 1, BartenderHints> BartenderHintsTold;
extern IndexedArray<bool, 1, BartenderTopics> BartenderTopicsTold;  // one flag per topic number at every kind of base

// The texts of data/bartender.txt by entry: the stories 1..29, the hints, the
// topics of base kinds 1..5, the rum brush-off and the closer about the player's
// line of work. An entry that is empty is missing.
constexpr int BartenderEntries = 70;
constexpr int FirstHintEntry = 30, FirstTopicEntry = 39, RumEntry = 69, LineOfWorkEntry = 70;
extern IndexedArray<std::vector<std::string>, 1, BartenderEntries> BartenderTexts;
// The most lines entry `entry` may have: a story 5, a hint 5, a topic 7, the
// two single remarks 1.
constexpr std::size_t BartenderEntryLineLimit(int entry) { return entry < FirstTopicEntry ? 5 : entry < RumEntry ? 7 : 1; }
// The texts file holds the count line, then every entry at its most lines and
// the "/" that closes it; nothing after the last entry is read. At the longest
// line the dialogue box keeps, that is all the bytes the texts can take: a
// larger file is damaged.
constexpr std::size_t MostBartenderFileLines = [] {
    std::size_t lines = 1;
    for (int entry = 1; entry <= BartenderEntries; entry++) lines += BartenderEntryLineLimit(entry) + 1;
    return lines;
}();
constexpr uint64_t LargestBartenderFileBytes = LargestLineFileBytes(MostBartenderFileLines, DialogueLineLimit);

// Fills BartenderTexts from the file's text; false when the file is short or
// broken, keeping the entries read before the fault and none after it.
bool ParseBartenderTexts(const std::string& text);
// Reads data/bartender.txt once; a fault shows the error box that once.
void LoadBartenderTexts();

// The memory of a new arrival: each topic untold with chance 1/3, every market
// event untold, each hint untold with chance 1/4, the quest's lines untold.
void DealBartenderMemory();

void TalkToBartender(uint8_t colour);
