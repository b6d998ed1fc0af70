// The compiled quest file: the compiler's renaming and embedding, and the
// loader's split of a compiled quest into scene and picture files, damaged
// quests refused whole.
#include <gtest/gtest.h>

#include <malloc.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/dialogs.h"
#include "platform/folders.h"
#include "platform/ioresult.h"
#include "platform/picturefile.h"
#include "platform/screen.h"
#include "platform/scrambler.h"
#include "platform/screen.h"
#include "quests/questcheck.h"
#include "quests/questcompiler.h"
#include "quests/questengine.h"
#include "quests/questfiles.h"
#include "quests/questlexer.h"
#include "quests/questload.h"
#include "quests/sceneloader.h"
#include "world/questrecords.h"
#include "world/texthelpers.h"
#include "diskfaults.h"
#include "testenv.h"

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer's own count of the heap in use (its header is not installed here).
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace fs = std::filesystem;

namespace {

const fs::path QuestData = fs::path(QV_ASSETS_DIR) / ".." / "tests" / "quests" / "data";

std::string Lines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

// The lists as the check leaves them for the trial quest.
void ListTrialNames() {
    QuestSceneList = {{"HARBOUR", 1}, {"MARKET", 2}};
    QuestImageList = {{"harbour", 0}};
}

std::vector<std::string> ExtractedFiles() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator("quests"))
        if (entry.path().extension() == ".scn" || entry.path().extension() == ".pic")
            names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// A stored file of quests/ in plain text.
std::string Unscrambled(const std::string& name) {
    return UnscrambleFileText(QuestFileKind, ReadWholeFile(fs::path("quests") / name));
}

void StoreCompiled(const std::string& name, const std::string& plain) {
    WriteWholeFile(fs::path("quests") / (name + ".qst"), ScrambleFileText(QuestFileKind, plain));
}

struct QuestFileTest : ::testing::Test {
    TestFolder Folder{false};
    void SetUp() override {
        CreateUserFolders();
        QuestRunning = false;
        CurrentQuestName.clear();
        ClearSceneTables();
        ClearQuestTables();
        for (const char* file : {"trial.txt", "harbour.img"}) fs::copy_file(QuestData / file, fs::path("quests") / file);
    }
    void TearDown() override {
        QuestRunning = false;
        QuestSceneList.clear();
        QuestImageList.clear();
        ClearSceneTables();
        ClearQuestTables();
    }
};

const std::string TrialPicture = ReadWholeFile(QuestData / "harbour.img");

}  // namespace

TEST_F(QuestFileTest, TheTrialQuestCompilesToItsCommittedFile) {
    ListTrialNames();
    ASSERT_TRUE(CompileQuest("quests/trial"));
    EXPECT_TRUE(QuestSceneList.empty() && QuestImageList.empty());
    EXPECT_FALSE(fs::exists("quests/trial.tmp"));
    std::string stored = ReadWholeFile("quests/trial.qst");
    EXPECT_EQ(ReadWholeFile(QuestData / "trial.qst"), stored) << "tests/quests/data/trial.qst is out of date";
    std::string plain = UnscrambleFileText(QuestFileKind, stored);
    EXPECT_EQ(plain.size(), stored.size());
    std::string expectedStart = Lines({"QUEST", VersionText, "2", "AUTHOR : Dana Reyes", "TITLE : The Trial",
                                       "ACHIEVEMENT : Passed the trial of the harbour",
                                       "ACHIEVEMENT : 2 : Passed the trial the hard way", "GOLD : 5", "CRATES : 2",
                                       "SCENE 1", "ONLOAD", "SHOWIMAGE : 1 : 10"});
    EXPECT_EQ(expectedStart, plain.substr(0, expectedStart.size()));
    for (const char* line : {"RESULT : CHANGESCENE : 2\n", "RESULT : SHOWIMAGE : 1 : 50\n",
                                    "Scene of the crime is the old dock, +FIRSTNAME+.\n",
                                    "/scene is what they called it\n", "scene 2\n", "SHOWIMAGE: 1 :10\n"})
        EXPECT_NE(std::string::npos, plain.find(line)) << line;
    std::string pictures = "IMAGE 1\n" + TrialPicture + "/IMAGE\n";
    EXPECT_EQ(pictures, plain.substr(plain.size() - pictures.size())) << "the picture travels byte for byte";
}

