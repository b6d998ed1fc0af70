// The sample quest and the manual: "Grathuun Hunt" passes the check, the
// committed ghunt.qst is what the compiler makes of it today, and it and every
// example of the manual compile, split and load scene by scene into the tables
// their sources describe; so does a scene whose SCENE line the check passes in
// any of its forms.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/folders.h"
#include "platform/scrambler.h"
#include "platform/screen.h"
#include "quests/questcheck.h"
#include "quests/questcompiler.h"
#include "quests/questengine.h"
#include "quests/questlexer.h"
#include "quests/questload.h"
#include "quests/sceneloader.h"
#include "world/questrecords.h"
#include "testenv.h"

namespace fs = std::filesystem;

namespace {

// Assets folder the fixture copies sources and pictures from; its ghunt.qst is the reference the
// fresh compile is compared with.
const fs::path SampleFolder = fs::path(QV_ASSETS_DIR) / "quests";

// The examples of the manual: the blocks fenced as quest sources.
std::vector<std::string> ManualExamples() {
    // Each example is the text between a "```quest\n" fence and the next "```\n". A fence that is
    // never closed ends the scan. A manual without fences gives an empty list, which the manual
    // test's size check rejects.
    std::string manual = ReadWholeFile(SampleFolder / "manual.md");
    std::vector<std::string> examples;
    const std::string open = "```quest\n", close = "```\n";
    for (size_t at = manual.find(open); at != std::string::npos; at = manual.find(open, at)) {
        size_t start = at + open.size(), end = manual.find(close, start);
        if (end == std::string::npos) break;
        examples.push_back(manual.substr(start, end - start));
        // The search resumes at the closing fence, so text inside an example is never taken as the
        // start of another.
        at = end;
    }
    return examples;
}

struct QuestSampleTest : ::testing::Test {
    TestFolder Folder{false};
    void SetUp() override {
        CreateUserFolders();
        // Only .txt and .img files are copied, so every .qst in the quests folder is one these
        // tests compiled themselves.
        for (const auto& entry : fs::directory_iterator(SampleFolder))
            if (entry.path().extension() == ".txt" || entry.path().extension() == ".img")
                fs::copy_file(entry.path(), fs::path("quests") / entry.path().filename());
        // Tables and flags are reset so that values loaded by an earlier test cannot satisfy this
        // one's expectations.
        QuestRunning = false;
        ClearSceneTables();
        ClearQuestTables();
        ClearScreen();
    }
    void TearDown() override {
        // The check fills QuestSceneList, as the size test on ghunt shows, so both lists are
        // emptied for the next test.
        QuestSceneList.clear();
        QuestImageList.clear();
        ClearSceneTables();
        ClearQuestTables();
    }
    // Checks and compiles quests/<name>.txt; the split of what it wrote.
    QuestSplitRecord CompileAndSplit(const std::string& name) {
        QuestSplitRecord split;
        // The screen is cleared so that row 41 holds this check's message when the expectation
        // below prints it.
        ClearScreen();
        CheckQuestSource("quests/" + name + ".txt");
        // EXPECT rather than ASSERT, so a failing source still returns a split, possibly empty,
        // and the caller's own checks report too.
        EXPECT_TRUE(QuestCheckPassed) << name << ": " << ScreenRowText(41);
        EXPECT_TRUE(CompileQuest("quests/" + name)) << name;
        // The .qst on disk is scrambled with QuestFileKind and must be unscrambled before
        // SplitCompiledQuest can read it.
        std::string plain = UnscrambleFileText(QuestFileKind, ReadWholeFile("quests/" + name + ".qst"));
        EXPECT_TRUE(SplitCompiledQuest(plain, split)) << name;
        return split;
    }
};

// Keeps the split's non-picture files in their order, so index 0 is the first scene.
std::vector<std::string> SceneTexts(const QuestSplitRecord& split) {
    std::vector<std::string> scenes;
    for (const ExtractedQuestFileRecord& file : split.Files)
        if (!file.Picture) scenes.push_back(file.Text);
    return scenes;
}

}  // namespace

TEST_F(QuestSampleTest, TheCommittedSampleIsAFreshCompile) {
    ClearScreen();
    CheckQuestSource("quests/ghunt.txt");
    ASSERT_TRUE(QuestCheckPassed) << ScreenRowText(41);
    EXPECT_EQ(QuestSceneList.size(), 3u);
    ASSERT_TRUE(CompileQuest("quests/ghunt"));
    // The comparison is byte for byte, so any change in the compiler's output, however small,
    // fails here.
    EXPECT_TRUE(ReadWholeFile("quests/ghunt.qst") == ReadWholeFile(SampleFolder / "ghunt.qst"))
        << "assets/quests/ghunt.qst is out of date: build the target regenerate-samplequest";
}

