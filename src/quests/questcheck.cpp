#include "quests/questcheck.h"

#include <cstdint>
#include <string>

#include "platform/folders.h"
#include "platform/ioresult.h"
#include "platform/picturefile.h"
#include "platform/screen.h"
#include "quests/questcheckrules.h"
#include "quests/questcompiler.h"
#include "quests/questlexer.h"
#include "quests/questplace.h"
#include "world/questrecords.h"
#include "world/texthelpers.h"

QuestCheckRecord QuestCheck;

namespace {

constexpr int MessageColumn = 5, CheckingRow = 39, PassedRow = 40, FaultRow = 41;
constexpr size_t AchievementLength = 200;
// Scene numbers are 16-bit in the compiled quest.
constexpr size_t MaxScenes = 32767;
constexpr int32_t PictureTimeLimit = 65000;

std::string CheckedText;  // the source, read again from its start by each pass

void StartPass() {
    OpenQuestSourceText(CheckedText);
    QuestLineNumber = 0;
}

// Pass 1: the names of the scenes, counted only where a scene can open.
bool CheckSceneNames() {
    StartPass();
    QuestPlaceRecord walk;
    while (ReadQuestSourceLine() && !QuestErrorFound) {
        if (QuestLine.empty() || PlaceQuestLine(walk, QuestLine) != LineOpensScene) continue;
        ReadWord();
        std::string name = ReadRestOfLine(), upper = UpperCaseLetters(name);
        if (name.empty()) return QuestCheckFault("No name given to scene");
        for (const SceneRecord& scene : QuestSceneList)
            if (scene.Name == upper) return QuestCheckFault("Duplicate scene name '" + name + "'");
        if (QuestSceneList.size() == MaxScenes) return QuestCheckFault("Too many scenes (max. 32767)");
        QuestSceneList.push_back({upper, static_cast<int16_t>(QuestSceneList.size() + 1)});
    }
    return !QuestErrorFound;
}

bool AuthorAndTitleGiven() { return !QuestCheck.Author.empty() && !QuestCheck.Title.empty(); }

bool CheckVariableDeclaration(const std::string& name) {
    if (!AuthorAndTitleGiven()) return QuestCheckFault("Author and title must come before variables");
    std::string upper = UpperCaseLetters(name);
    std::string* free = nullptr;
    for (std::string& slot : QuestCheck.Variables) {
        if (slot == upper) return QuestCheckFault("Duplicate variable '" + name + "'");
        if (slot.empty() && !free) free = &slot;
    }
    if (!free) return QuestCheckFault("Too many variables (max. 10)");
    if (name.size() > QuestVariableNameLength) return QuestCheckFault("Variable name too long (max. 40 characters)");
    *free = upper;
    if (!NeedQuestSeparator()) return false;
    if (!QuestNumberWithin(ReadRestOfLine(), INT32_MIN, INT32_MAX))
        return QuestCheckFault("Illegal value assigned to variable");
    return true;
}

bool CheckRequiredLine() {
    if (!NeedQuestSeparator()) return false;
    if (ReadValueText().empty()) return QuestCheckFault("No title given for required quest");
    std::string author = SkipToSeparator() ? ReadRestOfLine() : "";
    return !author.empty() || QuestCheckFault("No author given for required quest");
}

bool CheckAchievementLine() {
    if (!NeedQuestSeparator()) return false;
    std::string text = ReadValueText();
    if (SkipToSeparator()) text = ReadRestOfLine();
    return text.size() <= AchievementLength || QuestCheckFault("Achievement too long (max. 200 characters)");
}

// A header text (AUTHOR, TITLE): the rest of the line, kept when it fits.
bool CheckHeaderText(std::string& kept, size_t length, const char* tooLong) {
    if (!NeedQuestSeparator()) return false;
    std::string text = ReadRestOfLine();
    if (text.size() > length) return QuestCheckFault(tooLong);
    kept = text;
    return true;
}

bool CheckHeaderLine(const std::string& word) {
    std::string key = UpperCaseLetters(word);
    if (key == "AUTHOR") return CheckHeaderText(QuestCheck.Author, AuthorLength, "Author name too long (max. 20 characters)");
    if (key == "TITLE") return CheckHeaderText(QuestCheck.Title, TitleLength, "Title too long (max. 40 characters)");
    if (key == "ACHIEVEMENT") return CheckAchievementLine();
    if (key == "REQUIRED") return CheckRequiredLine();
    if (key == "OFFICIALQUEST")
        return AuthorAndTitleGiven() || QuestCheckFault("Author and title must come before variables");
    return CheckVariableDeclaration(word);
}

// Pass 2: the header, up to the first SCENE line.
bool CheckHeader() {
    StartPass();
    for (;;) {
        bool read = ReadQuestSourceLine();
        if (QuestErrorFound) return false;
        if (!read) return QuestCheckFault("Unexpected end of file");
        if (QuestLine.empty()) continue;
        if (QuestLine[0] == ':') return QuestCheckFault("Unexpected ':'");
        std::string word = ReadWord();
        if (UpperCaseLetters(word) == "SCENE") break;
        if (!CheckHeaderLine(word)) return false;
    }
    if (QuestCheck.Author.empty()) return QuestCheckFault("You must give an author's name");
    return !QuestCheck.Title.empty() || QuestCheckFault("Your quest has no title");
}

struct BlockOpeningRecord {
    const char* Keyword;
    QuestCheckBlock Block;
    const char* NoName;  // the fault of an opening line without its name; null: it takes none
};
constexpr BlockOpeningRecord BlockOpenings[] = {
    {"SHIP", ShipCheckBlock, nullptr},
    {"CHARACTER", CharacterCheckBlock, nullptr},
    {"TRIGGER", TriggerCheckBlock, nullptr},
    {"BARTENDER", BartenderCheckBlock, nullptr},
    {"SHIPDIALOGUE", ShipDialogueCheckBlock, "No ship name specified for dialogue"},
    {"CHARACTERDIALOGUE", CharacterDialogueCheckBlock, "No character name specified for dialogue"},
    {"MISSION", MissionCheckBlock, "Mission has no name"},
    {"CLEARNAV", ClearNavCheckBlock, nullptr},
    {"ONLOAD", OnLoadCheckBlock, nullptr},
};

bool OpenBlock(const BlockOpeningRecord& opening) {
    QuestCheck.Block = opening.Block;
    QuestCheck.Level = BlockLevel;
    for (bool& seen : QuestCheck.Seen) seen = false;
    QuestCheck.Events = QuestCheck.Results = 0;
    if (!opening.NoName) return true;
    std::string name = ReadRestOfLine();
    if (name.empty()) return QuestCheckFault(opening.NoName);
    if (opening.Block == MissionCheckBlock && name.size() > MissionNameLength)
        return QuestCheckFault("Mission name too long (max. 40 characters)");
    return true;
}

bool CheckBlockLine(const std::string& key) {
    switch (QuestCheck.Block) {
    case ShipCheckBlock: return CheckShipLine(key);
    case CharacterCheckBlock: return CheckCharacterLine(key);
    case TriggerCheckBlock: return CheckTriggerLine(key);
    case BartenderCheckBlock: return CheckBartenderLine(key);
    case ShipDialogueCheckBlock: return CheckShipDialogueLine(key);
    case CharacterDialogueCheckBlock: return CheckCharacterDialogueLine(key);
    case MissionCheckBlock: return CheckMissionLine(key);
    case ClearNavCheckBlock: return CheckClearNavLine(key);
    case OnLoadCheckBlock: return CheckOnLoadLine(key);
    case NoCheckBlock: break;
    }
    return UnexpectedQuestKeyword();
}

// A line whose keyword is empty (it opens with the separator) is passed over
// inside a scene. Between scenes it is refused as in the header: the compiled
// quest's split takes scenes and pictures only up to such a line.
bool CheckSceneLine() {
    QuestCheck.Keyword = ReadWord();
    if (QuestCheck.Keyword.empty())
        return QuestCheck.Level != BetweenScenesLevel || QuestCheckFault("Unexpected ':'");
    std::string key = UpperCaseLetters(QuestCheck.Keyword);
    if (QuestCheck.Level >= BlockLevel) return CheckBlockLine(key);
    if (QuestCheck.Level == BetweenScenesLevel) {
        if (key != "SCENE") return UnexpectedQuestKeyword();
        QuestCheck.Level = SceneLevel;
        return true;
    }
    if (key == "/SCENE") {
        QuestCheck.Level = BetweenScenesLevel;
        return true;
    }
    for (const BlockOpeningRecord& opening : BlockOpenings)
        if (key == opening.Keyword) return OpenBlock(opening);
    return UnexpectedQuestKeyword();
}

// Pass 3: the scenes and their blocks, on from the first SCENE line.
void CheckScenes() {
    QuestCheck.Level = SceneLevel;
    QuestCheck.Block = NoCheckBlock;
    for (;;) {
        if (QuestSourceAtEnd()) {
            if (QuestCheck.Level != BetweenScenesLevel) QuestCheckFault("Unexpected end of file");
            return;
        }
        ReadQuestSourceLine();
        if (QuestErrorFound) return;
        if (!QuestLine.empty() && !CheckSceneLine()) return;
    }
}

void StartCheck() {
    WriteText(MessageColumn, CheckingRow, LightGrey, "Checking file for errors:");
    QuestCheck = QuestCheckRecord{};
    QuestCheckPassed = true;
    QuestErrorFound = false;
    QuestLineErrorsShown = true;
    QuestSceneList.clear();
    QuestImageList.clear();
}

// The passes over CheckedText, which is given back when they end.
void RunCheck() {
    if (CheckSceneNames() && CheckHeader()) CheckScenes();
    if (!QuestErrorFound && !QuestCheck.QuestDoneSeen) ShowQuestFileError("Missing 'QuestDone'!");
    QuestErrorFound = true;
    CloseQuestSource();
    std::string().swap(CheckedText);
    if (QuestCheckPassed) WriteText(MessageColumn, PassedRow, LightGrey, "No errors found.");
}

}  // namespace