TEST_F(QuestFileTest, NamesBecomeNumbersWhereTheyStand) {
    struct {
        std::vector<std::string> Source;
        std::vector<std::string> Compiled;  // after the first three lines
    } cases[] = {
        {{"SCENE Harbour", "/SCENE", "SCENE market", "ONLOAD", "CHANGESCENE:Harbour", "/ONLOAD", "/SCENE"},
         {"SCENE 1", "/SCENE", "SCENE 2", "ONLOAD", "CHANGESCENE: 1", "/ONLOAD", "/SCENE"}},
        // A bartender's line may begin with SCENE; a dialogue may say "/scene".
        {{"SCENE Harbour", "BARTENDER", "Scene of the crime", "/BARTENDER", "SHIPDIALOGUE Hawk", "/scene",
          "/SHIPDIALOGUE", "/SCENE"},
         {"SCENE 1", "BARTENDER", "Scene of the crime", "/BARTENDER", "SHIPDIALOGUE Hawk", "/scene",
          "/SHIPDIALOGUE", "/SCENE"}},
        // A picture named twice in other case is one picture; names nobody knows stay.
        {{"SCENE Harbour", "TRIGGER", "RESULT : SHOWIMAGE : MAP : 5", "RESULT : showimage:map:7",
          "RESULT : CHANGESCENE : Nowhere", "RESULT : ADDCREDITS : 100", "/TRIGGER", "/SCENE"},
         {"SCENE 1", "TRIGGER", "RESULT : SHOWIMAGE : 1 : 5", "RESULT : showimage: 1 :7",
          "RESULT : CHANGESCENE : Nowhere", "RESULT : ADDCREDITS : 100", "/TRIGGER", "/SCENE"}},
    };
    for (const auto& c : cases) {
        QuestSceneList = {{"HARBOUR", 1}, {"MARKET", 2}};
        QuestImageList = {{"Map", 0}};
        OpenQuestSourceText(Lines(c.Source));
        std::string plain;
        ASSERT_TRUE(CompileQuestText(plain)) << c.Source[1];
        std::string body = plain.substr(plain.find('\n', plain.find('\n', plain.find('\n') + 1) + 1) + 1);
        EXPECT_EQ(Lines(c.Compiled), body) << c.Source[1];
    }
}

TEST_F(QuestFileTest, AFailedCompileKeepsTheOlderQuestWholeAndLeavesNoWorkFile) {
    ListTrialNames();
    ASSERT_TRUE(CompileQuest("quests/trial"));
    std::string older = ReadWholeFile("quests/trial.qst");
    // A line renumbered past the longest a quest line may be: 254 characters
    // in the source, 256 once the picture's name is its number.
    WriteWholeFile("quests/long.txt", Lines({"TITLE : Long", "SCENE A", "ONLOAD",
                                             "SHOWIMAGE:a:" + std::string(242, '5'), "/ONLOAD", "/SCENE"}));
    QuestSceneList = {{"A", 1}};
    QuestImageList = {{"a", 0}};
    fs::copy_file("quests/harbour.img", "quests/a.img");
    QuestCheckPassed = true;
    EXPECT_FALSE(CompileQuest("quests/long"));
    EXPECT_FALSE(QuestCheckPassed);
    EXPECT_EQ(4, QuestLineNumber) << "the error stands at its source line";
    EXPECT_FALSE(fs::exists("quests/long.qst"));

    // Far down a long source the error names its true line.
    std::vector<std::string> far(70000, "");
    far.insert(far.begin(), {"TITLE : Long", "SCENE A", "ONLOAD"});
    far.insert(far.end(), {"SHOWIMAGE:a:" + std::string(242, '5'), "/ONLOAD", "/SCENE"});
    WriteWholeFile("quests/long.txt", Lines(far));
    QuestSceneList = {{"A", 1}};
    QuestImageList = {{"a", 0}};
    ClearScreen();
    EXPECT_FALSE(CompileQuest("quests/long"));
    EXPECT_EQ(70004, QuestLineNumber);
    EXPECT_EQ("Error on line 70004: Line too long", ScreenRowText(41, 5, 38));

    struct {
        const char* Why;
        std::function<void()> Spoil;
    } failures[] = {
        {"a picture gone", [] { fs::remove("quests/harbour.img"); }},
        {"the work file cannot be written", [] { fs::create_directory("quests/trial.tmp/"); }},
        {"the source gone", [] { fs::remove("quests/trial.txt"); }},
    };
    for (const auto& f : failures) {
        f.Spoil();
        ListTrialNames();
        EXPECT_FALSE(CompileQuest("quests/trial")) << f.Why;
        EXPECT_TRUE(QuestSceneList.empty() && QuestImageList.empty()) << f.Why;
        EXPECT_EQ(older, ReadWholeFile("quests/trial.qst")) << f.Why;
        EXPECT_FALSE(fs::is_regular_file("quests/trial.tmp")) << f.Why;
    }
}

