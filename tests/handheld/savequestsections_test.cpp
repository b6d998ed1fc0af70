// The quest and news sections of the saved game's text: their lines, the older
// layouts, the step numbers worked out from the scripts, and the counts and
// values the reader refuses or frees.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "handheld/savefile.h"
#include "handheld/saveworldsections.h"
#include "quests/questfiles.h"
#include "savedquestfixtures.h"
#include "savetextfixtures.h"

namespace {

// The reference save; every case below edits one part of its text.
std::string KnownText() { return SavedGameText(KnownSavedGame()); }

// A failed parse is reported with the text's first 200 characters, and the record is still
// returned for the checks that follow.
SavedGameRecord Parsed(const std::string& text) {
    SavedGameRecord game;
    EXPECT_TRUE(ParseSavedGame(text, game)) << text.substr(0, 200);
    return game;
}

// The known text with the version and one section replaced. The world's sections
// are left out: an older program wrote them in layouts of their own.
std::string WithSection(const std::string& version, const std::string& header, const std::string& lines) {
    // The sections from PlayerValuesSection to OtherStuffSection that count as world sections are
    // removed, so only the quest and news sections are read in the older layout.
    std::string text = ReplaceSection(KnownText(), "[GAME VERSION]", version + "\n");
    for (int s = PlayerValuesSection; s <= OtherStuffSection; s++)
        if (IsWorldSection(s)) text = WithoutSection(text, SaveSectionHeader(s));
    return ReplaceSection(text, header, lines);
}

// Every entry of a section cut to its first `keep` lines of `each`.
std::string EntriesCut(const std::string& header, std::size_t each, std::size_t keep) {
    std::vector<std::string> lines = SectionLinesOf(KnownText(), header), cut;
    for (std::size_t n = 0; n < lines.size(); n++)
        if (n % each < keep) cut.push_back(lines[n]);
    return JoinedLines(cut);
}

// The line counts are written as entries times lines per entry, as 30 * 32 = 960 for the ships.
// Values are checked at their 0-based line within the section.
TEST(SaveQuestText, EverySectionIsWrittenWithItsFullNumberOfLines) {
    struct Case {
        const char* header;
        std::size_t lines;
        std::vector<std::pair<std::size_t, const char*>> values;  // line (from 0), value
    };
    const Case cases[] = {
        {"[QUEST CHARACTERS]", 660, {{0, "T"}, {2, "First1"}, {9, "8"}, {10, "52"}, {26, "101"}, {27, "89"},
                                     {37, "F"}, {53, "PROTECT"}, {57, "61"}, {59, "31"}, {64, "1"}, {65, "1"},
                                     {66, "F"}}},
        {"[QUEST CHARACTER DIALOGUES]", 9 * 9 + 2 * 1, {{0, "First1 Last1"}, {1, "7"}, {3, "STEP 3"}, {81, ""}, {82, "0"}}},
        {"[QUEST CHARACTER DIALOGUE REPLIES SELECTED]", 9 * 6 + 1,
         {{0, "2"}, {1, "2"}, {2, "F"}, {3, "T"}, {4, "1"}, {5, "F"}, {54, "0"}}},
        {"[QUEST BARTENDER]", 12, {{0, "12"}, {1, "T"}, {2, "Psst. Word is the crates 1"}}},
        {"[QUEST MISSIONS]", 5 * 33, {{0, "T"}, {3, "2671.200.12"}, {5, "Crates 1"}, {6, "T"}, {7, "Objective 1"},
                                      {8, "1"}, {32, "0"}}},
        {"[QUEST SHIPS]", 30 * 32, {{0, "T"}, {1, "101"}, {5, "CORVETTE"}, {11, "65534"}, {12, "2"}, {14, "4"},
                                    {21, "4"}, {22, "11"}, {30, "19"}, {31, "1"}}},
        {"[QUEST SHIP DIALOGUES]", 30 * 7, {{0, "Dawn Runner 1"}, {1, "65000"}, {2, "1"}, {3, "3"}, {4, "SAY: Hold your fire."}}},
        {"[QUEST VARIABLES]", 20, {{0, "VAR 1"}, {1, "993"}}},
        {"[QUEST TRIGGERS]", 25 * 41, {{0, "1"}, {1, "2"}, {2, "DAWN RUNNER 1"}, {3, "1"}, {4, "-1000"}, {21, "2"},
                                       {23, "TEXT 1"}, {24, "1999999999"}, {41, "-1"}}},
        {"[QUEST TIMERS]", 10, {{0, "55"}, {1, "F"}, {3, "T"}}},
        {"[QUEST ITEMS]", 24, {{0, "Sealed case 1"}, {1, "0"}, {2, "Norvane Station"}, {3, "31"}, {4, "41"}, {5, "1501"}}},
        {"[QUEST CLEARNAVS]", 7, {{0, "3"}, {5, "17"}, {6, "5"}}},
        {"[QUEST NAV MARKERS]", 7, {{0, "3"}, {3, "0"}, {5, "32"}}},
        {"[QUEST INFORMATION]", 3, {{0, "F"}, {1, ""}, {2, "0"}}},
        {"[COMPLETED QUESTS]", 5, {{0, "The Long Night"}, {2, "[Bracketed] title"}, {4, ""}}},
        {"[COMMODITY EVENTS]", 35, {{0, "12"}, {1, "40"}, {2, "255"}, {3, "4"}, {4, "female-2-17"}, {5, "T"},
                                    {6, "0"}, {10, ""}, {11, "F"}, {30, "13"}, {34, "0"}}},
        {"[NEWSFEED]", 8, {{0, "3"}, {1, "Record harvest on Talvas"}, {2, "7"}, {6, "5"}, {7, "3"}}},
        {"[ACHIEVEMENTS]", 4, {{0, "3"}, {1, "You brought the crates home."}, {2, ""}}},
    };
    std::string text = KnownText();
    for (const Case& c : cases) {
        std::vector<std::string> lines = SectionLinesOf(text, c.header);
        // A wrong count stops the section before its values are indexed.
        ASSERT_EQ(c.lines, lines.size()) << c.header;
        for (auto [line, value] : c.values) EXPECT_EQ(value, lines[line]) << c.header << " line " << line;
    }
}

// Older programs wrote fewer lines an entry; what they lacked keeps its default.
TEST(SaveQuestText, OlderLayoutsReadTheLinesTheirVersionWrote) {
    // The known quest gives the values written; fresh records give the defaults a missing line
    // keeps.
    SavedQuestRecord known;
    FillKnownQuest(known);
    const QuestCharacterRecord& c = known.Tables.Characters[2];
    const QuestShipRecord& s = known.Tables.Ships[2];
    QuestCharacterRecord freshCharacter;
    QuestShipRecord freshShip;
    struct Case {
        const char* version;
        const char* header;
        std::size_t each, keep;
    };
    // Each case gives a version, a section, the lines each entry has now and how many that version
    // wrote. For 0.4.5, characters keep 10 of 66 lines.
    const Case cases[] = {
        {"0.4.5", "[QUEST CHARACTERS]", 66, 10},  {"0.4.6.1", "[QUEST CHARACTERS]", 66, 64},
        {"0.4.7", "[QUEST CHARACTERS]", 66, 65},  {"0.6.4", "[QUEST CHARACTERS]", 66, 65},
        {"0.4.5", "[QUEST SHIPS]", 32, 12},       {"0.6.4", "[QUEST SHIPS]", 32, 31},
        {"0.6.3", "[QUEST ITEMS]", 6, 5},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.header) + " of " + k.version);
        SavedGameRecord g = Parsed(WithSection(k.version, k.header, EntriesCut(k.header, k.each, k.keep)));
        const QuestCharacterRecord& rc = g.Quest.Tables.Characters[2];
        const QuestShipRecord& rs = g.Quest.Tables.Ships[2];
        if (std::string(k.header) == "[QUEST CHARACTERS]") {
            EXPECT_EQ(c.LastName, rc.LastName);
            EXPECT_EQ(c.Stance, rc.Stance);
            EXPECT_EQ(k.keep >= 64 ? c.TimeBudget : freshCharacter.TimeBudget, rc.TimeBudget);
            EXPECT_EQ(k.keep >= 64 ? c.Equipment[8].Load : 0, rc.Equipment[8].Load);
            EXPECT_EQ(k.keep >= 64 ? c.Fingers[2] : true, rc.Fingers[2]);
            EXPECT_EQ(k.keep >= 65 ? c.Template : 0, rc.Template);
            // The faction keeps its default in every layout tried here.
            EXPECT_EQ(freshCharacter.Faction, rc.Faction);
            // Entry 10 still reads its own name, so the shorter entries keep the reader in step.
            EXPECT_EQ(known.Tables.Characters[10].FirstName, g.Quest.Tables.Characters[10].FirstName);
        }
        if (std::string(k.header) == "[QUEST SHIPS]") {
            EXPECT_EQ(s.Y, rs.Y);
            // With 12 lines per ship, shields and the right turret cooler keep their defaults; any
            // longer layout reads them.
            EXPECT_EQ(k.keep > 12 ? s.Shields : freshShip.Shields, rs.Shields);
            EXPECT_EQ(k.keep > 12 ? s.TurretRightCooler : freshShip.TurretRightCooler, rs.TurretRightCooler);
            EXPECT_EQ(freshShip.SpawnCharacters, rs.SpawnCharacters);
            EXPECT_EQ(known.Tables.Ships[30].ShipName, g.Quest.Tables.Ships[30].ShipName);
        }
        if (std::string(k.header) == "[QUEST ITEMS]") {
            // Items of 0.6.3 lack their sixth line, so the weight stays 0 while the fields before
            // it still load.
            EXPECT_EQ(0, g.Quest.Tables.Items[4].Weight);
            EXPECT_EQ(known.Tables.Items[4].Y, g.Quest.Tables.Items[4].Y);
            EXPECT_EQ(known.Tables.Items[4].Name, g.Quest.Tables.Items[4].Name);
        }
    }
}