bool QuestCheckFault(const std::string& message) {
    ShowQuestError(message);
    return false;
}

bool UnexpectedQuestWord(const std::string& word) { return QuestCheckFault("Unexpected identifier '" + word + "'"); }
bool UnexpectedQuestKeyword() { return UnexpectedQuestWord(QuestCheck.Keyword); }

bool NeedQuestSeparator() { return SkipToSeparator() || QuestCheckFault("Expected separator ':' not found"); }

bool QuestNumberWithin(const std::string& text, int32_t low, int32_t high) {
    int32_t value = 0;
    return ConvertQuestNumber(text, value) && value >= low && value <= high;
}

// The rest of the line, as the compiler and the scene loader take a CHANGESCENE
// target: a scene of two words can be one.
bool CheckKnownScene() {
    std::string name = ReadRestOfLine(), upper = UpperCaseLetters(name);
    for (const SceneRecord& scene : QuestSceneList)
        if (scene.Name == upper) return true;
    return QuestCheckFault("Unknown scene '" + name + "'");
}

bool CheckDeclaredVariable(const std::string& word) {
    std::string upper = UpperCaseLetters(word);
    for (const std::string& slot : QuestCheck.Variables)
        if (!slot.empty() && slot == upper) return true;
    return QuestCheckFault("Unknown variable '" + word + "'");
}

