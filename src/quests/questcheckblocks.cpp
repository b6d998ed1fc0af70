// The check of a scene's SHIP, CHARACTER, ONLOAD, BARTENDER, MISSION and
// CLEARNAV blocks.
#include <cstdint>
#include <string>

#include "quests/questcheckrules.h"
#include "quests/questlexer.h"
#include "quests/sceneblocks.h"
#include "world/texthelpers.h"
#include "world/vocabulary.h"

namespace {

// Chooses which test CheckValue applies to a value. A rule's Empty fault is tested before any
// kind, so a NotEmptyRule needs nothing beyond a non-null Empty.
enum LineRuleKind : uint8_t {
    PassiveRule,   // only the separator is checked
    LengthRule,    // a text of at most High characters
    NotEmptyRule,  // any text but an empty one
    NumberRule,    // a number from Low to High
    WordRule,      // one of the words Known takes
};

// Marks a rule that sets no seen flag; -1 lies outside every QuestSeenFlag value, so it cannot
// clash with index 0.
constexpr int8_t NoSeenFlag = -1;

// One keyword of a SHIP or CHARACTER block; its value is the rest of the line.
struct LineRuleRecord {
    const char* Keyword;
    LineRuleKind Kind;
    const char* Empty;  // the fault of an empty value, checked first; null: the Bad fault serves
    // The fault shown when the value fails its kind's test; it is null only on PassiveRule and
    // NotEmptyRule rows, whose kinds test nothing past Empty.
    const char* Bad;
    // Low and High bound a NumberRule; a LengthRule reads only High, as its most characters.
    int32_t Low = 0, High = 0;
    // Called only for a WordRule, with the keyword and the upper-cased value, so one function can
    // serve several keywords, as CharacterWordKnown does.
    bool (*Known)(const std::string& key, const std::string& upper) = nullptr;
    int8_t Seen = NoSeenFlag;      // the flag a valid value sets
    bool Releases = false;         // a value above 0 frees a ship from SYSTEM and NAV
};

// The upper-cased value must equal one of these class names exactly and whole.
bool ShipClassKnown(const std::string&, const std::string& upper) {
    const char* const classes[] = {"ARROWEN",  "CALVAREL", "CORVANTIS", "FENNICK", "HALVBRAND", "HAULDREN",
                                   "MARDULK",  "MELQUOR",  "PELLAMY",   "RUVOKH",  "SENNABAR",  "SKERRIT",
                                   "STRADENT", "TESSARN",  "TOVALLIS",  "VORKAL",  "ZHEVRAK"};
    for (const char* name : classes)
        if (upper == name) return true;
    return false;
}

constexpr uint8_t LastCharacterFaction = 9;
// A ship faction's code must lie from FirstShipFaction to LastShipFaction; any other code
// QuestFactionCode gives is refused.
bool ShipFactionKnown(const std::string&, const std::string& upper) {
    uint8_t code = QuestFactionCode(upper);
    return code >= FirstShipFaction && code <= LastShipFaction;
}
// Characters take codes 1 to LastCharacterFaction, so a code of 0 is always refused.
bool CharacterFactionKnown(const std::string&, const std::string& upper) {
    uint8_t code = QuestFactionCode(upper);
    return code >= 1 && code <= LastCharacterFaction;
}
// Any order code of 0 or more passes.
bool ShipOrderKnown(const std::string&, const std::string& upper) { return QuestShipOrderCode(upper) >= 0; }

// The key picks the list, and the value must equal one of its words: key ORDER with TALK passes,
// key HOMETYPE with TALK fails. Lists of fewer than four words are padded with null pointers,
// which the word test skips.
bool CharacterWordKnown(const std::string& key, const std::string& upper) {
    struct WordsRecord {
        const char* Key;
        const char* Words[4];
    };
    constexpr WordsRecord lists[] = {
        {"HOMETYPE", {"BASE", "SHIP"}},
        {"GENDER", {"MALE", "FEMALE"}},
        {"MOVEMENT", {"NONE", "LOCAL", "GLOBAL"}},
        {"ORDER", {"NONE", "ATTACK", "PROTECT", "TALK"}},
    };
    for (const WordsRecord& list : lists)
        if (key == list.Key)
            for (const char* word : list.Words)
                if (word && upper == word) return true;
    return false;
}

// LastCoordinate bounds a ship's X and Y; LastByte bounds the values held in a byte.
constexpr int32_t LastCoordinate = 46000, LastByte = 255;

// SYSTEM, NAV, TYPE and FACTION set the flags CloseShip demands. TEMPLATE and SPAWNCHARACTERS
// release the ship when their value is above 0.
const LineRuleRecord ShipRules[] = {
    {"NAME", LengthRule, nullptr, "Ship name too long (max. 30 characters)", 0, 30},
    {"SYSTEM", NotEmptyRule, "No system specified for ship", nullptr, 0, 0, nullptr, SeenSystem},
    {"NAV", NumberRule, "No nav point specified for ship", "Illegal nav point", 1, 9, nullptr, SeenNav},
    {"X", NumberRule, "No X coordinate value specified", "Illegal X value", 0, LastCoordinate},
    {"Y", NumberRule, "No Y coordinate value specified", "Illegal Y value", 0, LastCoordinate},
    {"ATTITUDE", NotEmptyRule, "No attitude specified for ship", nullptr},
    {"TEMPLATE", NumberRule, "No template number specified", "Illegal template value (must be 0-255)", 0, LastByte,
     nullptr, NoSeenFlag, true},
    {"TYPE", WordRule, "No ship type specified", "Illegal ship type", 0, 0, ShipClassKnown, SeenType},
    {"FACTION", WordRule, "No faction specified", "Illegal faction specified", 0, 0, ShipFactionKnown, SeenFaction},
    {"ORDER", WordRule, nullptr, "Invalid order", 0, 0, ShipOrderKnown},
    {"GUN", WordRule, nullptr, "Invalid gun", 0, 0, QuestShipWordKnown},
    {"TURRETLEFT", WordRule, nullptr, "Invalid gun", 0, 0, QuestShipWordKnown},
    {"TURRETREAR", WordRule, nullptr, "Invalid gun", 0, 0, QuestShipWordKnown},
    {"TURRETRIGHT", WordRule, nullptr, "Invalid gun", 0, 0, QuestShipWordKnown},
    {"EXPERIENCE", WordRule, nullptr, "Invalid experience", 0, 0, QuestShipWordKnown},
    {"MISSILETYPE", WordRule, nullptr, "Invalid missile type", 0, 0, QuestShipWordKnown},
    {"MORALE", WordRule, nullptr, "Invalid morale", 0, 0, QuestShipWordKnown},
    {"SPAWNCHARACTERS", NumberRule, "No amount specified", "Illegal number of characters to spawn (must be 0-100)", 0,
     100, nullptr, NoSeenFlag, true},
    {"ORDERTARGET", PassiveRule, nullptr, nullptr},
    {"ARMOR", PassiveRule, nullptr, nullptr},
    {"ECM", PassiveRule, nullptr, nullptr},
    {"GUNBOOST", PassiveRule, nullptr, nullptr},
    {"GUNCOOLER", PassiveRule, nullptr, nullptr},
    {"MISSILEAMOUNT", PassiveRule, nullptr, nullptr},
    {"SHIELDS", PassiveRule, nullptr, nullptr},
    {"TURRETLEFTBOOST", PassiveRule, nullptr, nullptr},
    {"TURRETLEFTCOOLER", PassiveRule, nullptr, nullptr},
    {"TURRETREARBOOST", PassiveRule, nullptr, nullptr},
    {"TURRETREARCOOLER", PassiveRule, nullptr, nullptr},
    {"TURRETRIGHTBOOST", PassiveRule, nullptr, nullptr},
    {"TURRETRIGHTCOOLER", PassiveRule, nullptr, nullptr},
};

// Faults shared by several CharacterRules rows.
const char* const HealthFault = "Health must be from 0 to 100";
const char* const ByteFault = "Value must be from 0 to 255";
const char* const NoItemFault = "No item specified";

// Only FIRSTNAME sets a flag, the one the closing line needs. HEALTHTOTAL runs from 1, while each
// body part's health runs from 0.
const LineRuleRecord CharacterRules[] = {
    {"FIRSTNAME", LengthRule, nullptr, "First name too long (max. 20 characters)", 0, 20, nullptr, SeenFirstName},
    {"LASTNAME", LengthRule, nullptr, "Last name too long (max. 20 characters)", 0, 20},
    {"COLOR", PassiveRule, nullptr, nullptr},
    {"HOMENAME", PassiveRule, nullptr, nullptr},
    {"X", PassiveRule, nullptr, nullptr},
    {"Y", PassiveRule, nullptr, nullptr},
    {"HOMETYPE", WordRule, nullptr, "Invalid home type", 0, 0, CharacterWordKnown},
    {"GENDER", WordRule, nullptr, "Invalid gender", 0, 0, CharacterWordKnown},
    {"MOVEMENT", WordRule, nullptr, "Invalid movement value", 0, 0, CharacterWordKnown},
    {"ORDER", WordRule, nullptr, "Invalid order for character", 0, 0, CharacterWordKnown},
    {"ORDERTARGET", PassiveRule, nullptr, nullptr},
    {"FACTION", WordRule, nullptr, "Invalid faction", 0, 0, CharacterFactionKnown},
    {"EQUIPMENTHEAD", NotEmptyRule, NoItemFault, nullptr},
    {"EQUIPMENTTORSO", NotEmptyRule, NoItemFault, nullptr},
    {"EQUIPMENTLEFTSHOULDER", NotEmptyRule, NoItemFault, nullptr},
    {"EQUIPMENTRIGHTSHOULDER", NotEmptyRule, NoItemFault, nullptr},
    {"EQUIPMENTLEFTBELT", NotEmptyRule, NoItemFault, nullptr},
    {"EQUIPMENTRIGHTBELT", NotEmptyRule, NoItemFault, nullptr},
    {"EQUIPMENTLEFTHAND", NotEmptyRule, NoItemFault, nullptr},
    {"EQUIPMENTRIGHTHAND", NotEmptyRule, NoItemFault, nullptr},
    {"HEALTHHEAD", NumberRule, nullptr, HealthFault, 0, 100},
    {"HEALTHTORSO", NumberRule, nullptr, HealthFault, 0, 100},
    {"HEALTHLEFTARM", NumberRule, nullptr, HealthFault, 0, 100},
    {"HEALTHRIGHTARM", NumberRule, nullptr, HealthFault, 0, 100},
    {"HEALTHLEFTLEG", NumberRule, nullptr, HealthFault, 0, 100},
    {"HEALTHRIGHTLEG", NumberRule, nullptr, HealthFault, 0, 100},
    {"HEALTHTOTAL", NumberRule, nullptr, "Total health must be from 1 to 124", 1, 124},
    {"PRECISION", NumberRule, nullptr, ByteFault, 0, LastByte},
    {"SPEED", NumberRule, nullptr, ByteFault, 0, LastByte},
    {"STRENGTH", NumberRule, nullptr, ByteFault, 0, LastByte},
    {"TEMPLATE", NumberRule, nullptr, ByteFault, 0, LastByte},
    {"CRITICALWOUNDS", NumberRule, nullptr, "Invalid number of critical wounds", INT32_MIN, INT32_MAX},
};

// Tests one value by its rule and returns false after showing a fault. The Empty test comes first,
// so an empty SYSTEM gives its missing-system fault. A rule with a null Empty lets an empty value
// through to its kind's test. The seen flag is set only once every test has passed.
bool CheckValue(const LineRuleRecord& rule, const std::string& key, const std::string& value) {
    if (rule.Empty && value.empty()) return QuestCheckFault(rule.Empty);
    int32_t number = 0;
    switch (rule.Kind) {
    case LengthRule:
        // Counted in bytes, as std::string::size gives them: NAME takes 30 and refuses 31.
        if (value.size() > static_cast<size_t>(rule.High)) return QuestCheckFault(rule.Bad);
        break;
    case NumberRule:
        // A failed conversion and an out-of-range number show the same Bad fault: NAV 0 or 10
        // fails, NAV 9 passes.
        if (!ConvertQuestNumber(value, number) || number < rule.Low || number > rule.High)
            return QuestCheckFault(rule.Bad);
        // For example, TEMPLATE 12 sets SeenReleased, while TEMPLATE 0 passes without it.
        if (rule.Releases && number > 0) QuestCheck.Seen[SeenReleased] = true;
        break;
    case WordRule:
        // Known sees the value upper-cased, so any letter case is taken.
        if (!rule.Known(key, UpperCaseLetters(value))) return QuestCheckFault(rule.Bad);
        break;
    // These kinds test nothing past the Empty check, so a PassiveRule takes even an empty value.
    case PassiveRule: case NotEmptyRule: break;
    }
    if (rule.Seen != NoSeenFlag) QuestCheck.Seen[rule.Seen] = true;
    return true;
}

// Finds the rule whose keyword equals key, needs the separator, then tests the rest of the line as
// the value. A keyword that matches no rule is an unexpected keyword. noSeparator lets the caller
// choose the missing-separator fault.
template <size_t N>
bool CheckRuledLine(const LineRuleRecord (&rules)[N], const std::string& key, const char* noSeparator) {
    for (const LineRuleRecord& rule : rules) {
        if (key != rule.Keyword) continue;
        if (!SkipToSeparator()) return QuestCheckFault(noSeparator);
        return CheckValue(rule, key, ReadRestOfLine());
    }
    return UnexpectedQuestKeyword();
}

const char* const NoSeparator = "Expected separator ':' not found";

// Runs at /SHIP. A released ship may lack SYSTEM and NAV, but every ship needs TYPE and FACTION.
// The tests run in this order, so only the first missing item is shown.
bool CloseShip() {
    const bool* seen = QuestCheck.Seen;
    bool released = seen[SeenReleased];
    if (!seen[SeenSystem] && !released) return QuestCheckFault("No system specified for ship");
    if (!seen[SeenNav] && !released) return QuestCheckFault("No nav point specified for ship");
    if (!seen[SeenType]) return QuestCheckFault("Ship type not specified");
    if (!seen[SeenFaction]) return QuestCheckFault("Ship's faction not specified");
    return CloseQuestBlock();
}

}  // namespace

