// The bartender: his texts file, his memory, and his talk played with keys.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "casino/casinoship.h"
#include "dialogue/bartender.h"
#include "fleets/marketevents.h"
#include "inputscript.h"
#include "onfoot/onfootworld.h"
#include "onfoot/place.h"
#include "platform/filehelpers.h"
#include "platform/random.h"
#include "quests/questengine.h"
#include "talkscript.h"
#include "testenv.h"
#include "world/baseprofiles.h"
#include "world/credits.h"
#include "world/gamestate.h"
#include "world/playerstate.h"
#include "world/questrecords.h"
#include "world/starmap.h"

namespace {

// The colour passed to TalkToBartender in every talk played below.
constexpr uint8_t Colour = 6;

std::string ShippedFile() { return ReadWholeFile("data/bartender.txt"); }

// A file of `entries` entries of one line each (two for the topics), under the count line.
std::string MadeFile(int entries, const std::string& count = "70") {
    // The first line is the count, then each entry is one line with a leading space closed by "/".
    // For example, MadeFile(2) gives "70\n line of 1\n/\n line of 2\n/\n". The count argument lets
    // a case give a wrong or empty count line.
    std::string text = count + "\n";
    for (int e = 1; e <= entries; e++) text += " line of " + std::to_string(e) + "\n/\n";
    return text;
}

// Entries fall into ranges by index. Stories sit below FirstHintEntry, with 1 to 5 lines that name
// +BASE+ somewhere. Hints run up to FirstTopicEntry with 4 or 5 lines each, topics run up to
// RumEntry with 1 to 7, and each later entry is one line. No line may pass 200 characters.
TEST(BartenderFile, TheShippedFileHasEveryEntryWithinItsLines) {
    TestFolder folder;
    ASSERT_TRUE(ParseBartenderTexts(ShippedFile()));
    for (int e = 1; e <= BartenderEntries; e++) {
        size_t n = BartenderTexts[e].size();
        if (e < FirstHintEntry) {
            EXPECT_TRUE(n >= 1 && n <= 5) << "story " << e;
            std::string all;
            for (const std::string& line : BartenderTexts[e]) {
                // A story line either goes on the opener's sentence, and so starts with a space,
                // or is the +DETAIL+ placeholder standing alone.
                EXPECT_TRUE(line == "+DETAIL+" || line[0] == ' ') << "story " << e << " goes on the opener's sentence: " << line;
                all += line;
            }
            EXPECT_NE(std::string::npos, all.find("+BASE+")) << "story " << e << " names its base";
        } else if (e < FirstTopicEntry) {
            EXPECT_TRUE(n >= 4 && n <= 5) << "hint " << e - FirstHintEntry + 1;
        } else if (e < RumEntry) {
            EXPECT_TRUE(n >= 1 && n <= 7) << "topic entry " << e;
        } else {
            EXPECT_EQ(1u, n) << e;
        }
        for (const std::string& line : BartenderTexts[e]) EXPECT_LE(line.size(), 200u) << e;
    }
    // The stories whose detail stands on a line of its own.
    for (int kind : {4, 12, 18, 22, 25}) {
        // In each of these stories exactly one line is the bare +DETAIL+ placeholder.
        int lines = 0;
        for (const std::string& line : BartenderTexts[kind]) lines += line == "+DETAIL+";
        EXPECT_EQ(1, lines) << kind;
    }
    EXPECT_EQ(" the +BASE+ refinery in the +SYSTEM+ system has just", BartenderTexts[8][0]);
    EXPECT_EQ(" Something new every year...", BartenderTexts[12][3]);
    EXPECT_EQ("+DETAIL+", BartenderTexts[12][2]);
    EXPECT_EQ(" -- is opening a new expensive restaurant on +BASE+ pleasure base in", BartenderTexts[22][1]);
    // The talk tests below use base class 2's sixth topic and class 4's third topic. These sit at
    // FirstTopicEntry + 6 + 5 and FirstTopicEntry + 18 + 2, which is six entries to a class.
    EXPECT_EQ((std::vector<std::string>{"What brings you to +BASE+?",
                                        " You look like a man interested in action and adventure, and we've got neither here..."}),
              BartenderTexts[FirstTopicEntry + 6 + 5]);
    // A '|' splits a line into two variants. The pleasure-base talk test below shows that the part
    // after the '|' is spoken when PlayerGender is 0.
    EXPECT_EQ((std::vector<std::string>{
                  "You picked a fine time to come to here, sir.|You picked a fine time to come to here, ma'am.",
                  " With all the bad news about lately, everyone is anxious to find a little getaway...",
                  " especially the ladies, sir, if you take my meaning.| especially the men, if you take my meaning.",
                  " I think you'll find your stay here the best you've ever enjoyed...",
                  " that is, if you like women... Oh dear...| that is, if you like men... Oh dear...",
                  " I hope I haven't been too presumptuous..."}),
              BartenderTexts[FirstTopicEntry + 18 + 2]);
    EXPECT_EQ(1u, BartenderTexts[FirstTopicEntry + 6 + 4].size()) << "the agricultural topic 5 is one line";
    EXPECT_NE(std::string::npos, BartenderTexts[RumEntry][0].find(" rum"));
    EXPECT_EQ(' ', BartenderTexts[LineOfWorkEntry][0][0]);
}

// Each case records whether the whole file parsed and how many entries hold text afterwards, so
// entries read before a fault are kept. More than 70 entries still parses whole, reading only 70.
// The count line must be exactly "70". A CR-ended file keeps one entry and fails. So does an empty
// entry (two slashes in a row) after the first entry, and a second entry of six lines. An unclosed
// last entry leaves 69.
TEST(BartenderFile, AShortOrBrokenFileKeepsWhatCameBeforeTheFault) {
    struct Case {
        const char* name;
        std::string text;
        bool whole;
        int kept;  // entries read
    } cases[] = {
        {"whole", MadeFile(70), true, 70},
        {"long: the rest is not read", MadeFile(75), true, 70},
        {"CR line ends", "70\r\n line\r\n/\r\n", false, 1},
        {"short", MadeFile(40), false, 40},
        {"empty", "", false, 0},
        {"no count", MadeFile(70, ""), false, 0},
        {"a wrong count", MadeFile(70, "69"), false, 0},
        {"an empty entry", "70\n one\n/\n/\n two\n/\n", false, 1},
        {"a story of six lines", "70\n a\n/\n 1\n 2\n 3\n 4\n 5\n 6\n/\n", false, 1},
        {"no last slash", MadeFile(69) + " last\n", false, 69},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.whole, ParseBartenderTexts(c.text)) << c.name;
        int kept = 0;
        // The expected counts hold only because each parse starts from an empty table. Otherwise
        // "empty" would still count the entries of the case before it.
        for (const auto& entry : BartenderTexts) kept += !entry.empty();
        EXPECT_EQ(c.kept, kept) << c.name;
    }
    // Line ends are taken as LF with any CR dropped, so the kept line is " line" with no trailing
    // CR.
    ParseBartenderTexts("70\r\n line\r\n/\r\n");
    EXPECT_EQ(" line", BartenderTexts[1][0]) << "no CR kept";
    // A 400-character line is kept cut to its first 255 characters.
    std::string longLine(400, 'x');
    ParseBartenderTexts("70\n" + longLine + "\n/\n");
    EXPECT_EQ(255u, BartenderTexts[1][0].size());
}