// Later lines that an older save lacks: the news filter and the countdown of a
// quest just finished keep their defaults when the next header follows.
TEST(SaveQuestText, AdditionsMissingFromASectionKeepTheirDefaults) {
    // Dropping the last line leaves the page mode at its default of 1, and the three news lines
    // still load.
    std::vector<std::string> news = SectionLinesOf(KnownText(), "[NEWSFEED]");
    news.pop_back();
    SavedGameRecord g = Parsed(ReplaceSection(KnownText(), "[NEWSFEED]", JoinedLines(news)));
    EXPECT_EQ(1, g.Quest.News.PageMode);
    EXPECT_EQ(3u, g.Quest.News.Lines.size());
    // A count of 0 and nothing after it gives no lines and the default page mode.
    g = Parsed(ReplaceSection(KnownText(), "[NEWSFEED]", "0\n"));
    EXPECT_EQ(1, g.Quest.News.PageMode);
    EXPECT_TRUE(g.Quest.News.Lines.empty());

    // A running quest writes three information lines: T, its name and the countdown.
    SavedGameRecord running = KnownSavedGame();
    FillRunningQuest(running.Quest);
    std::string text = SavedGameText(running);
    EXPECT_EQ((std::vector<std::string>{"T", "KNOWN", "37"}), SectionLinesOf(text, "[QUEST INFORMATION]"));
    EXPECT_EQ(37, Parsed(text).Quest.Tables.DoneCountdown);
    // Without the countdown line the quest still runs, and the countdown reads 0.
    g = Parsed(ReplaceSection(text, "[QUEST INFORMATION]", "T\nKNOWN\n"));
    EXPECT_TRUE(g.Quest.Tables.Running);
    EXPECT_EQ(0, g.Quest.Tables.DoneCountdown);
}

