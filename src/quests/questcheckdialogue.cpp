// The check of a scene's dialogue scripts: the radio talk of a quest ship
// (SHIPDIALOGUE) and the conversation of a quest character (CHARACTERDIALOGUE),
// with their nested STEP and IF sections.
#include <string>

#include "quests/questcheckrules.h"
#include "quests/questlexer.h"
#include "world/questrecords.h"
#include "world/texthelpers.h"

namespace {

// A dialogue ends only at its closing line written alone in capitals, as the
// compiler and the scene loader read it; other spellings are no statement.
bool CloseDialogue(const char* closing) {
    if (QuestLine != closing) return UnexpectedQuestKeyword();
    if (QuestCheck.Level > BlockLevel) return QuestCheckFault("Unexpected end of dialogue block");
    return CloseQuestBlock();
}

bool OpenSection() {
    QuestCheck.Level++;
    return true;
}

bool CloseSection(const char* nothingOpen) {
    if (QuestCheck.Level <= BlockLevel) return QuestCheckFault(nothingOpen);
    QuestCheck.Level--;
    return true;
}

// ': <step>' of a GOTO.
bool CheckGoto() {
    if (!NeedQuestSeparator()) return false;
    return !ReadWord().empty() || QuestCheckFault("No step specified to go to");
}

// The statements both kinds of dialogue take; false with no fault shown when
// the keyword is none of them.
bool CheckSharedStatement(const std::string& key, bool& known) {
    known = true;
    if (key == "GOTO") return CheckGoto();
    if (key == "TIMER") return true;
    if (key == "VARIABLE") return CheckVariableLine();
    if (key == "CHANGESCENE") return CheckChangeSceneLine();
    if (key == "QUESTDONE") return QuestCheck.QuestDoneSeen = true;
    known = false;
    return false;
}

// 'PLAYER : <step> : <text>' of a ship dialogue.
bool CheckShipPlayerLine() {
    if (!NeedQuestSeparator()) return false;
    if (ReadWord().empty()) return QuestCheckFault("No goto step specified for player message");
    if (!NeedQuestSeparator()) return false;
    return !ReadWord().empty() || QuestCheckFault("No player message specified");
}

// 'REPLY [IF <condition>] : <step> : <text>'.
bool CheckReply() {
    std::string word = ReadWord();
    if (!word.empty() && UpperCaseLetters(word) != "IF") return QuestCheckFault("Unexpected statement '" + word + "'");
    if (!word.empty()) ReadValueText();
    SkipToSeparator();
    if (ReadWord().empty()) return QuestCheckFault("No goto step specified for reply");
    if (!NeedQuestSeparator()) return false;
    std::string text = ReadRestOfLine();
    if (text.empty()) return QuestCheckFault("No reply message specified");
    return text.size() <= ReplyTextLength || QuestCheckFault("Reply message too long (max. 60 characters)");
}

// 'IF <condition>': TIMER, ACCEPT, CREDITS or a declared variable first.
bool CheckIf() {
    std::string word = ReadWord(), upper = UpperCaseLetters(word);
    if (upper == "TIMER" || upper == "ACCEPT" || upper == "CREDITS" || CheckDeclaredVariable(word)) return OpenSection();
    return false;
}

// 'CHARACTER : <text>' and 'PLAYER : <text>' of a character dialogue.
bool CheckSpokenLine() {
    if (!NeedQuestSeparator()) return false;
    return !ReadWord().empty() || QuestCheckFault("No dialogue specified");
}

}  // namespace

bool CheckShipDialogueLine(const std::string& key) {
    if (key == "/SHIPDIALOGUE") {
        if (QuestLine == "/SHIPDIALOGUE" && QuestCheck.Level == BlockLevel && !QuestCheck.Seen[SeenInitialStep])
            return QuestCheckFault("No initial step specified for dialogue");
        return CloseDialogue("/SHIPDIALOGUE");
    }
    if (key == "STEP") {
        std::string number = ReadWord();
        if (number == "0" || number == "1") QuestCheck.Seen[SeenInitialStep] = true;
        return OpenSection();
    }
    if (key == "/STEP") return CloseSection("Unexpected end of STEP block");
    if (key == "SHIP") return NeedQuestSeparator();
    if (key == "PLAYER") return CheckShipPlayerLine();
    bool known = false;
    bool passed = CheckSharedStatement(key, known);
    return known ? passed : UnexpectedQuestKeyword();
}

bool CheckCharacterDialogueLine(const std::string& key) {
    if (key == "/CHARACTERDIALOGUE") return CloseDialogue("/CHARACTERDIALOGUE");
    if (key == "STEP") return !ReadWord().empty() ? OpenSection() : QuestCheckFault("Step has no number");
    if (key == "/STEP") return CloseSection("Unexpected end of STEP block");
    if (key == "IF") return CheckIf();
    if (key == "ELSE") return QuestCheck.Level > BlockLevel || QuestCheckFault("Unexpected ELSE statement");
    if (key == "/IF" || key == "/ELSE") return CloseSection("Unexpected end of IF block");
    if (key == "CHARACTER" || key == "PLAYER") return CheckSpokenLine();
    if (key == "REPLY") return CheckReply();
    if (key == "PORTRAIT") return NeedQuestSeparator() && (!ReadWord().empty() || QuestCheckFault("No portrait number specified"));
    if (key == "STATSCHANGE" || key == "FLUSH") return true;
    bool known = false;
    bool passed = CheckSharedStatement(key, known);
    return known ? passed : UnexpectedQuestKeyword();
}