// A bartender file that is no file of the game's (a named pipe, whose reading
// would wait for a writer for ever; a device that never ends; a folder; one
// larger than any data file) is refused unread: the bar has nothing to tell.
// The texts are read once a run, so each kind is tried in a process of its
// own, which an alarm ends should the read wait.
TEST(BartenderFile, AFileThatIsNoFileIsRefusedUnread) {
    // The threadsafe style runs each EXPECT_EXIT body in a fresh run of the test binary. So the
    // load, which happens once a run, really happens again for every kind.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    TestFolder folder(false);
    std::filesystem::create_directories("data");
    for (int kind = 0; kind < NoFileKinds; kind++) {
        SCOPED_TRACE(NoFileKindName(NoFileKind(kind)));
        // The child must exit with 0, meaning every entry is empty, and its stderr must match
        // "Error: data/bartender.txt". If the read blocks, alarm(10) ends the child by a signal,
        // which fails ExitedWithCode(0).
        EXPECT_EXIT(
            {
                alarm(10);
                std::filesystem::remove_all("data/bartender.txt");
                MakeNoFile(NoFileKind(kind), "data/bartender.txt", LargestDataFileBytes);
                LoadBartenderTexts();
                bool nothing = true;
                for (const auto& entry : BartenderTexts) nothing = nothing && entry.empty();
                std::filesystem::remove_all("data/bartender.txt");
                _exit(nothing ? 0 : 1);
            },
            ::testing::ExitedWithCode(0), "Error: data/bartender.txt");
        std::filesystem::remove_all("data/bartender.txt");  // what a process the alarm ended left
    }
}

