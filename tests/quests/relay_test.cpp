// The Relay quest played through its triggers: entering Basin's bar shows its
// picture, takes the contact's fee and changes the scene; the timer started
// there then finishes the quest with its achievement.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <SDL.h>

#include "inputscript.h"
#include "platform/folders.h"
#include "platform/input.h"
#include "platform/questpicture.h"
#include "platform/scrambler.h"
#include "platform/screen.h"
#include "quests/questclock.h"
#include "quests/questcompiler.h"
#include "quests/questengine.h"
#include "quests/questfiles.h"
#include "quests/questhooks.h"
#include "quests/questload.h"
#include "world/credits.h"
#include "world/questrecords.h"
#include "world/records.h"
#include "world/starmap.h"
#include "testenv.h"
#include "testwindow.h"

namespace fs = std::filesystem;

namespace {

// Test data: relay.txt and relay.img are copied in, and relay.qst is the committed compile.
const fs::path QuestData = fs::path(QV_ASSETS_DIR) / ".." / "tests" / "quests" / "data";

// Answers the PlayerArea hook with area 'D'; the entering trigger fires on it, as the fee taken
// below shows.
char InTheBar() { return 'D'; }

struct RelayTest : ::testing::Test {
    TestFolder Folder{false};
    // The hooks are copied when the fixture is built and restored in TearDown, so the replaced
    // PlayerArea does not reach other tests.
    QuestHookRecord SavedHooks = QuestHooks;
    void SetUp() override {
        CreateUserFolders();
        WriteWholeFile(ScratchFolder + DoneListFileName, "");
        for (const char* file : {"relay.txt", "relay.img"}) fs::copy_file(QuestData / file, fs::path("quests") / file);
        AchievementList.clear();
    }
    void TearDown() override {
        QuestHooks = SavedHooks;
        // Ends the quest the second test started; this runs before the lists are cleared.
        FinishQuest();
        AchievementList.clear();
        QuestSceneList.clear();
        QuestImageList.clear();
    }
};

}  // namespace

TEST_F(RelayTest, TheRelayCompilesToItsCommittedFile) {
    // The compile runs without the check, so the scene and image lists the check would fill are
    // set by hand.
    QuestSceneList = {{"ARRIVAL", 1}, {"WAITING", 2}};
    QuestImageList = {{"relay", 0}};
    ASSERT_TRUE(CompileQuest("quests/relay"));
    EXPECT_EQ(ReadWholeFile(QuestData / "relay.qst"), ReadWholeFile("quests/relay.qst"))
        << "tests/quests/data/relay.qst is out of date";
}

TEST_F(RelayTest, TheBarShowsThePictureTakesTheFeeAndTheTimerEndsTheQuest) {
    // Overwrites the copy with the committed compile, so the play test does not depend on
    // compiling.
    fs::copy_file(QuestData / "relay.qst", "quests/relay.qst", fs::copy_options::overwrite_existing);
    ASSERT_TRUE(OpenTestWindow(640, 400, true, false));
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    ClearKeys();
    ASSERT_TRUE(LoadQuest(true, "relay"));
    // Base 4 and 1000 credits are the conditions the bar trigger meets here.
    CurrentBase = 4;
    PlayerCredits = 1000;
    QuestHooks.PlayerArea = InTheBar;
    bool pictured = false;
    StartInputScript({TapKey(SDLK_SPACE, [&pictured] {
        // While the picture is shown, column 33 of row 7 holds an 'R' in colour 14. The SPACE tap
        // then closes it.
        return pictured = ScreenBuffer[33][7].Glyph == 'R' && ScreenBuffer[33][7].Colour == 14;
    })});
    RaiseQuestEvent(QuestEventAreaEntered, 0, "", 0);
    StopInputScript();
    CloseTestWindow();
    EXPECT_TRUE(pictured);
    // The contact's fee is 100: 1000 - 100 = 900.
    EXPECT_EQ(900, PlayerCredits);
    EXPECT_TRUE(QuestTimers[1].Running) << "the waiting scene started its timer";
    EXPECT_EQ(QuestEventTimer, QuestTriggers[1].Events[1].Kind);
    // The timer is advanced by hand, one second each pass. The first three ticks leave the
    // countdown at zero.
    for (int second = 1; second <= 3; second++) {
        QuestTimers[1].Value++;
        RaiseQuestEvent(QuestEventTimer, 1, "", 0);
        EXPECT_EQ(0, QuestDoneCountdown) << second;
    }
    QuestTimers[1].Value++;
    RaiseQuestEvent(QuestEventTimer, 1, "", 0);
    // The fourth tick finishes the quest: the countdown starts at QuestDoneFrames and the
    // achievement is recorded.
    EXPECT_EQ(QuestDoneFrames, QuestDoneCountdown);
    ASSERT_FALSE(AchievementList.empty());
    EXPECT_EQ("Carried the relay into the bar of Basin", AchievementList.front());
}
