// The QUESTS screen: what it lists and in which colours, sorting and paging,
// the refusals, the start of a quest and the question over a running one.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "inputscript.h"
#include "gamestatedigest.h"
#include "platform/folders.h"
#include "platform/screen.h"
#include "platform/scrambler.h"
#include "platform/stagedfiles.h"
#include "quests/questcompiler.h"
#include "quests/questengine.h"
#include "quests/questscreen.h"
#include "world/questrecords.h"
#include "testenv.h"
#include "testwindow.h"

namespace fs = std::filesystem;

namespace {

// Writes a scrambled quest file: "QUEST", the version, the scene count, the header lines, then one
// empty SCENE block per scene. For example, StoreQuest("x", {"TITLE : T"}) stores
// "QUEST\n0.7.2\n1\nTITLE : T\nSCENE 1\n/SCENE\n".
void StoreQuest(const std::string& file, const std::vector<std::string>& header, const std::string& version = "0.7.2",
                int scenes = 1) {
    std::string plain = "QUEST\n" + version + "\n" + std::to_string(scenes) + "\n";
    for (const std::string& line : header) plain += line + "\n";
    for (int scene = 1; scene <= scenes; scene++) plain += "SCENE " + std::to_string(scene) + "\n/SCENE\n";
    WriteWholeFile(fs::path("quests") / (file + ".qst"), ScrambleFileText(QuestFileKind, plain));
}

// The done list holds titles and authors on alternating lines. The required-quest cases show that
// only aligned pairs count: ("Dana Reyes", "Second") straddles two pairs and is not done.
void StoreDoneList(const std::vector<std::string>& lines) {
    std::string plain;
    for (const std::string& line : lines) plain += line + "\n";
    WriteWholeFile(ScratchFolder + DoneListFileName, ScrambleFileText(DoneListKind, plain));
}

struct QuestScreenTest : ::testing::Test {
    TestFolder Folder;
    void SetUp() override {
        CreateUserFolders();
        // The shipped sample quest would join every list: these tests list their own.
        fs::remove("quests/ghunt.qst");
        // An empty done list, so no quest is done unless a test stores its own list.
        StoreDoneList({});
        QuestRunning = false;
        CurrentQuestName.clear();
        ClearSceneTables();
        ClearQuestTables();
    }
    void TearDown() override {
        QuestRunning = false;
        CurrentQuestName.clear();
        ClearSceneTables();
        ClearQuestTables();
    }
};

struct QuestScreenWindowTest : QuestScreenTest {
    void SetUp() override {
        QuestScreenTest::SetUp();
        // The window is opened after the base setup, so that a failed ASSERT here still leaves the
        // folder and tables reset.
        ASSERT_TRUE(OpenOffscreenTestWindow()) << SDL_GetError();
        ClearScreen();
    }
    void TearDown() override {
        // The script is stopped before the window closes, so no scripted step runs against a
        // window that is gone.
        StopInputScript();
        CloseOffscreenTestWindow();
        QuestScreenTest::TearDown();
    }
};

}  // namespace

TEST(QuestVersions, AQuestPlaysOnTheGameThatCompiledItAndLater) {
    struct {
        std::string Quest, Game;
        bool Playable;
    } cases[] = {
        {"0.7.2", "0.7.2", true},     {"0.7.1", "0.7.2", true},   {"0.7", "0.7.2", true},
        {"0.7.2.1", "0.7.2", false},  {"0.8", "0.7.2", false},    {"0.7.10", "0.7.2", false},
        {"0.7.258", "0.7.2", false},  {"0.7.02", "0.7.2", true},  {"0.6.99999999999999999999", "0.7.2", true},
        {"0.7.x", "0.7.2", false},    {"", "0.7.2", false},       {"0..2", "0.7.2", false},
        {"1.0", "1.0.0", true},       {"-1.0", "0.7.2", false},
    };
    // The same cases are run in both directions only through Playable; the game version is always
    // the second argument.
    for (const auto& c : cases)
        EXPECT_EQ(c.Playable, QuestVersionPlayableOn(c.Quest, c.Game)) << c.Quest << " on " << c.Game;
}