// The file holds what the bartender can tell and no more: the shipped file and
// one of every entry at its most lines, padded to the bound, give every entry;
// a byte more, or a file of line ends past the bound, is damaged: refused
// unread with its box, and the bar has nothing to tell. So is a file within
// the bound that does not read as his texts (line ends alone), with the same
// box. The texts are read once a run, so each case runs in a process of its own.
TEST(BartenderFile, AFileHoldsNoMoreThanTheTextsCanTake) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    TestFolder folder(false);
    std::filesystem::create_directories("data");
    // FullBartenderFile gives every entry at its most lines, padded to exactly
    // LargestBartenderFileBytes. So "a file at the bound" is the largest file accepted, and one
    // byte more must be refused.
    const std::string full = FullBartenderFile();
    ASSERT_EQ(LargestBartenderFileBytes, full.size());
    const struct {
        const char* Name;
        std::string Text;
        bool Read;
    } cases[] = {
        {"the shipped file", ReadWholeFile(QV_ASSETS_DIR "/data/bartender.txt"), true},
        {"a file at the bound", full, true},
        {"a byte past the bound", full + "x", false},
        {"line ends to the bound", std::string(LargestBartenderFileBytes, '\n'), false},
        {"line ends past the bound", std::string(LargestBartenderFileBytes + 1, '\n'), false},
        {"a data file's bytes of line ends", std::string(LargestDataFileBytes, '\n'), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        ASSERT_FALSE(c.Text.empty());
        // A case to be read must fill every entry and write nothing to stderr. A refused case must
        // leave every entry empty and print the CRC error box for the file. The child checks
        // stderr itself through CaptureStderr, so the EXPECT_EXIT pattern is empty.
        EXPECT_EXIT(
            {
                alarm(10);
                WriteWholeFile("data/bartender.txt", c.Text);
                testing::internal::CaptureStderr();
                LoadBartenderTexts();
                std::string boxes = testing::internal::GetCapturedStderr();
                bool every = true;
                bool none = true;
                for (const auto& entry : BartenderTexts) {
                    every = every && !entry.empty();
                    none = none && entry.empty();
                }
                bool crc = boxes.find("Error: data/bartender.txt: CRC error") != std::string::npos;
                _exit((c.Read ? every && boxes.empty() : none && crc) ? 0 : 1);
            },
            ::testing::ExitedWithCode(0), "");
    }
    // Clears the file the last case wrote, since the children remove nothing.
    std::filesystem::remove("data/bartender.txt");
}

// Each ResetOnFootState clears every market-event told flag and the quest-line flag, then deals
// the told flags anew. A topic comes out untold when Random(3) is 0, and a hint when Random(4) is
// 0. Over 6000 arrivals of 6 topics and 9 hints, the untold shares must lie within 0.01 of 1/3 and
// 1/4.
TEST(BartenderMemory, EachArrivalDealsAThirdOfTheTopicsAndAQuarterOfTheHintsAnew) {
    SeedRandom(7);
    int topicsUntold = 0, hintsUntold = 0;
    constexpr int Arrivals = 6000;
    for (int i = 0; i < Arrivals; i++) {
        MarketEventTold.Fill(true);
        BartenderQuestLineTold = true;
        ResetOnFootState();
        for (bool told : BartenderTopicsTold) topicsUntold += !told;
        for (bool told : BartenderHintsTold) hintsUntold += !told;
        for (bool told : MarketEventTold) ASSERT_FALSE(told);
        ASSERT_FALSE(BartenderQuestLineTold);
    }
    EXPECT_NEAR(1.0 / 3, topicsUntold / (6.0 * Arrivals), 0.01);
    EXPECT_NEAR(1.0 / 4, hintsUntold / (9.0 * Arrivals), 0.01);
    // The draws come in order: the six topics, then the nine hints.
    SeedRandom(99);
    ResetOnFootState();
    auto topics = BartenderTopicsTold;
    auto hints = BartenderHintsTold;
    SeedRandom(99);
    // Replaying seed 99 shows the order of the draws: six Random(3) for topics 1..6, then nine
    // Random(4) for hints 1..9, with a nonzero draw meaning told.
    for (int t = 1; t <= 6; t++) EXPECT_EQ(Random(3) != 0, topics[t]) << t;
    for (int h = 1; h <= 9; h++) EXPECT_EQ(Random(4) != 0, hints[h]) << h;
    // Goes back to clock seeding so later tests do not inherit seed 99's stream.
    SeedRandomFromClock();
}

