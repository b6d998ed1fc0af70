// The tables of a running quest. The quest-wide tables (characters, items,
// missions, variables, timers) live for the whole quest; the scene tables
// (character and ship dialogues, ships, triggers, bartender lines, cleared nav
// points) are refilled at every scene change. The saved game writes every field
// in the order given here.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "world/characters.h"
#include "world/indexedarray.h"
#include "world/shiporders.h"

constexpr int QuestCharacterSlots = 10;  // QuestCharacters 1..10
constexpr int QuestCharacterStaging = 11;  // the CHARACTER block being read before it is merged
constexpr int QuestShipSlots = 30;
constexpr int QuestItemSlots = 4;        // item codes 251..254
constexpr int QuestMissionSlots = 5;
constexpr int QuestTriggerSlots = 25;
constexpr int QuestTriggerEvents = 5;
constexpr int QuestTriggerResults = 5;
constexpr int QuestVariableSlots = 10;
constexpr int QuestTimerSlots = 5;
constexpr int QuestBartenderLineSlots = 10;
constexpr int QuestObjectives = 9;
constexpr uint8_t QuestShipTagBase = 200;    // quest ship j flies with MissionTag 200 + j
// The quest ship 1..30 a MissionTag names, 0 for a tag outside 201..230.
constexpr uint8_t QuestShipOfTag(uint8_t tag) {
    bool quest = tag > QuestShipTagBase && tag <= QuestShipTagBase + QuestShipSlots;
    return quest ? static_cast<uint8_t>(tag - QuestShipTagBase) : 0;
}
constexpr uint8_t QuestValueNotGiven = 250;  // a ship grade, gun, amount or crew the scene left open
constexpr int32_t MaxQuestVariableValue = 2000000000;
// The longest texts of the quest tables, as the quest is read and as the saved
// game reads them back.
constexpr std::size_t QuestItemNameLength = 28;
constexpr std::size_t MissionNameLength = 40;            // a quest mission's name
constexpr std::size_t ObjectiveLength = 100;             // a quest mission's objective, as kept
constexpr std::size_t HomeNameLength = 30;               // a quest character's base or ship
constexpr std::size_t ShipClassLength = 10;              // a quest ship's class keyword
constexpr std::size_t ReplyTextLength = 60;              // a reply the player picks in a dialogue
// The quest's short words: a dialogue's speaker, a trigger's names and texts, a
// quest item's place and a variable's name, which the quest language keeps shorter.
constexpr std::size_t QuestWordLength = 41;
constexpr std::size_t QuestVariableNameLength = 40;
static_assert(QuestVariableNameLength <= QuestWordLength, "a variable's name fits the field that keeps it");

// One quest-defined person with its full on-foot state, kept for the whole
// quest so that a character named again in a later scene keeps what happened
// to it. The defaults are the state of a character no block has named yet.
struct QuestCharacterRecord {
    bool Active = false;             // defined in the current scene
    uint8_t GuardedCharacter = 250;  // 250 none
    uint8_t Blinded = 0;
    uint8_t Colour = 15;
    uint8_t Bleeding = 0;
    uint8_t Drunk = 0;
    std::string FirstName;           // at most 20 characters
    uint8_t TotalHealth = 124;
    uint8_t LeftArm = 100;
    uint8_t RightArm = 100;
    uint8_t Head = 100;
    uint8_t Torso = 100;
    uint8_t LeftLeg = 100;
    uint8_t RightLeg = 100;
    IndexedArray<bool, 1, 10> Fingers{{true, true, true, true, true, true, true, true, true, true}};
    IndexedArray<bool, 1, 2> Ears{{true, true}};
    IndexedArray<bool, 1, 2> Eyes{{true, true}};
    bool Nose = true;
    std::string HomeName;            // base or ship where the character lives, at most 30 characters
    bool HomeIsBase = true;
    bool InCombat = false;
    bool IsMale = true;
    IndexedArray<EquipRecord, 1, 8> Equipment;
    std::string Order;               // NONE, ATTACK, TALK or PROTECT
    uint8_t Spare1 = 0;              // kept and saved, never read
    uint8_t Unconscious = 0;
    uint8_t Poisoned = 0;
    uint8_t Precision = 50;
    uint8_t Speed = 50;
    uint8_t Strength = 50;
    uint8_t Stunned = 0;
    std::string OrderTarget;         // full name of the order's target, or PLAYER
    uint8_t Spare2 = 0;              // kept and saved, never read
    uint16_t TimeBudget = 0;
    uint8_t MapX = 0;                // 0: placed at random
    uint8_t MapY = 0;
    std::string LastName;            // at most 20 characters
    uint8_t Stance = 9;              // 7 does not move, 8 moves locally, 9 moves freely
    uint8_t Template = 0;            // the number CREATECHARACTER places it by
    uint8_t Faction = 9;             // FactionCode 1..9 of the person
};