TEST_F(QuestSampleTest, TheSampleLoadsSceneBySceneIntoItsTables) {
    QuestSplitRecord split = CompileAndSplit("ghunt");
    std::vector<std::string> scenes = SceneTexts(split);
    ASSERT_EQ(scenes.size(), 3u);
    // Whatever is not a scene in the split is a picture: here 4 files less 3 scenes leaves 1
    // picture.
    size_t pictures = split.Files.size() - scenes.size();
    EXPECT_EQ(pictures, 1u);

    ASSERT_TRUE(LoadSceneText(false, scenes[0]));
    EXPECT_EQ(QuestMissions[1].Name, "HUNT FOR SKARRASH");
    EXPECT_EQ(QuestMissions[1].Objectives[3], "Destroy the Mardulk Skarrash Vel");
    EXPECT_EQ(QuestBartenderLines[1].rfind("A Grathuun raider", 0), 0u);
    EXPECT_EQ(QuestCharacters[1].FirstName, "Ilse");
    EXPECT_EQ(QuestCharacterDialogues[1].CharacterName, "Ilse Varga");
    EXPECT_EQ(QuestTriggers[1].Events[1].Kind, QuestEventLaunched);
    EXPECT_EQ(QuestTriggers[1].Results[2].Kind, 1) << "CHANGESCENE";
    // The scene change names its target by number, "2", and not by the scene's own two-word name.
    EXPECT_EQ(QuestTriggers[1].Results[2].Name, "2") << "to the scene of two words";

    ASSERT_TRUE(LoadSceneText(false, scenes[1]));
    EXPECT_EQ(QuestShips[1].ShipName, "Skarrash Vel");
    EXPECT_EQ(QuestShips[1].ClassName, "MARDULK");
    EXPECT_EQ(QuestShips[1].NavPoint, 3);
    EXPECT_EQ(QuestShips[2].Template, 1);
    EXPECT_EQ(QuestShipDialogues[1].ShipName, "SKARRASH VEL");
    EXPECT_EQ(QuestClearNavs.size(), 1u);
    EXPECT_EQ(QuestTriggers[3].Events[1].Kind, QuestEventShipDestroyedByPlayer);

    ASSERT_TRUE(LoadSceneText(false, scenes[2]));
    // After the third scene is loaded, trigger slot 1 holds that scene's LANDED trigger, so each
    // load replaces the triggers of the scene before.
    EXPECT_EQ(QuestTriggers[1].Events[1].Kind, QuestEventLanded);
    EXPECT_EQ(QuestTriggers[1].Events[1].Name, "BASIN");
    EXPECT_EQ(QuestTriggers[1].Results[1].Kind, 4) << "QUESTDONE";
}

TEST_F(QuestSampleTest, TheManualsExamplesCheckCompileAndLoad) {
    std::vector<std::string> examples = ManualExamples();
    ASSERT_GE(examples.size(), 2u);
    for (size_t i = 0; i < examples.size(); i++) {
        // Examples are written as manual1.txt, manual2.txt and so on, so a failure message names
        // the example's place in the manual.
        std::string name = "manual" + std::to_string(i + 1);
        WriteWholeFile("quests/" + name + ".txt", examples[i]);
        QuestSplitRecord split = CompileAndSplit(name);
        std::vector<std::string> scenes = SceneTexts(split);
        EXPECT_FALSE(scenes.empty()) << name;
        for (const std::string& scene : scenes) EXPECT_TRUE(LoadSceneText(false, scene)) << name;
    }
}

// A scene's name is the rest of its SCENE line, so it may begin with the
// separator; the compiled quest still names the scene by its number alone.
TEST_F(QuestSampleTest, EverySceneLineTheCheckPassesSplitsAndLoads) {
    // Five spellings of the scene line: with and without spaces around ':', lower and mixed case,
    // an empty name, and words separated by spaces only.
    const char* sceneLines[] = {"SCENE:Start", "SCENE: Start", "scene:", "SCENE : Start", "Scene   Start"};
    for (const char* sceneLine : sceneLines) {
        WriteWholeFile("quests/form.txt", std::string("AUTHOR : Jane\nTITLE : T\n") + sceneLine +
                                              "\nTRIGGER\nEVENT : LANDED : Basin\nRESULT : QUESTDONE\n/TRIGGER\n/SCENE\n");
        QuestSplitRecord split = CompileAndSplit("form");
        ASSERT_EQ(split.Files.size(), 1u) << sceneLine;
        // Whatever the name text, the compiled scene is named "1".
        EXPECT_EQ(split.Files[0].Name, "1") << sceneLine;
        // The tables are cleared on each pass, so a trigger left by the previous form cannot make
        // this form's check pass.
        ClearSceneTables();
        ASSERT_TRUE(LoadSceneText(false, split.Files[0].Text)) << sceneLine;
        // The loader upper-cases the place name: "Basin" in the source becomes "BASIN".
        EXPECT_EQ(QuestTriggers[1].Events[1].Name, "BASIN") << sceneLine;
    }
}
