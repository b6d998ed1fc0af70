/*
 * Decides what the bartender at a base says when the player talks to him, and fills the dialogue
 * lines with it. TalkToBartender handles the on-foot and ban cases first. It then loads
 * data/bartender.txt once, through LoadBartenderTexts and ParseBartenderTexts, and picks by
 * priority: a brush-off when nothing is untold, the running quest's lines, the first untold market
 * event of another base, and otherwise a random untold hint or base topic. The told flags are
 * shared state: DealBartenderMemory deals them at an arrival and each telling sets one, so an item
 * is told at most once per visit. Texts are fitted to the player's gender and given base, system
 * and detail names before display.
 */
#include "dialogue/bartender.h"

#include <cerrno>
#include <cstdio>

#include "casino/casinoship.h"
#include "dialogue/dialoguebox.h"
#include "fleets/marketevents.h"
#include "onfoot/onfootworld.h"
#include "platform/dialogs.h"
#include "platform/filehelpers.h"
#include "platform/folders.h"
#include "platform/ioresult.h"
#include "platform/random.h"
#include "quests/questengine.h"
#include "world/baseprofiles.h"
#include "world/credits.h"
#include "world/gamestate.h"
#include "world/namekeys.h"
#include "world/playerstate.h"
#include "world/questrecords.h"
#include "world/starmap.h"

// Hint h is text entry FirstHintEntry + h - 1, so hints 1..9 read entries 30..38.
IndexedArray<bool, 1, BartenderHints> BartenderHintsTold;
IndexedArray<bool, 1, BartenderTopics> BartenderTopicsTold;
// Has treats an entry left empty as missing, so its story, hint or topic is never chosen.
IndexedArray<std::vector<std::string>, 1, BartenderEntries> BartenderTexts;

