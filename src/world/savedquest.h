// The running quest and the news as a saved game holds them: the quest's tables
// whole, the list of finished quests line by line, the market events with their
// stories, the news feed and the achievements. A quest that is not running is
// saved as the tables its resets leave.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "world/indexedarray.h"
#include "world/questrecords.h"
#include "world/records.h"

constexpr int SavedMarketEventSlots = 5;
constexpr std::size_t QuestNameLongest = 8;  // letters and digits, the base name of quests/<name>.qst

// The tables of the running quest, "[QUEST CHARACTERS]" to "[QUEST INFORMATION]".
struct SavedQuestTablesRecord {
    IndexedArray<QuestCharacterRecord, 1, QuestCharacterSlots> Characters;
    IndexedArray<QuestCharacterDialogueRecord, 1, QuestCharacterSlots> Dialogues;
    uint8_t BartenderExemptBase = 0;
    bool BartenderTold = false;
    IndexedArray<std::string, 1, QuestBartenderLineSlots> BartenderLines;
    IndexedArray<QuestMissionRecord, 1, QuestMissionSlots> Missions;
    IndexedArray<QuestShipRecord, 1, QuestShipSlots> Ships;
    IndexedArray<QuestShipDialogueRecord, 1, QuestShipSlots> ShipDialogues;
    IndexedArray<QuestVariableRecord, 1, QuestVariableSlots> Variables;
    IndexedArray<QuestTriggerRecord, 1, QuestTriggerSlots> Triggers;
    IndexedArray<QuestTimerRecord, 1, QuestTimerSlots> Timers;
    IndexedArray<QuestItemRecord, 1, QuestItemSlots> Items;
    std::vector<ClearNavRecord> ClearNavs;
    std::vector<NavMarkerRecord> NavMarkers;  // at most MaxQuestNavMarkers; System 0 a free entry
    bool Running = false;
    std::string Name;            // 1..8 letters and digits while Running, else empty
    uint16_t DoneCountdown = 0;  // frames until a quest just finished ends
    uint8_t InformationAdditions = 0;
};

// One market event: its base 1..46 and kind 1..29, or all values 0 for a free slot.
struct SavedMarketEventRecord {
    uint8_t Base = 0;
    uint8_t Hours = 0;
    uint8_t Stage = 0;
    uint8_t Kind = 0;
    std::string Subject;  // at most 60 characters
    bool Told = false;
};

// "[COMMODITY EVENTS]", "[NEWSFEED]" and "[ACHIEVEMENTS]".
struct SavedNewsRecord {
    IndexedArray<SavedMarketEventRecord, 1, SavedMarketEventSlots> Events;
    IndexedArray<uint8_t, 1, SavedMarketEventSlots> RecentKinds;
    std::vector<std::string> Lines;  // newest first, at most 255 of at most 40 characters
    std::vector<uint8_t> Kinds;      // one a line
    uint8_t PageMode = 1;            // 1 all news, 2 general only, 3 war only
    uint8_t Additions = 0;
    std::vector<std::string> Achievements;  // newest first, at most 50000 of at most 40 characters
};

struct SavedQuestRecord {
    SavedQuestTablesRecord Tables;
    std::vector<std::string> DoneList;  // "[COMPLETED QUESTS]": the plain lines of the finished quests' list
    SavedNewsRecord News;
};
