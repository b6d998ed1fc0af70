/*
 * Reads the pieces that quest ship radio scripts and character conversations share, all from the
 * quest lexer's current line: the keyword, step numbers, operator-and-amount values, and the
 * TIMER, VARIABLE and QUESTDONE statements. ScriptKeyword loads the line and reads its first word.
 * The Run and Read functions then go on from there, word by word, through SkipToSeparator,
 * ReadWord and ReadValueText. Both Run functions clear QuestSceneChanged before making their
 * change, so the value they return reports only a scene load that this one statement caused.
 */
#include "dialogue/scriptstatements.h"

#include "quests/questlexer.h"
#include "quests/questtables.h"
#include "world/questrecords.h"
#include "world/texthelpers.h"

namespace {

// The operator in front of a value, joined to it or apart from it.
ScriptValueRecord SplitValue(const std::string& text, const char* operators, const uint8_t* codes, uint8_t none) {
    // With no leading operator the default code `none` stands and the whole text is the number, so
    // "5" as an operation means set to 5.
    ScriptValueRecord v{none, 0};
    std::string number = text;
    // Only the first character is tested against each operator in turn, so `codes` must have one
    // entry per operator character. For example, "- 5" matches '-' and leaves " 5", whose leading
    // blanks are skipped below.
    for (int i = 0; operators[i] != 0; i++) {
        if (text.empty() || text[0] != operators[i]) continue;
        v.Op = codes[i];
        number = text.substr(1);
        break;
    }
    size_t start = number.find_first_not_of(' ');
    // A remainder of blanks only, as from "+" alone, gives amount 0 without calling QuestNumber.
    v.Amount = start == std::string::npos ? 0 : QuestNumber(number.substr(start));
    return v;
}

}  // namespace

std::string ScriptKeyword(const std::string& line) {
    SetQuestLine(line);
    return UpperCaseLetters(ReadWord());
}

bool ScriptStepNumber(const std::string& text, uint16_t& step) {
    int32_t value = 0;
    // Negative values and values above 65535 are refused instead of being wrapped into the 16-bit
    // step.
    if (!ConvertQuestNumber(text, value) || value < 0 || value > 65535) return false;
    step = static_cast<uint16_t>(value);
    return true;
}

ScriptValueRecord ScriptOperation(const std::string& text) {
    static const uint8_t codes[] = {QuestAdd, QuestSubtract, QuestSet};
    return SplitValue(text, "+-=", codes, QuestSet);
}

ScriptValueRecord ScriptComparison(const std::string& text) {
    static const uint8_t codes[] = {QuestGreater, QuestLess, QuestEqual};
    return SplitValue(text, "><=", codes, QuestEqual);
}

bool RunTimerStatement() {
    SkipToSeparator();
    int32_t timer = 0;
    // A timer number that fails to parse or lies outside 1..QuestTimerSlots ends the statement
    // with no change and no scene load.
    if (!ConvertQuestNumber(ReadWord(), timer) || timer < 1 || timer > QuestTimerSlots) return false;
    SkipToSeparator();
    std::string word = UpperCaseLetters(ReadWord());
    // START and STOP only set the running flag and fire no trigger, so they always report no scene
    // change.
    if (word == "START" || word == "STOP") {
        QuestTimers[timer].Running = word == "START";
        return false;
    }
    SkipToSeparator();
    ScriptValueRecord v = ScriptOperation(ReadValueText());
    // Cleared here so that only triggers fired by this change can set it before it is returned.
    QuestSceneChanged = false;
    ChangeQuestTimer(timer, v.Op, v.Amount);
    return QuestSceneChanged;
}

bool RunVariableStatement() {
    SkipToSeparator();
    int variable = QuestVariableNamed(UpperCaseLetters(ReadWord()));
    if (variable == 0) return false;
    SkipToSeparator();
    ScriptValueRecord v = ScriptOperation(ReadValueText());
    QuestSceneChanged = false;
    ChangeQuestVariable(variable, v.Op, v.Amount);
    return QuestSceneChanged;
}

uint16_t ReadAchievementNumber() {
    // With nothing after the keyword the result is 0; an amount outside 0..65535 also gives 0.
    if (!SkipToSeparator()) return 0;
    std::string text = UpperCaseLetters(ReadValueText());
    if (text == "SHOWMESSAGE") return 0;
    int32_t value = QuestNumber(text);
    return value >= 0 && value <= 65535 ? static_cast<uint16_t>(value) : 0;
}
