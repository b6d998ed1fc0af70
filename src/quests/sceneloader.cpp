#include "quests/sceneloader.h"

#include <cstdint>

#include "platform/dialogs.h"
#include "platform/folders.h"
#include "platform/ioresult.h"
#include "platform/questpicture.h"
#include "platform/scrambler.h"
#include "quests/dialoguesteps.h"
#include "quests/questclock.h"
#include "quests/questtables.h"
#include "quests/sceneblocks.h"
#include "world/questrecords.h"
#include "world/records.h"
#include "world/starmap.h"

namespace {

struct ChangeRecord {
    uint8_t Operator = QuestSet;
    int32_t Amount = 0;
};

// ONLOAD TIMER and VARIABLE, after the separator before them: the operator and
// the amount of a change, read in 32 bits as trigger results are (a 16-bit
// amount would wrap).
ChangeRecord ReadChange() {
    SkipToSeparator();
    QuestComparisonRecord c = ReadQuestComparison("+-=");
    return {c.Operator == '+' ? QuestAdd : c.Operator == '-' ? QuestSubtract : QuestSet, c.Amount};
}

void RemoveMissionAtLoad() {
    SkipToSeparator();
    std::string name = UpperCaseLetters(ReadRestOfLine());
    for (int slot = 1; slot <= QuestMissionSlots; slot++)
        if (!QuestMissions[slot].Name.empty() && UpperCaseLetters(QuestMissions[slot].Name) == name)
            ClearQuestMission(slot);
}

void TimerAtLoad() {
    SkipToSeparator();
    int32_t timer = 0;
    if (!ConvertQuestNumber(ReadWord(), timer) || timer < 1 || timer > QuestTimerSlots) return;
    SkipToSeparator();
    std::string command = UpperCaseLetters(ReadWord());
    if (command == "START" || command == "STOP") {
        QuestTimers[timer].Running = command == "START";
        return;
    }
    ChangeRecord change = ReadChange();
    ChangeQuestTimerAtLoad(timer, change.Operator, change.Amount);
}

void VariableAtLoad() {
    SkipToSeparator();
    std::string name = UpperCaseLetters(ReadWord());
    int variable = QuestVariableNamed(name);
    if (variable == 0) return;
    ChangeRecord change = ReadChange();
    ChangeQuestVariableAtLoad(variable, change.Operator, change.Amount);
}

void MarkNavPointAtLoad() {
    SkipToSeparator();
    uint8_t system = FindSystemByName(UpperCaseLetters(ReadValueText()));
    SkipToSeparator();
    uint8_t navPoint = QuestUnsignedByte(ReadRestOfLine());
    // An unknown system leaves the entry it takes free; a full list takes none.
    AddQuestNavMarker(system, navPoint);
}

void RemoveNavPointMarkAtLoad() {
    SkipToSeparator();
    std::string system = UpperCaseLetters(ReadValueText());
    if (system == "ALL") {
        QuestNavMarkers.clear();
        return;
    }
    if (QuestNavMarkers.empty()) return;
    SkipToSeparator();
    uint8_t code = FindSystemByName(system);
    UnmarkQuestNavPoint(code, QuestNumber(ReadRestOfLine()));
}

void ShowImageAtLoad() {
    if (SkipQuestPictures) return;
    SkipToSeparator();
    std::string picture = ReadValueText();
    SkipToSeparator();
    auto tenths = static_cast<uint16_t>(QuestNumber(ReadRestOfLine()));
    ShowQuestPicture(picture, tenths);
}

void ReadOnLoadBlock(bool start) {
    QuestPictureScreenSaved = start;
    ReadBlockLines("/ONLOAD", [](const std::string& key) {
        if (key == "REMOVEMISSION") RemoveMissionAtLoad();
        else if (key == "TIMER") TimerAtLoad();
        else if (key == "VARIABLE") VariableAtLoad();
        else if (key == "MARKNAVPOINT") MarkNavPointAtLoad();
        else if (key == "REMOVENAVPOINTMARK") RemoveNavPointMarkAtLoad();
        else if (key == "SHOWIMAGE") ShowImageAtLoad();
    });
}

// Reads the block the word opens; false when it opens none.
bool ReadBlock(const std::string& word, bool start) {
    if (word == "ONLOAD") ReadOnLoadBlock(start);
    else if (word == "SHIP") ReadShipBlock();
    else if (word == "CHARACTER") ReadCharacterBlock();
    else if (word == "TRIGGER") ReadTriggerBlock();
    else if (word == "BARTENDER") ReadBartenderBlock();
    else if (word == "CLEARNAV") ReadClearNavBlock();
    else if (word == "MISSION") ReadMissionBlock();
    else if (word == "SHIPDIALOGUE") ReadShipDialogueBlock();
    else if (word == "CHARACTERDIALOGUE") ReadCharacterDialogueBlock();
    else return false;
    return true;
}

// The scene from the open source, block by block in the order they stand; true
// when its "/SCENE" line was reached with no line too long.
bool ReadOpenScene(bool start) {
    // A finished quest's countdown outlives a CHANGESCENE run after its QUESTDONE.
    uint16_t countdown = QuestDoneCountdown;
    ClearSceneTables();
    QuestDoneCountdown = countdown;
    QuestErrorFound = false;
    QuestLineNumber = 0;
    QuestLineErrorsShown = false;
    ReadQuestSourceLine();  // the SCENE line
    ReadQuestSourceLine();
    SkipQuestPictures = false;
    bool whole = false;
    for (;;) {
        std::string word = UpperCaseLetters(ReadWord());
        if (word == "/SCENE") {
            whole = true;
            break;
        }
        ReadBlock(word, start);
        if (!ReadQuestSourceLine()) break;
    }
    whole = whole && !QuestErrorFound;
    QuestLineErrorsShown = true;
    CloseQuestSource();
    IndexDialogueSteps();
    return whole;
}

}  // namespace

void LoadScene(bool start, const std::string& name) {
    int16_t unscrambled = UnscrambleSceneFile(name);
    OpenQuestSourceFile(ScratchFolder + SceneScratchFile);
    bool whole = ReadOpenScene(start);
    DeleteScratchFile(SceneScratchFile);
    // A file that could not be read has shown its box already.
    if (!whole && unscrambled == IoOk) ShowIoError(IoCrcError, QuestFolderPath(name + ".scn"));
}

bool LoadSceneText(bool start, const std::string& text) {
    OpenQuestSourceText(text);
    return ReadOpenScene(start);
}
