// The fixed star map of 32 systems with 2 to 9 nav points each, and the nav
// points of the system the player is in. One lookup, LookUpUniverse, answers
// one question at a time by writing the Universe... answer variables, which
// the caller reads at once; a variable a call does not write keeps the
// previous answer.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

constexpr int SystemCount = 32;      // SystemCode 1..32, 0 none
constexpr bool IsSystemCode(int system) { return system >= 1 && system <= SystemCount; }
constexpr int BaseNumberCount = 46;  // base numbers 1..46
constexpr int MaxNavPoints = 9;      // no system has more

// The player's system, the base the player is on or last landed at, and its name.
extern uint8_t CurrentSystem;
extern uint8_t CurrentBase;
extern std::string CurrentBaseName;
extern uint8_t CurrentQuadrant;  // 1..4, the quadrant of the star map holding CurrentSystem

// Answers of LookUpUniverse.
extern std::string UniverseSystemName;
extern uint8_t UniverseMapColumn;  // column within the quadrant (5..40)
extern uint8_t UniverseMapRow;     // row within the quadrant (5..38)
extern uint8_t UniverseQuadrant;   // 1 Crimson (bottom left), 2 Viridian (top left), 3 Mauve (top right), 4 Alizarin (bottom right)
extern uint8_t UniverseNavCount;
extern uint16_t UniverseNavX;
extern uint16_t UniverseNavY;
extern std::string UniverseBaseName;  // empty: no base at the nav point
extern uint8_t UniverseBaseNumber;    // 0: none
extern uint8_t UniverseBaseKind;      // meaningful only with a base name
extern uint8_t UniverseJumpTarget;    // 0: not a jump point
extern uint16_t UniverseAsteroidSize;        // field radius; 0: no field
extern uint8_t UniverseAsteroidInnerRadius;  // clear zone at the field's centre

// One nav point of the current system.
struct NavPointRecord {
    uint8_t EncounterChance[8] = {};  // by FactionCode 0..7
    bool EncounterDone = false;       // its ships have been spawned
    bool HasBase = false;             // Target is its Bases slot
    bool IsJumpPoint = false;         // Target is the destination system
    uint8_t JumpFlash = 0;            // a fleet has just jumped through
    uint8_t Target = 0;
    bool MissionTriggered = false;
    uint16_t X = 0;
    uint16_t Y = 0;
};

// Entry k is nav point k of the current system.
extern NavPointRecord NavPoints[MaxNavPoints + 1];
extern uint8_t NavPointCount;

// Always clears the base, jump and field answers; a system 1..32 sets the
// system's answers, and a nav point 1..count of it the nav point's answers too.
void LookUpUniverse(uint8_t system, uint8_t nav);
// The system a jump point leads to, leaving the answer variables alone (the
// route finder asks it for every fleet); 0 for a nav point that is no jump
// point and for a system or nav point outside the map.
uint8_t JumpTargetOf(uint8_t system, uint8_t nav);

// Append to NavPoints, writing only their own fields; nothing when the table is full.
// AppendNavPoint writes X and Y and hands back the entry (nullptr when full).
NavPointRecord* AppendNavPoint(uint16_t x, uint16_t y);
void AddNavPoint(uint16_t x, uint16_t y);
void AddJumpPoint(uint8_t destination, uint16_t x, uint16_t y);

// A base name of the whole map: every system with a base equally likely, then
// every base within it.
std::string PickRandomBaseName();
// The nav point 1.. of the system that holds base `base` (its lookup answers stay
// set); 0 when the base lies elsewhere.
uint8_t NavPointOfBase(uint8_t system, uint8_t base);
// The name of base `base` at a nav point of the system; empty when it lies elsewhere.
std::string BaseNameInSystem(uint8_t system, uint8_t base);
// Sets CurrentBaseName from CurrentSystem and CurrentBase; unchanged when not found.
void FindCurrentBaseName();
// The system whose upper-cased name equals `name`; 0 when none does.
uint8_t FindSystemByName(const std::string& name);
// The 1-based index of the first free QuestNavMarkers entry; 0 when none is free.
size_t FindFreeQuestNavMarker();
