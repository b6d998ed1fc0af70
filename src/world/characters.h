// The people of the place the player is in (a base, the player's own ship, a
// boarded ship, the casino ship). Element 0 of Characters is always the player;
// the on-foot world, combat, conversations, missions and quests read and write
// the records in place.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "world/indexedarray.h"

constexpr uint8_t MaxCharacters = 250;  // the player included
// Any stored character index of 250 or more names nobody.
constexpr uint8_t NoCharacter = 250;
// Group codes a GuardedCharacter may hold in place of an index: every police
// officer and guard stands with 100, a gang or a crew with 240..249.
constexpr uint8_t PoliceGroup = 100;
constexpr uint8_t FirstGangGroup = 240;
constexpr uint8_t LastGangGroup = 249;

constexpr uint16_t OnTheBase = 65500;  // ShipIndex of a thing on the base
constexpr uint16_t PlayerShipPlace = 0;  // ShipIndex of a thing aboard the player's own ship
constexpr uint8_t NoShipTag = 250;

constexpr uint8_t PostStance = 4;    // staff standing at the post
constexpr uint8_t SeatedStance = 5;  // seated: the cell is solid
constexpr uint8_t CaptiveStance = 20;
constexpr uint8_t TravellingStance = 10;  // a rescued person travelling with the player
constexpr uint8_t WalkingStance = 6;      // the stance every new character starts with
constexpr uint8_t NoDefaultState = 10;    // wanders at random when idle
constexpr uint8_t UnhurtHealth = 124;
constexpr std::size_t CharacterNameLength = 20;  // the longest FirstName or LastName

// The behaviours of CharacterRecord.State and State2. 0 is idle (State2 0: no
// errand); 1..4 and 6..9 take one step in that StepDirection. A State2 other than
// 0 is an errand that runs before State. The docked-ship fights are the fights
// ten lower, in a scene of two docked ships, where each keeps to its own ship.
enum CharacterState : uint8_t {
    StandStillState = 5,
    FirstErrandState = 10,       // below it a character goes about his own business
    PickUpState = 10,            // walk to ground object Target2 and pick it up
    RangedFightState = 11,       // fight Target at range
    MeleeFightState = 12,        // close in on Target and fight hand to hand
    FleeState = 13,              // flee from Target
    ToRightHandState = 15,       // move the left hand's weapon to the right hand
    ToLeftHandState = 16,        // move the right hand's weapon to the left hand
    LootState = 17,              // take items from the helpless Target
    EvictState = 18,             // police throw the helpless player off the base
    TalkState = 19,              // walk to Target and talk
    BoardPlayerShipState = 20,   // walk to the player's ship and board it
    DockedRangedFightState = 21,
    DockedMeleeFightState = 22,
    DockedFleeState = 23,
    BoardDockedShipState = 24,   // cross to the other ship of a two-ship scene
};

// One equipment slot: an OnFootItemCode (0 = empty) and its load (rounds,
// condition percent, credits / 100 or a grenade's fuse, by item).
struct EquipRecord {
    uint8_t Item = 0;
    uint8_t Load = 0;
    bool operator==(const EquipRecord&) const = default;
};

// Slots 1 helmet, 2 body armour, 3 left shoulder, 4 right shoulder, 5 and 6
// belt, 7 left hand, 8 right hand.
using EquipmentSlots = IndexedArray<EquipRecord, 1, 8>;
constexpr uint8_t HeadSlot = 1, BodySlot = 2, FirstCarrySlot = 3, LastCarrySlot = 6, LeftHandSlot = 7, RightHandSlot = 8;

