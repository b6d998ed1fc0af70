// Putting the quest tables back to their defaults, the changes a scene makes to
// variables and timers as it loads, and the item names of quest scripts.
#pragma once
#include <cstdint>
#include <string>

// The scene's state (quest characters' presence, dialogues, bartender lines,
// cleared and marked nav points, ships, triggers, the done countdown and the
// achievement text) back to a scene no quest has loaded.
void ClearSceneTables();
// The quest-wide state (variables, item names, timers, missions, characters) back
// to its defaults, and the quest's items taken away from the player and the world.
void ClearQuestTables();
// Mission slot 1..5 empty; any other slot changes nothing.
void ClearQuestMission(int slot);
// Character entry 1..11 to the defaults of a character no block has named.
void ResetQuestCharacter(int slot);

enum QuestChangeOperator : uint8_t { QuestSet = 0, QuestAdd = 1, QuestSubtract = 2 };
// A timer's or variable's value after a change: set to the amount, or the sum
// (reckoned in 64 bits) kept within 0..MaxQuestVariableValue; any operator but
// set and add subtracts. Every changer of quest values shares this one cap.
int32_t ChangedQuestValue(int32_t value, uint8_t op, int64_t amount);
// A scene's ONLOAD change of variable 1..10 or timer 1..5: set, or add and subtract
// within 0..MaxQuestVariableValue; then the VARIABLE or TIMER event is offered
// to the triggers loaded so far. A number outside the table changes nothing.
void ChangeQuestVariableAtLoad(int variable, uint8_t op, int32_t amount);
void ChangeQuestTimerAtLoad(int timer, uint8_t op, int32_t amount);

// Set when a trigger's result has loaded another scene: a script that changes
// a timer or a variable clears it first and stops when it is set afterwards,
// since its tables now belong to the new scene.
extern bool QuestSceneChanged;
// A script's change of variable 1..10 or timer 1..5 in play: as at load, then
// the VARIABLE or TIMER event goes to every trigger of the scene. True when
// that event's triggers changed the scene.
bool ChangeQuestVariable(int variable, uint8_t op, int32_t amount);
bool ChangeQuestTimer(int timer, uint8_t op, int32_t amount);

enum QuestCompareOperator : uint8_t { QuestEqual = 0, QuestGreater = 1, QuestLess = 2 };
// Whether variable 1..10, timer 1..5 or the player's credits stand in that
// relation to the value; false for a number outside the table or an unknown code.
bool CompareQuestVariable(int variable, uint8_t op, int32_t value);
bool CompareQuestTimer(int timer, uint8_t op, int32_t value);
bool CompareCredits(uint8_t op, int64_t value);

// The first variable 1..10 whose name, upper-cased, is `name`; 0 when none is
// (an empty name names none).
int QuestVariableNamed(const std::string& name);

// Frees every nav point mark of that system and nav point.
void UnmarkQuestNavPoint(uint8_t system, int32_t navPoint);

// The item code of an upper-case item name: the fixed items first, then the
// names of the quest's own items (251..254); 0 when none has it.
uint8_t QuestItemCode(const std::string& name);