// The compiled quest goes into a work file made new, whatever stood at its name.
TEST_F(QuestFileTest, TheCompiledQuestIsWrittenNewWhateverStandsAtItsWorkFilesName) {
    EXPECT_EQ("", WritePastEachThingInTheWay("quests/trial.tmp", "quests/trial.qst", [] {
        ListTrialNames();
        return CompileQuest("quests/trial");
    }));
}

// A picture travels inside the quest between "IMAGE 1" and "/IMAGE": a line of
// it that would end it early, change on the way or not read as a picture
// refuses the compile at that line, and the older quest stays.
TEST_F(QuestFileTest, APictureThatWouldNotLoadAsItStandsIsRefusedAtItsLine) {
    ListTrialNames();
    ASSERT_TRUE(CompileQuest("quests/trial"));
    std::string older = ReadWholeFile("quests/trial.qst");
    struct {
        const char* Why;
        std::string Picture;
        int Line;
    } cases[] = {
        {"a scene after its end", "x3744c0 \n/IMAGE\nSCENE 1\nONLOAD\n/ONLOAD\n/SCENE\n", 2},
        {"a picture named by a path", "x3744c0 \n/IMAGE\nIMAGE ../../x\n15 \n/IMAGE\n", 2},
        {"an end of picture with its carriage return", "x10c1A\r\n/IMAGE\r\nSCENE 2\r\n", 2},
        {"a line the picture reader refuses", "x1000c1 \n\nSCENE 1\n", 3},
        {"a run longer than the picture", "x3745c1A\n", 1},
        {"a glyph that is a carriage return", "x3744c0\r\r\n", 1},
    };
    for (const auto& c : cases) {
        WriteWholeFile("quests/harbour.img", c.Picture);
        ListTrialNames();
        ClearScreen();
        QuestCheckPassed = true;
        EXPECT_FALSE(CompileQuest("quests/trial")) << c.Why;
        EXPECT_FALSE(QuestCheckPassed) << c.Why;
        std::string error = "Error on line " + std::to_string(c.Line) + ": Bad line in image file 'harbour.img'";
        EXPECT_EQ(error, ScreenRowText(41, 5, 4 + static_cast<int>(error.size()))) << c.Why;
        EXPECT_TRUE(QuestSceneList.empty() && QuestImageList.empty()) << c.Why;
        EXPECT_EQ(older, ReadWholeFile("quests/trial.qst")) << c.Why;
        EXPECT_FALSE(fs::exists("quests/trial.tmp")) << c.Why;
    }
}

// Whatever a picture's line breaks, blank lines or lines past its last cell,
// the quest that compiles loads with the source's scenes and the picture as
// the picture reader reads it.
TEST_F(QuestFileTest, ACompiledQuestLoadsWithExactlyItsScenesAndPictures) {
    const std::string full = "x3743c9\t\n14\xDB\n";
    const std::vector<std::string> pictures = {full, "x1000c1 \r\n\r\n15\t\r\n", full + "SCENE 3\n/SCENE\n",
                                               "x5c31#\n\n\n12A", ""};
    for (const std::string& picture : pictures) {
        WriteWholeFile("quests/harbour.img", picture);
        ListTrialNames();
        ASSERT_TRUE(CompileQuest("quests/trial")) << picture;
        ASSERT_TRUE(LoadQuest(false, "trial")) << picture;
        EXPECT_EQ((std::vector<std::string>{"1.pic", "1.scn", "2.scn"}), ExtractedFiles()) << picture;
        PictureRecord source, loaded;
        ASSERT_TRUE(ParsePictureText(picture, source)) << picture;
        ASSERT_TRUE(ParsePictureText(Unscrambled("1.pic"), loaded)) << picture;
        EXPECT_EQ(PictureFileText(source), PictureFileText(loaded)) << picture;
        QuestRunning = false;
    }
}

