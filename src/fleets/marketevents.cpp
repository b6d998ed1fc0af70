/*
 * Runs the market events held in five parallel slot arrays. Each hour StepMarketEvents ages every
 * used slot, and now and then OpenMarketEvent draws a base and then a kind that fits it and is not
 * among the last five opened, and fills the first free slot. Aging counts the hours down. While
 * the opening story is untold, it also raises a stage whose growing odds decide when that story
 * comes out. At zero hours the closing story is told and the slot is cleared.
 */
#include "fleets/marketevents.h"

#include "fleets/marketstories.h"
#include "fleets/news.h"
#include "platform/random.h"
#include "world/baseprofiles.h"
#include "world/namekeys.h"
#include "world/shipnames.h"
#include "world/starmap.h"

// A slot counts as used when its kind is nonzero; ClearMarketEvent zeroes all six arrays together
// so they never disagree.
IndexedArray<uint8_t, 1, MarketEventSlots> MarketEventBases;
IndexedArray<uint8_t, 1, MarketEventSlots> MarketEventKinds;
IndexedArray<uint8_t, 1, MarketEventSlots> MarketEventHours;
IndexedArray<uint8_t, 1, MarketEventSlots> MarketEventStages;
IndexedArray<std::string, 1, MarketEventSlots> MarketEventSubjects;
IndexedArray<bool, 1, MarketEventSlots> MarketEventTold;
// Kept up by RememberKind; zeros left by a reset never match a drawn kind, since kinds start at 1.
IndexedArray<uint8_t, 1, MarketEventSlots> RecentMarketEventKinds;