// Leaves the block for scene level and returns true, so each check can return it directly as its
// result.
bool CloseQuestBlock() {
    QuestCheck.Level = SceneLevel;
    QuestCheck.Block = NoCheckBlock;
    return true;
}

bool CheckShipLine(const std::string& key) {
    // The closing line is tested before the rules, since /SHIP is not a keyword in ShipRules.
    if (key == "/SHIP") return CloseShip();
    return CheckRuledLine(ShipRules, key, NoSeparator);
}

bool CheckCharacterLine(const std::string& key) {
    if (key == "/CHARACTER")
        return QuestCheck.Seen[SeenFirstName] ? CloseQuestBlock() : QuestCheckFault("No first name specified for character");
    // ORDERTARGET with no separator gets its own fault; every other keyword gets the general one.
    return CheckRuledLine(CharacterRules, key, key == "ORDERTARGET" ? "No target specified" : NoSeparator);
}

bool CheckOnLoadLine(const std::string& key) {
    if (key == "/ONLOAD") return CloseQuestBlock();
    // VARIABLE and SHOWIMAGE get the full checks shared with triggers and dialogues. The keywords
    // below need only their separator, and the rest of their line is left unread.
    if (key == "VARIABLE") return CheckVariableLine();
    if (key == "SHOWIMAGE") return CheckPictureLine();
    const char* const unchecked[] = {"TIMER", "MARKNAVPOINT", "REMOVENAVPOINTMARK", "REMOVEMISSION"};
    for (const char* keyword : unchecked)
        if (key == keyword) return NeedQuestSeparator();
    return UnexpectedQuestKeyword();
}