TEST_F(QuestFileTest, AStartedQuestExtractsItsFilesDeclaresItsVariablesAndLoadsSceneOne) {
    ListTrialNames();
    ASSERT_TRUE(CompileQuest("quests/trial"));
    ASSERT_TRUE(LoadQuest(true, "trial"));
    EXPECT_TRUE(QuestRunning);
    EXPECT_EQ("trial", CurrentQuestName);
    EXPECT_EQ((std::vector<std::string>{"1.pic", "1.scn", "2.scn"}), ExtractedFiles());
    EXPECT_EQ(TrialPicture, Unscrambled("1.pic"));
    EXPECT_EQ(Lines({"scene 2", "ONLOAD", "SHOWIMAGE: 1 :10", "/ONLOAD", "/scene"}), Unscrambled("2.scn"));
    EXPECT_EQ("GOLD", QuestVariables[1].Name);
    EXPECT_EQ(8, QuestVariables[1].Value) << "5, and 3 more as the first scene loads";
    EXPECT_EQ("CRATES", QuestVariables[2].Name);
    EXPECT_EQ("", QuestVariables[3].Name);
    EXPECT_EQ("BLACK WIDOW", QuestShipDialogues[1].ShipName) << "scene 1 is loaded";
    EXPECT_FALSE(fs::exists(ScratchFolder + QuestScratchFile));
    EXPECT_FALSE(fs::exists(ScratchFolder + SceneScratchFile));
}

// A quest started or restored finds only its own scenes and pictures: what an
// earlier quest left in quests/ (one whose file went away ends without deleting
// them) is gone with the load, also where the numbers are the same. One of them
// that cannot be taken away stops the load with its box, every file as it was.
TEST_F(QuestFileTest, AQuestFindsNoFileOfAnEarlierQuest) {
    ListTrialNames();
    ASSERT_TRUE(CompileQuest("quests/trial"));
    const std::vector<std::string> earlier = {"1.scn", "2.pic", "7.scn"};
    for (bool start : {true, false}) {
        SCOPED_TRACE(start ? "started" : "restored");
        for (const std::string& name : earlier) WriteWholeFile("quests/" + name, "an earlier quest's");
        ASSERT_TRUE(LoadQuest(start, "trial"));
        EXPECT_EQ((std::vector<std::string>{"1.pic", "1.scn", "2.scn"}), ExtractedFiles());
        EXPECT_EQ(TrialPicture, Unscrambled("1.pic"));
        QuestRunning = false;
    }
    DeleteExtractedQuestFiles();
    for (const std::string& name : earlier) WriteWholeFile("quests/" + name, "an earlier quest's");
    ImmutableFile fixed("quests/7.scn");
    if (!fixed.Set) GTEST_SKIP() << "the file system keeps no immutable flag";
    testing::internal::CaptureStderr();
    EXPECT_FALSE(LoadQuest(true, "trial"));
    EXPECT_EQ("Error: quests/7.scn: File access denied (5)\n", testing::internal::GetCapturedStderr());
    EXPECT_FALSE(QuestRunning);
    EXPECT_EQ(earlier, ExtractedFiles());
    for (const std::string& name : earlier) EXPECT_EQ("an earlier quest's", ReadWholeFile("quests/" + name)) << name;
}

TEST_F(QuestFileTest, HeaderLinesInAnyOrderLeaveTheirOwnWordsOutOfTheVariables) {
    std::vector<std::string> quest = {"QUEST", "0.7.2", "1", "ACHIEVEMENT : First", "OFFICIALQUEST",
                                      "TITLE : Order", "REQUIRED : Old : Me", "AUTHOR : Me"};
    for (int v = 1; v <= 11; v++) quest.push_back("V" + std::to_string(v) + " : " + std::to_string(v * 10));
    quest.insert(quest.end(), {"SCENE 1", "/SCENE"});
    StoreCompiled("order", Lines(quest));
    ASSERT_TRUE(LoadQuest(true, "order"));
    for (int v = 1; v <= 10; v++) {
        EXPECT_EQ("V" + std::to_string(v), QuestVariables[v].Name);
        EXPECT_EQ(v * 10, QuestVariables[v].Value);
    }
}

