// The readers of a scene's blocks and what they share: each is entered after the
// block's opening line and reads up to and including its closing line, or to the
// end of the scene when that line is missing.
#pragma once
#include <cstdint>
#include <string>

#include "quests/questlexer.h"
#include "world/texthelpers.h"

void ReadShipBlock();
void ReadCharacterBlock();
void ReadTriggerBlock();
void ReadBartenderBlock();
void ReadClearNavBlock();
void ReadMissionBlock();
void ReadShipDialogueBlock();
void ReadCharacterDialogueBlock();

// Hands the upper-cased first word of each line after the opening one to
// `onLine`, with the rest of the line left to read, until the line whose first
// word is `closing` or the end of the scene.
template <typename LineReader>
void ReadBlockLines(const std::string& closing, LineReader onLine) {
    while (ReadQuestSourceLine()) {
        std::string key = UpperCaseLetters(ReadWord());
        if (key == closing) return;
        onLine(key);
    }
}

// The faction words of scenes in FactionCode order, PIRATE 1 .. CIVILIAN 9; 0
// for any other word.
uint8_t QuestFactionCode(const std::string& word);
// The ShipOrder of an ORDER word of a ship; -1 for any other word.
int QuestShipOrderCode(const std::string& word);
// Whether an upper-cased word is one of those a ship's GUN or turret line
// (the gun kinds), EXPERIENCE, MORALE or MISSILETYPE line takes.
bool QuestShipWordKnown(const std::string& key, const std::string& word);
// The QuestEventCode of an upper-cased EVENT kind and the action code of a
// RESULT kind (TIMER: its START code); 0 for any other word.
uint8_t QuestEventKind(const std::string& word);
uint8_t QuestActionKind(const std::string& word);
// Whether an upper-cased word is one of the areas of a base AREAENTERED names.
bool QuestAreaKnown(const std::string& word);
// The number of the first base named so (upper case), systems and nav points
// in order; 0 when none is.
uint8_t QuestBaseNumberByName(const std::string& name);
// An operator and an amount: a word that is an operator alone (the amount is
// then the rest of the line), an operator before the amount, or the amount alone
// with the last of the three `operators` ("><=" compare, "+-=" change).
struct QuestComparisonRecord {
    char Operator = '=';
    int32_t Amount = 0;
};
QuestComparisonRecord ReadQuestComparison(const char* operators);