TEST_F(QuestScreenTest, ARequiredQuestCountsDoneInAnyCase) {
    // Read in pairs: "The Trial" by "Dana Reyes", and "Second" by "Ann".
    StoreDoneList({"The Trial", "Dana Reyes", "Second", "Ann"});
    struct {
        std::string Title, Author;
        bool Done;
    } cases[] = {
        {"", "", true}, {"The Trial", "Dana Reyes", true}, {"THE TRIAL", "dana reyes", true},
        {"The Trial", "Ann", false}, {"Dana Reyes", "Second", false}, {"Third", "Ann", false},
    };
    for (const auto& c : cases) {
        QuestRecord quest;
        quest.RequiredTitle = c.Title;
        quest.RequiredAuthor = c.Author;
        EXPECT_EQ(c.Done, RequiredQuestDone(quest)) << c.Title << " by " << c.Author;
    }
}

TEST_F(QuestScreenTest, TheListTakesStartableNamesAndReadsTheHeaderByKeyword) {
    // Header lines are found by keyword in any order. The 30-character author is cut to 20.
    StoreQuest("first", {"OFFICIALQUEST", "GOLD : 3", "REQUIRED : Old : Me", "ACHIEVEMENT : x", "TITLE : Zeta",
                         "AUTHOR : " + std::string(30, 'a')});
    // "longquestname" (13 characters), "two words" (contains a space) and the unscrambled "plain"
    // are all left out, so only first, done and case are listed.
    StoreQuest("longquestname", {"TITLE : Too long a name"});
    StoreQuest("two words", {"TITLE : Blank"});
    WriteWholeFile("quests/plain.qst", "QUEST\n0.7.2\n1\nTITLE : Not scrambled\n");
    StoreQuest("done", {"AUTHOR : Me", "TITLE : Alpha"});
    StoreQuest("case", {"AUTHOR : ME", "TITLE : ALPHA"});
    StoreDoneList({"Alpha", "Me"});
    BuildQuestList();
    ASSERT_EQ(3u, QuestList.size());
    auto listed = [](const std::string& name) {
        return *std::find_if(QuestList.begin(), QuestList.end(), [&](const QuestRecord& q) { return q.FileName == name; });
    };
    EXPECT_TRUE(listed("done").Done);
    EXPECT_FALSE(listed("case").Done) << "done is told by the exact title and author";
    // The quest stored as "first" ends up at index 2 of the three listed entries.
    const QuestRecord& first = QuestList[2];
    EXPECT_EQ("Zeta", first.Title);
    EXPECT_EQ(std::string(20, 'a'), first.Author);
    EXPECT_EQ("Old", first.RequiredTitle);
    EXPECT_EQ("Me", first.RequiredAuthor);
    EXPECT_EQ("0.7.2", first.Version);
    EXPECT_TRUE(first.Official);
}

TEST_F(QuestScreenWindowTest, WithoutQuestsTheScreenSaysSo) {
    bool shown = false;
    StartInputScript({TapKey(SDLK_ESCAPE, [&] { return shown = ScreenShows(24, "No quests found...")(); })});
    RunQuestSelectionScreen();
    EXPECT_TRUE(shown);
    // Colour 8 at column 32 of row 24 belongs to the no-quests message. The heading "QUESTS" sits
    // on row 12 in columns 37 to 42.
    EXPECT_EQ(8, ScreenBuffer[32][24].Colour);
    EXPECT_EQ("QUESTS", ScreenRowText(12, 37, 42));
}

