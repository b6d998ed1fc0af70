// What the checks of a quest source's header, scenes and blocks share: the
// state of the check and the reference checks several kinds of line make.
// Each check of a line reads on from QuestLinePos (after the line's keyword)
// and answers false after it has shown the line's fault.
#pragma once
#include <cstdint>
#include <string>

enum QuestCheckBlock : uint8_t {
    NoCheckBlock,
    ShipCheckBlock,
    CharacterCheckBlock,
    TriggerCheckBlock,
    BartenderCheckBlock,
    ShipDialogueCheckBlock,
    CharacterDialogueCheckBlock,
    MissionCheckBlock,
    ClearNavCheckBlock,
    OnLoadCheckBlock,
};

constexpr int DeclaredVariableSlots = 10;
constexpr int QuestSeenFlags = 7;
// The seen flags of the open block, by block.
enum QuestSeenFlag : uint8_t {
    SeenSystem = 0, SeenNav, SeenType, SeenFaction, SeenReleased,  // SHIP
    SeenFirstName = 0,                                             // CHARACTER
    SeenMessage = 0,                                               // BARTENDER
    SeenDescription = 0, SeenObjective,                            // MISSION
    SeenEvent = 0, SeenResult,                                     // TRIGGER
    SeenInitialStep = 0,                                           // SHIPDIALOGUE
};

// Nesting levels: between scenes, in a scene, in a block; dialogue steps and
// IF sections go deeper.
constexpr int BetweenScenesLevel = 0, SceneLevel = 1, BlockLevel = 2;

struct QuestCheckRecord {
    std::string Author, Title;
    std::string Variables[DeclaredVariableSlots];  // upper-cased names; empty: free
    bool QuestDoneSeen = false;
    int Level = BetweenScenesLevel;
    QuestCheckBlock Block = NoCheckBlock;
    bool Seen[QuestSeenFlags] = {};
    int Events = 0, Results = 0;  // lines of the open TRIGGER block
    std::string Keyword;          // the keyword of the current line as written
};
extern QuestCheckRecord QuestCheck;

// Shows the fault at the current line number; always false.
bool QuestCheckFault(const std::string& message);
// "Unexpected identifier '<word>'", the word as written; the first form quotes
// the current line's keyword.
bool UnexpectedQuestKeyword();
bool UnexpectedQuestWord(const std::string& word);
// The separator, or "Expected separator ':' not found".
bool NeedQuestSeparator();
// Whether text is a quest number from low to high.
bool QuestNumberWithin(const std::string& text, int32_t low, int32_t high);
// The rest of the line names a declared scene (any letter case).
bool CheckKnownScene();
// The word names a declared variable.
bool CheckDeclaredVariable(const std::string& word);
// ': <picture> : <tenths>' after SHOWIMAGE: the picture's file exists in
// quests/ and the time is from 0 to 65000; a new picture joins QuestImageList.
bool CheckPictureLine();
// ': <scene>' after CHANGESCENE and ': <variable> ...' after VARIABLE, as
// triggers, ONLOAD blocks and dialogues write them.
bool CheckChangeSceneLine();
bool CheckVariableLine();

// Back to scene level; true.
bool CloseQuestBlock();

// The lines of each kind of block, the keyword read and upper-cased; the
// block's closing line brings the level back to SceneLevel.
bool CheckShipLine(const std::string& keyword);
bool CheckCharacterLine(const std::string& keyword);
bool CheckOnLoadLine(const std::string& keyword);
bool CheckBartenderLine(const std::string& keyword);
bool CheckMissionLine(const std::string& keyword);
bool CheckClearNavLine(const std::string& keyword);
bool CheckTriggerLine(const std::string& keyword);
bool CheckShipDialogueLine(const std::string& keyword);
bool CheckCharacterDialogueLine(const std::string& keyword);