// A bar on base 4 with the shipped texts, everything told.
struct BartenderTalk : TalkTest {
    uint8_t System = 0;
    std::string BaseName;
    // Loads the texts, then parses the shipped file again and requires it to parse whole. Finds
    // the first system from 1 to 32 that has a nav point for base 9, keeping the name
    // NavPointOfBase leaves in UniverseBaseName. The player then stands in base 4's system, at
    // class 2, gender 1, unbanned, with everything told and no quest or market events. So only
    // what a test makes untold is news.
    void SetUp() override {
        TalkTest::SetUp();
        LoadBartenderTexts();
        ASSERT_TRUE(ParseBartenderTexts(ShippedFile()));
        for (uint8_t s = 1; s <= 32 && !System; s++)
            if (NavPointOfBase(s, 9)) System = s, BaseName = UniverseBaseName;
        ASSERT_NE(0, System);
        CurrentBase = 4;
        CurrentSystem = 0;
        for (uint8_t s = 1; s <= 32 && !CurrentSystem; s++)
            if (NavPointOfBase(s, 4)) CurrentSystem = s;
        BaseClass = 2;
        PlayerGender = 1;
        PlayerOnFoot = false;
        BannedFromBase.Fill(0);
        AllTold();
        QuestRunning = false;
        QuestBartenderLines.Fill({});
        QuestBartenderExemptBase = 0;
        for (int slot = 1; slot <= MarketEventSlots; slot++) ClearMarketEvent(slot);
    }
    void TearDown() override {
        for (int slot = 1; slot <= MarketEventSlots; slot++) ClearMarketEvent(slot);
        QuestBartenderLines.Fill({});
        QuestRunning = false;
        PlayerOnFoot = false;
        TalkTest::TearDown();
    }
    // Marks every hint, topic, market event and the quest line as told, so the bartender has
    // nothing new and falls back on a brush-off.
    static void AllTold() {
        BartenderHintsTold.Fill(true);
        BartenderTopicsTold.Fill(true);
        MarketEventTold.Fill(true);
        BartenderQuestLineTold = true;
    }
    void Hear(std::vector<ScriptStepRecord> steps, const std::string& label = "") {
        Play(std::move(steps), [] { TalkToBartender(Colour); }, label);
    }
    // One of the brush-offs, which one foretold from a seed: the player's question, if
    // any, then the answer.
    void HearBrushOff(const std::string& label, uint32_t seed = 3) {
        static const char* const asks[10] = {"Could you tell me...", "What's happening on the local scene?", "Any local news?",
                                             "Any news of local interest?", "What's going on around these parts?",
                                             "Any tips for a new kid in town?", "", "What's a guy do for fun around here?",
                                             "Any good missions out there?", "Any news I can use?"};
        SeedRandom(seed);
        int n = Random(10);
        SeedRandom(seed);
        std::vector<ScriptStepRecord> steps;
        if (*asks[n]) steps.push_back(ISay(asks[n]));
        steps.push_back(HeSays(BrushOffs()[n]));
        Hear(steps, label + " " + std::to_string(n));
    }
    static std::vector<std::string> BrushOffs() {
        return {"Excuse me, but I've got customers. Can't talk right now.",
                "I can't think of anything right now. Check with me later.",
                "Quiet. Can't talk right now. I think we're being watched.",
                "Sorry, nothing for you right now, except a good bottle of Old Corvath rum",
                "If I hear anything new, you'll be the first to know.",
                "Don't get blown up. That's all I've got right now.",
                "Sorry, no new info.",
                "Drink some beer!",
                "Maybe. Try talking to some of the people here in the bar.",
                "Check with me later, after I've talked to some other folks."};
    }
};

// Tries seeds until all ten brush-off indices have turned up, at most 499 seeds, and plays each
// index once on the first seed that gives it.
TEST_F(BartenderTalk, WithNothingNewEachTalkIsOneOfTheTenBrushOffs) {
    std::set<int> heard;
    for (uint32_t seed = 1; heard.size() < 10 && seed < 500; seed++) {
        SeedRandom(seed);
        if (!heard.insert(Random(10)).second) continue;
        HearBrushOff("seed " + std::to_string(seed), seed);
    }
    EXPECT_EQ(10u, heard.size());
}

