// A game loaded from the handheld while the player walks a base: the stay ends
// with that frame, on the base, and the base loop's next entry loads the save.
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "handheld/handheld.h"
#include "handheld/savefile.h"
#include "handheld/savegame.h"
#include "handheld/savepages.h"
#include "inputscript.h"
#include "loops/baseloop.h"
#include "loops/savedgamestate.h"
#include "onfoot/walkkeys.h"
#include "platform/folders.h"
#include "platform/input.h"
#include "platform/ioresult.h"
#include "platform/random.h"
#include "platform/runstate.h"
#include "platform/scrambler.h"
#include "platform/stagedfiles.h"
#include "platform/startup.h"
#include "platform/timing.h"
#include "platform/video.h"
#include "quests/questengine.h"
#include "quests/questfiles.h"
#include "quests/questload.h"
#include "quests/questtables.h"
#include "savefixtures.h"
#include "savetextfixtures.h"
#include "shell/gamedriver.h"
#include "testenv.h"
#include "testwindow.h"
#include "trade/market.h"
#include "world/credits.h"
#include "world/gamestate.h"
#include "world/playerstate.h"
#include "world/questrecords.h"
#include "world/starmap.h"

namespace fs = std::filesystem;

namespace {

TEST(HandheldLoad, ALoadOnABaseEndsTheStayAndTheNextEntryLoadsIt) {
    TestFolder folder;
    ResetGameToLoadInto();  // every load goes into a game started afresh
    SeedRandom(2671);
    ASSERT_TRUE(OpenOffscreenTestWindow()) << SDL_GetError();
    CreateUserFolders();
    MarketBuildPause = [](int16_t) {};
    BuildCommodityMarket(true);
    SavedGameRecord first = NewGameSavedGame();
    first.Header.SaveName = "Where it began";
    WriteSave(3, SavedGameText(first));
    SavedGameRecord known = KnownSavedGame();
    known.Header.SaveName = "Loaded from the handheld";
    WriteSave(5, SavedGameText(known));
    FirstBaseLoop = false;
    PendingLoadSlot = 3;
    WelcomePending = false;
    GameRunning = OnBase = true;
    EnterBase();
    ASSERT_EQ("Where it began", SaveName);
    ASSERT_EQ(0, PendingLoadSlot);

    // c, LOAD, slot 5.
    StartInputScript({
        {"c", nullptr, {KeyDownEvent(SDLK_c)}},
        {"c let go", ScreenShows(47, "PWR"), {KeyUpEvent(SDLK_c)}},
        ClickAt(68, 7),
        ClickAt(20, 24, ScreenShows(8, "SELECT GAME TO LOAD")),
    });
    int frames = 0;
    EndBaseLoop = false;
    while (!EndBaseLoop && frames++ < 200) BaseFrame();
    ASSERT_TRUE(InputScriptFinished());
    StopInputScript();
    EXPECT_TRUE(EndBaseLoop);
    EXPECT_EQ(5, PendingLoadSlot);
    EXPECT_TRUE(HandheldGameLoaded);
    MarketHoursPending = 3;
    LeaveBase();
    EXPECT_TRUE(OnBase) << "the stay ends on the base";
    EXPECT_TRUE(GameRunning);
    EXPECT_EQ(3, MarketHoursPending) << "no market hours run on the way out";

    // The game driver starts the chosen game anew between the two stays.
    StartChosenGame();
    EnterBase();
    EXPECT_EQ(0, PendingLoadSlot);
    EXPECT_EQ("Loaded from the handheld", SaveName);
    EXPECT_EQ(5, CurrentSaveSlot);
    EXPECT_EQ(known.Header.Base, CurrentBase);
    EXPECT_EQ(known.Header.Credits, PlayerCredits);
    EXPECT_TRUE(BaseVisited[CurrentBase]);
    GameRunning = OnBase = AskBeforeQuit = false;
    HandheldGameLoaded = false;
    MarketBuildPause = DelayMs;
    CloseOffscreenTestWindow();
}

// A game running the sample quest on a base, and in slot 5 a save made inside
// the same quest, with its own list of finished quests, that the handheld's
// LOAD page chooses.
struct HandheldLoadFiles : ::testing::Test {
    TestFolder Folder;
    HandheldStateRecord State;
    SavedGameRecord Hunting;
    void SetUp() override {
        SetUpGameToLoadInto();
        ApplySavedGame(NewGameSavedGame());
        ASSERT_TRUE(LoadQuest(true, "ghunt"));
        CaptureSavedGame(Hunting);
        Hunting.Header.SaveName = "Inside the hunt";
        Hunting.Header.Credits = 4321;
        Hunting.Quest.DoneList = {"Saved quest", "Its author"};
        WriteSave(5, SavedGameText(Hunting));
        FirstBaseLoop = false;
        WelcomePending = false;
        GameRunning = OnBase = true;
        PendingLoadSlot = 0;
        HandheldGameLoaded = false;
        State.Page = PageLoad;
        BuildSaveSlotList(State);
    }
    void TearDown() override {
        GameRunning = OnBase = AskBeforeQuit = false;
        PendingLoadSlot = 0;
        HandheldGameLoaded = false;
        // No quest of the sample's goes on into the next case: its missions
        // would expire there with a notice that waits for a key.
        QuestRunning = false;
        ClearSceneTables();
        ClearQuestTables();
        MarketBuildPause = DelayMs;
        DropChosenGame();  // left by a case that failed before the base loop made it
    }
    void ChooseSlot(int slot) {
        MouseX = 20;
        MouseY = 3 * slot + 9;
        ClickLoadSlot(State);
        ASSERT_EQ(slot, PendingLoadSlot);
    }
    // The stay the load was chosen in is over: the game driver starts the chosen
    // game anew, and the base loop's entry loads it.
    static void EnterTheChosenGame() {
        StartChosenGame();
        EnterBase();
    }
    // The base loop's entry, where the chosen load's files fail to go in place:
    // the game ends with that one box, and the play folder is as `files` was.
    void ExpectTheGameEndedWithTheBox(const std::map<std::string, std::string>& files, const std::string& box) {
        testing::internal::CaptureStderr();
        EnterTheChosenGame();
        std::string boxes = testing::internal::GetCapturedStderr();
        EXPECT_EQ(box, boxes);
        EXPECT_FALSE(GameRunning);
        EXPECT_EQ(0, PendingLoadSlot);
        EXPECT_EQ("", ChangedFiles(files, PlayFolderFiles()));
    }
};

// The files a load of the sample quest's save puts in place.
std::vector<std::string> LoadedFileNames() {
    std::vector<std::string> names = {ScratchFolder + DoneListFileName, ScratchFolder + MarketFileName};
    QuestSplitRecord split;
    EXPECT_EQ(IoOk, ReadQuestForLoad("ghunt", split));
    for (const StoredFileRecord& file : QuestFilesToExtract(split)) names.push_back(file.Folder + file.Name);
    return names;
}

// The load's files are written once, at the choice, and wait staged until the
// base loop's next entry puts those same files in place: what the game writes
// meanwhile through its own partial names (the list of finished quests, as a
// quest ends in the frame's last steps) takes none of their places.
TEST_F(HandheldLoadFiles, AChosenLoadIsStagedOnceAndPutInPlaceAsChosen) {
    ChooseSlot(5);
    std::vector<std::string> names = LoadedFileNames();
    for (const std::string& name : names) {
        ASSERT_TRUE(fs::exists(name + StagedFileEnding)) << name << " staged at the choice";
        fs::create_hard_link(name + StagedFileEnding, name + ".witness");
    }
    AppendDoneList("Between", "The choice");
    EnterTheChosenGame();
    EXPECT_TRUE(GameRunning);
    EXPECT_EQ(5, CurrentSaveSlot);
    EXPECT_EQ("Inside the hunt", SaveName);
    for (const std::string& name : names) {
        EXPECT_TRUE(fs::equivalent(name, name + ".witness")) << name << " written again";
        EXPECT_FALSE(fs::exists(name + StagedFileEnding)) << name;
    }
    std::vector<std::string> done;
    ASSERT_TRUE(ReadDoneList(done));
    EXPECT_EQ(Hunting.Quest.DoneList, done);
}

// A load chosen on the handheld whose scene cannot go in place (an old
// quests/2.scn that cannot be replaced): the stay of the game it was to replace
// is over, so the game ends at once with one box, and every file of the play
// folder is as it was before the choice, no staged file left.
TEST_F(HandheldLoadFiles, ALoadWhoseSceneCannotGoInPlaceEndsTheGameWithOneBox) {
    std::map<std::string, std::string> files = PlayFolderFiles();
    ChooseSlot(5);
    ImmutableFile fixed("quests/2.scn");
    if (!fixed.Set) GTEST_SKIP() << "the file system keeps no immutable flag";
    ExpectTheGameEndedWithTheBox(files, "Error: quests/2.scn: File access denied (5)\n");
}

// The same when the scene's staged file went between the choice and the put:
// the box names the staged file, not the old scene, which is still there.
TEST_F(HandheldLoadFiles, ALoadWhoseStagedSceneWentNamesTheStagedFile) {
    std::map<std::string, std::string> files = PlayFolderFiles();
    ChooseSlot(5);
    ASSERT_TRUE(fs::remove("quests/2.scn" + StagedFileEnding));
    ExpectTheGameEndedWithTheBox(files, "Error: quests/2.scn" + StagedFileEnding + ": File not found (2)\n");
}

}  // namespace