// One dialogue step of a character dialogue: the replies the player has chosen.
struct StepRecord {
    std::vector<bool> RepliesChosen;  // chosen replies are drawn grey
    uint8_t ReplyCount = 0;
    uint16_t StepNumber = 0;          // n of the line STEP n
};

struct QuestCharacterDialogueRecord {
    std::string CharacterName;  // full name of the speaker, at most 41 characters; empty = free
    std::vector<std::string> Lines;
    uint16_t LineCount = 0;
    std::vector<StepRecord> Steps;
    uint16_t StepCount = 0;
};

// One quest-defined ship of the current scene. A grade, gun, amount or crew of
// 250 was not given: the ship keeps what its class has. The defaults are the
// ship a scene has not defined.
struct QuestShipRecord {
    bool Active = false;
    uint8_t Attitude = 255;        // toward the player as value + 125; 255 not given
    uint8_t Faction = 1;
    uint8_t NavPoint = 1;
    uint8_t System = 1;
    std::string ClassName;         // ship class keyword, at most 10 characters
    std::string ShipName;          // at most 30 characters
    uint8_t Template = 0;
    uint8_t Order = FreeFlightOrder;  // ShipOrder; free flight ("NONE") unless the scene gives one
    std::string OrderTarget;       // the ship the order refers to, at most 30 characters
    uint16_t X = 0;
    uint16_t Y = 0;
    uint8_t Armour = 1;
    uint8_t Ecm = 0;
    uint8_t Gun = QuestValueNotGiven;
    uint8_t GunBoost = 0;
    uint8_t GunCooler = 0;
    uint8_t Experience = 2;        // 1 rookie, 2 pro, 3 ace
    uint8_t MissileAmount = QuestValueNotGiven;
    uint8_t MissileType = 0;
    uint8_t Morale = 1;            // 1 timid, 2 confident, 3 fanatical
    uint8_t Shields = 1;
    uint8_t SpawnCharacters = QuestValueNotGiven;  // crew placed aboard when boarded
    uint8_t TurretLeft = QuestValueNotGiven;
    uint8_t TurretLeftBoost = 0;
    uint8_t TurretLeftCooler = 0;
    uint8_t TurretRear = QuestValueNotGiven;
    uint8_t TurretRearBoost = 0;
    uint8_t TurretRearCooler = 0;
    uint8_t TurretRight = QuestValueNotGiven;
    uint8_t TurretRightBoost = 0;
    uint8_t TurretRightCooler = 0;
};

struct QuestShipDialogueRecord {
    std::string ShipName;  // at most 30 characters; empty = free
    std::vector<std::string> Lines;
    uint16_t LineCount = 0;
    uint16_t Step = 0;  // the step it stands at: 0 before any, 65000 once it has ended
    uint16_t Line = 0;  // index in Lines of the line the ship says next; 0 before it begins
};

// Location of a quest item.
constexpr uint8_t QuestItemNotPlaced = 0;
constexpr uint8_t QuestItemWithPlayer = 1;
constexpr uint8_t QuestItemHeldByCharacter = 2;  // a character on the map
constexpr uint8_t QuestItemOnBase = 3;
constexpr uint8_t QuestItemOnShip = 4;           // hidden aboard a named ship
constexpr uint8_t QuestItemPutDown = 5;          // by the player, from the inventory

struct QuestItemRecord {
    std::string Name;          // at most 28 characters; empty = free
    uint16_t Weight = 0;       // grams
    uint8_t Location = QuestItemNotPlaced;
    std::string LocationName;  // the base, ship or person it was put at, or PLAYER; at most 41 characters
    uint8_t X = 0;             // its cell there; both 0 when none was given
    uint8_t Y = 0;
};

