/*
 * Tests the per-frame space loop through a trace hook that records each named step with the frame
 * it came in and a value, then checks on which frames the steps ran, how often and with what
 * values. Each test starts from a reset scene with the global flight, clock and game flags set to
 * known values. The screen presentation does nothing, and CurrentFrame is advanced before every
 * SpaceFrame call. The tests cover the slow-block counters, the message line, frames on foot and
 * under the autopilot, frame time by game speed, command screens, the end of a wingman's contract,
 * and the world sub-steps of a game hour. The stranded-jump question is answered by scripted keys
 * in an off-screen window.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogue/hailreactions.h"
#include "dialogue/messageline.h"
#include "dialogue/wingmen.h"
#include "heldkeys.h"
#include "inputscript.h"
#include "missions/missionboards.h"
#include "platform/input.h"
#include "platform/options.h"
#include "platform/runstate.h"
#include "platform/screen.h"
#include "quests/questengine.h"
#include "space/flightcommands.h"
#include "loops/worldstep.h"
#include "space/flightstate.h"
#include "space/spaceframe.h"
#include "space/spacescene.h"
#include "space/systementry.h"
#include "spacefixture.h"
#include "testenv.h"
#include "testwindow.h"
#include "missions/lifecycle.h"
#include "missions/missionresult.h"
#include "trade/market.h"
#include "world/clock.h"
#include "world/credits.h"
#include "world/gamestate.h"
#include "world/loophooks.h"
#include "world/missionrecords.h"
#include "world/playerstate.h"
#include "world/questrecords.h"
#include "world/ships.h"
#include "world/starmap.h"

namespace {

// Every traced step with the frame it came in and its value.
struct TracedStep {
    // The name the frame passed to SpaceTraceHook; FramesOf, ValueOf and CountOf match it exactly.
    std::string Step;
    // CurrentFrame at the time of the call, so a step traced inside the first Frames call of a
    // test is frame 1.
    int Frame;
    // The number passed with the step; for RecordMovieFrame it is the frame time the recorder
    // gets, checked against SpaceFrameTime.
    int Value;
};
// Shared by every test in the file; SetUp clears it, and tests that run in phases clear it again
// between them.
std::vector<TracedStep> Trace;
int CurrentFrame = 0;

// Installed as SpaceTraceHook in SetUp; appends each step in call order, stamped with the current
// frame.
void RecordStep(const char* step, int value) { Trace.push_back({step, CurrentFrame, value}); }

// Frames in trace order with one entry per call, so a step traced twice in one frame appears
// twice.
std::vector<int> FramesOf(const std::string& step) {
    std::vector<int> frames;
    for (const TracedStep& t : Trace)
        if (t.Step == step) frames.push_back(t.Frame);
    return frames;
}

// Reads the first matching entry only and gives -1 when the step never came, so a test whose value
// matters clears Trace first.
int ValueOf(const std::string& step) {
    for (const TracedStep& t : Trace)
        if (t.Step == step) return t.Value;
    return -1;
}

int CountOf(const std::string& step) { return static_cast<int>(FramesOf(step).size()); }

// Assigned to PresentSpaceFrame in SetUp so a frame shows nothing; PresentScreen is still traced
// and counted.
void NoPresent() {}

class SpaceFrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetSpaceScene(20000, 20000);
        GameSpeed = 0;  // no waiting
        QuitRequested = false;
        GameRunning = true;
        GameOver = false;
        EndSpaceLoop = false;
        // The on-foot test sets this false, and then the first of every two calls does the frame's
        // work.
        HalfRateToggle = true;
        WorldTickCounter = 0;
        MessageLineToggle = false;
        RepairNanobots = 0;
        RepairDroidFitted = false;
        QuestRunning = false;
        // A fixed clock at 10:25 and 0 ticks; the slow-work test measures elapsed time as
        // (GameMinute - 25) * 6000 + GameTicks, so a minute is 6000 ticks.
        GameYear = 2671;
        GameDay = 11;
        GameHour = 10;
        GameMinute = 25;
        GameTicks = 0;
        PresentSpaceFrame = NoPresent;
        Trace.clear();
        CurrentFrame = 0;
        // Hooked only after the resets and the cleared trace, so only the frames the tests run are
        // recorded.
        SpaceTraceHook = RecordStep;
    }
    // Unhooked so code run after this fixture pushes nothing into Trace.
    void TearDown() override { SpaceTraceHook = nullptr; }
    // Advances CurrentFrame before each SpaceFrame, so the n-th call of a test is frame n and
    // lines up with EveryNth lists.
    static void Frames(int n) {
        for (int i = 0; i < n; i++) {
            CurrentFrame++;
            SpaceFrame();
        }
    }
};

// Multiples of n up to and including upTo: EveryNth(11, 22) is {11, 22}, and EveryNth(11, 1111)
// has 101 entries.
std::vector<int> EveryNth(int n, int upTo) {
    std::vector<int> frames;
    for (int f = n; f <= upTo; f += n) frames.push_back(f);
    return frames;
}

}  // namespace

TEST_F(SpaceFrameTest, TheSlowWorkRunsOnItsCounters) {
    // A nonzero nanobot store, under which RunNanobotRepair is traced.
    RepairNanobots = 5;
    Frames(1111);
    // 1111 frames hold 101 slow blocks, on frames 11, 22, ..., 1111; the throttle updates on every
    // 4th frame.
    EXPECT_EQ(EveryNth(11, 1111), FramesOf("SlowBlock"));
    EXPECT_EQ(EveryNth(4, 1111), FramesOf("UpdatePlayerThrottle"));
    EXPECT_EQ(std::vector<int>{1111}, FramesOf("UpdateFleetSpeeds"));  // the 101st slow block
    // Mission nav points every 4th slow block, the nanobots every 20th (not the first).
    EXPECT_EQ(26, CountOf("CheckMissionNavPoints"));
    // Slow block k comes on frame 11k, so blocks 21, 41, 61, 81 and 101 are frames 231 to 1111.
    EXPECT_EQ((std::vector<int>{21 * 11, 41 * 11, 61 * 11, 81 * 11, 101 * 11}), FramesOf("RunNanobotRepair"));
    // 1111 frames of 9 ticks make 9999 ticks, which is one minute of 6000 plus 3999 ticks: 10:26
    // with GameTicks 3999.
    EXPECT_EQ(1111 * 9, (GameMinute - 25) * 6000 + GameTicks);  // nine ticks a frame
    // Presented once per frame, through the empty NoPresent.
    EXPECT_EQ(1111, CountOf("PresentScreen"));
    // The next flight starts its slow blocks afresh but the fleet count goes on.
    Frames(600 - 1111 % 600);
    uint8_t carried = WorldTickCounter;
    // A carried count of 0 would make the second check the same as a fresh start.
    ASSERT_GT(carried, 0);
    // Reset by hand as a new flight would reset it, while WorldTickCounter keeps its value.
    SlowTickCounter = 0;
    Trace.clear();
    CurrentFrame = 0;
    // At 11 frames per slow block, 101 - carried more blocks bring the carried count to 101, and
    // fleet speeds update only on the last frame of the run.
    Frames(11 * (101 - carried));
    EXPECT_EQ(std::vector<int>{11 * (101 - carried)}, FramesOf("UpdateFleetSpeeds"));
}

// One character is typed per step of the line, and the line steps on every second frame.
TEST_F(SpaceFrameTest, TheMessageLineIsDrawnEverySecondFrame) {
    ShowMessageLine(2, "", "FIRST");
    Frames(1);
    // Row 49, columns 0 to 2: the first frame types the first letter.
    EXPECT_EQ(" F ", ScreenRowText(49, 0, 2));
    // Replaced between frames: the next frame is an off frame and keeps the old letter, and the
    // frame after it types the new line's first letter.
    ShowMessageLine(2, "", "SECOND");
    Frames(1);
    EXPECT_EQ(" F ", ScreenRowText(49, 0, 2));
    Frames(1);
    EXPECT_EQ(" S ", ScreenRowText(49, 0, 2));
    Frames(2);
    // Two frames make one step: the second letter appears.
    EXPECT_EQ(" SE ", ScreenRowText(49, 0, 3));
}

TEST_F(SpaceFrameTest, WalkingAboardTheFrameWorksOnEverySecondCallWithoutDrawingOrTime) {
    PlayerOnFoot = true;
    // False makes the first of the two calls do the frame's work.
    HalfRateToggle = false;
    uint16_t ticks = GameTicks;
    Frames(2);
    EXPECT_EQ(1, ThrottleTick);  // the work of one frame
    EXPECT_EQ(1, SlowTickCounter);
    // On foot, frames do not advance game time, and nothing is presented or recorded.
    EXPECT_EQ(ticks, GameTicks);
    EXPECT_EQ(0, CountOf("PresentScreen"));
    EXPECT_EQ(0, CountOf("RecordMovieFrame"));
    Frames(42);
    // Calls 1, 3, 5, ... do the work, so the 11th working call is call 21 and the 22nd is call 43.
    EXPECT_EQ((std::vector<int>{21, 43}), FramesOf("SlowBlock"));  // the first call works, then every second
    // Put back because PlayerOnFoot is global and the other tests fly.
    PlayerOnFoot = false;
}

TEST_F(SpaceFrameTest, UnderTheAutopilotTheMapDrawsAndPacesAndTheFrameOnlyMoves) {
    Fighters[0].Speed = Fighters[0].SetSpeed = 90;
    Fighters[0].Course = 9;
    ScreenBuffer[10][10] = {'#', 15};
    uint16_t ticks = GameTicks;
    for (int i = 0; i < 22; i++) {
        // Both flags are set before every frame, so each of the 22 frames starts under the same
        // autopilot state.
        AutopilotEngaged = true;
        AutopilotFrame = 1;  // the map neither redraws nor waits
        Frames(1);
    }
    EXPECT_EQ(22, CountOf("RunNavMap"));
    EXPECT_EQ(0, CountOf("PresentScreen"));
    EXPECT_EQ(0, CountOf("RecordMovieFrame"));
    // 22 frames of 6 ticks add 132 ticks, taken modulo 6000 for the minute rolling over.
    EXPECT_EQ((ticks + 22 * 6) % 6000, GameTicks);  // only the map's six sub-steps a frame
    EXPECT_EQ('#', ScreenBuffer[10][10].Glyph);  // nothing drawn
    EXPECT_GT(PlayerSpaceX, 20000);
    // Slow blocks keep their 11-frame count under the autopilot.
    EXPECT_EQ(EveryNth(11, 22), FramesOf("SlowBlock"));
    EXPECT_EQ(std::vector<int>{11}, FramesOf("AcquireTargets"));  // counter 0 is divisible by 4; 1 is not
    // While AutopilotDelay runs the ship is not moved.
    uint16_t x = PlayerSpaceX;
    AutopilotEngaged = true;
    // A delay of 3 drops by one in a frame while the position stays put.
    AutopilotDelay = 3;
    Frames(1);
    EXPECT_EQ(2, AutopilotDelay);
    EXPECT_EQ(x, PlayerSpaceX);
}

TEST_F(SpaceFrameTest, TheFrameTimeByGameSpeedGoesToTheRecorder) {
    // Game speeds 1 to 9 step the frame time down from 70 to 8; speeds 0 and 10 give 0, for which
    // no DelayMs is traced.
    struct Case { uint8_t speed; int time; } cases[] = {
        {1, 70}, {2, 60}, {3, 50}, {4, 40}, {5, 30}, {6, 20}, {7, 16}, {8, 12}, {9, 8}, {0, 0}, {10, 0},
    };
    for (const Case& c : cases) {
        // Cleared per case so ValueOf reads this frame's entry and not an earlier case's.
        Trace.clear();
        GameSpeed = c.speed;
        Frames(1);
        ASSERT_EQ(1, CountOf("RecordMovieFrame")) << int(c.speed);
        EXPECT_EQ(c.time, ValueOf("RecordMovieFrame")) << int(c.speed);
        EXPECT_EQ(c.time, SpaceFrameTime(c.speed));
        if (c.time == 0) {
            EXPECT_EQ(0, CountOf("DelayMs")) << int(c.speed);
        }
    }
    // A quit skips the wait and ends the flight as a lost game.
    GameSpeed = 1;
    // Speed 1 would otherwise wait 70, so the absent DelayMs shows the quit skipped the wait.
    QuitRequested = true;
    Trace.clear();
    Frames(1);
    EXPECT_EQ(0, CountOf("DelayMs"));
    EXPECT_TRUE(EndSpaceLoop);
    EXPECT_TRUE(GameOver);
    QuitRequested = false;
}

TEST_F(SpaceFrameTest, CommandsOpenTheirScreensAfterTheFrame) {
    // The frame's own poll sees no key; the navigation map's first poll sees Esc.
    static int polls;
    // Static so the captureless lambda can reach it as the hook; reset here because a static keeps
    // its count between runs.
    polls = 0;
    PollInputHook = [] {
        if (++polls >= 2) KeyHeld[KeyEsc] = true;
    };
    FlightCommands[CmdOpenNavMap] = true;
    Frames(1);
    // Unhooked before Esc is held through HoldKeys, so later frames see only the held keys.
    PollInputHook = nullptr;
    EXPECT_EQ(1, CountOf("RunNavMap"));
    EXPECT_FALSE(FlightCommands[CmdOpenNavMap]);  // the map closed
    HoldKeys({KeyEsc});  // Esc opens the menu and answers its question No
    Frames(1);
    ReleaseHeldKeys();
    EXPECT_FALSE(FlightCommands[CmdOpenGameMenu]);  // the menu was answered: back in flight
    EXPECT_FALSE(EndSpaceLoop);
    // An exit command ends the loop on the next frame as a lost game.
    FlightCommands[CmdExitGame] = true;
    Frames(1);
    EXPECT_TRUE(EndSpaceLoop);
    EXPECT_TRUE(GameOver);
}

TEST_F(SpaceFrameTest, TheWingmanLeavesOnceInViewWhenHisContractEnds) {
    CurrentSystem = 2;
    EnterSystem(2);  // the nav points his pilot flies to
    WingmanHired = true;
    HiredWingmanMinutes = 0;
    WingmanReputation = 20;
    // Stored as the wingman's slot; at (25000, 25000) he is outside the view around the player at
    // (20000, 20000), so three frames pass with the state still 0.
    WingmanShip = AddFighter(25000, 25000);  // out of view
    Frames(3);
    EXPECT_EQ(0, WingmanContractState);
    FighterRecord& w = Fighters[WingmanShip];
    // Moved into view, where the end of his contract begins.
    w.X = 20010;
    w.Y = 20005;
    Frames(1);
    EXPECT_EQ(1, WingmanContractState);  // his time is up: he is about to say so
    // Ten frames to his word, the radio counting the first of them in the same frame.
    EXPECT_EQ(9, w.HailCountdown);
    Frames(1);
    EXPECT_TRUE(WingmanHired);  // still to speak
    // Counted down by hand to skip the rest of the wait.
    w.HailCountdown = 0;
    Frames(1);
    EXPECT_FALSE(WingmanHired);
    // Leaving raises his reputation from 20 to 35 and gives him an order of 4 to 6 and a waypoint
    // away.
    EXPECT_EQ(35, WingmanReputation);
    EXPECT_GE(w.Order, 4);
    EXPECT_LE(w.Order, 6);
    EXPECT_NE(0, w.WaypointX);
    // LookUpUniverse fills UniverseNavX for the nav point his Target names, and that is the
    // waypoint he flies to.
    LookUpUniverse(CurrentSystem, static_cast<uint8_t>(w.Target));
    EXPECT_EQ(UniverseNavX, w.WaypointX);
    // Reset for the tests that follow, since the contract state is global.
    WingmanContractState = 0;
}

// The hired wingman's words as the frames run, until `text` is said or
// `limit` frames pass; true when it was said.
bool FramesUntilSaid(const std::string& text, int limit) {
    // Also advances CurrentFrame so traced steps keep their frame numbers; the speaker is compared
    // in upper case, as the line shows it.
    for (int i = 0; i < limit; i++) {
        CurrentFrame++;
        SpaceFrame();
        if (MessageText == text && MessageSpeaker == "RICK DALTON") return true;
    }
    return false;
}

// The hired wingman in view at the end of his contract: no minutes left, six hours offered at a
// fee of 500, and 1000 credits, enough for one renewal.
struct WingmanContract : SpaceFrameTest {
    uint16_t W = 0;
    void SetUp() override {
        SpaceFrameTest::SetUp();
        CurrentSystem = 2;
        EnterSystem(2);
        // Cleared so a line left by EnterSystem or an earlier test cannot satisfy FramesUntilSaid.
        ForgetMessageLine();
        WingmanHired = true;
        WingmanContractState = 0;
        HiredWingmanHours = 6;
        HiredWingmanFee = 500;
        HiredWingmanMinutes = 0;
        PlayerCredits = 1000;
        W = AddFighter(20010, 20005);
        Fighters[W].Name = "Rick Dalton";
        WingmanShip = W;
    }
    // Puts the global contract state back to none for the tests that follow.
    void TearDown() override {
        WingmanHired = false;
        WingmanContractState = 0;
        HiredWingmanHours = 0;
        HiredWingmanFee = HiredWingmanMinutes = 0;
        PlayerCredits = 0;
        SpaceFrameTest::TearDown();
    }
    // Answers the wingman's hail; the tests use choice 1 to renew and 2 to decline.
    void Answer(uint8_t choice) { ReactToHail(W, false, choice, "Rick Dalton"); }
};

TEST_F(WingmanContract, SixHoursRenewedOnceThenHeTakesHisLeave) {
    ASSERT_TRUE(FramesUntilSaid("Time's up. Want to hire me for another 6 hours?", 40));
    // State 2 means he has asked, and 5 minutes of grace run for the answer.
    EXPECT_EQ(2, WingmanContractState);
    EXPECT_EQ(5, HiredWingmanMinutes);
    Answer(1);
    // State 3: the renewal is accepted and waits for his confirmation.
    EXPECT_EQ(3, WingmanContractState);
    ASSERT_TRUE(FramesUntilSaid("Excellent!", 400));
    // Renewed for 6 hours, or 360 minutes, and the fee of 500 leaves 500 of the 1000 credits.
    EXPECT_EQ(360, HiredWingmanMinutes);
    EXPECT_EQ(0, WingmanContractState);
    EXPECT_DOUBLE_EQ(500, PlayerCredits);
    HiredWingmanMinutes = 0;  // the six hours have passed
    ASSERT_TRUE(FramesUntilSaid("Time's up. Good luck!", 400));
    // State 100: he is leaving, two frames later he is gone, and no further fee was taken.
    EXPECT_EQ(100, WingmanContractState);
    Frames(2);
    EXPECT_FALSE(WingmanHired);
    EXPECT_DOUBLE_EQ(500, PlayerCredits);
}

TEST_F(WingmanContract, TooFewCreditsOrADeclineEndTheContract) {
    struct Case {
        uint8_t choice;
        double credits;
        const char* line;
    } cases[] = {{1, 499, "You haven't got enough credits."}, {2, 1000, "All right. Good luck!"}};
    for (const Case& c : cases) {
        // TearDown and SetUp restart the fixture, so each case begins at a fresh end of contract.
        TearDown();
        SetUp();
        // 499 is one short of the fee of 500.
        PlayerCredits = c.credits;
        ASSERT_TRUE(FramesUntilSaid("Time's up. Want to hire me for another 6 hours?", 40)) << c.line;
        Answer(c.choice);
        ASSERT_TRUE(FramesUntilSaid(c.line, 400)) << c.line;
        EXPECT_EQ(100, WingmanContractState);
        EXPECT_EQ(0, HiredWingmanMinutes);
        EXPECT_DOUBLE_EQ(c.credits, PlayerCredits);
        Frames(2);
        EXPECT_FALSE(WingmanHired) << c.line;
    }
}

TEST_F(WingmanContract, UnansweredHeLeavesAfterTheGraceWithoutAWord) {
    ASSERT_TRUE(FramesUntilSaid("Time's up. Want to hire me for another 6 hours?", 40));
    Frames(30);
    EXPECT_TRUE(WingmanHired);  // the five minutes of grace still run
    ForgetMessageLine();
    // Ends the grace by hand; he leaves within two frames without a word, so the cleared line
    // stays empty.
    HiredWingmanMinutes = 0;
    Frames(2);
    EXPECT_FALSE(WingmanHired);
    EXPECT_TRUE(MessageText.empty());
}

TEST_F(WingmanContract, AHostileWingmanNeverBeginsTheEndOfHisContract) {
    // An attitude of -20 keeps the end of the contract from beginning over 300 frames.
    Fighters[W].Attitude = -20;
    EXPECT_FALSE(FramesUntilSaid("Time's up. Want to hire me for another 6 hours?", 300));
    EXPECT_EQ(0, WingmanContractState);
    EXPECT_TRUE(WingmanHired);
}

TEST_F(SpaceFrameTest, TheSubStepsOfAGameHourRunTheirHooks) {
    // One tick before 10:00; 360000 sub-steps of one tick are 60 minutes of 6000 ticks, ending one
    // tick before 11:00.
    GameHour = 9;
    GameMinute = 59;
    GameTicks = 5999;
    HiredWingmanMinutes = 100;
    QuestRunning = true;
    QuestTimers.Fill({});
    // Timer 2 runs from 0; 3600 counts in 360000 ticks is one count per 100 ticks.
    QuestTimers[2] = {.Value = 0, .Running = true};
    QuestTimers[4] = {.Value = 2000000000, .Running = true};
    MissionResultQueue.Fill({});
    MissionResultQueue[1] = {.Code = 10, .Position = 7};
    MissionResultQueue[3] = {.Code = 110, .Position = 2};
    std::vector<std::string> shown;
    // Static so the captureless lambda, which must convert to the notice hook, can reach the local
    // vector.
    static std::vector<std::string>* notices;
    notices = &shown;
    ShowMissionNotice = [](const std::string& title, const std::string& status) {
        notices->push_back(title + " " + status);
    };
    // Both counters start from 0 and both latches are open, so every crossing in the hour counts.
    uint8_t boards = BoardRefreshPending = 0, market = MarketHoursPending = 0;
    BoardRefreshLatch = MarketHourLatch = false;
    for (int i = 0; i < 360000; i++) WorldSubStep(SpaceFrameStep);
    EXPECT_EQ(10, GameHour);
    EXPECT_EQ(59, GameMinute);
    EXPECT_EQ(5999, GameTicks);
    // In the hour, missions and fleet battles run 60 times, resupply and distant fleets 240 times,
    // system control 6 times and news once.
    EXPECT_EQ(60, CountOf("ExpireMissions"));
    EXPECT_EQ(60, CountOf("ResolveFleetBattles"));
    EXPECT_EQ(240, CountOf("ResupplyFleets"));
    EXPECT_EQ(240, CountOf("MoveDistantFleets"));
    EXPECT_EQ(6, CountOf("UpdateSystemControl"));
    EXPECT_EQ(1, CountOf("UpdateNewsAndMarketEvents"));
    // The hour crosses 10:00 and 10:30, two half-hour marks, and one hour mark for the market.
    EXPECT_EQ(boards + 2, BoardRefreshPending);
    EXPECT_EQ(market + 1, MarketHoursPending);
    // 100 minutes less the 60 that passed.
    EXPECT_EQ(40, HiredWingmanMinutes);
    EXPECT_EQ(3600, CountOf("QuestTimer"));  // only timer 2 counts
    EXPECT_EQ(3600, QuestTimers[2].Value);
    EXPECT_EQ(2000000000, QuestTimers[4].Value);
    // Each notice shows ten game seconds after it was queued, then its entry is free.
    ShowMissionNotice = ShowMissionResult;
    // Notices come in queue order, titled by Position; Code 10 shows COMPLETED and 110 shows
    // FAILED.
    EXPECT_EQ((std::vector<std::string>{"7 COMPLETED", "2 FAILED"}), shown);
    EXPECT_EQ(0, MissionResultQueue[1].Code);
    EXPECT_EQ(0, MissionResultQueue[3].Code);
    QuestRunning = false;
}

TEST_F(SpaceFrameTest, TheHalfHourlyCountersRiseOncePerMoment) {
    GameMinute = 29;
    GameTicks = 5999;
    BoardRefreshPending = 240;
    BoardRefreshLatch = false;
    WorldSubStep(SpaceFrameStep);  // 10:30: the counter stays at its ceiling
    EXPECT_EQ(240, BoardRefreshPending);
    EXPECT_TRUE(BoardRefreshLatch);
    // A count below the ceiling, so only the latch can keep it at 3.
    BoardRefreshPending = 3;
    GameMinute = 29;
    GameTicks = 5999;
    WorldSubStep(SpaceFrameStep);  // the same moment again: the latch holds the count
    EXPECT_EQ(3, BoardRefreshPending);
    // The next tick is past the moment and opens the latch again.
    WorldSubStep(SpaceFrameStep);
    EXPECT_FALSE(BoardRefreshLatch);
}

// The stranded-jump question waits for an answer in the window.
class StrandedJumpTest : public SpaceFrameTest {
protected:
    TestFolder Folder;
    void SetUp() override {
        SpaceFrameTest::SetUp();
        // The question is read from the window's screen, so without a window the test stops here.
        ASSERT_TRUE(OpenOffscreenTestWindow()) << SDL_GetError();
    }
    void TearDown() override {
        // The script is stopped before the window closes, in case a case ended with keys still
        // queued.
        StopInputScript();
        CloseOffscreenTestWindow();
        SpaceFrameTest::TearDown();
    }
};

TEST_F(StrandedJumpTest, AYesStartsTheJumpAndFleeingASearchIsFined) {
    NavPointCount = 2;
    // A jump point one diagonal cell from the player at (20000, 20000).
    NavPoints[2] = {.IsJumpPoint = true, .Target = 5, .X = 20001, .Y = 19999};
    Fighters[0].Speed = Fighters[0].SetSpeed = ThrottleSetting = 30;
    struct Case { bool yes; bool search; int32_t finesBefore, finesAfter; } cases[] = {
        {false, true, 100, 100},
        {true, false, 100, 100},
        {true, true, 100, 600},
        {true, true, 2147483547, 2147483647},
    };
    for (const Case& c : cases) {
        // Reset per case so a jump started by the previous case does not show in this one.
        JumpFrame = 0;
        JumpPointX = JumpPointY = 0;
        ContrabandSearchTimer = c.search ? 5 : 0;
        OutstandingFines = c.finesBefore;
        // One below the limit of 250 that the last part checks.
        CriminalOffences[12] = 249;
        StrandedJumpWarning = true;
        std::vector<ScriptStepRecord> steps;
        // Up moves the answer from the default No to yes once row 21 shows the question; Return
        // alone answers No.
        if (c.yes) steps.push_back(TapKey(SDLK_UP, ScreenShows(21, "Are you sure you want to jump?")));
        steps.push_back(TapKey(SDLK_RETURN));
        StartInputScript(steps);
        ConfirmStrandedJump();
        StopInputScript();
        EXPECT_FALSE(StrandedJumpWarning);
        EXPECT_EQ(c.yes ? 1 : 0, JumpFrame);
        // Fleeing a search fines 500; from 2147483547 the sum would pass the int32 maximum, and
        // the fines stop at 2147483647.
        EXPECT_EQ(c.finesAfter, OutstandingFines);
        EXPECT_EQ(c.yes && c.search ? 250 : 249, CriminalOffences[12]);
        if (c.yes) {
            EXPECT_EQ(20001, JumpPointX);
            // Starting the jump stops the ship and zeroes the throttle.
            EXPECT_EQ(0, Fighters[0].Speed);
            EXPECT_EQ(0, ThrottleSetting);
        }
    }
    // The offence count stops at 250.
    StrandedJumpWarning = true;
    // A running search with the count already at 250, where it stays.
    ContrabandSearchTimer = 1;
    StartInputScript({TapKey(SDLK_UP), TapKey(SDLK_RETURN)});
    ConfirmStrandedJump();
    EXPECT_EQ(250, CriminalOffences[12]);
}