TEST_F(QuestScreenWindowTest, ElevenQuestsPageByTheArrowsAndSortByAHeadingClick) {
    for (int i = 0; i < 11; i++) {
        std::string letter(1, static_cast<char>('a' + i));
        // Titles run a to k while authors run k down to a, so sorting by author reverses the order
        // of the titles.
        std::vector<std::string> header = {"TITLE : Title " + letter, "AUTHOR : Author " + std::string(1, static_cast<char>('k' - i))};
        if (i == 1) header.push_back("OFFICIALQUEST");
        if (i == 2 || i == 3) header.push_back("OFFICIALQUEST");
        StoreQuest("q" + letter, header);
    }
    // The done pairs are ("Title c", "Author i") and ("Title e", "Author g"). c has 'k' - 2 = 'i'
    // and e has 'k' - 4 = 'g', so quests c and e are done.
    StoreDoneList({"Title c", "Author i", "Title e", "Author g"});
    auto down = [] { return ScreenBuffer[71][35].Glyph == 25; };
    auto up = [] { return ScreenBuffer[71][15].Glyph == 24; };
    bool firstPage = false, secondPage = false, sorted = false;
    // Each step's check runs on the screen as it stands before that step's click or key.
    StartInputScript({
        ClickAt(71, 35, [&] {
            // Ten quests fit on a page, on rows 16 to 34 every second row, so the eleventh needs
            // the down arrow.
            firstPage = down() && !up() && ScreenShows(16, "Title a")() && ScreenShows(34, "Title j")();
            return firstPage;
        }),
        ClickAt(50, 14, [&] {
            // After one step down the page shows b to k, the last ten quests, and only the up
            // arrow remains.
            secondPage = up() && !down() && ScreenShows(16, "Title b")() && ScreenShows(34, "Title k")();
            return secondPage;
        }),
        TapKey(SDLK_ESCAPE, [&] {
            // The click at column 50 of heading row 14 sorted by author. Authors a to j now fill
            // the page, so titles k to b run down the rows.
            sorted = !up() && down() && ScreenShows(16, "Title k")() && ScreenShows(34, "Title b")();
            return sorted;
        }),
    });
    RunQuestSelectionScreen();
    EXPECT_TRUE(firstPage && secondPage && sorted);
    // By author now: k, j, ..., b on rows 16..34; b official, c official and done,
    // d official, e done, the rest plain.
    EXPECT_EQ(10, ScreenBuffer[8][16].Colour);
    EXPECT_EQ(13, ScreenBuffer[8][34].Colour);
    EXPECT_EQ(5, ScreenBuffer[8][32].Colour);
    EXPECT_EQ(13, ScreenBuffer[50][30].Colour);
    EXPECT_EQ(2, ScreenBuffer[8][28].Colour);
    // The list is emptied when the screen ends.
    EXPECT_TRUE(QuestList.empty());
}

TEST_F(QuestScreenWindowTest, RefusalsThenAStartThenTheQuestionOverTheRunningQuest) {
    // Sorted by title, these fill rows 16, 18 and 20: the 0.8 quest, the one with a requirement,
    // and the playable one.
    StoreQuest("newer", {"TITLE : A newer one", "AUTHOR : Me"}, "0.8");
    StoreQuest("needs", {"TITLE : B needs", "AUTHOR : Me", "REQUIRED : The Trial : Dana"});
    StoreQuest("plays", {"TITLE : C plays", "AUTHOR : Me", "GOLD : 4"});
    bool version = false, required = false, loading = false;
    StartInputScript({
        ClickAt(8, 16, ScreenShows(18, "B needs")),
        TapKey(SDLK_SPACE, [&] {
            // Space asks to start the quest on row 16. Its version 0.8 is newer than the game, so
            // the start is refused with a message naming 0.8.
            return version = ScreenShows(21, "Unable to load quest!")() &&
                             ScreenShows(23, "You need at least v0.8 of the game")() &&
                             ScreenShows(25, "latest version of the game.")();
        }),
        ClickAt(8, 18, ScreenShows(14, "Title")),
        TapKey(SDLK_SPACE, [&] {
            // The second refusal names the required quest by its title and author, as written in
            // the REQUIRED line.
            return required = ScreenShows(21, "You must have completed")() &&
                              ScreenShows(22, "\"The Trial\" by Dana")() && ScreenShows(24, "required quest first.")();
        }),
        ClickAt(8, 20, ScreenShows(14, "Title")),
        TapKey(SDLK_SPACE, [&] {
            // Only "C plays" passes both the version and the requirement checks, so its loading
            // box appears.
            return loading = ScreenShows(22, "\"C plays\"")() && ScreenShows(23, "will now be loaded.")();
        }),
    });
    RunQuestSelectionScreen();
    EXPECT_TRUE(version && required && loading);
    EXPECT_TRUE(QuestRunning);
    // The running quest is known by its file name, "plays", not by its title.
    EXPECT_EQ("plays", CurrentQuestName);
    // The GOLD header line became quest variable 1, and starting the quest wrote scene 1 into the
    // quests folder.
    EXPECT_EQ("GOLD", QuestVariables[1].Name);
    EXPECT_TRUE(fs::exists("quests/1.scn"));

    bool asked = false;
    StartInputScript({TapKey(SDLK_RETURN, [&] {
        // With a quest running, the screen asks before listing. The highlight at column 39 of row
        // 33 is on the lower answer, and RETURN on it keeps the quest.
        return asked = ScreenShows(28, "Abandon current quest?")() && ScreenShows(20, "\"C plays\" by Me")() &&
                       ScreenBuffer[39][33].Colour == 15;
    })});
    RunQuestSelectionScreen();
    EXPECT_TRUE(asked);
    EXPECT_TRUE(QuestRunning) << "No keeps the quest";
    EXPECT_TRUE(QuestList.empty());

    bool listed = false;
    // UP moves the highlight to row 31. RETURN there abandons the quest, which clears its
    // variables and removes its scene file before the list is shown.
    StartInputScript({TapKey(SDLK_UP, ScreenShows(28, "Abandon current quest?")),
                      TapKey(SDLK_RETURN, [] { return ScreenBuffer[39][31].Colour == 15; }),
                      TapKey(SDLK_ESCAPE, [&] { return listed = ScreenShows(16, "A newer one")(); })});
    RunQuestSelectionScreen();
    EXPECT_TRUE(listed);
    EXPECT_FALSE(QuestRunning);
    EXPECT_EQ("", CurrentQuestName);
    EXPECT_EQ("", QuestVariables[1].Name);
    EXPECT_FALSE(fs::exists("quests/1.scn"));
}

