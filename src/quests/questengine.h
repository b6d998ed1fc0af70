// The running quest: its scene, its quest-wide state and whether one runs.
#pragma once
#include <cstdint>
#include <string>

extern bool QuestRunning;             // a quest is loaded and running
extern std::string CurrentQuestName;  // base name of its compiled file, at most 8 characters

// QuestEventCode of the events raised outside the quest system.
constexpr uint8_t QuestEventShipIdentified = 9;
constexpr uint8_t QuestEventShipOrderCompleted = 12;
constexpr uint8_t QuestEventCredits = 18;

// One event offered to the running quest.
struct QuestEventRecord {
    uint8_t Kind = 0;    // QuestEventCode 1..30
    uint16_t Number = 0;
    std::string Name;
    int64_t Value = 0;  // wide enough for a balance of credits
};

// The last event offered while a quest ran, and how many were offered.
extern QuestEventRecord LastQuestEvent;
extern uint32_t QuestEventsOffered;

// Whether a character of the running quest bears this full name ("First Last",
// or the first name alone); never while no quest runs. New people are named apart
// from them.
bool QuestCharacterBearsName(const std::string& fullName);
// Clears the state of the running quest scene: the quest characters no longer
// active, the dialogues, bartender lines, cleared nav points, nav-point
// markers and triggers emptied, every quest ship back to its defaults.
void ClearSceneTables();
// Clears the quest-wide state (variables, items, timers, missions and every
// quest character at its defaults) and removes the quest items from the world.
void ClearQuestTables();
// Offers a game event to the running quest's triggers; nothing happens unless
// QuestRunning. True when a trigger fired.
bool RaiseQuestEvent(uint8_t event, uint16_t number, const std::string& name, int64_t value);
// The CREDITS event of a change of the player's credits: the balance before
// it, truncated to whole credits.
void RaiseCreditsEvent(double before);
