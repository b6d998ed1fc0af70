// TRIGGER blocks: each EVENT and RESULT line coded into numbers and short texts
// at load, so that the trigger engine never reads text while the game runs.
#include "quests/questengine.h"
#include "quests/sceneblocks.h"
#include "world/questrecords.h"
#include "world/vocabulary.h"

namespace {

// The last of the three characters is the operator an amount written alone takes, so a bare amount
// in an event reads as '='.
constexpr const char* Comparisons = "><=";  // events: number 1, 2, 0 in a VARIABLE event
constexpr const char* Changes = "+-=";      // results
// With rows kept below CellColumns, x and y come back out of the number uniquely, and every cell
// number lies in 10101..19999.
constexpr int CellBase = 10000, CellColumns = 100, LastCellNumber = 99;

// Upper-cases first and cuts to QuestWordLength after, so the cut counts the upper-cased text;
// AsWritten cuts with the case left as it stands.
std::string Upper(const std::string& text) { return CutQuestText(UpperCaseLetters(text), QuestWordLength); }
std::string AsWritten(const std::string& text) { return CutQuestText(text, QuestWordLength); }

// Only ASCII A..Z are lowered, other bytes pass unchanged; CHANGESCENE stores its scene name this
// way.
std::string Lower(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return CutQuestText(text, QuestWordLength);
}

using Comparison = QuestComparisonRecord;

// Only the VARIABLE event keeps its operator as a number; '=' and any other character give 0, e.g.
// "<" gives 2.
uint8_t OperatorNumber(const Comparison& c) { return c.Operator == '>' ? 1 : c.Operator == '<' ? 2 : 0; }

// ReadQuestComparison starts where the line stands, so the separator before the comparison must be
// skipped first.
Comparison ReadComparison(const char* operators) {
    SkipToSeparator();
    return ReadQuestComparison(operators);
}

// A map cell as one number: 10000 + 100 x + y for a column and a row of 1..99,
// else 0 (no cell). A column word "0" reads no row.
int32_t ReadCell(const std::string& column) {
    // Only the exact text "0" stops here, before any separator or row is consumed.
    if (column == "0") return 0;
    SkipToSeparator();
    int32_t x = QuestNumber(column), y = QuestNumber(ReadWord());
    // Example: column 12, row 34 gives 10000 + 1200 + 34 = 11234; row 0 or column 100 gives 0.
    bool inside = x >= 1 && x <= LastCellNumber && y >= 1 && y <= LastCellNumber;
    return inside ? CellBase + CellColumns * x + y : 0;
}

// Expects an upper-cased word and gives 'A' for MAIN through 'G' for HOTEL, stored as a
// one-character Name; 0 for any other word.
uint8_t AreaLetter(const std::string& word) {
    const char* const areas[] = {"MAIN", "SHIPYARD", "EXCHANGE", "BAR", "MERCENARIESGUILD", "MERCHANTSGUILD", "HOTEL"};
    for (int i = 0; i < 7; i++)
        if (word == areas[i]) return static_cast<uint8_t>('A' + i);
    return 0;
}

// The events that name a ship, a character or a place after an optional sep.
bool NamesAfterOptionalSeparator(uint8_t kind) {
    // For these kinds, Name stays empty when no separator follows the event word.
    switch (kind) {
    case QuestEventCharacterKilled: case QuestEventLanded: case QuestEventShipDestroyed:
    case QuestEventShipDestroyedByPlayer: case QuestEventShipHitByPlayer: case QuestEventShipIdentified:
    case QuestEventLaunched: case QuestEventCharacterBlinded: case QuestEventCharacterHitByPlayer:
    case QuestEventCharacterKilledByPlayer: case QuestEventCharacterShotByPlayer: case QuestEventCharacterStunned:
    case QuestEventDocked: case QuestEventBoarded: return true;
    default: return false;
    }
}

// Position i gives kind i + 1 through WordKind, and QuestEventKind returns that as the
// QuestEventCode, so reordering this list changes every later code.
const char* const EventWords[] = {
    "CHARACTERKILLED", "JUMPED", "LANDED", "MISSION", "NAVVISITED", "SHIPDESTROYED", "SHIPDESTROYEDBYPLAYER",
    "SHIPHITBYPLAYER", "SHIPIDENTIFIED", "TIMER", "VARIABLE", "SHIPORDERCOMPLETED", "ITEMACQUIRED", "ITEMLOST",
    "CARGOBOUGHT", "CARGOSOLD", "CARGOINHOLD", "CREDITS", "AREAENTERED", "LAUNCHED", "CHARACTERBLINDED",
    "CHARACTERHITBYPLAYER", "CHARACTERKILLEDBYPLAYER", "CHARACTERORDERCOMPLETED", "CHARACTERSHOTBYPLAYER",
    "CHARACTERSTUNNED", "DOCKED", "BOARDED", "FACTIONATTITUDE", "DISTANCETO"};

// Gives the 1-based position of the first equal word, 0 when none matches; an empty word matches
// an empty entry, so callers with empty entries refuse it first.
template <size_t N>
uint8_t WordKind(const char* const (&words)[N], const std::string& word) {
    for (size_t i = 0; i < N; i++)
        if (word == words[i]) return static_cast<uint8_t>(i + 1);
    return 0;
}

// Puts the operator character in Name and the amount in Value, leaving Number for the field read
// before the comparison.
void SetComparison(QuestTriggerEventRecord& e, const Comparison& c) {
    e.Name = std::string(1, c.Operator);
    e.Value = c.Amount;
}

// The rest of an EVENT line after its word; Kind stays 0 for an unknown word.
QuestTriggerEventRecord ReadEvent(const std::string& word) {
    QuestTriggerEventRecord e;
    e.Kind = WordKind(EventWords, word);
    if (NamesAfterOptionalSeparator(e.Kind)) {
        if (SkipToSeparator()) e.Name = Upper(ReadRestOfLine());
        return e;
    }
    switch (e.Kind) {
    // Number is 1 for TO and 2 for any other word.
    case QuestEventJumped:
        if (SkipToSeparator()) {
            e.Number = UpperCaseLetters(ReadWord()) == "TO" ? 1 : 2;
            SkipToSeparator();
            e.Name = Upper(ReadRestOfLine());
        }
        break;
    case QuestEventMission: {
        SkipToSeparator();
        e.Name = Upper(ReadValueText());
        SkipToSeparator();
        std::string outcome = UpperCaseLetters(ReadWord());
        // Any other outcome word leaves 0; the third value is optional.
        e.Number = outcome == "COMPLETED" ? 1 : outcome == "EXPIRED" ? 2 : outcome == "FAILED" ? 3 : 0;
        if (SkipToSeparator()) e.Value = QuestNumber(ReadRestOfLine());
        break;
    }
    case QuestEventNavVisited:
        SkipToSeparator();
        e.Name = Upper(ReadValueText());
        SkipToSeparator();
        e.Number = QuestUnsignedByte(ReadRestOfLine());
        break;
    // Both take a byte-sized number and then a comparison, so they share one reading.
    case QuestEventTimer:
    case QuestEventDistanceTo:
        SkipToSeparator();
        e.Number = QuestUnsignedByte(ReadWord());
        SetComparison(e, ReadComparison(Comparisons));
        break;
    case QuestEventVariable: {
        SkipToSeparator();
        // The variable's name is kept in its written case, unlike the names of other events.
        e.Name = AsWritten(ReadWord());
        Comparison c = ReadComparison(Comparisons);
        e.Number = OperatorNumber(c);
        e.Value = c.Amount;
        break;
    }
    case QuestEventShipOrderCompleted: case QuestEventItemAcquired: case QuestEventItemLost:
    case QuestEventCharacterOrderCompleted:
        SkipToSeparator();
        e.Name = Upper(ReadRestOfLine());
        break;
    case QuestEventCargoBought:
    case QuestEventCargoSold:
        SkipToSeparator();
        // The commodity's code goes in Number; a name after it is optional.
        e.Number = CommodityFromName(UpperCaseLetters(ReadValueText()));
        if (SkipToSeparator()) e.Name = Upper(ReadRestOfLine());
        break;
    case QuestEventCargoInHold:
        SkipToSeparator();
        e.Number = CommodityFromName(UpperCaseLetters(ReadWord()));
        SetComparison(e, ReadComparison(Comparisons));
        break;
    case QuestEventCredits: SetComparison(e, ReadComparison(Comparisons)); break;
    case QuestEventAreaEntered: {
        SkipToSeparator();
        uint8_t area = AreaLetter(UpperCaseLetters(ReadWord()));
        // An unknown area leaves Name empty; a missing or unknown base leaves Number as read by
        // QuestBaseNumberByName, 0 for none.
        e.Name = area != 0 ? std::string(1, static_cast<char>(area)) : "";
        if (SkipToSeparator()) e.Number = QuestBaseNumberByName(UpperCaseLetters(ReadRestOfLine()));
        break;
    }
    case QuestEventFactionAttitude: {
        SkipToSeparator();
        uint8_t faction = QuestFactionCode(UpperCaseLetters(ReadWord()));
        // Codes 1 up to just below MilitiaFaction are kept; an unknown word (0) or any code from
        // MilitiaFaction up is stored as MilitiaFaction.
        e.Number = faction >= 1 && faction < MilitiaFaction ? faction : uint8_t{MilitiaFaction};
        SetComparison(e, ReadComparison(Comparisons));
        break;
    }
    default: break;
    }
    return e;
}


// TIMER at position 6 yields the START code; no non-empty word reaches the two empty entries after
// it, which is why ReadResult and QuestActionKind refuse an empty word.
const char* const ActionWords[] = {
    "CHANGESCENE", "CHANGESHIPORDER", "CHANGESHIPORDERTARGET", "QUESTDONE", "MISSION", "TIMER", "", "",
    "CREATESHIP", "REMOVEMISSION", "VARIABLE", "CHANGESHIPATTITUDE", "CREATEITEM", "REMOVEITEM", "GIVEITEM",
    "PLACEITEMONBASE", "RENAMEITEM", "REMOVECREDITS", "REMOVECARGO", "MARKNAVPOINT", "REMOVENAVPOINTMARK",
    "CREATECHARACTER", "CHANGECHARACTERORDER", "CHANGECHARACTERORDERTARGET", "PLACEITEM", "SHOWIMAGE"};

// The slot words of PLACEITEM, 3 LEFTSHOULDER .. 10 LOCKER.
int32_t PlaceWord(const std::string& word) {
    // Values 3..10 can never equal a cell number, which is 0 or at least 10101, so one Value holds
    // either.
    const char* const places[] = {"LEFTSHOULDER", "RIGHTSHOULDER", "LEFTBELT", "RIGHTBELT",
                                  "LEFTHAND", "RIGHTHAND", "BACKPACK", "LOCKER"};
    for (int i = 0; i < 8; i++)
        if (word == places[i]) return i + 3;
    return 0;
}

// Two values: sep, value (upper, the name), sep, then the second as `second` reads it.
void ReadNameThen(QuestTriggerResultRecord& r) {
    // Leaves the reader just past the separator before the second value, for the caller to read
    // it.
    SkipToSeparator();
    r.Name = Upper(ReadValueText());
    SkipToSeparator();
}

void ReadTimerResult(QuestTriggerResultRecord& r) {
    SkipToSeparator();
    // The timer is kept as its word was written; the command then replaces the Kind that TIMER
    // gave.
    r.Text = AsWritten(ReadWord());
    SkipToSeparator();
    std::string command = UpperCaseLetters(ReadWord());
    r.Kind = command == "START" ? ActionTimerStart : command == "STOP" ? ActionTimerStop
           : command == "SET"   ? ActionTimerSet   : 0;
    // The change is optional; without it Name and Value keep their defaults.
    if (!SkipToSeparator()) return;
    Comparison c = ReadQuestComparison(Changes);
    r.Name = std::string(1, c.Operator);
    r.Value = c.Amount;
}

// The rest of a RESULT line after its word; Kind stays 0 for an unknown word.
QuestTriggerResultRecord ReadResult(const std::string& word) {
    QuestTriggerResultRecord r;
    // Without this check an empty word would match the first empty entry of ActionWords.
    r.Kind = word.empty() ? 0 : WordKind(ActionWords, word);
    switch (r.Kind) {
    case ActionChangeScene: SkipToSeparator(); r.Name = Lower(ReadRestOfLine()); break;
    case ActionChangeShipOrder: {
        ReadNameThen(r);
        int order = QuestShipOrderCode(UpperCaseLetters(ReadRestOfLine()));
        // An unknown order word, -1 from QuestShipOrderCode, is stored as 0.
        r.Value = order >= 0 ? order : 0;
        break;
    }
    case ActionChangeShipOrderTarget: case ActionGiveItem: case ActionChangeCharacterOrder:
    case ActionChangeCharacterOrderTarget:
        ReadNameThen(r);
        r.Text = Upper(ReadRestOfLine());
        break;
    case ActionQuestDone:
        if (SkipToSeparator()) {
            std::string value = ReadValueText();
            // SHOWMESSAGE stores 0; any other value is read as a number.
            r.Value = UpperCaseLetters(value) == "SHOWMESSAGE" ? 0 : QuestNumber(value);
        }
        break;
    case ActionMission:
        ReadNameThen(r);
        // Name is the mission, Text its outcome word, Value an optional number after it.
        r.Text = Upper(ReadWord());
        if (SkipToSeparator()) r.Value = QuestNumber(ReadRestOfLine());
        break;
    case ActionTimerStart: ReadTimerResult(r); break;
    case ActionCreateShip: case ActionRemoveCredits: case ActionCreateCharacter:
        SkipToSeparator();
        r.Value = QuestNumber(ReadRestOfLine());
        break;
    case ActionRemoveMission: case ActionRemoveItem: SkipToSeparator(); r.Name = Upper(ReadRestOfLine()); break;
    case ActionVariable: {
        SkipToSeparator();
        r.Name = Upper(ReadWord());
        Comparison c = ReadComparison(Changes);
        // Unlike the VARIABLE event, the operator is kept here as a character, in Text.
        r.Text = std::string(1, c.Operator);
        r.Value = c.Amount;
        break;
    }
    case ActionChangeShipAttitude: case ActionRemoveCargo: case ActionMarkNavPoint:
        ReadNameThen(r);
        r.Value = QuestNumber(ReadRestOfLine());
        break;
    case ActionCreateItem:
        SkipToSeparator();
        r.Value = QuestNumber(ReadWord());
        SkipToSeparator();
        r.Name = AsWritten(ReadValueText());
        // With no third value, Text becomes "0".
        r.Text = SkipToSeparator() ? AsWritten(ReadRestOfLine()) : "0";
        break;
    case ActionPlaceItemOnBase:
        ReadNameThen(r);
        r.Text = Upper(ReadValueText());
        SkipToSeparator();
        r.Value = ReadCell(ReadWord());
        break;
    case ActionRenameItem: ReadNameThen(r); r.Text = AsWritten(ReadRestOfLine()); break;
    case ActionRemoveNavPointMark:
        SkipToSeparator();
        r.Name = Upper(ReadValueText());
        // ALL reads no nav number, as the ONLOAD form of this statement does.
        if (r.Name != "ALL") {
            SkipToSeparator();
            r.Value = QuestNumber(ReadRestOfLine());
        }
        break;
    case ActionPlaceItem:
        ReadNameThen(r);
        r.Text = Upper(ReadValueText());
        if (SkipToSeparator()) {
            std::string place = UpperCaseLetters(ReadWord());
            // A slot word is tried first; any other word is read as the column of a cell.
            r.Value = PlaceWord(place);
            if (r.Value == 0) r.Value = ReadCell(place);
        }
        break;
    case ActionShowImage:
        SkipToSeparator();
        r.Name = AsWritten(ReadValueText());
        SkipToSeparator();
        r.Value = QuestNumber(ReadRestOfLine());
        break;
    // Any kind without a case is reset to 0, so its line is dropped.
    default: r.Kind = 0; break;
    }
    return r;
}

template <typename Entry, int First, int Last>
Entry* FirstFreeEntry(IndexedArray<Entry, First, Last>& entries) {
    // An entry is free while its Kind is 0; with none free the caller skips the line, and
    // ReadBlockLines moves on to the next one.
    for (Entry& entry : entries)
        if (entry.Kind == 0) return &entry;
    return nullptr;
}

}  // namespace