namespace {

constexpr uint8_t GeneralNews = 7;       // the feed colour of stories that are no war news
constexpr int MaxKindAttempts = 501;     // kinds tried for one base before the hour gives up
constexpr int MaxBaseDraws = 1000;       // random bases tried before they are taken in order

// A base that hosts market events: no base of the classes that keep no market
// of their own kind, no lawless one, and none with an event already.
bool BaseMayHostEvent(uint8_t base) {
    // Loading the profile sets BaseClass and BaseSecurity, which the later kind and subject draws
    // for the same base read as well.
    LoadBaseProfile(base);
    switch (BaseClass) {
        case 5: case 6: case 9: case 10: case 11: case 12: case 14: case 15: return false;
        default: break;
    }
    if (BaseSecurity != CivilSecurity && BaseSecurity != MilitarySecurity) return false;
    for (int slot = 1; slot <= MarketEventSlots; slot++)
        if (MarketEventKinds[slot] != 0 && MarketEventBases[slot] == base) return false;
    return true;
}

// Random draws first; should they keep missing, the first fitting base in order.
uint8_t DrawEventBase() {
    for (int draw = 0; draw < MaxBaseDraws; draw++) {
        uint8_t b = static_cast<uint8_t>(Random(BaseNumberCount) + 1);
        if (BaseMayHostEvent(b)) return b;
    }
    // The ordered scan finds a fitting base whenever one exists, so 0 means no base fits at all.
    for (uint8_t b = 1; b <= BaseNumberCount; b++)
        if (BaseMayHostEvent(b)) return b;
    return 0;
}

bool IsCivil024() {
    return (BaseClass == 0 || BaseClass == AgriculturalBase || BaseClass == PleasureBase) && BaseSecurity == CivilSecurity;
}

// The kind's condition on the base whose profile and star-map answers are loaded.
bool KindFitsBase(uint8_t kind, const std::string& baseName) {
    switch (kind) {
        // Unlike the other cases this one reads UniverseBaseKind from the star map, left at the
        // base's nav point by the FindBaseNames call in OpenMarketEvent, not from the loaded
        // profile.
        case 1: case 3: return UniverseBaseKind == AgriculturalBase;
        case 4: case 10: case 11: case 12: case 13: case 16: case 17: case 25: case 27: return IsCivil024();
        case 6: return BaseClass == AgriculturalBase;
        case 7: return BaseClass == MiningBase;
        case 8: case 14: return BaseClass == RefineryBase;
        case 18: case 19: return baseName == "New Beijing";
        case 22: return BaseClass == PleasureBase;
        case 24: return BaseClass == MiningBase || BaseClass == RefineryBase || (BaseClass == 0 && BaseSecurity == CivilSecurity);
        case 26: case 29: return BaseSecurity == CivilSecurity;
        default: return true;
    }
}

std::string RandomPerson(uint8_t nationality) {
    std::string key;
    RandomNameKey(key, nationality);
    return key;
}

// The hours an event of the kind lasts, drawn as its row of the table says.
uint8_t DrawHours(uint8_t kind) {
    switch (kind) {
        // Each case adds a fixed floor to a random spread; kind 5, for example, lasts Random(72) +
        // 48 hours, so never fewer than 48.
        case 1: case 3: case 8: case 14: case 18: case 19: case 22: case 23: case 28: return Random(24) + 48;
        case 4: return 48;
        case 5: return Random(72) + 48;
        case 9: return 72;
        case 10: return Random(24) + 72;
        case 12: return Random(12) + 48;
        case 13: return Random(12) + 72;
        case 15: case 17: return Random(48) + 72;
        case 20: return Random(72) + 24;
        default: return Random(48) + 48;
    }
}

std::string DrawSubject(uint8_t kind) {
    std::string subject;
    switch (kind) {
        // Person kinds store a name key, of a nationality drawn by Random(6) + 1 for these four
        // and of the base's own for kind 13; TellStory turns the key into a full name.
        case 4: case 14: case 22: case 25: return RandomPerson(static_cast<uint8_t>(Random(6) + 1));
        case 5: RandomNewsAnimal(subject); return subject;
        case 10: RandomSurname(subject, BaseNationality); return subject;
        case 12: return std::to_string(Random(3) + 1);
        case 13: return RandomPerson(BaseNationality);
        case 18: return std::to_string(Random(2) + 1);
        default: return subject;
    }
}

bool IsRecentKind(uint8_t kind) {
    for (uint8_t recent : RecentMarketEventKinds)
        if (recent == kind) return true;
    return false;
}

void RememberKind(uint8_t kind) {
    // Slides the list down one place, dropping the entry in slot 5, so slot 1 always holds the
    // newest kind.
    for (int i = MarketEventSlots; i > 1; i--) RecentMarketEventKinds[i] = RecentMarketEventKinds[i - 1];
    RecentMarketEventKinds[1] = kind;
}

bool IsPersonKind(uint8_t kind) { return kind == 4 || kind == 13 || kind == 14 || kind == 22 || kind == 25; }

// The number a story tells, drawn when it is written.
uint32_t DrawStoryNumber(uint8_t kind, bool opening) {
    // Opening stories tell no number; the closing one draws it fresh, so kind 12 might report
    // (Random(1000) + 200) * 1000 units, 500000 for a draw of 300.
    if (opening) return 0;
    switch (kind) {
        case 7: return static_cast<uint32_t>(Random(300) + 50);
        case 12: return static_cast<uint32_t>(Random(1000) + 200) * 1000u;
        case 22: return static_cast<uint32_t>(Random(15) + 3);
        default: return 0;
    }
}

void TellStory(int slot, bool opening) {
    uint8_t kind = MarketEventKinds[slot];
    StoryNamesRecord names;
    FindBaseNames(MarketEventBases[slot], names.Base, names.System);
    const std::string& subject = MarketEventSubjects[slot];
    names.Subject = subject;
    if (IsPersonKind(kind)) names.Person = NameKeyFullName(subject);
    // Only a closing story of a kind with a second closing can take form 2, chosen when Random(2)
    // is nonzero.
    int form = !opening && HasTwoClosings(kind) && Random(2) != 0 ? 2 : 1;
    names.Number = DrawStoryNumber(kind, opening);
    // WriteStoryLines fills DialogueLines, which PostNewsStory then wraps into the feed, so these
    // two calls must stay in this order.
    WriteStoryLines(MarketStoryText(kind, opening, form, names));
    PostNewsStory(GeneralNews);
}

void AgeMarketEvent(int slot) {
    // An event stored with no hours left ends now rather than running for 255 more.
    if (MarketEventHours[slot] > 0) MarketEventHours[slot]--;
    if (MarketEventHours[slot] == 0) {
        TellStory(slot, false);
        ClearMarketEvent(slot);
        return;
    }
    if (MarketEventStages[slot] == MarketEventStoryTold) return;
    MarketEventStages[slot]++;
    // The opening story comes out when Random(12) falls below the stage, so its odds rise with
    // each hour it stays untold.
    if (Random(12) >= MarketEventStages[slot]) return;
    MarketEventStages[slot] = MarketEventStoryTold;
    TellStory(slot, true);
}

int UsedSlots() {
    int used = 0;
    for (int slot = 1; slot <= MarketEventSlots; slot++) used += MarketEventKinds[slot] != 0;
    return used;
}

}  // namespace