// The steps take their numbers from the script read before them; the replies
// chosen are kept as saved, and a saved step the script lacks takes 0.
TEST(SaveQuestText, StepNumbersComeFromTheScriptAndTheRepliesAsSaved) {
    // Entry 1 is the name, then 6 script lines with steps 3 and 7. Its replies give 2 steps: the
    // first has 2 replies (T, F), the second 1 (F).
    std::string dialogues = "First1 Last1\n6\nSAY: Hello.\nSTEP 3\nREPLY: Yes.\nREPLY: No.\nSTEP 7\nREPLY: Bye.\n";
    std::string replies = "2\n2\nT\nF\n1\nF\n";
    std::string orphan = "Second Speaker\n3\nREPLY: Before any step.\nSTEP x\nREPLY: After.\n";
    // Three saved steps: 1 reply T, 1 reply F, then 2 replies T T. The last has no step in the
    // script.
    std::string orphanReplies = "3\n1\nT\n1\nF\n2\nT\nT\n";  // one saved step more than the script has
    // Entries 2 to 9 are blank, each an empty name and a count of 0, so the orphan lands in entry
    // 10.
    for (int d = 3; d <= 10; d++) {
        dialogues += "\n0\n";
        replies += "0\n";
    }
    std::string text = ReplaceSection(KnownText(), "[QUEST CHARACTER DIALOGUES]", dialogues + orphan);
    text = ReplaceSection(text, "[QUEST CHARACTER DIALOGUE REPLIES SELECTED]", replies + orphanReplies);
    SavedGameRecord g = Parsed(text);
    const QuestCharacterDialogueRecord& first = g.Quest.Tables.Dialogues[1];
    ASSERT_EQ(2u, first.Steps.size());
    EXPECT_EQ(3, first.Steps[0].StepNumber);
    EXPECT_EQ(7, first.Steps[1].StepNumber);
    EXPECT_EQ((std::vector<bool>{true, false}), first.Steps[0].RepliesChosen);
    EXPECT_EQ((std::vector<bool>{false}), first.Steps[1].RepliesChosen);
    EXPECT_EQ(2, first.StepCount);
    const QuestCharacterDialogueRecord& last = g.Quest.Tables.Dialogues[10];
    ASSERT_EQ(3u, last.Steps.size());
    EXPECT_EQ(0, last.Steps[0].StepNumber);  // a reply before any step opens step 0
    EXPECT_EQ(0, last.Steps[1].StepNumber);  // STEP x is no number
    EXPECT_EQ(0, last.Steps[2].StepNumber);  // past the script's steps
    EXPECT_EQ((std::vector<bool>{true, true}), last.Steps[2].RepliesChosen);
    // The reply count comes from the saved replies, even for a step the script lacks.
    EXPECT_EQ(2, last.Steps[2].ReplyCount);
}

