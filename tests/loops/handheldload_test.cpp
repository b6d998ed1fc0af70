// A game loaded from the handheld while the player walks a base: the stay ends
// with that frame, on the base, and the base loop's next entry loads the save.
#include <SDL.h>
#include <gtest/gtest.h>

#include "handheld/handheld.h"
#include "handheld/savefile.h"
#include "inputscript.h"
#include "loops/baseloop.h"
#include "onfoot/walkkeys.h"
#include "platform/folders.h"
#include "platform/random.h"
#include "platform/runstate.h"
#include "platform/timing.h"
#include "platform/video.h"
#include "savefixtures.h"
#include "savetextfixtures.h"
#include "testenv.h"
#include "testwindow.h"
#include "trade/market.h"
#include "world/credits.h"
#include "world/gamestate.h"
#include "world/playerstate.h"
#include "world/starmap.h"

namespace {

TEST(HandheldLoad, ALoadOnABaseEndsTheStayAndTheNextEntryLoadsIt) {
    TestFolder folder;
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

    EnterBase();
    EXPECT_EQ(0, PendingLoadSlot);
    EXPECT_EQ("Loaded from the handheld", SaveName);
    EXPECT_EQ(5, CurrentSaveSlot);
    EXPECT_EQ(known.Header.Base, CurrentBase);
    EXPECT_EQ(known.Header.Credits, PlayerCredits);
    EXPECT_TRUE(BaseVisited[CurrentBase]);
    GameRunning = OnBase = false;
    HandheldGameLoaded = false;
    MarketBuildPause = DelayMs;
    CloseOffscreenTestWindow();
}

}  // namespace
