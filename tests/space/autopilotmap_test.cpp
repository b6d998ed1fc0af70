// The navigation map under the autopilot, with a fake millisecond clock and the
// schedule heard through the trace hook: its set-up, the racing clock, the waits,
// redraws and presentations, and Esc.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "heldkeys.h"
#include "platform/input.h"
#include "platform/options.h"
#include "platform/runstate.h"
#include "platform/screen.h"
#include "platform/video.h"
#include "space/asteroidfields.h"
#include "space/autopilotmap.h"
#include "space/flightcommands.h"
#include "world/loophooks.h"
#include "space/flightscreens.h"
#include "space/flightstate.h"
#include "space/navmap.h"
#include "space/spaceframe.h"
#include "space/systementry.h"
#include "spacefixture.h"
#include "testenv.h"
#include "world/clock.h"
#include "world/playerstate.h"
#include "world/shiporders.h"
#include "world/ships.h"
#include "world/spaceobjects.h"

namespace {

// The autopilot reads this through AutopilotClock, and tests advance FakeNow by hand to control
// the redraw timing.
uint32_t FakeNow = 0;
uint32_t FakeClock() { return FakeNow; }

// Every step reported through SpaceTraceHook, in order, with its value; DelayMs entries carry the
// wait in milliseconds.
std::vector<std::pair<std::string, int>> Heard;
void Record(const char* step, int value) { Heard.push_back({step, value}); }

// Counts trace entries whose name matches step exactly.
int Count(const std::string& step) {
    int n = 0;
    for (const auto& h : Heard) n += h.first == step;
    return n;
}

class AutopilotMapTest : public ::testing::Test {
protected:
    TestFolder Folder;
    void SetUp() override {
        ResetSpaceScene(23000, 23000);
        ResetSpaceObjects();
        SelectedNavPoint = 7;
        EnterSystem(2);
        QuitRequested = false;
        PresentSpaceFrame = nullptr;
        // These hooks are globals. TearDown restores SDL_GetTicks and PresentScreen, and gtest
        // runs TearDown even after a failed expectation.
        AutopilotClock = FakeClock;
        FakeNow = 100000;
        // The last draw is set to now, so the first pass sees 0 ms since a redraw.
        AutopilotLastDraw = FakeNow;
        AutopilotSpeed = 9;
        GameHour = 10;
        GameMinute = 0;
        GameTicks = 1;
        AutopilotEngaged = true;
        AutopilotRedraw = false;
        // The frame-based schedule is counted from frame 1800: 200 passes end at 2000.
        AutopilotFrame = 1800;
        Heard.clear();
        SpaceTraceHook = Record;
        ReleaseHeldKeys();
    }
    void TearDown() override {
        SpaceTraceHook = nullptr;
        AutopilotClock = SDL_GetTicks;
        PresentSpaceFrame = PresentScreen;
        ReleaseHeldKeys();
        AutopilotEngaged = false;
    }
};

// Engaging means EnterNavMap runs with AutopilotEngaged and AutopilotRedraw set. It marks ships in
// radar range by distance, clears shots and missiles, drops the patrol ship's tactical order,
// clears both destination fleet flags and steps the frame count.
TEST_F(AutopilotMapTest, EngagingSetsUpTheRadarAndClearsShotsAndMissiles) {
    uint16_t near = AddFighter(23050, 23000);
    uint16_t far = AddFighter(23900, 23000);
    uint16_t capital = AddCapital(23000, 23100);
    // The flags start opposite to what the expectations want, so the set-up must recompute both:
    // 50 cells away is inside range 500, while 900 cells away is outside it.
    Fighters[near].InRadarRange = false;
    Fighters[far].InRadarRange = true;
    Shots[7].Active = true;
    Missiles[3].Active = true;
    PatrolShip = far;
    Fighters[far].TacticalOrder = EscortEastOrder;
    DestinationFleetDestroyed = DestinationFleetLeft = true;
    RadarModel = 1;
    RadarRange = 500;
    AutopilotRedraw = true;
    EnterNavMap();
    EXPECT_EQ(1, Count("SetUpAutopilot"));
    EXPECT_TRUE(Fighters[near].InRadarRange);
    EXPECT_FALSE(Fighters[far].InRadarRange);
    EXPECT_TRUE(Capitals[capital].InRadarRange);
    EXPECT_FALSE(Shots[7].Active);
    EXPECT_FALSE(Missiles[3].Active);
    EXPECT_EQ(NoTacticalOrder, Fighters[far].TacticalOrder);
    EXPECT_FALSE(DestinationFleetDestroyed || DestinationFleetLeft);
    // One step on from 1800.
    EXPECT_EQ(1801u, AutopilotFrame);
    EXPECT_FALSE(NavMapSectorMode);
    // Without a radar the range shrinks to 150; a patrol ship past the table changes nothing.
    RadarModel = 0;
    PatrolShip = 999;
    AutopilotRedraw = true;
    EnterNavMap();
    // With RadarModel 0 the range is set to 150 whatever value it held before.
    EXPECT_EQ(150, RadarRange);
    EXPECT_FALSE(Fighters[far].InRadarRange);
    // The frame count runs round from 7999 to 1.
    AutopilotFrame = 7999;
    EnterNavMap();
    EXPECT_EQ(1u, AutopilotFrame);
}

// With the autopilot off, a pending redraw is only cleared: there is no set-up, shots stay active
// and the patrol ship keeps its order.
TEST_F(AutopilotMapTest, ARedrawFlagOutlivingTheAutopilotWipesNothing) {
    AutopilotEngaged = false;
    AutopilotRedraw = true;
    Shots[2].Active = true;
    PatrolShip = AddFighter(23100, 23000);
    Fighters[PatrolShip].TacticalOrder = JumpOutOrder;
    EnterNavMap();
    EXPECT_EQ(0, Count("SetUpAutopilot"));
    EXPECT_FALSE(AutopilotRedraw);
    EXPECT_TRUE(Shots[2].Active);
    EXPECT_EQ(JumpOutOrder, Fighters[PatrolShip].TacticalOrder);
}

TEST_F(AutopilotMapTest, EachPassRacesSixTicksAndWaitsOnceEveryHundredFrames) {
    // AutopilotWait gives 18, 16, 10 and 4 ms for speeds 1, 2, 5 and 8, which is twenty less twice
    // the speed. Speed 9 gives 1, and speeds 0 and 10 give no wait.
    struct Case {
        uint8_t speed;
        int wait;
    } cases[] = {{1, 18}, {2, 16}, {5, 10}, {8, 4}, {9, 1}, {0, 0}, {10, 0}};
    for (const Case& c : cases) EXPECT_EQ(c.wait, AutopilotWait(c.speed)) << int(c.speed);
    AutopilotSpeed = 1;
    uint32_t ticksBefore = GameTicks;
    // 200 passes from frame 1800 reach 2000, and each pass adds 6 game ticks, 1200 in all.
    for (int i = 0; i < 200; i++) RunNavMap();
    EXPECT_TRUE(AutopilotEngaged);
    EXPECT_EQ(2000u, AutopilotFrame);
    EXPECT_EQ(ticksBefore + 1200, GameTicks);
    // Frames 1900 and 2000 wait 18 ms each; nothing else waits.
    std::vector<int> waits;
    for (const auto& h : Heard)
        if (h.first == "DelayMs") waits.push_back(h.second);
    EXPECT_EQ(std::vector<int>({18, 18}), waits);
}

// Carrying minute 9 over to 10 runs mission expiry and system control once, but resupply and
// distant-fleet moves four times, as counted in the trace.
TEST_F(AutopilotMapTest, TheClockStepsOfAGameMinuteRunUnderTheAutopilot) {
    GameMinute = 9;
    GameTicks = 1;
    for (int i = 0; i < 1000; i++) RunNavMap();  // 6000 ticks
    EXPECT_EQ(10, GameMinute);
    EXPECT_EQ(1, Count("ExpireMissions"));
    EXPECT_EQ(1, Count("UpdateSystemControl"));
    EXPECT_EQ(4, Count("ResupplyFleets"));
    EXPECT_EQ(4, Count("MoveDistantFleets"));
}

TEST_F(AutopilotMapTest, TheMapIsRedrawnAtMostEveryFiftyMilliseconds) {
    // A redraw needs at least 50 ms since AutopilotLastDraw, so 50 redraws and 49 does not. Each
    // redraw is presented once, and the banner's colour follows the frame number as the table
    // gives it.
    struct Case {
        uint32_t frame;
        uint32_t elapsed;
        bool redraw;
        uint8_t colour;
    } cases[] = {
        {1899, 50, true, 8}, {1899, 49, false, 0}, {1999, 400, true, 6},
        {3999, 60, true, 14}, {5999, 60, true, 6}, {7899, 60, true, 6},
    };
    for (const Case& c : cases) {
        // A cleared screen lets the no-redraw case check that the banner cell is still blank.
        ClearScreen();
        Heard.clear();
        AutopilotFrame = c.frame;
        // The last draw is set to now and the clock then moved on by elapsed, so the gap is
        // exactly c.elapsed.
        AutopilotLastDraw = FakeNow;
        FakeNow += c.elapsed;
        RunNavMap();
        EXPECT_EQ(c.redraw ? 1 : 0, Count("RedrawAutopilotMap")) << c.frame;
        EXPECT_EQ(c.redraw ? 1 : 0, Count("PresentScreen")) << c.frame;
        if (!c.redraw) {
            EXPECT_EQ(' ', ScreenBuffer[55][12].Glyph);
            continue;
        }
        EXPECT_EQ(FakeNow, AutopilotLastDraw);
        EXPECT_EQ("AUTOPILOT ENGAGED", ScreenRowText(12, 55, 71)) << c.frame;
        EXPECT_EQ(c.colour, ScreenBuffer[55][12].Colour) << c.frame;
        // The date line shows the first 11 characters of the formatted date and time.
        EXPECT_EQ(FormatDateTimeSeconds().substr(0, 11), ScreenRowText(22, 55, 65));
        EXPECT_EQ("Loye System", ScreenRowText(3, 18, 28));
        EXPECT_EQ(7, ScreenBuffer[PlayerMapColumn][PlayerMapRow].Glyph);
        EXPECT_EQ(11, ScreenBuffer[PlayerMapColumn][PlayerMapRow].Colour);
        EXPECT_EQ("[\x0F]", ScreenRowText(12, 26, 28));  // Basin
    }
}

// A pass with AutopilotRedraw set presents the whole screen once and clears the flag. Later passes
// present only on the frame and time schedule.
TEST_F(AutopilotMapTest, TheFirstPassShowsTheWholeScreenAndLaterOnesOnlyChanges) {
    AutopilotRedraw = true;
    RunNavMap();
    EXPECT_EQ(1, Count("PresentScreen"));
    EXPECT_FALSE(AutopilotRedraw);
    EXPECT_EQ("\xB3\xDB" "CURRENT", ScreenRowText(46, 21, 29));
    EXPECT_EQ(126, ScreenBuffer[23][46].Colour);
    // The 300th frame shows the screen again only when it was not just shown.
    struct Case {
        // The frame given is the value before the pass, which steps it by one, so 2099 becomes
        // 2100.
        uint32_t frame;
        uint32_t sinceDraw;
        int presents;
    } cases[] = {{2099, 10, 0}, {2098, 10, 0}, {2099, 60, 1}};
    for (const Case& c : cases) {
        Heard.clear();
        AutopilotFrame = c.frame;
        AutopilotLastDraw = FakeNow - c.sinceDraw;
        RunNavMap();
        EXPECT_EQ(c.presents, Count("PresentScreen")) << c.frame;
    }
}

// Esc ends the autopilot. Hail countdowns and the player's spin are reset, the target panel and
// the nav-map command are cleared, the screen is presented once with a last wait of 25 ms, and the
// destination's names are looked up.
TEST_F(AutopilotMapTest, EscStopsTheAutopilotAndClosesTheMap) {
    uint16_t ship = AddFighter(23100, 23000);
    Fighters[ship].HailCountdown = 5;
    Fighters[0].Spin = 3;
    Fighters[0].SpinStep = 2;
    FlightCommands[CmdOpenNavMap] = true;
    TargetPanelShowsTarget = true;
    AutopilotDelay = 4;
    // HoldKeys makes Esc read as held on the next pass, and ReleaseHeldKeys undoes it.
    HoldKeys({KeyEsc});
    RunNavMap();
    EXPECT_FALSE(AutopilotEngaged);
    EXPECT_EQ(0, Fighters[ship].HailCountdown);
    // The stop leaves the player's ship with a spin of -100, not 0.
    EXPECT_EQ(-100, Fighters[0].Spin);
    EXPECT_EQ(0, Fighters[0].SpinStep);
    EXPECT_FALSE(TargetPanelShowsTarget);
    EXPECT_EQ(0, AutopilotDelay);
    EXPECT_FALSE(FlightCommands[CmdOpenNavMap]);
    EXPECT_EQ(1, Count("PresentScreen"));
    EXPECT_EQ(25, Heard.back().second);  // the closing frame's wait
    EXPECT_EQ("Loye", UniverseSystemName);
    EXPECT_EQ("Basin", UniverseBaseName);  // the destination looked up
    // A quit request stops it the same way, without the wait.
    ReleaseHeldKeys();
    AutopilotEngaged = true;
    QuitRequested = true;
    Heard.clear();
    RunNavMap();
    EXPECT_FALSE(AutopilotEngaged);
    EXPECT_EQ(0, Count("DelayMs"));
    // QuitRequested is global, so it is cleared here for the tests that follow, as SetUp also
    // does.
    QuitRequested = false;
}

}  // namespace