void ClearMarketEvent(int slot) {
    if (!MarketEventBases.Holds(slot)) return;
    MarketEventBases[slot] = 0;
    MarketEventKinds[slot] = 0;
    MarketEventHours[slot] = 0;
    MarketEventStages[slot] = 0;
    MarketEventSubjects[slot].clear();
    MarketEventTold[slot] = false;
}

void ResetMarketEvents() {
    for (int slot = 1; slot <= MarketEventSlots; slot++) ClearMarketEvent(slot);
    RecentMarketEventKinds.Fill(0);
}

bool FindBaseNames(uint8_t base, std::string& baseName, std::string& systemName) {
    baseName.clear();
    systemName.clear();
    if (base == 0) return false;
    // Each system is asked first for its nav-point count through nav 0, then each nav point in
    // turn; the first nav point holding the base wins.
    for (uint8_t s = 1; s <= SystemCount; s++) {
        LookUpUniverse(s, 0);
        uint8_t count = UniverseNavCount;
        for (uint8_t k = 1; k <= count; k++) {
            LookUpUniverse(s, k);
            if (UniverseBaseNumber != base) continue;
            baseName = UniverseBaseName;
            systemName = UniverseSystemName;
            return true;
        }
    }
    return false;
}

int OpenMarketEvent() {
    uint8_t b = DrawEventBase();
    if (b == 0) return 0;
    std::string baseName, systemName;
    FindBaseNames(b, baseName, systemName);
    // The profile is loaded after the star-map lookup so that BaseClass, BaseSecurity and
    // BaseNationality belong to this base when kinds and subjects are drawn.
    LoadBaseProfile(b);
    int j = 1;
    while (j <= MarketEventSlots && MarketEventKinds[j] != 0) j++;
    if (j > MarketEventSlots) return 0;
    for (int attempt = 1; attempt <= MaxKindAttempts; attempt++) {
        uint8_t k = static_cast<uint8_t>(Random(MarketEventKindCount) + 1);
        // A kind among the last five opened, or one whose condition the base fails, uses up one of
        // the 501 attempts.
        if (IsRecentKind(k) || !KindFitsBase(k, baseName)) continue;
        MarketEventHours[j] = DrawHours(k);
        MarketEventSubjects[j] = DrawSubject(k).substr(0, MarketEventSubjectLimit);
        MarketEventBases[j] = b;
        MarketEventKinds[j] = k;
        RememberKind(k);
        return j;
    }
    return 0;
}

void StepMarketEvents() {
    for (int slot = 1; slot <= MarketEventSlots; slot++)
        if (MarketEventKinds[slot] != 0) AgeMarketEvent(slot);
    int used = UsedSlots();
    // The chance of a new event falls as slots fill: with none used Random(15) must give 0, with
    // two used Random(45). Slots freed by this hour's aging already count as free.
    if (used == MarketEventSlots || Random(15 + 15 * used) != 0) return;
    OpenMarketEvent();
}