bool CheckChangeSceneLine() { return NeedQuestSeparator() && CheckKnownScene(); }
bool CheckVariableLine() { return NeedQuestSeparator() && CheckDeclaredVariable(ReadWord()); }

// The picture read as the compile will read it, so that a picture the compile
// would refuse never passes: a named pipe is refused unopened, one larger than
// any picture unread, and one that reports no size but reads on no further
// than that. A name holding a folder separator would read a file outside
// quests/ into the quest, so it is never looked up.
bool CheckPictureFile(const std::string& name) {
    std::string picture;
    bool tooLarge = false;
    if (name.find_first_of("/\\") == std::string::npos &&
        ReadQuestMakerText(QuestFolderPath(name + ".img"), LargestPictureFileBytes, picture, tooLarge) == IoOk)
        return true;
    if (tooLarge)
        return QuestCheckFault(PictureFileShown(name) + " " + QuestMakerTooLargeText(LargestPictureFileBytes));
    return QuestCheckFault("Unable to find image file '" + name + ".img'");
}

bool CheckPictureLine() {
    if (!NeedQuestSeparator()) return false;
    std::string name = ReadValueText(), upper = UpperCaseLetters(name);
    bool known = false;
    for (const SceneRecord& picture : QuestImageList) known = known || UpperCaseLetters(picture.Name) == upper;
    if (!known) {
        if (!CheckPictureFile(name)) return false;
        QuestImageList.push_back({name, 0});
    }
    if (!NeedQuestSeparator()) return false;
    return QuestNumberWithin(ReadRestOfLine(), 0, PictureTimeLimit) ||
           QuestCheckFault("Image time must be 1 - 65000 tenths of a second (10 = 1 second)");
}

void CheckQuestText(const std::string& text) {
    StartCheck();
    CheckedText = text;
    RunCheck();
}

void CheckQuestSource(const std::string& path) {
    StartCheck();
    if (ReadQuestMakerFile(path, LargestQuestSourceBytes, "Source file", CheckedText)) {
        RunCheck();
        return;
    }
    // A source refused unread has said why; nothing of it is checked or compiled.
    QuestCheckPassed = false;
    QuestErrorFound = true;
}