// One person of the current place. The field order is the saved game's.
struct CharacterRecord {
    bool Present = false;          // the entry is in use: drawn, acts
    bool Hostile = false;          // hostile to the player
    uint8_t GuardedCharacter = NoCharacter;  // the index it protects, a group code, or 250 none
    uint8_t Blinded = 0;           // 0..100; above 90 fully blind
    uint8_t Stance = WalkingStance;  // 4 at a post, 5 seated, 6 walking about, 7..9 quest, 10 travelling, 20 captive
    uint8_t Colour = 0;            // colour of its glyph and its speech
    uint8_t Bleeding = 0;          // chance per tick of leaving a blood stain
    bool Dead = false;
    uint8_t Drunk = 0;
    EquipmentSlots Equipment;
    uint8_t Affiliation = 9;       // kind of person 1..9 in FactionCode numbering
    std::string FirstName;         // at most 20 characters; the role of staff, the word of an alien
    uint8_t NameTag1 = 0;          // NationalityCode of the first name
    uint8_t Health = UnhurtHealth;  // 0..124; 0 dead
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
    bool InCombat = false;         // combat mode cannot be left while anyone has it
    uint8_t DefaultState = NoDefaultState;
    std::string LastName;          // at most 20 characters; empty for staff
    uint8_t NameTag2 = 0;          // NationalityCode of the last name
    bool IsMale = true;
    uint8_t MissionSlot = 0;       // 1..15 player mission, 200 + faction rescued pilot, 250 rescued wingman
    uint8_t DestinationX = 0;
    uint8_t DestinationY = 0;
    uint8_t State = 0;             // behaviour toward Target
    uint8_t State2 = 0;            // behaviour toward Target2
    uint8_t Unconscious = 0;       // above 50 lies down
    uint8_t Poisoned = 0;
    uint8_t Precision = 50;        // skill with firearms
    uint16_t RandomSeed = 0;       // 1..65400: the character's own amounts come out alike every time
    uint8_t Speed = 50;
    uint8_t Strength = 50;
    uint8_t Stunned = 0;           // above 90 can be taken captive
    bool WillTalk = true;          // still has something to say; for a rescued person: reward unpaid
    uint16_t Target = NoCharacter;   // above 249 none
    uint16_t Target2 = NoCharacter;
    uint16_t TimeBudget = 0;       // time units in hand, at most 32000
    uint8_t BlockedSteps = 0;      // 0..9 blocked steps in a row
    uint8_t X = 0;                 // walking-map cell 1..88, 1..84
    uint8_t Y = 0;
    uint16_t ShipIndex = OnTheBase;  // the place triple: 65500 base, 0 own ship, else the walked ship
    uint8_t ShipTag = NoShipTag;
    bool ShipInFighterTable = true;
    uint8_t PathSlot = 0;          // 0 no path; else 1 + its index in PathingDirections
};

// Indexed from 0, always at least the player; CharacterCount is its size.
extern std::vector<CharacterRecord> Characters;
extern uint8_t CharacterCount;

// Building a new place: the player alone, element 0 kept as it is.
void ResetCharactersToPlayer();
// A new character: the first entry 1..CharacterCount - 1 not Present, else one
// more at the end while fewer than 250 are in use. The entry is made a fresh
// record with Present set. Returns its index, or NoCharacter when all 250 are
// in use.
uint8_t AllocCharacter();

// The character leaves the place: no longer Present, and its walking-map cell
// free, so that nobody is blocked by an absent one. Nothing for index 0 (the
// player) or one that names nobody.
void RemoveCharacter(uint8_t index);

// True when a stored index (Target, Target2, Occupant, a caller's) names a
// character of the table: below CharacterCount. Every index read from a record
// goes through it (or CharacterAt) before it indexes Characters.
bool IsCharacterIndex(uint16_t value);
// The character a stored index names, or nullptr when it names nobody.
CharacterRecord* CharacterAt(uint16_t value);
// The last index in use of Characters; -1 when none is.
int LastCharacterIndex();
// The player: element 0.
CharacterRecord& PlayerCharacter();
// The character has a destination (both coordinates set).
bool HasDestination(const CharacterRecord& c);
bool IsPoliceOfficer(const CharacterRecord& c);
// True for the group codes 100 and 240..249 of GuardedCharacter.
bool IsGroupCode(uint16_t value);
// The character a GuardedCharacter names, or nullptr for a group code, 250 or
// an index past the table.
CharacterRecord* GuardedCharacterOf(const CharacterRecord& guard);

// A fight (at range or hand to hand, on a base or on a docked ship).
bool IsFightState(uint8_t state);
// A fight or a flight.
bool IsHostileState(uint8_t state);
// The character fights or flees the player (State hostile, Target 0).
bool FightsPlayer(const CharacterRecord& c);

// FirstName, a space and LastName, or FirstName alone when LastName is empty;
// empty for an index that names nobody.
std::string CharacterDisplayName(uint16_t index);
// FirstName, a space and LastName, the space standing even when LastName is
// empty: the name the mission and roster tables are matched with.
std::string CharacterFullName(const CharacterRecord& c);

// The character standing on a walking-map cell, or nullptr: a cell outside the
// map, a free cell (Occupant 255) and an Occupant past the table all give none.
CharacterRecord* OccupantAt(int x, int y);