// Aboard the casino ship (ship 1, not a fighter, system 24, PlayerX 42, afloat) the bartender
// talks even to a player banned from base 4. When Random(5) is 4 he answers the question with the
// first brush-off; otherwise he says one of four lines. Over 30 seeds all five outcomes must come
// up.
TEST_F(BartenderTalk, OnlyTheCasinoShipsBarTalksAboardAndToEveryone) {
    PlayerOnFoot = true;
    CasinoShipAfloat = true;
    WalkedShip = 1;
    WalkedShipIsFighter = false;
    CurrentSystem = 24;
    PlayerX = 42;
    BannedFromBase[4] = 5;
    std::set<std::string> said;
    for (uint32_t seed = 1; seed <= 30; seed++) {
        SeedRandom(seed);
        int which = -1;
        std::vector<std::string> lines = {"A hard drink is the best way to improve your luck!",
                                          "We have only the best wine and spirits from over 38 sectors!",
                                          "You're guaranteed to win when you bet your cash on a drink!",
                                          "Sorry, busy right now..."};
        if (Random(5) == 4) {
            SeedRandom(seed);
            Hear({ISay("Could you tell me..."), HeSays("Excuse me, but I've got customers. Can't talk right now.")}, "asked");
            said.insert("asked");
            continue;
        }
        SeedRandom(seed);
        // HeSaysOneOf stores the index of the line actually heard in which, and that line is then
        // added to said.
        Hear({HeSaysOneOf(lines, &which)}, std::to_string(seed));
        said.insert(lines[which]);
    }
    EXPECT_EQ(5u, said.size());
    // Anywhere else aboard he says nothing at all.
    struct Scene {
        const char* name;
        uint16_t ship;
        bool fighter;
        uint8_t system, x;
        bool afloat;
    } scenes[] = {{"the casino's other half", 1, false, 24, 43, true}, {"another ship", 2, false, 24, 10, true},
                  {"a fighter", 1, true, 24, 10, true},                  {"another system", 1, false, 23, 10, true},
                  {"the casino sunk", 1, false, 24, 10, false}};
    // Each scene breaks one of the conditions above, and Hear({}) requires that he says nothing
    // there.
    for (const Scene& s : scenes) {
        WalkedShip = s.ship;
        WalkedShipIsFighter = s.fighter;
        CurrentSystem = s.system;
        PlayerX = s.x;
        CasinoShipAfloat = s.afloat;
        Hear({}, s.name);
    }
    CasinoShipAfloat = true;
    // On the base a banned player is rebuffed.
    PlayerOnFoot = false;
    Hear({HeSaysOneOf({"We don't like criminals around here.", "If you don't leave, I'll call the cops.",
                       "Your kind isn't welcome here.", "Don't you think you've caused enough trouble?",
                       "People like you should be shot.", "If I were you, I'd get in my ship and take off.",
                       "I don't like trouble-makers."})},
         "banned");
}

TEST_F(BartenderTalk, TheQuestsLinesComeFirstThenTheNewsOfOtherBasesOnce) {
    QuestRunning = true;
    QuestBartenderLines[1] = "A stranger asked for you.";
    QuestBartenderLines[2] = "Tall fellow.";
    QuestBartenderLines[3] = "Left no name.";
    BartenderQuestLineTold = false;
    MarketEventBases[1] = 4;  // here: never told here
    MarketEventKinds[1] = 1;
    MarketEventTold[1] = false;
    MarketEventBases[3] = 9;
    MarketEventKinds[3] = 1;
    MarketEventTold[3] = false;
    Hear({HeSays("A stranger asked for you. Tall fellow. Left no name.")}, "quest");
    EXPECT_TRUE(BartenderQuestLineTold);
    Hear({HeSays(BaseName + " in the ")}, "event");
    EXPECT_TRUE(MarketEventTold[3]);
    EXPECT_FALSE(MarketEventTold[1]);
    HearBrushOff("all told");
    // An exempted base's bartender keeps the quest's lines, and a kind past the
    // stories (from a saved game) is no news.
    QuestBartenderExemptBase = 4;
    BartenderQuestLineTold = false;
    MarketEventKinds[3] = 30;
    MarketEventTold[3] = false;
    // Here the exempt base withholds the quest lines and kind 30 gives no story, so a brush-off is
    // all he says.
    HearBrushOff("exempt");
}

