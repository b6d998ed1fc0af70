// The end of a quest: the achievement its completion chooses, the list of
// finished quests, the log, and the countdown that clears the quest away.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "loops/walkscreens.h"
#include "platform/filehelpers.h"
#include "platform/folders.h"
#include "platform/scrambler.h"
#include "quests/questclock.h"
#include "quests/questengine.h"
#include "quests/questfiles.h"
#include "world/questrecords.h"
#include "world/records.h"
#include "diskfaults.h"
#include "stuckfile.h"
#include "testenv.h"

namespace fs = std::filesystem;

namespace {

std::string Lines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

std::string Compiled(const std::vector<std::string>& header) {
    std::vector<std::string> lines = {"QUEST", "0.7.2", "1"};
    lines.insert(lines.end(), header.begin(), header.end());
    lines.insert(lines.end(), {"SCENE 1", "ACHIEVEMENT : after the header", "/SCENE"});
    return Lines(lines);
}

void StoreQuest(const std::string& name, const std::vector<std::string>& header) {
    WriteWholeFile(fs::path("quests") / (name + ".qst"), ScrambleFileText(QuestFileKind, Compiled(header)));
}

std::vector<std::string> DoneList() {
    std::vector<std::string> lines;
    SplitTextLines(UnscrambleFileText(DoneListKind, ReadWholeFile(ScratchFolder + DoneListFileName)), std::string::npos,
                   lines);
    return lines;
}

struct QuestDoneTest : ::testing::Test {
    TestFolder Folder{false};
    void SetUp() override {
        CreateUserFolders();
        WriteWholeFile(ScratchFolder + DoneListFileName, "");
        AchievementList.clear();
        QuestRunning = true;
        QuestDoneCountdown = 0;
    }
    void TearDown() override {
        QuestRunning = false;
        CurrentQuestName.clear();
        AchievementList.clear();
        QuestDoneCountdown = 0;
    }
};

}  // namespace

TEST_F(QuestDoneTest, TheCompletionsNumberChoosesTheAchievement) {
    std::string far;
    for (int v = 0; v < 700; v++) far += "VARIABLE" + std::to_string(v) + " : 12345\n";  // past 10000 bytes
    struct {
        std::vector<std::string> Header;
        uint16_t Number;
        std::string Expected;
    } cases[] = {
        {{"ACHIEVEMENT : 2 : The hard way", "ACHIEVEMENT : The plain way : ", "ACHIEVEMENT : Plain"}, 0, "Plain"},
        {{"ACHIEVEMENT : 2 : The hard way", "ACHIEVEMENT : Plain"}, 2, "The hard way"},
        {{"ACHIEVEMENT : 02 : Leading zero", "ACHIEVEMENT : 2 : Two"}, 2, "Leading zero"},
        {{"ACHIEVEMENT : 2"}, 2, ""},
        {{"ACHIEVEMENT : 2 : Two", "ACHIEVEMENT : Plain"}, 3, ""},
        {{"ACHIEVEMENT : 1 : One", "ACHIEVEMENT : 2 : Two"}, 0, ""},  // none unnumbered: no log entry
        {{"TITLE : T"}, 0, ""},
        {{far, "ACHIEVEMENT : Too far"}, 0, ""},
    };
    for (const auto& c : cases) {
        if (c.Header.front() != far) {  // the text itself holds it; the quest's first 10000 bytes do not
            EXPECT_EQ(c.Expected, ReadQuestCompletion(Compiled(c.Header), c.Number).Achievement)
                << c.Header.front().substr(0, 40) << " with " << c.Number;
        }
        StoreQuest("q", c.Header);
        CurrentQuestName = "q";
        WriteWholeFile(ScratchFolder + DoneListFileName, "");
        AchievementList.clear();
        MarkQuestDone(c.Number);
        EXPECT_EQ(c.Expected, AchievementText);
        EXPECT_EQ(c.Expected.empty() ? 0u : 1u, AchievementList.size());
        EXPECT_EQ(80, QuestDoneCountdown);
    }
}