namespace {

constexpr const char* BartenderFile = "data/bartender.txt";
constexpr uint8_t BaseKindsWithTopics = 5;

// Each base kind's topics take six consecutive entries from FirstTopicEntry: kind 1 topic 1 is
// entry 39, and kind 5 topic 6 is 39 + 24 + 5 = 68, just below RumEntry.
int TopicEntry(uint8_t baseKind, int topic) { return FirstTopicEntry + (baseKind - 1) * BartenderTopics + topic - 1; }

// An entry counts only when it is held and nonempty, so a text lost to a read or parse fault is
// skipped rather than told blank.
bool Has(int entry) { return BartenderTexts.Holds(entry) && !BartenderTexts[entry].empty(); }

// Only base classes 1..5 have topic entries; at any other class only hints can be told.
bool HasTopics() { return BaseClass >= 1 && BaseClass <= BaseKindsWithTopics; }
bool TopicUntold(int t) { return HasTopics() && !BartenderTopicsTold[t] && Has(TopicEntry(BaseClass, t)); }
bool HintUntold(int h) { return !BartenderHintsTold[h] && Has(FirstHintEntry + h - 1); }

// A market event of another base with a story, untold this visit. Kinds past
// the stories (a saved game's) have none.
bool EventUntold(int slot) {
    uint8_t kind = MarketEventKinds[slot];
    return kind >= 1 && kind <= BartenderStoryKinds && !MarketEventTold[slot] && MarketEventBases[slot] != CurrentBase &&
           Has(kind);
}

bool QuestLinesUntold() {
    // Untold needs a running quest with a nonempty first line, not yet told this visit, at a base
    // other than the one the quest exempts.
    return QuestRunning && !QuestBartenderLines[1].empty() && !BartenderQuestLineTold && QuestBartenderExemptBase != CurrentBase;
}

// Uses the same tests as the tellers. TellHintOrTopic is reached only after this returned true and
// no quest line or event was left, which guarantees its draw loop finds something.
bool AnythingToTell() {
    for (int t = 1; t <= BartenderTopics; t++)
        if (TopicUntold(t)) return true;
    for (int slot = 1; slot <= BartenderEventSlots; slot++)
        if (EventUntold(slot)) return true;
    for (int h = 1; h <= BartenderHints; h++)
        if (HintUntold(h)) return true;
    return QuestLinesUntold();
}

void Replace(std::string& text, const std::string& what, const std::string& with) {
    // The search resumes after the inserted text, so a replacement that contains the pattern is
    // not replaced again and cannot loop forever.
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

// A line of the file as told: "a|b" by the player's gender, the names put in.
std::string FillLine(std::string line, const std::string& base, const std::string& system, const std::string& detail) {
    // Only the first bar splits: gender 1 takes the part before it and any other value the part
    // after; a line without a bar is used as is.
    if (size_t bar = line.find('|'); bar != std::string::npos)
        line = PlayerGender == 1 ? line.substr(0, bar) : line.substr(bar + 1);
    Replace(line, "+BASE+", base);
    Replace(line, "+SYSTEM+", system);
    Replace(line, "+DETAIL+", detail);
    // The cut comes after the substitutions, so a long name can push the tail of the line off.
    return line.substr(0, DialogueLineLimit);
}

// Puts the entry's lines into DialogueLines from line `first` on; returns the
// line after the last one written.
int PutEntry(int entry, int first, const std::string& base, const std::string& system, const std::string& detail) {
    int line = first;
    if (!BartenderTexts.Holds(entry)) return line;
    for (const std::string& text : BartenderTexts[entry]) {
        // Lines past DialogueLineCount are dropped, and the index returned is then
        // DialogueLineCount + 1, which callers read as no room left.
        if (line > DialogueLineCount) break;
        DialogueLines[line++] = FillLine(text, base, system, detail);
    }
    return line;
}

// Displays the lines already put into DialogueLines, unlike Say, which is handed its lines.
void BartenderSays(uint8_t colour) { ShowDialogue(CharacterSpeaks, colour, true); }

void SayExchange(uint8_t colour, const std::string& player, const std::string& bartender) {
    // An empty player line, as in the seventh brush-off pair, leaves only the bartender speaking.
    if (!player.empty()) Say(PlayerSpeaks, PlayerSpeechColour, {player});
    Say(CharacterSpeaks, colour, {bartender});
}

void CasinoBar(uint8_t colour) {
    static const char* const lines[4] = {"A hard drink is the best way to improve your luck!",
                                         "We have only the best wine and spirits from over 38 sectors!",
                                         "You're guaranteed to win when you bet your cash on a drink!",
                                         "Sorry, busy right now..."};
    // Random(5) gives 0..4: 0..3 pick one of the remarks and 4 picks the brush-off exchange, so
    // each outcome has chance 1/5.
    int n = Random(5);
    if (n < 4)
        Say(CharacterSpeaks, colour, {lines[n]});
    else
        SayExchange(colour, "Could you tell me...", "Excuse me, but I've got customers. Can't talk right now.");
}

void BartenderBrushOff(uint8_t colour) {
    struct Pair {
        const char* Player;
        const char* Bartender;
    };
    static const Pair pairs[10] = {
        {"Could you tell me...", "Excuse me, but I've got customers. Can't talk right now."},
        {"What's happening on the local scene?", "I can't think of anything right now. Check with me later."},
        {"Any local news?", "Quiet. Can't talk right now. I think we're being watched."},
        {"Any news of local interest?", nullptr},
        {"What's going on around these parts?", "If I hear anything new, you'll be the first to know."},
        {"Any tips for a new kid in town?", "Don't get blown up. That's all I've got right now."},
        {"", "Sorry, no new info."},
        {"What's a guy do for fun around here?", "Drink some beer!"},
        {"Any good missions out there?", "Maybe. Try talking to some of the people here in the bar."},
        {"Any news I can use?", "Check with me later, after I've talked to some other folks."},
    };
    // The one pair without a bartender line takes the first line of the rum entry instead, or
    // nothing when that entry is missing.
    const Pair& pair = pairs[Random(10)];
    std::string rum = Has(RumEntry) ? FillLine(BartenderTexts[RumEntry][0], "", "", "") : "";
    SayExchange(colour, pair.Player, pair.Bartender ? pair.Bartender : rum);
}

void TellQuestLines(uint8_t colour) {
    // The first line goes in unindented and later nonempty lines get a leading space; empty slots
    // are skipped and keep the cleared dialogue line.
    DialogueLines[1] = QuestBartenderLines[1];
    for (int i = 2; i <= QuestBartenderLineSlots && i <= DialogueLineCount; i++)
        if (!QuestBartenderLines[i].empty()) DialogueLines[i] = " " + QuestBartenderLines[i];
    BartenderSays(colour);
    // Set after showing, so the quest's lines are told once per visit until DealBartenderMemory
    // clears the flag.
    BartenderQuestLineTold = true;
}

// What a story makes of the event's detail: a name, a word, or a line chosen by a digit.
std::string StoryDetail(uint8_t kind, const std::string& d) {
    bool male = NameKeyIsMale(d);
    switch (kind) {
        case 4:
            return std::string(" this singer -- what's") + (male ? " his" : " her") + " name... " + NameKeyFullName(d) + " -- is giving a";
        case 5: {
            std::string word = d;
            // Only an ASCII capital first letter is lowered, e.g. "Fuel" becomes "fuel", so the
            // word reads inside a sentence.
            if (!word.empty() && word[0] >= 'A' && word[0] <= 'Z') word[0] = static_cast<char>(word[0] - 'A' + 'a');
            return word;
        }
        case 12:
            // Any detail other than "1", "2" or "3" gives an empty string.
            return d == "1" ? " games." : d == "2" ? " home entertainment." : d == "3" ? " the Gleamtoy." : "";
        case 18:
            return d == "1" ? " they've just made some new food dispensers" : " they've just made some new home appliances";
        case 22:
            return male ? " this actor guy -- " + NameKeyFullName(d) + ", I think his name is"
                        : " this actress -- " + NameKeyFullName(d) + ", I think her name is";
        case 25:
            return male ? " his" : " her";
        default:
            return d;
    }
}

void TellMarketEvent(uint8_t colour, int slot) {
    // Marked before telling, so this event is not chosen again this visit even if the talk is
    // aborted.
    MarketEventTold[slot] = true;
    std::string base, system;
    // Every system 1..32 is tried. After each nonzero result the names are taken from
    // UniverseBaseName and UniverseSystemName, so the last matching system wins, and both names
    // stay empty when none matches.
    for (uint8_t s = 1; s <= 32; s++)
        if (NavPointOfBase(s, MarketEventBases[slot]) != 0) {
            base = UniverseBaseName;
            system = UniverseSystemName;
        }
    static const char* const openers[4] = {"There's talk that", "I hear that", "I've overheard some people saying that",
                                           "I've heard this rumor that"};
    DialogueLines[1] = openers[Random(4)];
    uint8_t kind = MarketEventKinds[slot];
    int next = PutEntry(kind, 2, base, system, StoryDetail(kind, MarketEventSubjects[slot]));
    int closer = Random(4);
    // The closer goes on the line after the story only when the story left room for it.
    if (next <= DialogueLineCount) {
        static const char* const closers[4] = {" Anyway, it might be worth checking out.", "",
                                               " But, like I said, it's just something I heard.",
                                               " Anyway, there could be some money to be made there."};
        // Closer index 1 uses the first line of the line-of-work entry in place of its empty
        // string, or empty text when that entry is missing.
        DialogueLines[next] = closer == 1 ? (Has(LineOfWorkEntry) ? FillLine(BartenderTexts[LineOfWorkEntry][0], "", "", "") : "")
                                          : closers[closer];
    }
    BartenderSays(colour);
}

// A hint or a topic of this kind of base not told yet, drawn until one comes up.
void TellHintOrTopic(uint8_t colour) {
    int entry = 0;
    while (entry == 0) {
        if (HasTopics()) {
            // At a base with topics the draw is 1..15: 1..6 are topics and 7..15 are hints 1..9.
            // For example, t = 9 is hint 3, which is entry FirstHintEntry + 2 = 32.
            int t = Random(15) + 1;
            if (t >= 7 && HintUntold(t - 6)) {
                BartenderHintsTold[t - 6] = true;
                entry = FirstHintEntry + t - 7;
            } else if (t < 7 && TopicUntold(t)) {
                BartenderTopicsTold[t] = true;
                entry = TopicEntry(BaseClass, t);
            }
        } else {
            // Without topics, only hints 1..9 are drawn.
            int h = Random(9) + 1;
            if (HintUntold(h)) {
                BartenderHintsTold[h] = true;
                entry = FirstHintEntry + h - 1;
            }
        }
    }
    // Hints and topics get the current base's name for +BASE+, and empty system and detail.
    PutEntry(entry, 1, BaseNameInSystem(CurrentSystem, CurrentBase), "", "");
    BartenderSays(colour);
}

}  // namespace

bool ParseBartenderTexts(const std::string& text) {
    // Entries are cleared first, so a failed parse leaves only the entries completed before the
    // fault.
    for (auto& entry : BartenderTexts) entry.clear();
    size_t at = 0;
    // Yields each line without its newline or a trailing carriage return, so CRLF files parse the
    // same; returns false at the end of the text.
    auto nextLine = [&](std::string& line) {
        if (at >= text.size()) return false;
        size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        line = text.substr(at, end - at);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        at = end + 1;
        return true;
    };
    std::string line;
    // The first line must be exactly the entry count, "70", with no spaces.
    if (!nextLine(line) || line != std::to_string(BartenderEntries)) return false;
    std::vector<std::string> lines;
    for (int entry = 1; entry <= BartenderEntries;) {
        if (!nextLine(line)) return false;
        // A line of just "/" closes the current entry; an entry with no lines fails the parse.
        if (line == "/") {
            if (lines.empty()) return false;
            // Clearing after the move gives the next entry an empty list, whatever state the move
            // left behind.
            BartenderTexts[entry++] = std::move(lines);
            lines.clear();
        } else {
            // A line past the entry's limit fails the parse, e.g. a sixth line in a story or an
            // eighth in a topic.
            if (lines.size() == BartenderEntryLineLimit(entry)) return false;
            lines.push_back(line.substr(0, DialogueLineLimit));
        }
    }
    return true;
}

void LoadBartenderTexts() {
    // Set before reading, so a failed read or parse is not retried and its error box shows only
    // once per run.
    static bool loaded = false;
    if (loaded) return;
    loaded = true;
    std::string path = DataFolder + BartenderFile;
    std::string text;
    if (int16_t code = ReadRegularFile(path, LargestBartenderFileBytes, text); code != IoOk) {
        // After a read fault every entry is empty, so only quest lines or brush-offs remain to be
        // said.
        for (auto& entry : BartenderTexts) entry.clear();
        ShowIoError(code, path);
        return;
    }
    // A file that does not parse is damaged, as any data file the game refuses.
    if (!ParseBartenderTexts(text)) ShowIoError(IoCrcError, path);
}

void DealBartenderMemory() {
    // Random(3) != 0 marks a topic told with chance 2/3, leaving it untold with chance 1/3; hints
    // are marked told with chance 3/4.
    for (bool& told : BartenderTopicsTold) told = Random(3) != 0;
    MarketEventTold.Fill(false);
    for (bool& told : BartenderHintsTold) told = Random(4) != 0;
    BartenderQuestLineTold = false;
}

void TalkToBartender(uint8_t colour) {
    ClearDialogueLines();
    DialogueAborted = false;
    if (PlayerOnFoot) {
        // Aboard, only the casino ship's bar has a bartender who talks.
        if (WalkedShipIsCasinoShip() && PlayerX < SeamColumn) CasinoBar(colour);
        return;
    }
    // A positive ban count at this base rebuffs the player before any text is loaded.
    if (BannedFromBase.Holds(CurrentBase) && BannedFromBase[CurrentBase] > 0) {
        SayBannedRebuff(colour);
        return;
    }
    LoadBartenderTexts();
    // Priority order: brush-off, then quest lines, then the first untold event by slot, then a
    // drawn hint or topic.
    if (!AnythingToTell()) return BartenderBrushOff(colour);
    if (QuestLinesUntold()) return TellQuestLines(colour);
    for (int slot = 1; slot <= BartenderEventSlots; slot++)
        if (EventUntold(slot)) return TellMarketEvent(colour, slot);
    TellHintOrTopic(colour);
}
