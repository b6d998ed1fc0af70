// A new game's first flight in the real window, driven by keys and clicks pushed
// through SDL: the navigation map (n, Tab, a click on a nav point, Esc) and the
// cargo hold (m, Esc).
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "inputscript.h"
#include "platform/options.h"
#include "platform/runstate.h"
#include "platform/screen.h"
#include "shell/gamedriver.h"
#include "shell/newpilot.h"
#include "space/flightloops.h"
#include "space/flightstate.h"
#include "space/navmap.h"
#include "space/spaceframe.h"
#include "space/spacescene.h"
#include "testenv.h"
#include "testwindow.h"
#include "world/clock.h"
#include "world/routing.h"
#include "world/ships.h"

namespace {

class FirstFlight : public ::testing::Test {
protected:
    TestFolder Folder;
    void SetUp() override {
        ASSERT_TRUE(OpenTestWindow(640, 400)) << SDL_GetError();
        SettleTestWindow();
        GameRunning = true;
        PendingLoadSlot = 0;
        StartGameState();
        InitNewGamePlayer();
        CurrentSystem = 2;  // a new game starts at Basin in Loye
        CurrentBase = 4;
        SelectedNavPoint = 7;
        GameSpeed = 9;
        AutopilotSpeed = 9;
        QuitRequested = false;
    }
    void TearDown() override {
        StopInputScript();
        EndGameState();
        CloseTestWindow();
    }
};

int64_t ClockTicks() { return ((GameDay * 24LL + GameHour) * 60 + GameMinute) * 6000 + GameTicks; }

// In a flight frame at its poll (the screens opened after the frame clear it).
bool Flying() { return SpaceViewActive && !AutopilotEngaged; }

TEST_F(FirstFlight, ThePilotChartsACourseAndOpensHisHold) {
    LaunchPlayerShip();
    // Out in open space, well away from Basin's nav point.
    PlayerSpaceX = Fighters[0].X = 22500;
    PlayerSpaceY = Fighters[0].Y = 23800;
    CentreViewOnPlayer();
    int64_t before = ClockTicks();
    bool sector = false, system = false, hold = false;
    StartInputScript({
        TapKey(SDLK_n, Flying),
        {"the sector map: Tab", [&] { return sector = NavMapSectorMode && ScreenShows(29, "DETAILS")(); },
         {KeyDownEvent(SDLK_TAB), KeyUpEvent(SDLK_TAB)}},
        MoveMouseTo(35, 39, [&] { return system = ScreenShows(3, "Loye System")(); }),
        ClickAt(35, 39),
        TapKey(SDLK_ESCAPE, [] { return SelectedNavPoint == 1; }),
        // m is held until the hold opens: the key counts once its latch is ready.
        {"m", Flying, {KeyDownEvent(SDLK_m)}},
        {"the hold: Esc", [&] { return hold = ScreenShows(48, "CREDITS :")(); },
         {KeyUpEvent(SDLK_m), KeyDownEvent(SDLK_ESCAPE), KeyUpEvent(SDLK_ESCAPE)}},
        {"back in flight", Flying, {}},
    });
    while (!InputScriptFinished() && !EndSpaceLoop) FlightPass();
    StopInputScript();
    EXPECT_TRUE(sector);
    EXPECT_TRUE(system);
    EXPECT_TRUE(hold);
    EXPECT_EQ(1, SelectedNavPoint);  // the jump point to Baranda
    EXPECT_FALSE(AutopilotEngaged);
    EXPECT_FALSE(EndSpaceLoop);
    EXPECT_GT(ClockTicks(), before);
}

}  // namespace
