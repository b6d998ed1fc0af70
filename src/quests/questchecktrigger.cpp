// The check of a scene's TRIGGER blocks: their events, results and repeats.
#include <cstdint>
#include <string>

#include "quests/questcheckrules.h"
#include "quests/questengine.h"
#include "quests/questlexer.h"
#include "quests/sceneblocks.h"
#include "world/questrecords.h"
#include "world/texthelpers.h"

namespace {

// Both counters go up before any other test. A sixth EVENT or RESULT is refused even if the line
// itself is sound, and a line that faults still uses up a place.
constexpr int MaxTriggerLines = 5;  // events and results each
// LastAchievement bounds a QUESTDONE achievement number, and LastItemWeight bounds a CREATEITEM
// weight in grams.
constexpr int32_t LastAchievement = 20, LastItemWeight = 65000;
// A trigger keeps its repeats in a signed byte; below 0 it fires for ever.
constexpr int32_t MostRepeats = 127, FirstEndlessRepeats = -128;

// Reads ": <kind> : <argument>". QuestEventKind gives 0 for an unknown kind, which is quoted as
// written. Every kind needs the second separator, but only area and variable events have their
// argument tested. SeenEvent is set only once all the tests pass.
bool CheckEvent() {
    if (++QuestCheck.Events > MaxTriggerLines) return QuestCheckFault("Too many events (max. 5 per trigger)");
    if (!NeedQuestSeparator()) return false;
    std::string kind = ReadWord();
    uint8_t code = QuestEventKind(UpperCaseLetters(kind));
    if (code == 0) return UnexpectedQuestWord(kind);
    if (!NeedQuestSeparator()) return false;
    if (code == QuestEventAreaEntered && !QuestAreaKnown(UpperCaseLetters(ReadWord())))
        return QuestCheckFault("Invalid area");
    if (code == QuestEventVariable && !CheckDeclaredVariable(ReadWord())) return false;
    QuestCheck.Seen[SeenEvent] = true;
    return true;
}

// 'QUESTDONE', or after a separator SHOWMESSAGE or an achievement's number.
bool CheckQuestDone() {
    // QUESTDONE is noted even when the line then faults; a bare QUESTDONE with no separator
    // passes.
    QuestCheck.QuestDoneSeen = true;
    if (!SkipToSeparator()) return true;
    std::string rest = ReadRestOfLine();
    return UpperCaseLetters(rest) == "SHOWMESSAGE" || QuestNumberWithin(rest, 0, LastAchievement) ||
           QuestCheckFault("Achievement to add must be 1 - 20");
}

bool CheckCreateItem() {
    if (!SkipToSeparator()) return QuestCheckFault("No item slot number specified");
    std::string slot = ReadWord();
    // The slot is compared as text, so only the single digits 1 to 4 pass and "01" is refused.
    if (slot != "1" && slot != "2" && slot != "3" && slot != "4") return QuestCheckFault("Item number slot must be 1-4");
    if (!SkipToSeparator()) return QuestCheckFault("Item isn't given a name");
    std::string name = ReadValueText();
    if (name.empty()) return QuestCheckFault("Item isn't given a name");
    // A name longer than QuestItemNameLength fails. The weight, after a further separator, is
    // optional.
    if (name.size() > QuestItemNameLength) return QuestCheckFault("Item name too long (max. 28 characters)");
    if (!SkipToSeparator()) return true;
    return QuestNumberWithin(ReadRestOfLine(), 0, LastItemWeight) ||
           QuestCheckFault("Weight must be within 0 to 65000 grams");
}

// The separator, a text and a second separator.
bool CheckTwoValues() {
    if (!NeedQuestSeparator()) return false;
    ReadValueText();
    // Nothing after the second separator is read.
    return NeedQuestSeparator();
}

// The result kinds by the form they take after the kind.
bool CheckResultForm(const std::string& upper) {
    // The kinds listed here take two values; a kind named nowhere in this function needs only its
    // separator.
    const char* const twoValues[] = {"CHANGESHIPORDER", "CHANGESHIPORDERTARGET", "CHANGESHIPATTITUDE",
                                     "GIVEITEM", "PLACEITEMONBASE", "RENAMEITEM", "REMOVECARGO", "MARKNAVPOINT",
                                     "CHANGECHARACTERORDER", "CHANGECHARACTERORDERTARGET", "PLACEITEM"};
    if (upper == "CHANGESCENE") return CheckChangeSceneLine();
    if (upper == "QUESTDONE") return CheckQuestDone();
    if (upper == "VARIABLE") return CheckVariableLine();
    if (upper == "CREATEITEM") return CheckCreateItem();
    if (upper == "SHOWIMAGE") return CheckPictureLine();
    // Any amount from 0 up to the largest int32_t passes.
    if (upper == "REMOVECREDITS")
        return NeedQuestSeparator() && (QuestNumberWithin(ReadRestOfLine(), 0, INT32_MAX) ||
                                        QuestCheckFault("Illegal amount of credits to remove"));
    for (const char* kind : twoValues)
        if (upper == kind) return CheckTwoValues();
    return NeedQuestSeparator();
}

bool CheckResult() {
    if (++QuestCheck.Results > MaxTriggerLines) return QuestCheckFault("Too many results (max. 5 per trigger)");
    if (!NeedQuestSeparator()) return false;
    std::string kind = ReadWord(), upper = UpperCaseLetters(kind);
    // QuestActionKind gives 0 for a word that is no result kind, and that word is quoted as
    // written.
    if (QuestActionKind(upper) == 0) return UnexpectedQuestWord(kind);
    if (!CheckResultForm(upper)) return false;
    QuestCheck.Seen[SeenResult] = true;
    return true;
}

bool CheckRepeats() {
    if (!NeedQuestSeparator()) return false;
    std::string count = ReadRestOfLine();
    // Two ranges, because 0 is refused: 5 repeats five times, -1 to -128 repeat without limit, and
    // 0 or 128 fail.
    return QuestNumberWithin(count, 1, MostRepeats) || QuestNumberWithin(count, FirstEndlessRepeats, -1) ||
           QuestCheckFault("Illegal number of repeats (1 - 127, or negative for no limit)");
}

}  // namespace

// Lines other than these three keywords and /TRIGGER are unexpected. Closing needs a passed event
// and then a passed result, tested in that order.
bool CheckTriggerLine(const std::string& key) {
    if (key == "EVENT") return CheckEvent();
    if (key == "RESULT") return CheckResult();
    if (key == "REPEATS") return CheckRepeats();
    if (key != "/TRIGGER") return UnexpectedQuestKeyword();
    if (!QuestCheck.Seen[SeenEvent]) return QuestCheckFault("No event specified for trigger");
    if (!QuestCheck.Seen[SeenResult]) return QuestCheckFault("No result specified for trigger");
    return CloseQuestBlock();
}