// Any line but EXEMPTION and the closing one is a thing the bartenders say.
bool CheckBartenderLine(const std::string& key) {
    if (key == "/BARTENDER")
        return QuestCheck.Seen[SeenMessage] ? CloseQuestBlock() : QuestCheckFault("No message specified for bartenders");
    // Any other keyword, known or not, counts as a message and its line is read no further, so a
    // block holding only EXEMPTION lines fails at its closing line.
    if (key == "EXEMPTION") return NeedQuestSeparator();
    QuestCheck.Seen[SeenMessage] = true;
    return true;
}

// A mission keeps its time limit in a byte of hours.
constexpr int32_t LastExpirationHour = 255;
constexpr size_t ObjectiveSourceLength = 200;  // the longest objective a source may give

bool CheckMissionLine(const std::string& key) {
    bool* seen = QuestCheck.Seen;
    if (key == "/MISSION") {
        // The description is tested before the objectives, so a block missing both shows only the
        // description fault.
        if (!seen[SeenDescription]) return QuestCheckFault("No mission description");
        return seen[SeenObjective] ? CloseQuestBlock() : QuestCheckFault("Mission has no objectives");
    }
    if (key != "DESCRIPTION" && key != "OBJECTIVE" && key != "EXPIRATION") return UnexpectedQuestKeyword();
    // All three keywords need a separator, after which the whole rest of the line is the value.
    if (!NeedQuestSeparator()) return false;
    std::string value = ReadRestOfLine();
    // A DESCRIPTION counts even when its value is empty.
    if (key == "DESCRIPTION") seen[SeenDescription] = true;
    // An expiration of 0 to 255 hours passes; 300, for example, fails.
    if (key == "EXPIRATION" && !QuestNumberWithin(value, 0, LastExpirationHour))
        return QuestCheckFault("Illegal expiration time");
    if (key != "OBJECTIVE") return true;
    // 201 characters fail, and an objective counts only when it fits.
    if (value.size() > ObjectiveSourceLength) return QuestCheckFault("Objective text too long (max. 200 characters)");
    seen[SeenObjective] = true;
    return true;
}

// '<system name> : <nav point>': the system may be several words.
bool CheckClearNavLine(const std::string& key) {
    if (key == "/CLEARNAV") return CloseQuestBlock();
    // Reads again from the line's start, so the word split off as key becomes the first word of
    // the system name. In "NEW HOPE : 3" the key is NEW, and the value text read takes in the
    // whole name before the separator.
    QuestLinePos = 1;
    ReadValueText();
    if (!NeedQuestSeparator()) return false;
    // The nav point must be 1 to 9; the || form returns false after the fault is shown.
    return QuestNumberWithin(ReadRestOfLine(), 1, 9) || QuestCheckFault("Illegal nav point");
}