// Counts above their tables or above the lines left damage the file: nothing is
// sized by them.
TEST(SaveQuestText, CountsPastTheirTablesOrTheLinesLeftAreDamage) {
    // Each damaged quest text must make the whole parse fail.
    for (const DamagedCaseRecord& c : QuestDamagedSaveTexts()) {
        SavedGameRecord g;
        EXPECT_FALSE(ParseSavedGame(c.Text, g)) << c.Name;
    }
}

// The list of finished quests holds no more lines in a save than in its own
// file: at its bound it reads whole, a line more damages the save.
TEST(SaveQuestText, TheFinishedQuestsHoldNoMoreThanTheirListTakes) {
    // Exactly MostDoneListLines lines parse, and every line loads; one more fails the whole save.
    SavedGameRecord g;
    ASSERT_TRUE(ParseSavedGame(
        ReplaceSection(KnownText(), "[COMPLETED QUESTS]", Many("x\n", static_cast<int>(MostDoneListLines))), g));
    EXPECT_EQ(MostDoneListLines, g.Quest.DoneList.size());
    EXPECT_FALSE(ParseSavedGame(
        ReplaceSection(KnownText(), "[COMPLETED QUESTS]", Many("x\n", static_cast<int>(MostDoneListLines) + 1)), g));
}