TEST_F(QuestDoneTest, AQuestIsRecordedOnceWhateverTheCaseOfItsTitleAndAuthor) {
    StoreQuest("first", {"TITLE : The Trial", "AUTHOR : Dana Reyes", "ACHIEVEMENT : Passed"});
    StoreQuest("again", {"AUTHOR : DANA reyes", "TITLE : the TRIAL", "ACHIEVEMENT : Passed again"});
    CurrentQuestName = "first";
    MarkQuestDone(0);
    EXPECT_EQ((std::vector<std::string>{"The Trial", "Dana Reyes"}), DoneList());
    EXPECT_EQ((std::vector<std::string>{"Passed"}), AchievementList);
    CurrentQuestName = "again";
    QuestDoneCountdown = 0;
    MarkQuestDone(0);
    EXPECT_EQ((std::vector<std::string>{"The Trial", "Dana Reyes"}), DoneList());
    EXPECT_EQ((std::vector<std::string>{"Passed"}), AchievementList);
    EXPECT_EQ(80, QuestDoneCountdown) << "it ends all the same";
    EXPECT_FALSE(fs::exists(ScratchFolder + QuestScratchFile));
}

// A new list of finished quests is written whole under its partial name, made
// new whatever stands at that name: a link is never written through, a named
// pipe never waited on.
TEST_F(QuestDoneTest, TheFinishedQuestsListIsMadeNewWhateverStandsAtItsPartialName) {
    const std::string list = ScratchFolder + DoneListFileName;
    EXPECT_EQ("", WritePastEachThingInTheWay(list + PartialFileEnding, list, [&] {
        AppendDoneList("The Trial", "Dana Reyes");  // the list was not there: a new one starts
        return DoneList() == std::vector<std::string>{"The Trial", "Dana Reyes"};
    }));
}

// The list is read whole into memory from its stored file and replaced whole:
// no plain copy of it is made, so none that cannot be read back loses the
// quests finished before.
TEST_F(QuestDoneTest, TheListIsReadInMemoryAndLosesNoEarlierQuest) {
    WriteWholeFile(ScratchFolder + DoneListFileName, ScrambleFileText(DoneListKind, "The First\nAnn\nThe Second\nBo\n"));
    StoreQuest("third", {"TITLE : The Third", "AUTHOR : Cy"});
    CurrentQuestName = "third";
    testing::internal::CaptureStderr();
    {
        UnreadableFile plain(ScratchFolder + QuestScratchFile, EIO);
        MarkQuestDone(0);
    }
    EXPECT_EQ("", testing::internal::GetCapturedStderr());
    EXPECT_EQ((std::vector<std::string>{"The First", "Ann", "The Second", "Bo", "The Third", "Cy"}), DoneList());
    EXPECT_FALSE(fs::exists(ScratchFolder + QuestScratchFile));
}

// A list that cannot be read (a disk that fails to read it, a folder in its
// place) or a damaged one (more lines than finished quests make, or a line
// longer than a title) is never replaced: the completion shows one box naming
// it, the list stays as it was, and the quest still ends with its achievement.
TEST_F(QuestDoneTest, AListThatCannotBeReadStaysAsItWasWithOneBox) {
    const std::string list = ScratchFolder + DoneListFileName;
    const std::string earlier = "The First\nAnn\n";
    const struct {
        const char* What;
        std::string Plain;  // the stored list's text; none for a folder
        int ReadError;      // the disk's error at the list's open, 0 for none
    } cases[] = {
        {"a disk that cannot read it", earlier, EIO},
        {"a folder in its place", "", 0},
        {"a line past the lines finished quests make", earlier + std::string(MostDoneListLines - 1, '\n'), 0},
        {"a line longer than a title", earlier + std::string(LongestDoneListLine + 1, 'x') + "\n", 0},
    };
    StoreQuest("next", {"TITLE : The Next", "AUTHOR : Dana", "ACHIEVEMENT : Done"});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        fs::remove_all(list);
        if (c.Plain.empty())
            fs::create_directories(fs::path(list) / "inside");
        else
            WriteWholeFile(list, ScrambleFileText(DoneListKind, c.Plain));
        std::string stored = ReadWholeFile(list);
        CurrentQuestName = "next";
        AchievementList.clear();
        testing::internal::CaptureStderr();
        {
            std::unique_ptr<UnreadableFile> unread;
            if (c.ReadError != 0) unread = std::make_unique<UnreadableFile>(list, c.ReadError);
            MarkQuestDone(0);
        }
        std::string boxes = testing::internal::GetCapturedStderr();
        EXPECT_EQ(1, ErrorBoxCount(boxes)) << boxes;
        EXPECT_EQ(0u, boxes.rfind("Error: " + list + ": ", 0)) << boxes;
        EXPECT_EQ(c.Plain.empty(), fs::is_directory(list));
        EXPECT_TRUE(stored == ReadWholeFile(list)) << "the list was replaced";
        EXPECT_FALSE(fs::exists(list + PartialFileEnding));
        EXPECT_EQ((std::vector<std::string>{"Done"}), AchievementList);
        EXPECT_EQ(80, QuestDoneCountdown);
    }
    fs::remove_all(list);
}

