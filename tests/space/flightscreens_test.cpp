// A new game's first flight in the real window, driven by keys and clicks pushed
// through SDL: the navigation map (n, Tab, a click on a nav point, Esc), the
// autopilot (a, Esc) and the cargo hold (m, Esc).
#include <SDL.h>
#include <gtest/gtest.h>


#include "inputscript.h"
#include "platform/options.h"
#include "platform/random.h"
#include "platform/runstate.h"
#include "shell/gamedriver.h"
#include "shell/newpilot.h"
#include "loops/flightloops.h"
#include "space/flightstate.h"
#include "space/navmap.h"
#include "space/spaceframe.h"
#include "space/spacescene.h"
#include "testenv.h"
#include "testwindow.h"
#include "world/clock.h"
#include "world/credits.h"
#include "world/gamestate.h"
#include "world/geometry.h"
#include "world/ships.h"
#include "world/starmap.h"

namespace {

class FirstFlight : public ::testing::Test {
protected:
    TestFolder Folder;
    void SetUp() override {
        ASSERT_TRUE(OpenTestWindow(640, 400)) << SDL_GetError();
        SettleTestWindow();
        // The flight from the generator's state at program start, as when it runs
        // alone: where the ships round Basin fly decides where the autopilot stops.
        RestoreRandomGeneratorState(1);
        GameRunning = true;
        PendingLoadSlot = 0;
        StartGameState();
        InitNewGamePlayer();
        // The hold is empty, as the new-game screen leaves it: contraband left
        // aboard by an earlier test would turn the patrols round Basin on him.
        for (int c = 1; c <= CommodityCount; c++) {
            CargoUnits[c] = 0;
            CargoPurchasePrice[c] = 0;
        }
        CurrentSystem = 2;  // a new game starts at Basin in Loye
        CurrentBase = 4;
        SelectedNavPoint = 7;
        GameSpeed = 9;
        AutopilotSpeed = 9;
        QuitRequested = false;
        // The traffic round Basin, and when it reaches the ship, come from the
        // generator: every run starts it where the program does.
        RestoreRandomGeneratorState(1);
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

// The nav point the ship launched beside: the nearest.
const NavPointRecord& NearestNavPoint() {
    int nearest = 1;
    for (int n = 2; n <= NavPointCount; n++)
        if (CellDistance(PlayerSpaceX, NavPoints[n].X, PlayerSpaceY, NavPoints[n].Y) <
            CellDistance(PlayerSpaceX, NavPoints[nearest].X, PlayerSpaceY, NavPoints[nearest].Y))
            nearest = n;
    return NavPoints[nearest];
}

uint16_t CellsToNavPoint(int n) { return CellDistance(PlayerSpaceX, NavPoints[n].X, PlayerSpaceY, NavPoints[n].Y); }

TEST_F(FirstFlight, ThePilotChartsACourseFliesItOnTheAutopilotAndOpensHisHold) {
    LaunchPlayerShip();
    const NavPointRecord& basin = NearestNavPoint();
    // The pilot turns his nose away from the base and flies out at full throttle
    // until no nav point is near, as the autopilot asks.
    uint8_t away = HeadingTowards(basin.X, basin.Y, PlayerSpaceX, PlayerSpaceY);
    // The slowest autopilot waits 18 ms every 100 frames, so its map shows within a few
    // hundred frames, however fast the machine runs them.
    AutopilotSpeed = 1;
    bool sector = false, system = false, engaged = false, hold = false;
    int64_t clockAtEngage = 0, clockAtStop = 0;
    uint16_t cellsAtEngage = 0, cellsAtStop = 0;
    StartInputScript(
        {
            TapKey(SDLK_n, Flying),
            {"the sector map: Tab", [&] { return sector = NavMapSectorMode && ScreenShows(29, "DETAILS")(); },
             {KeyDownEvent(SDLK_TAB), KeyUpEvent(SDLK_TAB)}},
            MoveMouseTo(35, 39, [&] { return system = ScreenShows(3, "Loye System")(); }),
            ClickAt(35, 39),
            // The battles around the base must not stop the autopilot at once.
            ClickAt(60, 46, [] { return SelectedNavPoint == 1; }),
            TapKey(SDLK_ESCAPE, [] { return IgnoreNewContacts; }),
            {"turn away from the base", Flying, {KeyDownEvent(SDLK_RIGHT)}},
            {"full throttle", [&] { return Flying() && Fighters[0].Heading == away; },
             {KeyUpEvent(SDLK_RIGHT), KeyDownEvent(SDLK_HOME), KeyUpEvent(SDLK_HOME)}},
            // a is held until the autopilot takes over: the key counts once its latch is ready.
            {"a", [] { return Flying() && AutopilotAvailable; }, {KeyDownEvent(SDLK_a)}},
            // Esc once the map says so and the ship, at rest for the autopilot's first
            // thousand frames, has come closer to the jump point: the pirates around the
            // base catch up with it a few hundred frames later.
            {"the autopilot: Esc",
             [&] {
                 if (AutopilotEngaged && !engaged) {  // its first pass
                     engaged = true;
                     clockAtEngage = ClockTicks();
                     cellsAtEngage = CellsToNavPoint(1);
                 }
                 return AutopilotEngaged && ScreenShows(12, "AUTOPILOT ENGAGED")() &&
                        CellsToNavPoint(1) < cellsAtEngage;
             },
             {KeyUpEvent(SDLK_a), KeyDownEvent(SDLK_ESCAPE), KeyUpEvent(SDLK_ESCAPE)}},
            // m is held until the hold opens: the key counts once its latch is ready.
            {"m",
             [&] {
                 if (!Flying()) return false;
                 clockAtStop = ClockTicks();
                 cellsAtStop = CellsToNavPoint(1);
                 return true;
             },
             {KeyDownEvent(SDLK_m)}},
            {"the hold: Esc", [&] { return hold = ScreenShows(48, "CREDITS :")(); },
             {KeyUpEvent(SDLK_m), KeyDownEvent(SDLK_ESCAPE), KeyUpEvent(SDLK_ESCAPE)}},
            {"back in flight", Flying, {}},
        },
        4000);
    while (!InputScriptFinished() && !EndSpaceLoop) FlightPass();
    StopInputScript();
    EXPECT_TRUE(sector);
    EXPECT_TRUE(system);
    EXPECT_TRUE(engaged);
    EXPECT_TRUE(hold);
    EXPECT_EQ(1, SelectedNavPoint);  // the jump point to Baranda
    EXPECT_FALSE(AutopilotEngaged);
    EXPECT_FALSE(EndSpaceLoop);
    // Six clock ticks a frame under the autopilot, while the ship flew toward the jump point.
    EXPECT_GE(AutopilotFrame, 2800);
    EXPECT_EQ(6 * (AutopilotFrame - 1800), clockAtStop - clockAtEngage);
    EXPECT_LT(cellsAtStop, cellsAtEngage);
}

}  // namespace