// Values that name nothing load as free or as the default, and a quest name that
// could name no quest file loads as no quest running.
TEST(SaveQuestText, ValuesThatNameNothingLoadAsFree) {
    // One commodity event with the given base and kind and fixed fields, then four blank events.
    // The section ends with the five recent kinds 1 to 5.
    auto eventsWith = [](const std::string& base, const std::string& kind) {
        return base + "\n40\n255\n" + kind + "\nfemale-2-17\nT\n" + Many("0\n0\n0\n0\n\nF\n", 4) + "1\n2\n3\n4\n5\n";
    };
    struct EventCase {
        const char* base;
        const char* kind;
        bool kept;
    };
    // Base 46 with kind 29 is kept. Base 0 or 47, or kind 0 or 30, frees the event, and its hours,
    // subject, told flag and stage go to 0 or empty.
    for (const EventCase& c : {EventCase{"46", "29", true}, EventCase{"0", "4", false}, EventCase{"47", "4", false},
                               EventCase{"12", "0", false}, EventCase{"12", "30", false}}) {
        SavedGameRecord g = Parsed(ReplaceSection(KnownText(), "[COMMODITY EVENTS]", eventsWith(c.base, c.kind)));
        const SavedMarketEventRecord& e = g.Quest.News.Events[1];
        SCOPED_TRACE(std::string("base ") + c.base + " kind " + c.kind);
        EXPECT_EQ(c.kept ? 40 : 0, e.Hours);
        EXPECT_EQ(c.kept ? "female-2-17" : "", e.Subject);
        EXPECT_EQ(c.kept, e.Told);
        EXPECT_EQ(c.kept ? 255 : 0, e.Stage);
        // The recent kinds load whether or not the event was kept.
        EXPECT_EQ(5, g.Quest.News.RecentKinds[5]);
    }

    // Page modes 2 and 3 are kept; 0, 4 and a non-number give the default 1.
    for (auto [mode, expected] : {std::pair{"0", 1}, {"2", 2}, {"3", 3}, {"4", 1}, {"x", 1}}) {
        SavedGameRecord g = Parsed(ReplaceSection(KnownText(), "[NEWSFEED]", std::string("0\n") + mode + "\n"));
        EXPECT_EQ(expected, g.Quest.News.PageMode) << mode;
    }

    // Four markers given as system and nav point pairs: (0, 3), (33, 4), (32, 5), (1, 6). System
    // 33 frees its whole marker, while 32 is kept along with its nav point.
    SavedGameRecord g = Parsed(ReplaceSection(KnownText(), "[QUEST NAV MARKERS]", "4\n0\n3\n33\n4\n32\n5\n1\n6\n"));
    const std::vector<NavMarkerRecord>& markers = g.Quest.Tables.NavMarkers;
    ASSERT_EQ(4u, markers.size());
    EXPECT_EQ(0, markers[0].System);
    EXPECT_EQ(0, markers[1].System);
    EXPECT_EQ(0, markers[1].NavPoint);
    EXPECT_EQ(32, markers[2].System);
    EXPECT_EQ(5, markers[2].NavPoint);
    EXPECT_EQ(1, markers[3].System);

    // Up to 8 letters or digits name a quest. Nine characters, an empty name, a path, a space or a
    // dot give no quest running and an empty name.
    for (auto [name, runs] : {std::pair{"KNOWN", true}, {"Q2", true}, {"ABCDEFGH", true}, {"ABCDEFGHI", false},
                              {"", false}, {"../KNOWN", false}, {"A B", false}, {"A.B", false}}) {
        g = Parsed(ReplaceSection(KnownText(), "[QUEST INFORMATION]", std::string("T\n") + name + "\n5\n"));
        EXPECT_EQ(runs, g.Quest.Tables.Running) << name;
        EXPECT_EQ(runs ? name : "", g.Quest.Tables.Name) << name;
    }
}

