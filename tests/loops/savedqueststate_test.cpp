// A saved game's quest and news put back into play: the whole round trip with
// every quest table filled, the quest file that lets the scene go on, the list of
// finished quests and its failures, and the step lists an older save lacks.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "dialogue/bartender.h"
#include "fleets/marketevents.h"
#include "fleets/news.h"
#include "handheld/savefile.h"
#include "handheld/savegame.h"
#include "loops/savedgamestate.h"
#include "loops/savedqueststate.h"
#include "platform/dialogs.h"
#include "platform/folders.h"
#include "platform/ioresult.h"
#include "platform/random.h"
#include "platform/scrambler.h"
#include "platform/stagedfiles.h"
#include "platform/timing.h"
#include "platform/video.h"
#include "platform/options.h"
#include "quests/questclock.h"
#include "quests/questengine.h"
#include "savedquestfixtures.h"
#include "savefixtures.h"
#include "savetextfixtures.h"
#include "testenv.h"
#include "trade/market.h"
#include "world/characters.h"
#include "world/gamestate.h"
#include "world/questrecords.h"
#include "world/records.h"

namespace fs = std::filesystem;

namespace {

struct SavedQuests : ::testing::Test {
    TestFolder Folder;
    void SetUp() override {
        SetUpGameToLoadInto();
        CurrentSaveSlot = 0;
        SavedBannerFrames = 0;
    }
    void TearDown() override {
        MarketBuildPause = DelayMs;
        SavedBannerFrames = 0;
        QuestRunning = false;
    }
};

SavedGameRecord RunningQuestGame() {
    SavedGameRecord g = KnownSavedGame();
    FillRunningQuest(g.Quest);
    g.Header.SaveName = "Quest";
    return g;
}

// The game's text as a save would write it now, under the record's name.
std::string TextNow(const std::string& name) {
    SavedGameRecord now;
    CaptureSavedGame(now);
    now.Header.SaveName = name;
    return SavedGameText(now);
}

std::string DoneListNow() { return UnscrambleFileText(DoneListKind, ReadWholeFile(ScratchFolder + DoneListFileName)); }

// A compiled quest of one empty scene, scrambled as the compiler stores it.
void WriteQuestFile(const std::string& name) {
    WriteWholeFile("quests/" + name + ".qst", ScrambleFileText(QuestFileKind, "QUEST\n0.7.2\n1\nSCENE 1\n/SCENE\n"));
}

// The sections of the quest and the news, "[QUEST CHARACTERS]" to "[ACHIEVEMENTS]".
std::string QuestPart(const std::string& text) {
    std::size_t from = text.find("[QUEST CHARACTERS]");
    return text.substr(from, text.find("[OTHER STUFF]") - from);
}

TEST_F(SavedQuests, ARunningQuestComesBackWholeAndSavesToTheSameBytes) {
    WriteQuestFile("KNOWN");
    SavedGameRecord known = RunningQuestGame();
    ApplySavedGame(known);
    std::string before = TextNow("Quest");
    EXPECT_EQ(QuestPart(SavedGameText(known)), QuestPart(before));
    SaveName = "Quest";
    ASSERT_TRUE(SaveGame(2, true));
    std::string first = ReadWholeFile("saves/2.sav");
    ResetGameToLoadInto();  // every load goes into a game started afresh
    ApplySavedGame(NewGameSavedGame());  // another game in between
    EXPECT_FALSE(QuestRunning);
    ResetGameToLoadInto();
    ASSERT_TRUE(LoadGame(2));
    std::string after = TextNow("Quest");
    EXPECT_EQ(before, after);
    ASSERT_TRUE(SaveGame(2, true));
    EXPECT_EQ(first, ReadWholeFile("saves/2.sav")) << "saved again, the same bytes";

    // Read from the game's own tables, the step numbers the file does not hold among them.
    EXPECT_TRUE(QuestRunning);
    EXPECT_EQ("KNOWN", CurrentQuestName);
    EXPECT_EQ(37, QuestDoneCountdown);
    EXPECT_EQ(8, QuestCharacterDialogues[1].Steps[1].StepNumber);
    EXPECT_EQ(3, QuestCharacterDialogues[1].Steps[0].StepNumber);
    EXPECT_EQ((std::vector<bool>{false, true}), QuestCharacterDialogues[1].Steps[0].RepliesChosen);
    EXPECT_EQ("Last4", QuestCharacters[4].LastName);
    EXPECT_EQ(12, QuestBartenderExemptBase);
    EXPECT_TRUE(BartenderQuestLineTold);
    EXPECT_EQ(-1, QuestTriggers[2].Repeats);
    EXPECT_EQ(3u, QuestClearNavs.size());
    ASSERT_EQ(3u, QuestNavMarkers.size());
    EXPECT_EQ(32, QuestNavMarkers[2].System);
    EXPECT_EQ("female-2-17", MarketEventSubjects[1]);
    EXPECT_EQ(13, RecentMarketEventKinds[1]);
    EXPECT_EQ(3, NewsLineCount);
    EXPECT_EQ(3, NewsPageMode);
    EXPECT_EQ("You found the lost ship.", AchievementList[2]);
    EXPECT_EQ("The Long Night\nMara Quell\n[Bracketed] title\n[M. Quell]\n\n", DoneListNow());
    EXPECT_FALSE(fs::exists(ScratchFolder + QuestScratchFile));
}

// Without its quest file the scene cannot go on: its tables are emptied, and
// what belongs to the quest as a whole stays.
TEST_F(SavedQuests, WithoutTheQuestFileTheSceneIsEmptiedAndTheRestKept) {
    fs::create_directories("quests");
    WriteWholeFile("quests/KNOWN.scn", "left by another game");
    WriteSave(1, SavedGameText(RunningQuestGame()));
    ASSERT_TRUE(LoadGame(1));
    EXPECT_FALSE(fs::exists("quests/KNOWN.scn"));
    EXPECT_TRUE(QuestRunning);
    EXPECT_EQ(37, QuestDoneCountdown);  // a quest just finished still ends
    EXPECT_TRUE(QuestShips[1].ShipName.empty());
    EXPECT_EQ(0, QuestTriggers[1].Repeats);
    EXPECT_TRUE(QuestCharacterDialogues[1].Lines.empty());
    EXPECT_TRUE(QuestBartenderLines[1].empty());
    EXPECT_TRUE(QuestClearNavs.empty());
    EXPECT_TRUE(QuestNavMarkers.empty());
    EXPECT_FALSE(QuestCharacters[1].Active);
    EXPECT_EQ("First1", QuestCharacters[1].FirstName);
    EXPECT_EQ("VAR 3", QuestVariables[3].Name);
    EXPECT_EQ(1502, QuestItems[2].Weight);
    EXPECT_TRUE(QuestTimers[2].Running);
    EXPECT_EQ("Crates 5", QuestMissions[5].Name);
    EXPECT_EQ(3, NewsLineCount);
}

// The scenes and pictures an earlier game's quest left in quests/ are gone once a
// save is loaded, whether it runs a quest of its own or none: the quest the save
// runs finds only its own files, none of another quest's by the same number.
TEST_F(SavedQuests, ALoadLeavesNoFileOfTheEarlierQuest) {
    WriteQuestFile("KNOWN");
    WriteSave(1, SavedGameText(RunningQuestGame()));
    WriteSave(2, SavedGameText(KnownSavedGame()));
    const struct {
        int Slot;
        std::vector<std::string> Extracted;
    } cases[] = {{1, {"1.scn"}}, {2, {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Slot);
        for (const char* name : {"quests/1.scn", "quests/7.scn", "quests/1.pic", "quests/9.pic"})
            WriteWholeFile(name, "left by an earlier quest");
        ResetGameToLoadInto();
        ASSERT_TRUE(LoadGame(static_cast<uint8_t>(c.Slot)));
        std::vector<std::string> extracted;
        for (const auto& entry : fs::directory_iterator("quests")) {
            std::string name = entry.path().filename().string();
            if (name.find(".scn") != std::string::npos || name.find(".pic") != std::string::npos)
                extracted.push_back(name);
        }
        std::sort(extracted.begin(), extracted.end());
        EXPECT_EQ(c.Extracted, extracted);
        if (!c.Extracted.empty()) {
            EXPECT_EQ("SCENE 1\n/SCENE\n", UnscrambleFileText(QuestFileKind, ReadWholeFile("quests/1.scn")));
        }
    }
}

// A quest file that is no file of this game (a named pipe, a device, a folder,
// one larger than any quest the compiler writes) is refused unread with its
// box; the load goes on as without the quest file.
TEST_F(SavedQuests, AQuestFileThatIsNoFileIsRefusedUnread) {
    WriteSave(1, SavedGameText(RunningQuestGame()));
    for (int kind = 0; kind < NoFileKinds; kind++) {
        SCOPED_TRACE(NoFileKindName(NoFileKind(kind)));
        MakeNoFile(NoFileKind(kind), "quests/KNOWN.qst", LargestQuestFileBytes);
        ResetGameToLoadInto();
        testing::internal::CaptureStderr();
        ASSERT_TRUE(LoadGame(1));
        std::string boxes = testing::internal::GetCapturedStderr();
        EXPECT_EQ("Error: quests/KNOWN.qst: " + IoErrorMessage(IoCrcError) + " (154)\n", boxes);
        EXPECT_TRUE(QuestRunning);
        EXPECT_TRUE(QuestShips[1].ShipName.empty());
        EXPECT_EQ("VAR 3", QuestVariables[3].Name);
        fs::remove_all("quests/KNOWN.qst");
    }
}

// A save of a quest that was finished in its last 80 frames: the quest still
// ends once its countdown has run out.
TEST_F(SavedQuests, AQuestJustFinishedStillEnds) {
    WriteQuestFile("KNOWN");
    SavedGameRecord g = RunningQuestGame();
    g.Quest.Tables.DoneCountdown = 80;
    WriteSave(1, SavedGameText(g));
    ASSERT_TRUE(LoadGame(1));
    EXPECT_TRUE(QuestRunning);
    EXPECT_EQ(80, QuestDoneCountdown);
}

// With no list of finished quests the section has no lines, and the load leaves
// an empty list; a list that cannot be written back shows its box once and
// refuses the load, the game keeping its own list.
TEST_F(SavedQuests, TheListOfFinishedQuestsAndItsFailures) {
    ApplySavedGame(RunningQuestGame());
    fs::remove(ScratchFolder + DoneListFileName);
    SaveName = "No list";
    ASSERT_TRUE(SaveGame(3, true));
    SavedGameRecord g;
    bool damaged = false;
    ASSERT_TRUE(ReadSavedGame(3, g, damaged));
    EXPECT_TRUE(g.Quest.DoneList.empty());
    std::string text = SavedGameText(g);
    EXPECT_NE(std::string::npos, text.find("[COMPLETED QUESTS]\n[COMMODITY EVENTS]\n"));
    ResetGameToLoadInto();
    ApplySavedGame(RunningQuestGame());
    ResetGameToLoadInto();
    ASSERT_TRUE(LoadGame(3));
    EXPECT_TRUE(fs::exists(ScratchFolder + DoneListFileName));
    EXPECT_EQ("", DoneListNow());

    WriteSave(4, SavedGameText(RunningQuestGame()));
    fs::create_directory(ScratchFolder + DoneListFileName + StagedFileEnding);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(LoadGame(4));
    std::string boxes = testing::internal::GetCapturedStderr();
    EXPECT_EQ("No list", SaveName);
    std::size_t shown = 0;
    for (std::size_t at = 0; (at = boxes.find("Error: ", at)) != std::string::npos; at++) shown++;
    EXPECT_EQ(1u, shown) << boxes;
    EXPECT_NE(std::string::npos, boxes.find(DoneListFileName)) << boxes;
    EXPECT_EQ("", DoneListNow());
    EXPECT_FALSE(fs::exists(ScratchFolder + QuestScratchFile));
    fs::remove(ScratchFolder + DoneListFileName + StagedFileEnding);
}

// A list of finished quests that is no file of the game's (a named pipe, whose
// reading would wait for a writer for ever; a device; a folder; one larger than
// a save) is refused unread with its box: the save takes no list.
TEST_F(SavedQuests, AListOfFinishedQuestsThatIsNoFileIsRefusedUnread) {
    for (int kind = 0; kind < NoFileKinds; kind++) {
        SCOPED_TRACE(NoFileKindName(NoFileKind(kind)));
        fs::remove_all(ScratchFolder + DoneListFileName);
        MakeNoFile(NoFileKind(kind), ScratchFolder + DoneListFileName, LargestSaveFileBytes);
        EXPECT_EQ("", RunInChildWithin(10, [] {
            SavedQuestRecord quest;
            quest.DoneList = {"left over"};
            testing::internal::CaptureStderr();
            CaptureSavedQuest(quest);
            std::string boxes = testing::internal::GetCapturedStderr();
            return quest.DoneList.empty() && boxes.find("Error: " + DoneListFileName) != std::string::npos;
        }));
        fs::remove_all(ScratchFolder + DoneListFileName);
    }
}

// A save without the replies chosen: the running quest's steps are indexed anew
// from its scripts, every reply unchosen.
TEST_F(SavedQuests, StepsMissingFromTheSaveAreIndexedFromTheScripts) {
    WriteQuestFile("KNOWN");
    std::string text = SavedGameText(RunningQuestGame());
    std::size_t from = text.find("[QUEST CHARACTER DIALOGUE REPLIES SELECTED]");
    std::size_t to = text.find("[QUEST BARTENDER]");
    WriteSave(1, text.substr(0, from) + text.substr(to));
    ASSERT_TRUE(LoadGame(1));
    const QuestCharacterDialogueRecord& d = QuestCharacterDialogues[2];
    ASSERT_EQ(2u, d.Steps.size());
    EXPECT_EQ(3, d.Steps[0].StepNumber);
    EXPECT_EQ(9, d.Steps[1].StepNumber);
    EXPECT_EQ((std::vector<bool>{false, false}), d.Steps[0].RepliesChosen);
    EXPECT_EQ((std::vector<bool>{false}), d.Steps[1].RepliesChosen);
    EXPECT_TRUE(QuestCharacterDialogues[10].Steps.empty());
}

}  // namespace