// A full list, a pair for each quest the QUESTS screen can list, reads whole;
// the next quest finished takes the place of the oldest, so that the list
// never holds more than its reader takes.
TEST_F(QuestDoneTest, AFullListLetsItsOldestQuestGoForTheNext) {
    std::string full;
    for (std::size_t q = 1; q <= MostDoneListLines / 2; q++) full += "Quest " + std::to_string(q) + "\nAuthor\n";
    WriteWholeFile(ScratchFolder + DoneListFileName, ScrambleFileText(DoneListKind, full));
    std::vector<std::string> lines;
    ASSERT_TRUE(ReadDoneList(lines));
    EXPECT_EQ(MostDoneListLines, lines.size());
    StoreQuest("next", {"TITLE : The Next", "AUTHOR : Dana"});
    CurrentQuestName = "next";
    MarkQuestDone(0);
    lines = DoneList();
    ASSERT_EQ(MostDoneListLines, lines.size());
    EXPECT_EQ("Quest 2", lines[0]);
    EXPECT_EQ("The Next", lines[lines.size() - 2]);
    EXPECT_EQ("Dana", lines.back());
}

// Recorded under an empty title and author, one such quest would make every
// later unreadable one count as done.
TEST_F(QuestDoneTest, AnUnreadableQuestRecordsNothingAndStillEnds) {
    CurrentQuestName = "gone";
    testing::internal::CaptureStderr();
    MarkQuestDone(0);
    EXPECT_NE(std::string::npos, testing::internal::GetCapturedStderr().find("quests/gone.qst"));
    EXPECT_TRUE(DoneList().empty());
    EXPECT_TRUE(AchievementList.empty());
    EXPECT_EQ(80, QuestDoneCountdown);

    WriteWholeFile("quests/plain.qst", ScrambleFileText(QuestFileKind, "TITLE : Not compiled\nACHIEVEMENT : Won\n"));
    CurrentQuestName = "plain";
    QuestDoneCountdown = 0;
    MarkQuestDone(0);
    EXPECT_TRUE(DoneList().empty()) << "a file without its QUEST line";
    EXPECT_TRUE(AchievementList.empty());
    EXPECT_EQ(80, QuestDoneCountdown);
}

TEST_F(QuestDoneTest, TheQuestEnds79FramesAfterItsCompletionWithItsFilesGone) {
    StoreQuest("trial", {"TITLE : The Trial", "AUTHOR : Dana", "GOLD : 3"});
    for (const char* file : {"1.scn", "2.scn", "1.pic", "7.scn", "9.pic"}) WriteWholeFile(fs::path("quests") / file, "x");
    CurrentQuestName = "trial";
    QuestVariables[1] = {"GOLD", 3};
    QuestBartenderLines[1] = "A line";
    MarkQuestDone(0);
    for (int frame = 1; frame < 79; frame++) CountDownQuestDone();
    EXPECT_TRUE(QuestRunning) << "78 frames on";
    EXPECT_EQ(2, QuestDoneCountdown);
    CountDownQuestDone();
    EXPECT_FALSE(QuestRunning);
    EXPECT_EQ("", CurrentQuestName);
    EXPECT_EQ(0, QuestDoneCountdown);
    EXPECT_EQ("", QuestVariables[1].Name);
    EXPECT_EQ("", QuestBartenderLines[1]);
    for (const auto& entry : fs::directory_iterator("quests"))
        EXPECT_TRUE(entry.path().extension() == ".qst") << entry.path();
    EXPECT_TRUE(fs::exists("quests/trial.qst"));
}