TEST_F(QuestFileTest, ARestoredQuestOnlyGetsItsFilesBack) {
    ListTrialNames();
    ASSERT_TRUE(CompileQuest("quests/trial"));
    QuestVariables[1] = {"SAVED", 77};
    QuestBartenderLines[1] = "from the save";
    ASSERT_TRUE(LoadQuest(false, "trial"));
    EXPECT_TRUE(QuestRunning);
    EXPECT_EQ((std::vector<std::string>{"1.pic", "1.scn", "2.scn"}), ExtractedFiles());
    EXPECT_EQ("SAVED", QuestVariables[1].Name);
    EXPECT_EQ(77, QuestVariables[1].Value);
    EXPECT_EQ("from the save", QuestBartenderLines[1]);
}

TEST_F(QuestFileTest, AMissingQuestClearsTheSceneAndStartsNothing) {
    QuestRunning = true;
    QuestBartenderLines[1] = "scene line";
    QuestVariables[1] = {"KEPT", 3};
    testing::internal::CaptureStderr();
    EXPECT_FALSE(LoadQuest(true, "gone"));
    std::string boxes = testing::internal::GetCapturedStderr();
    EXPECT_NE(std::string::npos, boxes.find("quests/gone.qst")) << boxes;
    EXPECT_NE(std::string::npos, boxes.find("(2)")) << boxes;
    EXPECT_TRUE(QuestRunning);
    EXPECT_EQ("", QuestBartenderLines[1]);
    EXPECT_EQ("KEPT", QuestVariables[1].Name);
}

TEST_F(QuestFileTest, ADamagedQuestShowsOneBoxAndLeavesNoFile) {
    auto quest = [](std::vector<std::string> body) {
        std::vector<std::string> lines = {"QUEST", "0.7.2", "2", "TITLE : Bad", "GOLD : 1"};
        lines.insert(lines.end(), body.begin(), body.end());
        return Lines(lines);
    };
    const std::vector<std::string> good = {"SCENE 1", "/SCENE", "SCENE 2", "/SCENE", "IMAGE 1", "15 ", "/IMAGE"};
    struct {
        const char* Why;
        std::string Plain;
    } cases[] = {
        {"no QUEST first", "QUESTS\n0.7.2\n1\nSCENE 1\n/SCENE\n"},
        {"scene 0", quest({"SCENE 0", "/SCENE"})},
        {"a scene past the count", quest({"SCENE 1", "/SCENE", "SCENE 3", "/SCENE"})},
        {"a scene name of a path", quest({"SCENE ../../x", "/SCENE"})},
        {"a scene number with a leading zero", quest({"SCENE 01", "/SCENE"})},
        {"a picture past 65535", quest({"SCENE 1", "/SCENE", "IMAGE 65536", "15 ", "/IMAGE"})},
        {"a picture without a number", quest({"SCENE 1", "/SCENE", "IMAGE map", "15 ", "/IMAGE"})},
        {"a header cut by the end", quest({})},
        {"a scene cut by the end", quest({"SCENE 1", "BARTENDER", "/SCENE", "/BARTENDER"})},
        {"a picture cut by the end", quest({"SCENE 1", "/SCENE", "IMAGE 1", "15 "})},
        {"a line too long in a scene", quest({"SCENE 1", "BARTENDER", std::string(255, 'w'), "/BARTENDER", "/SCENE"})},
        {"a line too long in the header", quest({"X" + std::string(255, 'x'), "SCENE 1", "/SCENE"})},
        // The split stops where no scene or picture begins: what follows would be lost.
        {"a line between scenes", quest({"SCENE 1", "/SCENE", ":: the hunt goes on", "SCENE 2", "/SCENE"})},
        {"a line after the last scene", quest({"SCENE 1", "/SCENE", ":/ comment", "IMAGE 1", "15 ", "/IMAGE"})},
        {"an empty line before a scene", quest({"SCENE 1", "/SCENE", "", "SCENE 2", "/SCENE"})},
        {"a line after the last picture", quest({"SCENE 1", "/SCENE", "IMAGE 1", "15 ", "/IMAGE", ":"})},
        // Pieces a split would leave out: a picture before the scenes, whose lines
        // would read as header lines, and scenes the count names but the text lacks.
        {"a picture before the first scene",
         quest({"IMAGE 1", "15 ", "/IMAGE", "SCENE 1", "/SCENE", "SCENE 2", "/SCENE"})},
        {"a picture between the header's lines", quest({"IMAGE 1", "15 ", "/IMAGE", "V : 2", "SCENE 1", "/SCENE"})},
        {"fewer scenes than the count", quest({"SCENE 1", "/SCENE", "IMAGE 1", "15 ", "/IMAGE"})},
        {"one scene twice for two", quest({"SCENE 1", "/SCENE", "SCENE 1", "/SCENE"})},
        // One file name twice: the second copy would take the first one's place.
        {"scene 1 twice beside scene 2", quest({"SCENE 1", "/SCENE", "SCENE 2", "/SCENE", "SCENE 1", "/SCENE"})},
        {"picture 1 twice",
         quest({"SCENE 1", "/SCENE", "SCENE 2", "/SCENE", "IMAGE 1", "15 ", "/IMAGE", "IMAGE 1", "14 ", "/IMAGE"})},
    };
    for (const auto& c : cases) {
        StoreCompiled("good", quest(good));
        ASSERT_TRUE(LoadQuest(false, "good")) << "a scene and a picture to be deleted";
        QuestRunning = false;
        StoreCompiled("bad", c.Plain);
        testing::internal::CaptureStderr();
        EXPECT_FALSE(LoadQuest(true, "bad")) << c.Why;
        std::string boxes = testing::internal::GetCapturedStderr();
        EXPECT_EQ(1u, std::count(boxes.begin(), boxes.end(), '\n')) << c.Why << ": " << boxes;
        EXPECT_NE(std::string::npos, boxes.find("quests/bad.qst")) << c.Why;
        EXPECT_NE(std::string::npos, boxes.find("(154)")) << c.Why;
        EXPECT_TRUE(ExtractedFiles().empty()) << c.Why;
        EXPECT_FALSE(QuestRunning) << c.Why;
        EXPECT_EQ("", QuestVariables[1].Name) << c.Why;
        EXPECT_FALSE(fs::exists("x.scn")) << c.Why;
    }
    // A picture line is a picture's, however long; a variable may be called IMAGE.
    StoreCompiled("wide", quest({"SCENE 1", "/SCENE", "SCENE 2", "/SCENE", "IMAGE 1", "x3744c1" + std::string(300, ' '),
                                 "/IMAGE"}));
    EXPECT_TRUE(LoadQuest(false, "wide"));
    QuestRunning = false;
    StoreCompiled("named", quest({"IMAGE : 3", "image:4", "SCENE 1", "/SCENE", "SCENE 2", "/SCENE"}));
    ASSERT_TRUE(LoadQuest(true, "named"));
    EXPECT_EQ("IMAGE", QuestVariables[2].Name);
    EXPECT_EQ(3, QuestVariables[2].Value);
    EXPECT_EQ("IMAGE", QuestVariables[3].Name);
    EXPECT_EQ(4, QuestVariables[3].Value);
}