// A quest mission runs while none of Completed, Expired and Failed is set.
struct QuestMissionRecord {
    bool Completed = false;
    std::string Description;   // at most 255 characters
    bool Expired = false;
    std::string ExpiryDate;    // date text; empty = no expiry
    bool Failed = false;
    std::string Name;          // at most 40 characters; empty = free
    IndexedArray<bool, 1, QuestObjectives> ObjectiveDone;
    IndexedArray<std::string, 1, QuestObjectives> Objectives;  // at most 100 characters each
    IndexedArray<uint8_t, 1, QuestObjectives> ObjectiveGap;    // empty rows drawn above it
};

struct QuestTriggerEventRecord {
    uint8_t Kind = 0;   // QuestEventCode; 0 none
    std::string Name;   // the name the event must carry (empty any), at most 41 characters
    uint8_t Number = 0;
    int32_t Value = 0;
};

struct QuestTriggerResultRecord {
    uint8_t Kind = 0;   // QuestActionCode; 0 none
    std::string Name;   // first argument, at most 41 characters
    std::string Text;   // second argument, at most 41 characters
    int32_t Value = 0;
};

// Fires when any one event matches; Repeats counts the firings left, 0 = free slot.
struct QuestTriggerRecord {
    IndexedArray<QuestTriggerEventRecord, 1, QuestTriggerEvents> Events;
    IndexedArray<QuestTriggerResultRecord, 1, QuestTriggerResults> Results;
    int8_t Repeats = 0;
};

struct QuestVariableRecord {
    std::string Name;   // at most 40 characters; empty = free
    int32_t Value = 0;  // kept within 0..2000000000 when added to or subtracted from
};

struct QuestTimerRecord {
    int32_t Value = 0;
    bool Running = false;
};

// A nav point listed in the scene's CLEARNAV block.
struct ClearNavRecord {
    uint8_t System = 0;
    uint8_t NavPoint = 0;
};

// Entry 11 of QuestCharacters stages the CHARACTER block being read.
extern IndexedArray<QuestCharacterRecord, 1, QuestCharacterStaging> QuestCharacters;
extern IndexedArray<QuestCharacterDialogueRecord, 1, QuestCharacterSlots> QuestCharacterDialogues;
extern IndexedArray<QuestShipRecord, 1, QuestShipSlots> QuestShips;
extern IndexedArray<QuestShipDialogueRecord, 1, QuestShipSlots> QuestShipDialogues;
extern IndexedArray<QuestItemRecord, 1, QuestItemSlots> QuestItems;
extern IndexedArray<QuestMissionRecord, 1, QuestMissionSlots> QuestMissions;
extern IndexedArray<QuestTriggerRecord, 1, QuestTriggerSlots> QuestTriggers;
extern IndexedArray<QuestVariableRecord, 1, QuestVariableSlots> QuestVariables;
extern IndexedArray<QuestTimerRecord, 1, QuestTimerSlots> QuestTimers;
extern IndexedArray<std::string, 1, QuestBartenderLineSlots> QuestBartenderLines;  // at most 255 characters
extern uint8_t QuestBartenderExemptBase;  // the base whose bartender keeps the lines to himself; 0 none
extern bool BartenderQuestLineTold;      // a bartender has said the lines this stay or scene
extern std::vector<ClearNavRecord> QuestClearNavs;  // from 0

// A quest character's full name: first name, a blank and last name, or the
// first name alone when the last name is empty. Every lookup of a quest person
// by name forms it here.
std::string QuestCharacterName(const QuestCharacterRecord& q);

// A walking-map cell packed by a quest as 1CCRR (the digit 1, the column in two
// digits, the row in two digits: column 5, row 37 is 10537). True, with the
// cell, only for a column 1..88 and a row 1..84; anything else names no cell
// and leaves x and y 0.
bool QuestCellFromCode(int32_t code, uint8_t& x, uint8_t& y);

// The first free entry of a table (1-based), 0 when every entry is taken.
int FreeQuestCharacter();
int FreeQuestCharacterDialogue();
int FreeQuestShip();
int FreeQuestShipDialogue();
int FreeQuestItem();
int FreeQuestMission();
int FreeQuestTrigger();
int FreeQuestVariable();
int FreeQuestBartenderLine();

