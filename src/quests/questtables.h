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
// A scene's ONLOAD change of variable 1..10 or timer 1..5: set, or add and subtract
// within 0..MaxQuestVariableValue; then the VARIABLE or TIMER event is offered
// to the triggers loaded so far. A number outside the table changes nothing.
void ChangeQuestVariableAtLoad(int variable, uint8_t op, int32_t amount);
void ChangeQuestTimerAtLoad(int timer, uint8_t op, int32_t amount);

// The item code of an upper-case item name: the fixed items first, then the
// names of the quest's own items (251..254); 0 when none has it.
uint8_t QuestItemCode(const std::string& name);