// A line that opens with the separator between two scenes: the check refuses
// it at its line, and a quest compiled with it (as the check once let it
// through) is refused whole by the loader, never loaded without its second
// scene and its picture.
TEST_F(QuestFileTest, ALineWithoutKeywordBetweenScenesIsRefusedByTheCheckAndTheLoader) {
    WriteWholeFile("quests/stray.txt", Lines({"AUTHOR : Jane", "TITLE : Stray", "SCENE Start", "TRIGGER",
                                              "EVENT : LANDED :", "RESULT : CHANGESCENE : Hunt", "/TRIGGER", "/SCENE",
                                              ":: the hunt goes on", "SCENE Hunt", "ONLOAD", "SHOWIMAGE : harbour : 10",
                                              "/ONLOAD", "TRIGGER", "EVENT : LANDED :", "RESULT : QUESTDONE",
                                              "/TRIGGER", "/SCENE"}));
    ClearScreen();
    CheckQuestSource("quests/stray.txt");
    EXPECT_FALSE(QuestCheckPassed);
    EXPECT_EQ("Error on line 9: Unexpected ':'", ScreenRowText(41, 5, 35));
    EXPECT_EQ(std::string(40, ' '), ScreenRowText(40, 5, 44)) << "no pass line";

    QuestSceneList = {{"START", 1}, {"HUNT", 2}};
    QuestImageList = {{"harbour", 0}};
    ASSERT_TRUE(CompileQuest("quests/stray"));
    ASSERT_NE(std::string::npos, Unscrambled("stray.qst").find("/SCENE\n:: the hunt goes on\nSCENE 2\n"));
    testing::internal::CaptureStderr();
    EXPECT_FALSE(LoadQuest(true, "stray"));
    std::string boxes = testing::internal::GetCapturedStderr();
    EXPECT_EQ("Error: quests/stray.qst: " + IoErrorMessage(IoCrcError) + " (154)\n", boxes);
    EXPECT_TRUE(ExtractedFiles().empty());
    EXPECT_FALSE(QuestRunning);
}