// The list of finished quests ends only at a header: titles and authors that
// begin with "[" stay in it, and a list of no lines reads empty.
TEST(SaveQuestText, TheFinishedQuestsEndOnlyAtAHeader) {
    // Lines starting with "[" are titles and authors, not headers, and the list keeps its empty
    // last line.
    SavedGameRecord g = Parsed(KnownText());
    EXPECT_EQ((std::vector<std::string>{"The Long Night", "Mara Quell", "[Bracketed] title", "[M. Quell]", ""}),
              g.Quest.DoneList);
    // The event after the list reads its own values, so the reader stopped at the real header.
    EXPECT_EQ(12, g.Quest.News.Events[1].Base);  // the next section read in step
    // An empty list leaves its header directly before the next one, and it parses as no finished
    // quests.
    std::string text = ReplaceSection(KnownText(), "[COMPLETED QUESTS]", "");
    std::vector<std::string> lines = LinesOf(text);
    auto at = std::find(lines.begin(), lines.end(), "[COMPLETED QUESTS]");
    ASSERT_NE(lines.end(), at);
    EXPECT_EQ("[COMMODITY EVENTS]", *(at + 1));
    EXPECT_TRUE(Parsed(text).Quest.DoneList.empty());
}

// A text longer than its field is cut to it.
TEST(SaveQuestText, TextsAreCutToTheirFields) {
    std::string text = KnownText();
    struct Case {
        const char* header;
        std::size_t line;
        std::size_t longest;
        std::string (*field)(const SavedGameRecord&);
    };
    const Case cases[] = {
        {"[QUEST CHARACTERS]", 2, 20, [](const SavedGameRecord& g) { return g.Quest.Tables.Characters[1].FirstName; }},
        {"[QUEST CHARACTERS]", 3, 30, [](const SavedGameRecord& g) { return g.Quest.Tables.Characters[1].HomeName; }},
        {"[QUEST CHARACTER DIALOGUES]", 0, 41,
         [](const SavedGameRecord& g) { return g.Quest.Tables.Dialogues[1].CharacterName; }},
        {"[QUEST MISSIONS]", 3, 11, [](const SavedGameRecord& g) { return g.Quest.Tables.Missions[1].ExpiryDate; }},
        {"[QUEST MISSIONS]", 5, 40, [](const SavedGameRecord& g) { return g.Quest.Tables.Missions[1].Name; }},
        {"[QUEST MISSIONS]", 7, 100, [](const SavedGameRecord& g) { return g.Quest.Tables.Missions[1].Objectives[1]; }},
        {"[QUEST SHIPS]", 5, 10, [](const SavedGameRecord& g) { return g.Quest.Tables.Ships[1].ClassName; }},
        {"[QUEST SHIPS]", 9, 30, [](const SavedGameRecord& g) { return g.Quest.Tables.Ships[1].OrderTarget; }},
        {"[QUEST VARIABLES]", 0, 41, [](const SavedGameRecord& g) { return g.Quest.Tables.Variables[1].Name; }},
        {"[QUEST TRIGGERS]", 23, 41, [](const SavedGameRecord& g) { return g.Quest.Tables.Triggers[1].Results[1].Text; }},
        {"[QUEST ITEMS]", 0, 28, [](const SavedGameRecord& g) { return g.Quest.Tables.Items[1].Name; }},
        {"[QUEST ITEMS]", 2, 41, [](const SavedGameRecord& g) { return g.Quest.Tables.Items[1].LocationName; }},
        {"[COMMODITY EVENTS]", 4, 60, [](const SavedGameRecord& g) { return g.Quest.News.Events[1].Subject; }},
        {"[NEWSFEED]", 1, 40, [](const SavedGameRecord& g) { return g.Quest.News.Lines[0]; }},
        {"[ACHIEVEMENTS]", 1, 40, [](const SavedGameRecord& g) { return g.Quest.News.Achievements[0]; }},
        {"[COMPLETED QUESTS]", 0, 255, [](const SavedGameRecord& g) { return g.Quest.DoneList[0]; }},
    };
    // A 300-character text of repeating digits, so any cut point can be seen in the result.
    std::string longText;
    for (int n = 0; longText.size() < 300; n++) longText += std::to_string(n % 10);
    // One line of the section is swapped for the long text. After parsing, the field must hold
    // exactly its first `longest` characters.
    for (const Case& c : cases) {
        std::vector<std::string> lines = SectionLinesOf(text, c.header);
        lines[c.line] = longText;
        SavedGameRecord g = Parsed(ReplaceSection(text, c.header, JoinedLines(lines)));
        EXPECT_EQ(longText.substr(0, c.longest), c.field(g)) << c.header << " line " << c.line;
    }
}

}  // namespace
