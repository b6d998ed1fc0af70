// What the quest ships' radio scripts and the quest characters' conversations
// read alike: a line's keyword, step numbers, the values of a change or a
// comparison, and the statements that change a quest timer or variable or
// finish the quest. Every reader works on the quest lexer's current line.
#pragma once
#include <cstdint>
#include <string>

#include "quests/questtables.h"  // QuestVariableNamed

// Puts the script line in the lexer and reads its first word in capitals.
std::string ScriptKeyword(const std::string& line);
// A step number (0..65535) of a text; false when the text is none.
bool ScriptStepNumber(const std::string& text, uint16_t& step);

// An operation "+5", "- 5", "=5" or "5" (set), or a comparison ">5", "< 5",
// "=5" or "5" (equal): the operator code of the quest tables and the amount, 0
// for a text that is no number.
struct ScriptValueRecord {
    uint8_t Op = 0;
    int32_t Amount = 0;
};
ScriptValueRecord ScriptOperation(const std::string& text);
ScriptValueRecord ScriptComparison(const std::string& text);


// After the keyword TIMER or VARIABLE: the statement carried out; true when
// a trigger of its event loaded another scene (the script must stop then). A
// timer outside 1..5 or a variable that does not exist is passed over.
bool RunTimerStatement();
bool RunVariableStatement();
// After the keyword QUESTDONE: the achievement number, 0 when none is given or
// it is SHOWMESSAGE.
uint16_t ReadAchievementNumber();