// A quest whose scenes the quests folder does not take (a folder where one is
// written, or an old scene that cannot be replaced) does not start: after the
// loading box one box names the scene, and the screen ends with nothing
// changed: no quest running, the game's state and the files of the play folder
// as they were.
TEST_F(QuestScreenWindowTest, AQuestWhoseSceneCannotBeWrittenDoesNotStart) {
    // Two scenes, so the write fails on scene 1 in the first case and on scene 2 in the second.
    StoreQuest("plays", {"TITLE : C plays", "AUTHOR : Me", "GOLD : 4"}, "0.7.2", 2);
    const struct {
        const char* What;
        std::string Folder, Immutable, Scene;
    } cases[] = {
        {"a folder where a scene is written", "quests/1.scn" + StagedFileEnding, "", "quests/1.scn"},
        // Last: a file system without the flag skips the case.
        {"an old scene that cannot be replaced", "", "quests/2.scn", "quests/2.scn"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        // Game state set before the attempt; the checks at the end show that the failed start left
        // every part of it untouched.
        QuestVariables[1] = {"KEPT", 3};
        QuestBartenderLines[1] = "from the game";
        WriteWholeFile("quests/7.pic", "from the game");
        if (!c.Folder.empty()) fs::create_directory(c.Folder);
        std::unique_ptr<ImmutableFile> fixed;
        if (!c.Immutable.empty()) {
            WriteWholeFile(c.Immutable, "from the game");
            // The flag is held only while `fixed` lives. It is reset before the file is removed
            // below, since the flagged file cannot be replaced.
            fixed = std::make_unique<ImmutableFile>(c.Immutable);
            if (!fixed->Set) GTEST_SKIP() << "the file system keeps no immutable flag";
        }
        // Snapshots of the game state and the play folder, compared after the screen ends.
        std::string digest = WriteStateDigest();
        std::map<std::string, std::string> files = PlayFolderFiles();
        bool loading = false, refused = false;
        StartInputScript({
            ClickAt(8, 16, ScreenShows(14, "Title")),
            TapKey(SDLK_SPACE, [&] { return loading = ScreenShows(23, "will now be loaded.")(); }),
            TapKey(SDLK_SPACE, [&] {
                return refused = ScreenShows(20, c.Scene)() && ScreenShows(22, "denied")();
            }),
        });
        RunQuestSelectionScreen();
        // The script must have run all three steps, so the refusal box really was shown before the
        // screen ended.
        EXPECT_TRUE(InputScriptFinished());
        StopInputScript();
        fixed.reset();
        if (!c.Folder.empty()) fs::remove(c.Folder);
        EXPECT_TRUE(loading && refused);
        EXPECT_FALSE(QuestRunning);
        EXPECT_EQ("", CurrentQuestName);
        EXPECT_EQ("KEPT", QuestVariables[1].Name);
        EXPECT_EQ(3, QuestVariables[1].Value);
        EXPECT_EQ("from the game", QuestBartenderLines[1]);
        // An empty difference text means the digests before and after match.
        EXPECT_EQ("", DigestDifferenceText(CompareStateDigests(digest, WriteStateDigest())));
        EXPECT_EQ("", ChangedFiles(files, PlayFolderFiles()));
        fs::remove(c.Immutable);
    }
}