// Quest files that are no file of this game: a named pipe (whose reading
// would wait for a writer for ever), a device, a folder and a file larger than
// any quest the compiler writes. The quest's load, a scene's, a picture's and
// the header a completion reads each refuse it unread with the box naming it.
TEST_F(QuestFileTest, AQuestFileThatIsNoFileIsRefusedUnread) {
    for (int kind = 0; kind < NoFileKinds; kind++) {
        SCOPED_TRACE(NoFileKindName(NoFileKind(kind)));
        for (const char* file : {"quests/no.qst", "quests/1.scn", "quests/1.pic"})
            MakeNoFile(NoFileKind(kind), file, LargestQuestFileBytes);
        testing::internal::CaptureStderr();
        LoadScene(false, "1");
        EXPECT_EQ(IoCrcError, UnscramblePictureFile("1"));
        EXPECT_EQ("", UnscrambleQuestHead("no.qst", QuestHeaderBytes));
        EXPECT_FALSE(LoadQuest(true, "no"));
        std::string boxes = testing::internal::GetCapturedStderr();
        std::string refused = ": " + IoErrorMessage(IoCrcError) + " (154)\n";
        EXPECT_EQ("Error: quests/1.scn" + refused + "Error: quests/1.pic" + refused + "Error: quests/no.qst" + refused +
                      "Error: quests/no.qst" + refused,
                  boxes);
        EXPECT_FALSE(QuestRunning);
        for (const char* file : {"quests/no.qst", "quests/1.scn", "quests/1.pic"}) fs::remove_all(file);
    }
}

namespace {

// Header lines of `bytes` bytes in all, line breaks included, none empty (at least 2).
std::vector<std::string> FillerLines(size_t bytes) {
    std::vector<std::string> lines;
    for (; bytes > 202; bytes -= 201) lines.push_back(std::string(200, 'f'));
    lines.push_back(std::string(bytes - 1, 'f'));
    return lines;
}

// Compiles a quest of one scene whose header is padded with `filler` bytes,
// the scene showing a one-line picture when asked.
bool CompilePadded(size_t filler, bool picture) {
    std::vector<std::string> source = {"AUTHOR : A", "TITLE : T"};
    std::vector<std::string> lines = FillerLines(filler);
    source.insert(source.end(), lines.begin(), lines.end());
    source.push_back("SCENE S");
    if (picture) source.insert(source.end(), {"ONLOAD", "SHOWIMAGE : harbour : 1", "/ONLOAD"});
    source.push_back("/SCENE");
    WriteWholeFile("quests/big.txt", Lines(source));
    WriteWholeFile("quests/harbour.img", "15 \n");
    QuestSceneList = {{"S", 1}};
    QuestImageList.clear();
    if (picture) QuestImageList = {{"harbour", 0}};
    ClearScreen();
    return CompileQuest("quests/big");
}

}  // namespace

