// Market events: when they open and at which bases, how they age and tell
// their stories, and every story told with the longest names.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "fleets/marketevents.h"
#include "fleets/marketstories.h"
#include "fleets/news.h"
#include "platform/random.h"
#include "testenv.h"
#include "world/baseprofiles.h"
#include "world/starmap.h"
#include "world/textlines.h"

namespace {

// Tests the market events by writing their per-slot arrays directly, stepping the hourly update
// and checking the slots, the random generator's state and the news feed. The fixture resets the
// feed before and after each test and seeds the generator with 46, so every run draws the same
// numbers. Opening tests cover the odds of a draw, the fit of base to kind and the no-repeat list.
// Lifecycle tests follow one event from its opening to its closing story. Story tests render every
// kind's text, check it word for word where it is known, and wrap it at the feed's 39 characters.
struct MarketEvents : ::testing::Test {
    TestFolder Folder;  // the name lists of the subjects
    void SetUp() override {
        ResetNewsFeed();
        SeedRandom(46);
    }
    void TearDown() override { ResetNewsFeed(); }

    // Writes one slot's five fields straight into the global arrays without calling
    // OpenMarketEvent, so RecentMarketEventKinds and MarketEventTold keep their values; the
    // subject defaults to empty.
    static void Event(int slot, uint8_t base, uint8_t kind, uint8_t hours, uint8_t stage, std::string subject = "") {
        MarketEventBases[slot] = base;
        MarketEventKinds[slot] = kind;
        MarketEventHours[slot] = hours;
        MarketEventStages[slot] = stage;
        MarketEventSubjects[slot] = subject;
    }
};

// All five slots are filled with events whose story is already told. The step must draw no random
// number, since the generator's state is unchanged, yet it still counts each event down one hour,
// from 50 to 49.
TEST_F(MarketEvents, WithFiveRunningNoneOpensAndNothingIsDrawn) {
    for (int slot = 1; slot <= 5; slot++) Event(slot, static_cast<uint8_t>(slot), 9, 50, MarketEventStoryTold);
    uint32_t before = RandomGeneratorState();
    StepMarketEvents();
    EXPECT_EQ(before, RandomGeneratorState());
    for (int slot = 1; slot <= 5; slot++) EXPECT_EQ(49, MarketEventHours[slot]);
}

// With n events running, the chance that one opens in an hour is 1 in 15·(n+1): 1 in 15 with none
// running and 1 in 75 with four. The ±30% band allows for chance.
TEST_F(MarketEvents, ANewEventOpensWithChanceOneIn15TimesOneMoreThanTheEventsRunning) {
    for (int running : {0, 4}) {
        int opened = 0;
        // The hour counts are scaled so both cases expect the same number of openings: 3000/15 and
        // 15000/75.
        const int hours = running == 0 ? 3000 : 15000;
        for (int h = 0; h < hours; h++) {
            // Resetting every hour means each step starts with exactly `running` events, instead
            // of openings piling up from earlier hours.
            ResetNewsFeed();
            for (int slot = 1; slot <= running; slot++) Event(slot, static_cast<uint8_t>(slot), 9, 50, MarketEventStoryTold);
            StepMarketEvents();
            // A new event takes the first free slot, running+1, so a nonzero kind there counts as
            // one opening.
            opened += MarketEventKinds[running + 1] != 0;
        }
        double expected = hours / (15.0 + 15.0 * running);  // 200 each time
        EXPECT_GT(opened, expected * 0.7) << running;
        EXPECT_LT(opened, expected * 1.3) << running;
    }
}

// True when the base profile last loaded has class 0, 2 or 4 and security 1. It reads the globals
// that LoadBaseProfile fills, so it is only meaningful after that call.
bool Civil024() { return (BaseClass == 0 || BaseClass == 2 || BaseClass == 4) && BaseSecurity == 1; }

// Over 3000 seeds, opens one event into an empty table. It checks the chosen base against rules
// for all kinds (security 1 or 2, class not banned) and against rules for each kind (class, base
// kind or base name). It also checks the subject, at least 24 hours, stage 0, and that the kind is
// first in the recent list. Each kind from 1 to 29 must turn up at least once.
TEST_F(MarketEvents, EachEventOpensAtABaseThatFitsItsKind) {
    // There are 30 entries so that kinds 1 to 29 index the vector directly.
    std::vector<int> kindsSeen(30, 0);
    for (uint32_t seed = 1; seed <= 3000; seed++) {
        ResetNewsFeed();
        SeedRandom(seed);
        int slot = OpenMarketEvent();
        ASSERT_EQ(1, slot);
        uint8_t base = MarketEventBases[1], kind = MarketEventKinds[1];
        kindsSeen[kind]++;
        std::string baseName, systemName;
        ASSERT_TRUE(FindBaseNames(base, baseName, systemName));
        uint8_t baseKind = UniverseBaseKind;
        LoadBaseProfile(base);
        ASSERT_TRUE(BaseSecurity == 1 || BaseSecurity == 2) << int(base);
        for (int banned : {5, 6, 9, 10, 11, 12, 14, 15}) ASSERT_NE(banned, BaseClass) << int(base);
        switch (kind) {
            case 1: case 3: EXPECT_EQ(2, baseKind) << "an agricultural kind only at a farming base"; break;
            case 4: case 10: case 11: case 12: case 13: case 16: case 17: case 25: case 27: EXPECT_TRUE(Civil024()) << int(kind); break;
            case 6: EXPECT_EQ(2, BaseClass); break;
            case 7: EXPECT_EQ(1, BaseClass); break;
            case 8: case 14: EXPECT_EQ(3, BaseClass); break;
            case 18: case 19: EXPECT_EQ("New Beijing", baseName); break;
            case 22: EXPECT_EQ(4, BaseClass); break;
            case 26: case 29: EXPECT_EQ(1, BaseSecurity); break;
            default: break;
        }
        const std::string& subject = MarketEventSubjects[1];
        // Kinds 12 and 18 use their subject as a variant number: "1" to "3" for 12, and "1" or "2"
        // for 18. These match the variant arrays in the word-for-word test.
        if (kind == 12) {
            EXPECT_TRUE(subject == "1" || subject == "2" || subject == "3");
        }
        if (kind == 18) {
            EXPECT_TRUE(subject == "1" || subject == "2");
        }
        // These kinds name someone or something in their story, so an empty subject would leave a
        // gap in the text.
        if (kind == 4 || kind == 5 || kind == 10 || kind == 13 || kind == 14 || kind == 22 || kind == 25) {
            EXPECT_FALSE(subject.empty()) << int(kind);
        }
        EXPECT_GE(MarketEventHours[1], 24);
        EXPECT_EQ(0, MarketEventStages[1]);
        EXPECT_EQ(kind, RecentMarketEventKinds[1]);
    }
    for (int kind = 1; kind <= 29; kind++) EXPECT_GT(kindsSeen[kind], 0) << kind;
}

// For 400 rounds, all five slots are cleared and one event is opened. Its kind must differ from
// each kind in the recent list copied before the draw. The list carries over from round to round,
// because only the slots are cleared.
TEST_F(MarketEvents, AKindAmongTheLastFiveOpenedIsNotDrawnAgain) {
    for (int round = 0; round < 400; round++) {
        std::vector<uint8_t> recent(RecentMarketEventKinds.begin(), RecentMarketEventKinds.end());
        for (int slot = 1; slot <= 5; slot++) ClearMarketEvent(slot);
        ASSERT_EQ(1, OpenMarketEvent());
        uint8_t kind = MarketEventKinds[1];
        for (uint8_t r : recent) ASSERT_NE(r, kind) << round;
        EXPECT_EQ(recent[0], RecentMarketEventKinds[2]) << "the list moves down one place";
    }
}

// For 100 seeds, a kind-9 event with 24 hours is stepped hour by hour. The other four slots hold
// long events that are already told, so nothing new can open. The opening story must come within
// hours 1 to 12. After 24 steps the event is gone, and its closing story tops the feed as kind 7.
TEST_F(MarketEvents, TheOpeningStoryComesByTheTwelfthHourAndTheClosingAtTheEnd) {
    for (uint32_t seed = 1; seed <= 100; seed++) {
        ResetNewsFeed();
        SeedRandom(seed);
        Event(1, 4, 9, 24, 0);
        for (int slot = 2; slot <= 5; slot++) Event(slot, 10, 9, 200, MarketEventStoryTold);  // no new events
        int toldAt = 0;
        for (int hour = 1; hour <= 24; hour++) {
            StepMarketEvents();
            // Only the first hour at which the stage reaches "told" is kept.
            if (toldAt == 0 && MarketEventStages[1] == MarketEventStoryTold) toldAt = hour;
        }
        EXPECT_GE(toldAt, 1);
        EXPECT_LE(toldAt, 12);
        EXPECT_FALSE(MarketEventKinds[1] == 9 && MarketEventBases[1] == 4) << "24 hours and it is over";
        // Each story takes at least its text line and a blank line after it, so two stories give
        // at least four lines.
        ASSERT_GE(NewsLineCount, 4u);
        EXPECT_EQ(0u, NewsLines[0].rfind("Environmentalists protest", 0)) << "the closing story on top";
        EXPECT_EQ(7, NewsKinds[0]);
    }
}

// Runs 504 hourly updates of news and markets together from the fixture's seed. Note that `opened`
// counts slot-hours at stage 0, not separate events, so it only shows that some event was open
// before its story was told. Every feed line must be kind 7.
TEST_F(MarketEvents, ThreeWeeksOfNewsHoursTellStoriesOfEvents) {
    int opened = 0;
    for (int hour = 0; hour < 21 * 24; hour++) {
        UpdateNewsAndMarketEvents();
        for (int slot = 1; slot <= MarketEventSlots; slot++) opened += MarketEventKinds[slot] != 0 && MarketEventStages[slot] == 0;
    }
    EXPECT_GT(opened, 0);
    ASSERT_GT(NewsLineCount, 0u);
    for (uint8_t kind : NewsKinds) EXPECT_EQ(7, kind) << "general news";
}

// Like the countdowns of the war, an event stored with no hours left ends at
// the next hour rather than running 255 more.
TEST_F(MarketEvents, AnEventStoredWithNoHoursLeftEndsNow) {
    Event(1, 4, 9, 0, MarketEventStoryTold);
    StepMarketEvents();
    EXPECT_EQ(0, MarketEventKinds[1]);
}

// Clearing must reset all six per-slot fields, including the told flag and the subject. Slots 0
// and 6 lie outside the 1 to 5 used elsewhere; those calls only need to return.
TEST_F(MarketEvents, AClearedSlotForgetsEverything) {
    Event(3, 4, 5, 20, 3, "Nightingale");
    MarketEventTold[3] = true;
    ClearMarketEvent(3);
    EXPECT_EQ(0, MarketEventBases[3]);
    EXPECT_EQ(0, MarketEventKinds[3]);
    EXPECT_EQ(0, MarketEventHours[3]);
    EXPECT_EQ(0, MarketEventStages[3]);
    EXPECT_TRUE(MarketEventSubjects[3].empty());
    EXPECT_FALSE(MarketEventTold[3]);
    ClearMarketEvent(0);
    ClearMarketEvent(6);
}

// The story wrapped as the news feed wraps it: lines of at most 39 characters,
// text lines joined as they are; the number of feed lines of text.
int FeedLines(const std::string& text) {
    // Newlines are dropped without adding a space, because each continuation line of a story
    // begins with its own space or punctuation.
    std::string joined;
    for (char c : text)
        if (c != '\n') joined += c;
    int lines = 0;
    size_t length = 0;
    // Greedy wrap: at each space, the word that follows is measured. If the space plus that word
    // would pass 39 characters, a new line starts and the space is dropped. For example, a line of
    // 30 plus " cccccccc" (8 letters) gives 1+8+30 = 39 and fits; with 9 letters it gives 40 and
    // wraps.
    for (size_t i = 0; i < joined.size(); i++) {
        if (joined[i] == ' ') {
            size_t next = joined.find(' ', i + 1);
            size_t word = (next == std::string::npos ? joined.size() : next) - i - 1;
            if (1 + word + length > 39) {
                lines++;
                length = 0;
                continue;
            }
        }
        // Every character other than a wrapping space counts toward the current line, so a word
        // longer than 39 is never split here.
        length++;
    }
    // The count is the breaks plus the last line, so even empty text counts as one line.
    return lines + 1;
}

// Form chooses between the two closings that some kinds have; it is 1 in every other case.
struct StoryCase {
    uint8_t Kind;
    bool Opening;
    int Form;
};

// Each kind from 1 to 29 gets an opening and a first closing, and also a second closing where
// HasTwoClosings says so.
std::vector<StoryCase> AllStories() {
    std::vector<StoryCase> all;
    for (uint8_t kind = 1; kind <= 29; kind++) {
        all.push_back({kind, true, 1});
        all.push_back({kind, false, 1});
        if (HasTwoClosings(kind)) all.push_back({kind, false, 2});
    }
    return all;
}

// The first line of each story, as the news has always begun it.
std::string FirstLine(const StoryCase& c, const StoryNamesRecord& n) {
    // The expected text before the story's first newline, built from the same names the story
    // gets, so the test can compare it exactly.
    const std::string &b = n.Base, &s = n.System, &p = n.Person;
    if (c.Opening) {
        switch (c.Kind) {
            case 1: return b + " in the " + s + " system makes history with record";
            case 2: return "A terrorist attack by Kelvites destroys food stores on " + b + ",";
            case 3: return "Unusually cold weather this year causes dramatic increase in the number of furred";
            case 4: return "Infamous rock star " + p + " to give concert";
            case 5: return "New craze sweeps " + b + " in the " + s;
            case 6: return "A large area of forest on " + b + ", " + s + " system is to be";
            case 7: return "Newly opened mine on " + b + ", " + s + " system uncovers";
            case 8: return "Planned construction of new Vessari fleet results in huge metal order";
            case 9: return "Despite environmentalist protests, new fission reactor on " + b + ",";
            case 10: return "New art museum to be built on " + b + " in";
            case 11: return "Art collection found at home of recently deceased millionaire";
            case 12: return "Holiday season approaching on " + b + " in the " + s;
            case 13: return "New cultural initiative on " + b + ", " + s + " system to fund";
            case 14: return "Experiment with new solid ship fuel proves very promising. Lead";
            case 15: return "New powerful computer virus sweeps across " + b + " in the " + s;
            case 16: return b + " in the " + s + " system to begin construction of new";
            case 17: return "Fire destroys multiple factories on " + b + ", " + s + " system.";
            case 18: return "Ostrivane Incorporated on " + b + " in the " + s;
            case 19: return "The Lumavex/Orrindel Corporation on " + b + ", " + s + " system";
            case 20: return "Epidemic outbreak on " + b + ", " + s + " system";
            case 21: return "Strike on " + b + " in the " + s + " system leaves";
            case 22: return "New exclusive restaurant to open on " + b + " in the " + s;
            case 23: return "Municipal decision on " + b + ", " + s + " system";
            case 24: return "Nearby space battle leaves massive cleanup job for " + b;
            case 25: return "Famous clothing designer " + p;
            case 26: return "Fear of recent enemy movements through " + s + " system has population";
            case 27: return "Local author on " + b + ", " + s + " system releases";
            case 28: return "Substantial increase in drug users on " + b + ", " + s + " system";
            default: return "Local government on " + b + " in the " + s;
        }
    }
    // The closings. Kinds 8, 18 and 19 switch on c.Form; the default case covers kind 29.
    switch (c.Kind) {
        case 1: return "Last farmer on " + b + " in the " + s + " system";
        case 2: return b + " in the " + s + " system has now fully replenished";
        case 3: return "Authorities reinstate hunting restrictions on furred mynos";
        case 4: return "Peaceful concert on " + b + " in the " + s;
        case 5: return "New pet fad fades from " + b + " in the " + s + " system,";
        case 6: return "Last tree cut down under heavy protests to make way for new magnoway";
        case 7: return "Gems deposit on " + b + " in the " + s + " system has been emptied.";
        case 8: return c.Form == 1 ? b + ", " + s + " reports that it now has all the required"
                                   : "Fleet construction on " + b + " in the " + s + " system";
        case 9: return "Environmentalists protest at grand opening of new fission reactor on " + b;
        case 10: return "Recent budget deficit on " + b + ", " + s + " results in";
        case 11: return "All artworks recently discovered on " + b + ", " + s + " system";
        case 12: return "With the holiday season now over on " + b + ", " + s + " system,";
        case 13: return "Local filmmaking subsidy plan on " + b + " in the " + s;
        case 14: return "New solid fuel experiment on " + b + " in the " + s + " system declared";
        case 15: return "Computer equipment on " + b + " in the " + s + " system has now";
        case 16: return "Construction of new spaceport on " + b + ", " + s + " system has been";
        case 17: return "Temporary factories have been built on " + b + ", " + s + " and";
        case 18: return c.Form == 1 ? "Ostrivane Incorporated withdraws new" : "First batch of new";
        case 19: return c.Form == 1 ? "The Lumavex/Orrindel Corporation withdraws new" : "First batch of new holographics";
        case 20: return "Outbreak of epidemic on " + b + " in the " + s + " system is";
        case 21: return "Strike has been disbanded on " + b + ", " + s + ".";
        case 22: return "New exclusive restaurant opened by actor " + p;
        case 23: return "Strike avoided on " + b + ", " + s + " system. Robots will only";
        case 24: return b + " in the " + s + " system happy to report";
        case 25: return "Clothing designer " + p + " forced to";
        case 26: return "Government assurances on " + b + ", " + s + " that there are no";
        case 27: return "Following negative reviews of local author's book on " + b + ", " + s;
        case 28: return "Local police cooperates with schools and workplaces on " + b + " in";
        default: return "Slave legalization law on " + b + ", " + s + " system has";
    }
}

// Walks every system, calling LookUpUniverse(s, 0) for the system name and (s, k) for each nav
// point k up to UniverseNavCount for base names, and keeps the longest. When systems is true, the
// inner loop's condition skips the base names.
std::string Longest(bool systems) {
    std::string longest;
    for (uint8_t s = 1; s <= SystemCount; s++) {
        LookUpUniverse(s, 0);
        if (systems && UniverseSystemName.size() > longest.size()) longest = UniverseSystemName;
        // The count is read before the inner loop, which calls LookUpUniverse again.
        uint8_t count = UniverseNavCount;
        for (uint8_t k = 1; k <= count && !systems; k++) {
            LookUpUniverse(s, k);
            if (UniverseBaseName.size() > longest.size()) longest = UniverseBaseName;
        }
    }
    return longest;
}

// Renders every story case with the longest base and system names, a long person name, each test
// subject and a seven-digit number. It then requires the following: an exact first line; two to
// four lines; continuation lines that begin with a space or punctuation; no line of 256 characters
// or more; no brace characters; and at most 8 lines once wrapped at 39.
TEST_F(MarketEvents, EveryStoryToldWithTheLongestNamesFitsTheFeed) {
    StoryNamesRecord names;
    names.Base = Longest(false);
    names.System = Longest(true);
    names.Person = "Bartholomeus Wolkenstein";  // longer than any name the lists make
    for (const StoryCase& c : AllStories()) {
        for (const char* subject : {"1", "2", "3", "Nightingale", "Wolkenstein"}) {
            names.Subject = subject;
            names.Number = 1199000;
            std::string text = MarketStoryText(c.Kind, c.Opening, c.Form, names);
            // " closing " ends with a space so the form number reads apart from it; openings
            // always use form 1.
            std::string what = std::to_string(c.Kind) + (c.Opening ? " opening" : " closing ") + std::to_string(c.Form);
            ASSERT_FALSE(text.empty()) << what;
            std::vector<std::string> lines;
            size_t start = 0;
            for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
                lines.push_back(text.substr(start, end - start));
            lines.push_back(text.substr(start));
            EXPECT_EQ(FirstLine(c, names), lines[0]) << what;
            EXPECT_GE(lines.size(), 2u) << what;
            EXPECT_LE(lines.size(), 4u) << what;
            for (size_t l = 1; l < lines.size(); l++) {
                ASSERT_FALSE(lines[l].empty()) << what;
                // The cast is needed because std::ispunct is undefined for negative char values.
                EXPECT_TRUE(lines[l][0] == ' ' || std::ispunct(static_cast<unsigned char>(lines[l][0]))) << what << ": " << lines[l];
            }
            for (const std::string& line : lines) EXPECT_LT(line.size(), 256u) << what;
            EXPECT_EQ(std::string::npos, text.find_first_of("{}")) << what << ": " << text;
            EXPECT_LE(FeedLines(text), 8) << what << ": " << text;
        }
    }
}

TEST_F(MarketEvents, TheStoriesKnownWordForWordAreToldSo) {
    // Fields in order: Base, System, Person, Subject, Number, all short, so the wrapping seen here
    // is set by the story text itself.
    StoryNamesRecord n{"Basin", "Loye", "Ivor Vance", "Ocelot", 0};
    auto text = [&](uint8_t kind, bool opening, int form, const std::string& subject, uint32_t number) {
        StoryNamesRecord names = n;
        if (!subject.empty()) names.Subject = subject;
        names.Number = number;
        return MarketStoryText(kind, opening, form, names);
    };
    EXPECT_EQ("Infamous rock star Ivor Vance to give concert\n on Basin in the Loye system in two days.\n"
              " Authorities prepare for the usual disturbances that result from fans consuming too\n"
              " much alcohol in too little time.",
              text(4, true, 1, "", 0));
    EXPECT_EQ("Peaceful concert on Basin in the Loye\n"
              " system leaves fans with an experience of a lifetime... and a hangover to match.",
              text(4, false, 1, "", 0));
    EXPECT_EQ("New craze sweeps Basin in the Loye\n system. Ocelot is new popular pet and most families are\n"
              " looking to get one.",
              text(5, true, 1, "", 0));
    EXPECT_EQ("New pet fad fades from Basin in the Loye system,\n leaving many families stuck with their new Ocelot.",
              text(5, false, 1, "", 0));
    // The number goes into the closing as a percentage, here 349%.
    EXPECT_EQ("Gems deposit on Basin in the Loye system has been emptied.\n"
              " Average income on base increased by 349% as a result.",
              text(7, false, 1, "", 349));
    const char* presents[3] = {" system. Games are the most popular present this year.",
                               " system. Home entertainment is the most popular present this year.",
                               " system. Gleamtoy(tm) is the most popular present this year."};
    const char* sold[3] = {" of games sold.", " of home entertainment sold.", " of Gleamtoy(tm) sold."};
    // The digit v+1 chooses variant v of the presents and the goods sold; the number 200000 is
    // printed without separators.
    for (int v = 0; v < 3; v++) {
        std::string digit = std::to_string(v + 1);
        EXPECT_EQ(std::string("Holiday season approaching on Basin in the Loye\n") + presents[v], text(12, true, 1, digit, 0));
        EXPECT_EQ(std::string("With the holiday season now over on Basin, Loye system,\n shops report 200000 units\n") + sold[v],
                  text(12, false, 1, digit, 200000));
    }
    const char* lines18[2] = {" system introduces new line of food dispensers.", " system introduces new line of home appliances."};
    const char* withdrawn[2] = {" food dispenser from markets on ", " home appliance from markets on "};
    const char* soldOut[2] = {" food dispensers", " home appliances"};
    for (int v = 0; v < 2; v++) {
        std::string digit = std::to_string(v + 1);
        EXPECT_EQ(std::string("Ostrivane Incorporated on Basin in the Loye\n") + lines18[v] +
                      "\n This new generation of technology promises higher quality for a lower price.",
                  text(18, true, 1, digit, 0));
        EXPECT_EQ(std::string("Ostrivane Incorporated withdraws new\n") + withdrawn[v] +
                      "Basin in the Loye system\n after numerous faults have been discovered.",
                  text(18, false, 1, digit, 0));
        EXPECT_EQ(std::string("First batch of new\n") + soldOut[v] + "\n have already sold out on Basin in the Loye system.",
                  text(18, false, 2, digit, 0));
    }
    EXPECT_EQ("New exclusive restaurant opened by actor Ivor Vance\n on Basin, Loye system goes bankrupt after\n"
              " only 17 days in business.",
              text(22, false, 1, "", 17));
}

// For kinds 10, 13, 14 and 22, the opening must name either the person or the subject.
TEST_F(MarketEvents, SubjectsAreNamedWhereTheKindHasOne) {
    StoryNamesRecord n{"Basin", "Loye", "Ivor Vance", "Quill", 0};
    for (uint8_t kind : {10, 13, 14, 22}) {
        std::string opening = MarketStoryText(kind, true, 1, n);
        bool named = opening.find("Ivor Vance") != std::string::npos || opening.find("Quill") != std::string::npos;
        EXPECT_TRUE(named) << int(kind) << ": " << opening;
    }
}

// The story is split at newlines into DialogueLines from index 1, and each continuation keeps its
// leading space. The line after the last one stays empty.
TEST_F(MarketEvents, StoriesAreWrittenIntoTheDialogueLines) {
    WriteStoryLines("first\n second\n third");
    EXPECT_EQ("first", DialogueLines[1]);
    EXPECT_EQ(" second", DialogueLines[2]);
    EXPECT_EQ(" third", DialogueLines[3]);
    EXPECT_TRUE(DialogueLines[4].empty());
}

}  // namespace