// Each story kind from 1 to BartenderStoryKinds is put into event slot 2 at base 9 and must be
// told and flagged. The expected text is the detail built from the subject where the map has one:
// for example "Ben/Orr/0/1/1" is heard as "Ben Orr". Kinds 1 and 8 are checked by base and system
// names, and the others by the base name.
TEST_F(BartenderTalk, EveryStoryNamesItsBaseAndTellsItsDetail) {
    std::map<int, std::pair<std::string, std::string>> details = {
        {4, {"Rosa/Quill/1/1/1", " this singer -- what's her name... Rosa Quill -- is giving a concert on " + BaseName}},
        {5, {"Snowcat", "that a snowcat makes a good pet"}},
        {12, {"3", "going to be the Gleamtoy. Something new every year..."}},
        {18, {"1", " they've just made some new food dispensers and"}},
        {22, {"Ben/Orr/0/1/1", " this actor guy -- Ben Orr, I think his name is -- is opening a new expensive restaurant on " +
                                  BaseName + " pleasure base in"}},
        {25, {"Ada/Lunn/1/1/1", " to produce her new line of clothes."}},
    };
    // Looks up base 9's nav point so UniverseSystemName holds its system's name, which kinds 1 and
    // 8 speak.
    LookUpUniverse(System, NavPointOfBase(System, 9));
    std::string systemName = UniverseSystemName;
    for (int kind = 1; kind <= BartenderStoryKinds; kind++) {
        MarketEventBases[2] = 9;
        MarketEventKinds[2] = static_cast<uint8_t>(kind);
        MarketEventSubjects[2] = details.count(kind) ? details[kind].first : "";
        MarketEventTold[2] = false;
        std::string expected = details.count(kind) ? details[kind].second : BaseName;
        if (kind == 1 || kind == 8) expected = BaseName + (kind == 8 ? " refinery in the " : " in the ") + systemName + " system";
        Hear({HeSays(expected)}, std::to_string(kind));
        EXPECT_TRUE(MarketEventTold[2]);
    }
    // A holiday gift of no known variant ends the story after its third line.
    MarketEventKinds[2] = 12;
    MarketEventSubjects[2] = "4";
    MarketEventTold[2] = false;
    // After one RETURN, the box row must show "going to be" and none of the other words checked
    // for.
    Hear({TapKey(SDLK_RETURN, [] {
        std::string shown = BoxText(CharacterBoxRow);
        return shown.find("going to be") != std::string::npos && shown.find("Something") == std::string::npos &&
               shown.find("Anyway") == std::string::npos && shown.find("heard.") == std::string::npos &&
               shown.find("interesting") == std::string::npos;
    })},
         "kind 12, D 4");
}

// Base 4 is class 2. Its sixth topic puts the base's name in +BASE+ and joins its two lines with
// the second line's leading space.
TEST_F(BartenderTalk, TopicsFollowTheKindOfBaseAndHintsAreToldEverywhere) {
    // Base 4 is agricultural: its sixth topic names it.
    BartenderTopicsTold[6] = false;
    Hear({HeSays("What brings you to " + BaseNameInSystem(CurrentSystem, 4) +
                 "? You look like a man interested in action and adventure, and we've got neither here...")},
         "topic 6");
    EXPECT_TRUE(BartenderTopicsTold[6]);
    // A pleasure base's third topic speaks to a woman otherwise.
    BaseClass = 4;
    PlayerGender = 0;
    BartenderTopicsTold[3] = false;
    Hear({HeSays("You picked a fine time to come to here, ma'am. With all the bad news about lately, everyone is anxious "
                 "to find a little getaway... especially the men, if you take my meaning.")},
         "pleasure 3");
    // A naval and a prison base have no topics: only hints, then nothing.
    for (uint8_t kind : {6, 9}) {
        BaseClass = kind;
        // Even with every topic untold, he tells hint 5 and then only a brush-off, so classes 6
        // and 9 have no topics to tell.
        BartenderTopicsTold.Fill(false);
        BartenderHintsTold[5] = false;
        Hear({HeSays("The Kelvites used to be scattered all over")}, "hint at kind " + std::to_string(kind));
        EXPECT_TRUE(BartenderHintsTold[5]);
        HearBrushOff("nothing at kind " + std::to_string(kind));
    }
}

}  // namespace