// The compiler writes no quest that the game would not read: one of exactly
// the largest size compiles and loads; one that a source line or a picture
// line makes larger is refused at that line, and the older quest stays.
TEST_F(QuestFileTest, NoQuestIsCompiledLargerThanTheGameReads) {
    ASSERT_TRUE(CompilePadded(2, false));
    size_t filler = LargestQuestFileBytes - fs::file_size("quests/big.qst") + 2;
    ASSERT_TRUE(CompilePadded(filler, false));
    EXPECT_EQ(LargestQuestFileBytes, fs::file_size("quests/big.qst"));
    EXPECT_TRUE(LoadQuest(false, "big"));
    QuestRunning = false;

    ASSERT_TRUE(CompilePadded(2, true));
    size_t fillerBesidePicture = LargestQuestFileBytes - fs::file_size("quests/big.qst") + 2;
    const struct {
        size_t Filler;
        bool Picture;
        std::string Shown;
    } cases[] = {
        {filler + 1, false,
         "Error on line " + std::to_string(FillerLines(filler + 1).size() + 4) + ": Quest too large (max. 16 MB)"},
        {fillerBesidePicture + 1, true,
         "Error on line 1: Image file 'harbour.img' makes the quest too large (max. 16 MB)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Shown);
        std::string older = "the older quest";
        WriteWholeFile("quests/big.qst", older);
        EXPECT_FALSE(CompilePadded(c.Filler, c.Picture));
        std::string shown = c.Shown.substr(0, 75);  // the screen cuts it at its edge
        EXPECT_EQ(shown, ScreenRowText(41, 5, 4 + static_cast<int>(shown.size())));
        EXPECT_EQ(older, ReadWholeFile("quests/big.qst"));
        EXPECT_FALSE(fs::exists("quests/big.tmp"));
    }
}

// A source or picture that is no file of the maker's is refused unread: one
// larger than any real one (sparse here) at once with its size in the result
// box, a named pipe, a device that never ends or a folder with the error box
// naming it. Nothing is compiled, and the older quest stays.
TEST_F(QuestFileTest, ASourceOrPictureThatIsNoFileIsRefusedUnread) {
    ListTrialNames();
    ASSERT_TRUE(CompileQuest("quests/trial"));
    const std::string older = ReadWholeFile("quests/trial.qst");
    const struct {
        std::string File;
        uint64_t Largest;
        std::string TooLarge;
    } files[] = {
        {"quests/trial.txt", LargestQuestSourceBytes, "Source file too large (max. 16 MB)"},
        {"quests/harbour.img", LargestPictureFileBytes, "Image file 'harbour.img' too large (max. 1 MB)"},
    };
    for (const auto& f : files) {
        const std::string kept = ReadWholeFile(f.File);
        for (int kind = 0; kind < NoFileKinds; kind++) {
            SCOPED_TRACE(f.File + ", " + NoFileKindName(NoFileKind(kind)));
            fs::remove(f.File);
            MakeNoFile(NoFileKind(kind), f.File, f.Largest);
            ListTrialNames();
            ClearScreen();
            QuestCheckPassed = true;
            testing::internal::CaptureStderr();
            EXPECT_FALSE(CompileQuest("quests/trial"));
            std::string boxes = testing::internal::GetCapturedStderr();
            if (kind == TooLargeNoFile) {
                EXPECT_EQ(f.TooLarge, ScreenRowText(41, 5, 4 + static_cast<int>(f.TooLarge.size())));
                EXPECT_EQ(' ', ScreenBuffer[5 + f.TooLarge.size()][41].Glyph);
                EXPECT_FALSE(QuestCheckPassed);
                EXPECT_EQ("", boxes);
            } else {
                EXPECT_EQ("Error: " + f.File + ": " + IoErrorMessage(IoCrcError) + " (154)\n", boxes);
            }
            EXPECT_TRUE(QuestSceneList.empty() && QuestImageList.empty());
            EXPECT_EQ(older, ReadWholeFile("quests/trial.qst"));
            EXPECT_FALSE(fs::exists("quests/trial.tmp"));
            fs::remove_all(f.File);
        }
        WriteWholeFile(f.File, kept);
    }
}

namespace {

// The bytes the process's heap holds in use now.
size_t HeapInUse() {
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
#endif
}

}  // namespace

// The maker runs from the main menu: what a check and a compile read and wrote
// is given back when they end, however large the source was.
TEST_F(QuestFileTest, ACheckAndACompileGiveTheirMemoryBack) {
    std::string source = Lines({"AUTHOR : Jane", "TITLE : Kept", "SCENE Start", "ONLOAD", "SHOWIMAGE : harbour : 10",
                                "/ONLOAD", "TRIGGER", "EVENT : LANDED :", "RESULT : QUESTDONE", "/TRIGGER", "/SCENE"});
    auto checkAndCompile = [] {
        ClearScreen();
        CheckQuestSource("quests/kept.txt");
        return QuestCheckPassed && CompileQuest("quests/kept");
    };
    WriteWholeFile("quests/kept.txt", source);
    ASSERT_TRUE(checkAndCompile()) << ScreenRowText(41);  // what the first compile sets up for good
    for (std::string comment = "// " + std::string(200, 'c') + "\n"; source.size() < 8 * 1024 * 1024;)
        source += comment;
    WriteWholeFile("quests/kept.txt", source);
    std::string().swap(source);
    size_t before = HeapInUse();
    ASSERT_TRUE(checkAndCompile()) << ScreenRowText(41);
    size_t after = HeapInUse();
    EXPECT_LT(after, before + 1024 * 1024) << "held after: " << after - before << " bytes";
}