// A trigger past the table's end is read and dropped. An entry whose line names
// no known event or result stays free, keeping nothing of that line.
void ReadTriggerBlock() {
    int slot = FreeQuestTrigger();
    QuestTriggerRecord dropped;
    // A local record takes a trigger the table has no room for, so its lines are still read
    // through to "/TRIGGER".
    QuestTriggerRecord& trigger = slot != 0 ? QuestTriggers[slot] : dropped;
    trigger.Repeats = 1;
    ReadBlockLines("/TRIGGER", [&trigger](const std::string& key) {
        if (key == "EVENT") {
            if (QuestTriggerEventRecord* entry = FirstFreeEntry(trigger.Events)) {
                SkipToSeparator();
                QuestTriggerEventRecord e = ReadEvent(UpperCaseLetters(ReadWord()));
                // An unknown kind leaves the entry free, so the next EVENT line can take it.
                if (e.Kind != 0) *entry = e;
            }
        } else if (key == "RESULT") {
            if (QuestTriggerResultRecord* entry = FirstFreeEntry(trigger.Results)) {
                SkipToSeparator();
                QuestTriggerResultRecord r = ReadResult(UpperCaseLetters(ReadWord()));
                if (r.Kind != 0) *entry = r;
            }
        } else if (key == "REPEATS") {
            SkipToSeparator();
            // Example: 256 wraps to 0 in eight bits and is then stored as 1, while -1 is kept.
            auto repeats = static_cast<int8_t>(QuestNumber(ReadRestOfLine()));
            // 0 would free the entry for the next TRIGGER block to merge into.
            trigger.Repeats = repeats != 0 ? repeats : 1;
        }
    });
}

// These give the loader's other readers the same word tables the trigger lines are coded with.
uint8_t QuestEventKind(const std::string& word) { return WordKind(EventWords, word); }
uint8_t QuestActionKind(const std::string& word) { return word.empty() ? 0 : WordKind(ActionWords, word); }
bool QuestAreaKnown(const std::string& word) { return AreaLetter(word) != 0; }
