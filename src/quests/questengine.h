// The running quest: its scene, its quest-wide state and whether one runs.
#pragma once
#include <cstdint>
#include <string>

#include "quests/questtables.h"  // ClearSceneTables and ClearQuestTables, which a quest's end calls

extern bool QuestRunning;             // a quest is loaded and running
extern std::string CurrentQuestName;  // base name of its compiled file, at most 8 characters

// The events a quest's triggers may wait for, as the game raises them: what the
// number, name and value of each carry is noted where a raiser needs it.
enum QuestEventCode : uint8_t {
    QuestEventCharacterKilled = 1,
    QuestEventJumped = 2,                  // number: the destination system; name: the system left
    QuestEventLanded = 3,                  // name: the base
    QuestEventMission = 4,                 // number: 1 completed, 2 expired, 3 failed
    QuestEventNavVisited = 5,              // number: the nav point; name: the system
    QuestEventShipDestroyed = 6,           // number: the ship's faction; name: the ship
    QuestEventShipDestroyedByPlayer = 7,
    QuestEventShipHitByPlayer = 8,
    QuestEventShipIdentified = 9,
    QuestEventTimer = 10,                  // number: the timer
    QuestEventVariable = 11,               // number: the variable
    QuestEventShipOrderCompleted = 12,     // name: the ship
    QuestEventItemAcquired = 13,
    QuestEventItemLost = 14,
    QuestEventCargoBought = 15,            // number: the commodity
    QuestEventCargoSold = 16,
    QuestEventCargoInHold = 17,            // value: the units held before the change
    QuestEventCredits = 18,                // value: the credits before the change
    QuestEventAreaEntered = 19,
    QuestEventLaunched = 20,               // name: the base
    QuestEventCharacterBlinded = 21,
    QuestEventCharacterHitByPlayer = 22,
    QuestEventCharacterKilledByPlayer = 23,
    QuestEventCharacterOrderCompleted = 24,
    QuestEventCharacterShotByPlayer = 25,
    QuestEventCharacterStunned = 26,
    QuestEventDocked = 27,                 // name: the other ship
    QuestEventBoarded = 28,                // name: the boarded ship
    QuestEventFactionAttitude = 29,        // number: the faction
    QuestEventDistanceTo = 30,             // number: the nav point; value: its previous distance
};

// The number a MISSION event carries: how the mission (or its objective) ended.
enum QuestMissionOutcome : uint8_t { QuestMissionCompleted = 1, QuestMissionExpired = 2, QuestMissionFailed = 3 };

// What a trigger's RESULT line does, as the scene loader codes it.
enum QuestActionCode : uint8_t {
    ActionChangeScene = 1, ActionChangeShipOrder, ActionChangeShipOrderTarget, ActionQuestDone, ActionMission,
    ActionTimerStart, ActionTimerStop, ActionTimerSet, ActionCreateShip, ActionRemoveMission, ActionVariable,
    ActionChangeShipAttitude, ActionCreateItem, ActionRemoveItem, ActionGiveItem, ActionPlaceItemOnBase,
    ActionRenameItem, ActionRemoveCredits, ActionRemoveCargo, ActionMarkNavPoint, ActionRemoveNavPointMark,
    ActionCreateCharacter, ActionChangeCharacterOrder, ActionChangeCharacterOrderTarget, ActionPlaceItem,
    ActionShowImage,
};

// A result raises events whose triggers raise more: past this depth an event
// is not offered (and the first such is logged), so that two triggers feeding
// each other end instead of breaking the stack.
constexpr int MaxQuestEventDepth = 256;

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
// Offers a game event to the running quest's triggers; nothing happens unless
// QuestRunning. Every trigger with a condition that matches it fires, in
// order, until one's results change the scene: true then. Events that results
// raise run through the entry that began the chain.
bool RaiseQuestEvent(uint8_t event, uint16_t number, const std::string& name, int64_t value);
// The same for the events the quest raises itself while a scene loads (its
// ONLOAD changes of timers and variables): offered to the triggers loaded so
// far, whose CHANGESCENE results are passed over in this chain.
bool RaiseQuestEventOnLoad(uint8_t event, uint16_t number, const std::string& name, int64_t value);
// Whether the chain of events running now began while a scene loaded.
bool QuestChainOnLoad();
// Trigger 1..25, offered the event by its condition 1..5: fires when every
// other condition holds as a state of the game and it has firings left. True
// when its results stopped the chain (a scene change).
bool FireQuestTrigger(int trigger, int condition);
// The CREDITS event of a change of the player's credits: the balance before
// it in whole credits, at most 2147483647 (the event's value is 32 bits). The
// one routine every raiser of the event calls; true as RaiseQuestEvent.
bool RaiseCreditsEvent(double before);
