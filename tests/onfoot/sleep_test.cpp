// Sleep in the rented room, in SDL's offscreen window with the waits counted: how
// long it lasts, who is too awake to sleep, dying in one's sleep, the quest timers
// and the hourly counters, the one catch-up after waking, the people wandering
// about meanwhile, and the chooser under the bed.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "inputscript.h"
#include "mapfixture.h"
#include "missions/missionboards.h"
#include "onfoot/onfootworld.h"
#include "onfoot/sleep.h"
#include "platform/random.h"
#include "platform/runstate.h"
#include "platform/screen.h"
#include "quests/questengine.h"
#include "loops/worldstep.h"
#include "testenv.h"
#include "testwindow.h"
#include "trade/market.h"
#include "world/characters.h"
#include "world/clock.h"
#include "world/gamestate.h"
#include "world/onfootobjects.h"
#include "world/questrecords.h"
#include "world/walkingmap.h"

namespace {

// Counts every call to the SleepWait hook while CountWait replaces it. Each call stands for one
// pause of the sleep scene, so the tests can count pauses without real time passing.
int WaitCount = 0;
std::set<std::string> Messages;  // what row 25 showed at the waits
// Stands in for SleepWait during these tests. It counts the pause and records the trimmed text of
// screen row 25 at that moment. A message that stays up for many waits lands in the set only once.
void CountWait(uint16_t) {
    WaitCount++;
    std::string row = ScreenRowText(25, 1, 78);
    // An all-blank row has no non-blank character and adds nothing, so no empty string ever enters
    // Messages.
    size_t first = row.find_first_not_of(' ');
    // Keeps the text from the first to the last non-blank column. For the row "  Hi  ", first is 2
    // and the last is 3, so the length is 2 and the result is "Hi".
    if (first != std::string::npos) Messages.insert(row.substr(first, row.find_last_not_of(' ') - first + 1));
}

// Counts each step name passed to SpaceTraceHook, so the tests can check how often each world step
// ran during a sleep.
std::map<std::string, int> Steps;
// When set, the first WanderWhileAsleep step ends the game, which stands for dying in the middle
// of the first sleep cycle.
bool DieAtFirstWander = false;
void CountStep(const char* step, int) {
    Steps[step]++;
    if (DieAtFirstWander && std::string(step) == "WanderWhileAsleep") GameOver = true;
}

// Two rooms side by side: 'A' (2..30) and 'B' (32..60), joined by a doorway at (31, 10).
MapFixture TwoRooms() {
    // Room 'A' covers columns 2 to 30 and room 'B' covers 32 to 60, so column 31 lies between
    // them. The only way through at row 10 is the cell set below.
    MapFixture map;
    map.Room(2, 2, 30, 20, 'A');
    map.Room(32, 2, 60, 20, 'B');
    map.Set(31, 10, 250, 'i', 'Y');
    return map;
}

class Sleep : public ::testing::Test {
protected:
    TestFolder Folder;
    // Holds the game's own wait hook so TearDown can put it back after CountWait has replaced it.
    void (*SavedWait)(uint16_t) = nullptr;
    // The hooks are swapped before any sleep runs, so every pause and world step of the test is
    // counted. Reset then puts the clock at the fixed start that MinutesSlept measures from.
    void SetUp() override {
        ASSERT_TRUE(OpenOffscreenTestWindow()) << SDL_GetError();
        SavedWait = SleepWait;
        SleepWait = CountWait;
        SpaceTraceHook = CountStep;
        BuildCommodityMarket(true);
        LoadRooms();
        Reset();
    }
    // Puts back the shared globals these tests change, so later tests in the run start from the
    // game's own state.
    void TearDown() override {
        StopInputScript();
        SleepWait = SavedWait;
        SpaceTraceHook = nullptr;
        DieAtFirstWander = false;
        GameOver = false;
        QuestRunning = false;
        QuestTimers.Fill(QuestTimerRecord{});
        OnBase = false;
        ResetCharactersToPlayer();
        CloseOffscreenTestWindow();
    }
    // Rebuilds the two rooms and makes character 0 the only person. He stands at (5, 5) in room
    // 'A' and is marked as that cell's occupant. WhoWandersWhereWhileThePlayerSleeps calls this
    // again for each case to start from a fresh map.
    static void LoadRooms() {
        TwoRooms().Load();
        ResetCharactersToPlayer();
        Characters[0] = CharacterRecord{};
        Characters[0].Present = true;
        PlayerX = Characters[0].X = 5;
        PlayerY = Characters[0].Y = 5;
        WalkingMap[5][5].Occupant = 0;
        ViewOriginX = ViewOriginY = 0;
        OnBase = true;
        PlayerOnFoot = false;
    }
    // Sets the clock to day 11, 10:25, with the ticks at 0, and clears the counters and the hourly
    // pending and latch values, so each case in a loop measures its own sleep.
    void Reset() {
        WaitCount = 0;
        Messages.clear();
        Steps.clear();
        GameOver = false;
        PlayerWounds.Fill(WoundRecord{});  // a wound left by another test would bleed him to death
        GameYear = 2671;
        GameDay = 11;
        GameHour = 10;
        GameMinute = 25;
        GameTicks = 0;
        BoardRefreshPending = MarketHoursPending = 0;
        BoardRefreshLatch = MarketHourLatch = false;
    }
    // Places a person of the given stance and state at (x, y) on the base and marks the map cell
    // as theirs. The time budget of 100 is enough for one wander step, as the later 10-budget case
    // shows by contrast.
    static uint8_t Add(int x, int y, uint8_t stance, uint8_t state) {
        uint8_t i = AllocCharacter();
        CharacterRecord& c = Characters[i];
        c.X = static_cast<uint8_t>(x);
        c.Y = static_cast<uint8_t>(y);
        c.Stance = stance;
        c.State = state;
        c.TimeBudget = 100;
        c.ShipIndex = OnTheBase;
        WalkingMap[x][y].Occupant = i;
        return i;
    }
};

// Minutes from 2671.011.10:25 to now.
int MinutesSlept() { return (GameDay - 11) * 1440 + (GameHour - 10) * 60 + GameMinute - 25; }

// The choices 1 to 4 give 1, 2, 4 and 8 hours. Index 0 of hours lines up with choice 0, which the
// loop never uses. Starting at 960 minutes awake keeps rest from waking him before the alarm.
TEST_F(Sleep, AlarmAfterExactlyTheHoursChosen) {
    const int hours[] = {0, 1, 2, 4, 8};
    for (uint8_t choice = 1; choice <= 4; choice++) {
        Reset();
        MinutesAwake = 960;  // falls by one a cycle, never below 480 within 8 hours
        SleepFor(choice);
        // Each cycle lasts two minutes. For choice 3 (4 hours) that is 240 minutes, or 120 cycles,
        // which also lowers MinutesAwake by 120 to 840.
        EXPECT_EQ(hours[choice] * 60, MinutesSlept()) << int(choice);
        EXPECT_EQ(0, GameTicks);
        EXPECT_EQ(960 - hours[choice] * 30, MinutesAwake) << int(choice);
        EXPECT_TRUE(Messages.count("You're woken by your alarm clock")) << int(choice);
        // Two wipes of 24 steps, a wait each cycle, three seconds of the message.
        EXPECT_EQ(24 + hours[choice] * 30 + 30 + 24, WaitCount) << int(choice);
        // Each cycle makes 24 wander steps. For one hour (30 cycles) that is 720 steps.
        EXPECT_EQ(hours[choice] * 30 * 24, Steps["WanderWhileAsleep"]) << "every 500 ticks, " << int(choice);
    }
}

// At exactly 480 minutes awake he refuses to sleep. No time passes and the only waits are the two
// wipes and the message: 24 + 30 + 24 = 78.
TEST_F(Sleep, NotTiredAt480MinutesAwake) {
    MinutesAwake = 480;
    SleepFor(4);
    EXPECT_EQ(0, MinutesSlept());
    EXPECT_EQ(480, MinutesAwake);
    EXPECT_TRUE(Messages.count("You're not tired"));
    EXPECT_EQ(24 + 30 + 24, WaitCount);
}

// Waking from rest is random, so the test tries seeds until one wakes him before the alarm. Seeds
// whose full hour of 30 cycles ended with the alarm are skipped. A cycle is two minutes of sleep
// and lowers MinutesAwake by one.
TEST_F(Sleep, At481MinutesAwakeRestCanWakeHimFromTheSecondCycleOn) {
    bool rested = false;
    for (uint32_t seed = 1; seed <= 400 && !rested; seed++) {
        Reset();
        SeedRandom(seed);
        MinutesAwake = 481;
        SleepFor(1);
        int cycles = MinutesSlept() / 2;
        EXPECT_EQ(481 - cycles, MinutesAwake) << seed;
        if (cycles == 30 && Messages.count("You're woken by your alarm clock")) continue;
        rested = true;
        EXPECT_TRUE(Messages.count("You wake up, fully rested")) << seed;
        EXPECT_GE(cycles, 2) << "after one cycle he is at 480, not yet below";
    }
    // Fails only if none of the 400 seeds let him wake rested within the hour.
    EXPECT_TRUE(rested);
}

// The hook ends the game at the first wander step. The running cycle still completes its two
// minutes, and then the sleep stops.
TEST_F(Sleep, BleedingToDeathEndsTheSleepAndTheEyesStayShut) {
    MinutesAwake = 960;
    DieAtFirstWander = true;
    SleepFor(4);
    EXPECT_TRUE(GameOver);
    EXPECT_EQ(2, MinutesSlept()) << "the cycle ends, then the sleep";
    EXPECT_TRUE(Messages.count("You bleed to death in your sleep"));
    EXPECT_EQ(4, ScreenBuffer[22][25].Colour);
    // The waits are one closing wipe of 24, one cycle wait and 30 for the message, 55 in all. The
    // second wipe of 24 never runs.
    EXPECT_EQ(24 + 1 + 30, WaitCount) << "no wipe opens the eyes";
}

// Timer 2 gains one per hundred ticks, 7200 over two hours. Timer 3 starts at the ceiling and
// stays there, and timer 1 is not running and stays at 0.
TEST_F(Sleep, QuestTimersCountEveryHundredTicksAndTheHoursAreCaughtUpOnce) {
    QuestRunning = true;
    QuestTimers[2] = {};
    QuestTimers[2].Running = true;
    QuestTimers[2].Value = 5;
    QuestTimers[3] = {};
    QuestTimers[3].Running = true;
    QuestTimers[3].Value = 2000000000;  // at its ceiling
    MinutesAwake = 960;
    SleepFor(2);
    EXPECT_EQ(5 + 2 * 3600, QuestTimers[2].Value);
    EXPECT_EQ(2000000000, QuestTimers[3].Value);
    EXPECT_EQ(0, QuestTimers[1].Value);
    // 10:25 to 12:25: half hours 10:30, 11:00, 11:30, 12:00, full hours 11:00, 12:00,
    // each counted once and all worked off at waking.
    EXPECT_EQ(2, Steps["UpdateNewsAndMarketEvents"]);
    EXPECT_EQ(0, BoardRefreshPending);
    EXPECT_EQ(0, MarketHoursPending);
    // Two hours hold 120 minute starts, 12 ten-minute marks and 480 quarter minutes, and each
    // count matches one of these.
    EXPECT_EQ(120, Steps["ExpireMissions"]) << "each minute";
    EXPECT_EQ(12, Steps["UpdateSystemControl"]) << "every ten minutes";
    EXPECT_EQ(480, Steps["MoveDistantFleets"]) << "every quarter minute";
    EXPECT_EQ(480, Steps["ResupplyFleets"]);
}

TEST_F(Sleep, TheHourlyCountersRiseOnceAMomentWhileAsleep) {
    // The world steps of one cycle across 10:59 to 11:01: the half-hour and hour
    // counters rise once, the markers clear afterwards.
    GameMinute = 59;
    // The 120 sub-steps move the clock from 10:59 to 11:01, two minutes, which is one cycle. The
    // hour boundary falls inside it.
    for (int s = 0; s < 120; s++) WorldSubStep(SleepStep);
    EXPECT_EQ(1, GameMinute);
    EXPECT_EQ(11, GameHour);
    EXPECT_EQ(1, BoardRefreshPending);
    EXPECT_EQ(1, MarketHoursPending);
    EXPECT_FALSE(BoardRefreshLatch);
    EXPECT_FALSE(MarketHourLatch);
    EXPECT_EQ(1, Steps["UpdateNewsAndMarketEvents"]);
}

// Each case starts from fresh rooms with one extra person, makes a single WanderWhileAsleep call
// and checks the cell the person ends on.
TEST_F(Sleep, WhoWandersWhereWhileThePlayerSleeps) {
    struct {
        const char* what;
        int x, y;
        uint8_t stance, state;
        bool dead;
        int toX, toY;
    } cases[] = {
        {"a patron through the doorway into the other room", 30, 10, 6, 2, false, 31, 10},
        {"staff stay in their own area", 30, 10, 4, 2, false, 30, 10},
        {"staff within it", 20, 10, 4, 2, false, 21, 10},
        {"a quest walker anywhere", 30, 10, 9, 2, false, 31, 10},
        {"one travelling with the player, in his area", 20, 10, 10, 3, false, 20, 11},
        {"diagonally", 20, 10, 6, 8, false, 21, 11},
        {"the seated stay put", 20, 10, 5, 2, false, 20, 10},
        {"the dead stay put", 20, 10, 6, 2, true, 20, 10},
        {"into a wall, no", 20, 2, 6, 1, false, 20, 2},
        {"never onto the sleeper's cell, though the walk freed it", 4, 5, 6, 2, false, 4, 5},
    };
    for (const auto& c : cases) {
        LoadRooms();
        WalkingMap[PlayerX][PlayerY].Occupant = 255;  // freed by the step that bumped the bed
        uint8_t i = Add(c.x, c.y, c.stance, c.state);
        Characters[i].Dead = c.dead;
        WanderWhileAsleep();
        const CharacterRecord& ch = Characters[i];
        EXPECT_EQ(c.toX, ch.X) << c.what;
        EXPECT_EQ(c.toY, ch.Y) << c.what;
        // Only the dead and the seated (stance 5) are expected to keep their state untouched.
        // Every other case counts as a wanderer, even one that ends where it started.
        bool wanders = !c.dead && c.stance != 5;
        if (!wanders) {
            EXPECT_EQ(c.state, ch.State) << c.what;
            continue;
        }
        // A wanderer is the occupant of the cell it ends on. If it moved, its old cell is freed
        // (255) and walkable again.
        EXPECT_EQ(i, WalkingMap[ch.X][ch.Y].Occupant) << c.what;
        if (ch.X != c.x || ch.Y != c.y) {
            EXPECT_EQ(255, WalkingMap[c.x][c.y].Occupant) << c.what;
            EXPECT_TRUE(WalkingMap[c.x][c.y].Walkable) << c.what;
        }
        // The state and the time budget drop to 0 even when a blocked wanderer stays put, and the
        // old state is kept as DefaultState.
        EXPECT_EQ(0, ch.State) << c.what;
        EXPECT_EQ(0, ch.TimeBudget) << c.what;
        EXPECT_EQ(c.state, ch.DefaultState) << c.what << ": goes on the same way three times in four";
    }
    // Without the time for a step, the state and the time in hand stay.
    LoadRooms();
    uint8_t i = Add(20, 10, 6, 2);
    Characters[i].TimeBudget = 10;
    WanderWhileAsleep();
    EXPECT_EQ(20, Characters[i].X);
    EXPECT_EQ(2, Characters[i].State);
    EXPECT_EQ(18, Characters[i].TimeBudget);
}

// The chooser offers choices 0 to 4 and wraps at both ends: Up from 0 gives 4, and Down from 4
// gives 0. Enter, Space and keypad Enter confirm the choice, and Escape returns 0 whatever is
// highlighted.
TEST_F(Sleep, TheChooserWrapsAndEscapeSleepsNot) {
    struct {
        const char* name;
        std::vector<SDL_Keycode> keys;
        uint8_t choice;
    } cases[] = {
        {"Enter at once: don't sleep", {SDLK_RETURN}, 0},
        {"Up wraps to eight hours", {SDLK_UP, SDLK_RETURN}, 4},
        {"Down twice", {SDLK_DOWN, SDLK_DOWN, SDLK_SPACE}, 2},
        {"Down past eight hours wraps", {SDLK_UP, SDLK_DOWN, SDLK_KP_ENTER}, 0},
        {"Escape", {SDLK_DOWN, SDLK_ESCAPE}, 0},
    };
    for (const auto& c : cases) {
        // Each key becomes one scripted tap. InputScriptFinished then checks that the chooser read
        // every key and returned right after the last one.
        std::vector<ScriptStepRecord> steps;
        for (SDL_Keycode k : c.keys) steps.push_back(TapKey(k));
        StartInputScript(steps);
        EXPECT_EQ(c.choice, AskSleepTime()) << c.name;
        EXPECT_TRUE(InputScriptFinished()) << c.name;
    }
    // These reads see what the last case, Down then Escape, left on the screen. The chooser's
    // frame is still drawn after it returns.
    EXPECT_EQ("Sleep for how long?", ScreenRowText(18, 29, 47));
    EXPECT_EQ(std::string("\xC4\xB4"), ScreenRowText(21, 30, 31)) << "the last choice framed";
    EXPECT_EQ(15, ScreenBuffer[33][21].Colour);
    EXPECT_EQ(2, ScreenBuffer[33][29].Colour);
}

}  // namespace
