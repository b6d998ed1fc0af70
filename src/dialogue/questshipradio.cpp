#include "dialogue/questshipradio.h"

#include "dialogue/scriptstatements.h"
#include "platform/random.h"
#include "quests/questclock.h"
#include "quests/questengine.h"
#include "quests/questlexer.h"
#include "quests/sceneloader.h"
#include "space/proximitygrid.h"
#include "space/spacescene.h"
#include "world/credits.h"
#include "world/questrecords.h"
#include "world/ships.h"
#include "world/texthelpers.h"

namespace {

// A script that jumps from step to step without a word would run for ever:
// after this many statements in one turn its dialogue ends.
constexpr int MaxStatementsPerTurn = 4096;

// Line i of dialogue d; past the script an empty line.
const std::string& ScriptLine(const QuestShipDialogueRecord& d, uint32_t i) {
    // The static empty string lets a reference be returned for any index past LineCount or past
    // the stored lines.
    static const std::string none;
    return i < d.LineCount && i < d.Lines.size() ? d.Lines[i] : none;
}

std::string KeywordAt(const QuestShipDialogueRecord& d, uint32_t i) { return ScriptKeyword(ScriptLine(d, i)); }

// The number of a STEP line; false when the line is none or its number does not read.
bool StepLineNumber(const QuestShipDialogueRecord& d, uint32_t i, uint16_t& step) {
    // The && means the step number is read only from a line that ScriptKeyword has just found to
    // be STEP.
    return KeywordAt(d, i) == "STEP" && ScriptStepNumber(ReadRestOfLine(), step);
}

// A ship counts only while it is live and while its mission tag maps to a quest ship.
bool IsQuestShip(bool isCapital, uint16_t slot) {
    if (!IsLiveShip(slot, !isCapital)) return false;
    uint8_t tag = isCapital ? Capitals[slot].MissionTag : Fighters[slot].MissionTag;
    return QuestShipOfTag(tag) > 0;
}

// The dialogue of a quest ship, 0 for any other ship or none.
uint8_t QuestShipDialogue(bool isCapital, uint16_t slot, const std::string& name) {
    return IsQuestShip(isCapital, slot) ? ShipDialogueOf(name) : 0;
}

// The text of a PLAYER line ("PLAYER : step : text"), and the step it leads to.
std::string PlayerLineText(const std::string& line, uint16_t* target = nullptr) {
    // Called only for its effect: it sets the line that the following reads take. A step that does
    // not read gives ShipDialogueOver as the target.
    ScriptKeyword(line);
    SkipToSeparator();
    uint16_t step = 0;
    bool numbered = ScriptStepNumber(ReadValueText(), step);
    if (target) *target = numbered ? step : ShipDialogueOver;
    SkipToSeparator();
    return ReadRestOfLine();
}

// The index of the count-th PLAYER line of the step whose STEP line is k; 0
// when the step has fewer.
uint32_t NthPlayerLine(const QuestShipDialogueRecord& d, uint32_t k, uint8_t count) {
    // count is 1-based, like the menu: count 2 finds the second PLAYER line after STEP line k.
    // Count 0 never matches, because met is at least 1 when it is compared.
    uint8_t met = 0;
    for (uint32_t i = k + 1; i < d.LineCount; i++) {
        std::string word = KeywordAt(d, i);
        if (word == "/STEP") return 0;
        if (word == "PLAYER" && ++met == count) return i;
    }
    return 0;
}

void SetHailCountdown(bool isCapital, uint16_t slot, uint8_t frames) {
    if (IsLiveShip(slot, !isCapital)) WithShip(isCapital, slot, [frames](auto& s) { s.HailCountdown = frames; });
}

// The ship opens only when its pilot is aboard, its countdown has run out, it is in view, a 1-in-3
// draw succeeds, and its dialogue has not begun and starts with a SHIP line. Setting Line to 1
// makes ShipSpeaksNext name it, and the countdown of 50 plus Random(200) frames spaces out the
// hail.
void OpenByShip(bool isCapital, uint16_t slot) {
    bool ready = WithShip(isCapital, slot, [](const auto& s) {
        return s.PilotAboard && s.HailCountdown == 0 && IsCellInSpaceView(s.X, s.Y);
    });
    if (!ready || !IsQuestShip(isCapital, slot) || Random(3) != 0) return;
    std::string name = WithShip(isCapital, slot, [](const auto& s) { return s.Name; });
    uint8_t d = ShipDialogueOf(name);
    if (d == 0) return;
    QuestShipDialogueRecord& dialogue = QuestShipDialogues[d];
    if (dialogue.Step != 0 || dialogue.Line != 0 || KeywordAt(dialogue, 1) != "SHIP") return;
    dialogue.Line = 1;
    SetHailCountdown(isCapital, slot, static_cast<uint8_t>(50 + Random(200)));
}

// The nearest STEP line above line j gives the step the dialogue waits at.
void WaitForPlayer(QuestShipDialogueRecord& d, uint32_t j) {
    // The first STEP line met going up ends the search. When its number does not read, or no STEP
    // line lies above, Step keeps its value.
    for (uint32_t i = j; i-- > 0;) {
        uint16_t step = 0;
        if (KeywordAt(d, i) != "STEP") continue;
        if (ScriptStepNumber(ReadRestOfLine(), step)) d.Step = step;
        return;
    }
}

std::string LowerCaseLetters(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// The statements after the ship's line, from line j, until one stops the run.
void RunShipStatements(uint8_t dn, bool isCapital, uint16_t slot, uint32_t j) {
    QuestShipDialogueRecord& d = QuestShipDialogues[dn];
    // Each turn runs at most MaxStatementsPerTurn lines. TIMER and VARIABLE go on unless their
    // statement returns true, which stops the turn with Step as it is. A SHIP line becomes the
    // next line to speak after ShipLineDelay.
    for (int n = 0; n < MaxStatementsPerTurn; n++, j++) {
        std::string word = KeywordAt(d, j);
        if (word == "PLAYER") {
            WaitForPlayer(d, j);
            return;
        } else if (word == "TIMER") {
            if (RunTimerStatement()) return;
        } else if (word == "VARIABLE") {
            if (RunVariableStatement()) return;
        } else if (word == "QUESTDONE") {
            MarkQuestDone(ReadAchievementNumber());
            return;
        } else if (word == "CHANGESCENE") {
            SkipToSeparator();
            LoadScene(false, LowerCaseLetters(ReadRestOfLine()));
            return;
        } else if (word == "SHIP") {
            d.Line = static_cast<uint16_t>(j);
            SetHailCountdown(isCapital, slot, ShipLineDelay);
            return;
        } else if (word == "GOTO") {
            SkipToSeparator();
            uint16_t step = 0;
            uint16_t k = ScriptStepNumber(ReadRestOfLine(), step) ? FindShipScriptStep(dn, step) : ShipDialogueOver;
            if (k == ShipDialogueOver) break;
            d.Line = k;
            d.Step = step;
            // The loop's j++ then resumes at the line after the target STEP line.
            j = k;
        } else {
            // Any other line, including /STEP and the empty line past the script, ends the
            // dialogue.
            break;
        }
    }
    d.Step = ShipDialogueOver;
}

}  // namespace

// The ship's name is upper-cased, so a slot matches only when its stored name is in capitals;
// empty names never match.
uint8_t ShipDialogueOf(const std::string& name) {
    std::string upper = UpperCaseLetters(name);
    for (int d = 1; d <= QuestShipSlots; d++)
        if (!QuestShipDialogues[d].ShipName.empty() && QuestShipDialogues[d].ShipName == upper)
            return static_cast<uint8_t>(d);
    return 0;
}

void StartQuestShipHails() {
    if (!QuestRunning) return;
    uint16_t gx = 0, gy = 0;
    WithPlayerShip([&](const auto& s) {
        gx = s.GridX;
        gy = s.GridY;
    });
    // NearbyShips is read from 1 and is bounded by both its count and MaxNearbyShips.
    CollectShipsNear(gx, gy, 2, true, true, false);
    for (uint16_t i = 1; i <= NearbyShipCount && i <= MaxNearbyShips; i++)
        OpenByShip(!NearbyShips[i].IsFighter, NearbyShips[i].ShipIndex);
}

uint8_t ShipSpeaksNext(bool isCapital, uint16_t slot, const std::string& name) {
    if (!IsLiveShip(slot, !isCapital)) return 0;
    if (!WithShip(isCapital, slot, [](const auto& s) { return s.PilotAboard; })) return 0;
    uint8_t d = ShipDialogueOf(name);
    if (d == 0) return 0;
    // The ship speaks only while its dialogue's Line stands on a SHIP line.
    return KeywordAt(QuestShipDialogues[d], QuestShipDialogues[d].Line) == "SHIP" ? d : 0;
}

// Returns the index of the first STEP line with that number, or ShipDialogueOver when none reads
// or the slot is not held.
uint16_t FindShipScriptStep(uint8_t dialogue, uint16_t step) {
    if (!QuestShipDialogues.Holds(dialogue)) return ShipDialogueOver;
    const QuestShipDialogueRecord& d = QuestShipDialogues[dialogue];
    // An index at 65000 or beyond could not be told from "none".
    for (uint32_t i = 0; i < d.LineCount && i < ShipDialogueOver; i++) {
        uint16_t n = 0;
        if (StepLineNumber(d, i, n) && n == step) return static_cast<uint16_t>(i);
    }
    return ShipDialogueOver;
}

bool PlayerMaySpeakToShip(bool isCapital, uint16_t slot, const std::string& name) {
    uint8_t dn = QuestShipDialogue(isCapital, slot, name);
    if (dn == 0) return false;
    const QuestShipDialogueRecord& d = QuestShipDialogues[dn];
    if (d.Step == 0) return KeywordAt(d, 1) == "PLAYER";
    if (d.Step >= ShipDialogueOver) return false;
    uint16_t k = FindShipScriptStep(dn, d.Step);
    return k != ShipDialogueOver && NthPlayerLine(d, k, 1) > 0;
}

std::vector<std::string> QuestShipMenu(const std::string& name) {
    std::vector<std::string> menu;
    uint8_t dn = ShipDialogueOf(name);
    if (dn == 0) return menu;
    QuestShipDialogueRecord& d = QuestShipDialogues[dn];
    if (d.Step == 0) {
        uint32_t i = 1;
        for (; KeywordAt(d, i) == "PLAYER"; i++) menu.push_back(PlayerLineText(ScriptLine(d, i)));
        if (i > 1) d.Line = static_cast<uint16_t>(i - 1);
        uint16_t step = 0;
        ScriptKeyword(ScriptLine(d, 0));
        if (ScriptStepNumber(ReadRestOfLine(), step)) d.Step = step;
        return menu;
    }
    uint16_t k = FindShipScriptStep(dn, d.Step);
    if (k == ShipDialogueOver) return menu;
    for (uint32_t i = k + 1; i < d.LineCount; i++) {
        std::string word = KeywordAt(d, i);
        if (word == "/STEP") break;
        // The order matches NthPlayerLine, so menu entry n is choice n for FindShipAnswerLine.
        if (word == "PLAYER") menu.push_back(PlayerLineText(ScriptLine(d, i)));
    }
    return menu;
}

// 0 means no answer; the SHIP search starts after a STEP line, so no real answer can have index 0.
uint16_t FindShipAnswerLine(bool isCapital, uint16_t slot, uint8_t choice, const std::string& name) {
    uint8_t dn = QuestShipDialogue(isCapital, slot, name);
    if (dn == 0 || choice == 0) return 0;
    const QuestShipDialogueRecord& d = QuestShipDialogues[dn];
    if (d.Step >= ShipDialogueOver) return 0;
    uint16_t k = FindShipScriptStep(dn, d.Step);
    if (k == ShipDialogueOver) return 0;
    uint32_t p = NthPlayerLine(d, k, choice);
    if (p == 0) return 0;
    uint16_t target = 0;
    PlayerLineText(ScriptLine(d, p), &target);
    uint16_t k2 = FindShipScriptStep(dn, target);
    if (k2 == ShipDialogueOver) return 0;
    for (uint32_t i = k2 + 1; i < d.LineCount && i < ShipDialogueOver; i++) {
        std::string word = KeywordAt(d, i);
        if (word == "/STEP") return 0;
        if (word == "SHIP") return static_cast<uint16_t>(i);
    }
    return 0;
}

// Step is left unchanged; the next turn speaks this line, and WaitForPlayer sets a new step when a
// PLAYER line follows.
void TakeShipAnswerLine(const std::string& name, uint16_t line) {
    if (uint8_t d = ShipDialogueOf(name); d > 0) QuestShipDialogues[d].Line = line;
}

std::string QuestShipScriptTurn(uint8_t dialogue, bool isCapital, uint16_t slot) {
    if (!QuestShipDialogues.Holds(dialogue)) return "";
    QuestShipDialogueRecord& d = QuestShipDialogues[dialogue];
    ScriptKeyword(ScriptLine(d, d.Line));
    SkipToSeparator();
    std::string text = ReadRestOfLine();
    // A Line at or past LineCount ends the dialogue after its text is returned.
    if (d.Line >= d.LineCount) {
        d.Step = ShipDialogueOver;
        return text;
    }
    d.Line++;
    std::string next = KeywordAt(d, d.Line);
    // A following SHIP line is spoken after ShipLineDelay, a /STEP ends the dialogue, and anything
    // else runs as statements.
    if (next == "SHIP")
        SetHailCountdown(isCapital, slot, ShipLineDelay);
    else if (next == "/STEP")
        d.Step = ShipDialogueOver;
    else
        RunShipStatements(dialogue, isCapital, slot, d.Line);
    return text;
}
