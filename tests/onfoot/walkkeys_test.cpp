// The walking key latch: the pace of the steps by load, running and combat, and
// the command keys with their guards.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "heldkeys.h"
#include "onfoot/combat.h"
#include "onfoot/onfootworld.h"
#include "platform/input.h"
#include "platform/runstate.h"
#include "onfoot/walkkeys.h"
#include "world/gamestate.h"

namespace {

// Each test starts with no keys held and no commands latched. Combat is off, the load is 0 and the
// carry limits are 20000 and 40000.
class WalkKeys : public ::testing::Test {
protected:
    void SetUp() override {
        ReleaseHeldKeys();
        ResetWalkCommands();
        CombatMode = false;
        CarryThreshold = 20000;
        MaxCarriedWeight = 40000;
        CarriedWeight = 0;
        GameRunning = true;
        EndBaseLoop = false;
    }
    // MaxCarriedWeight is set back to 100000 because SetUp lowered it to 40000.
    void TearDown() override {
        ReleaseHeldKeys();
        CombatMode = false;
        MaxCarriedWeight = 100000;  // back to a new pilot's limit
    }

    // This returns the indexes of every raised command, so a comparison against a set also catches
    // flags raised that should not be.
    static std::set<int> SetFlags() {
        std::set<int> set;
        for (int i = 0; i < WalkCommandCount; i++)
            if (WalkCommands[i]) set.insert(i);
        return set;
    }

    // Frames between two steps while the keys stay held, with the step taken as
    // WalkStep takes it: the direction flags cleared, their counters zeroed.
    static int StepInterval(int command) {
        // The fixture latches up to 200 frames and records each frame on which the command fires.
        // After each step it clears all eight direction flags and their counters, as a step would.
        std::vector<int> steps;
        for (int f = 1; f <= 200 && steps.size() < 3; f++) {
            LatchWalkKeys();
            if (!WalkCommands[command]) continue;
            steps.push_back(f);
            for (int i = WalkCmdUp; i <= WalkCmdDownLeft; i++) {
                WalkCommands[i] = false;
                WalkCommandDelay[i] = 0;
            }
        }
        // The first step may fire at once, so the gap is measured between the second and third
        // steps. The result is -1 if fewer than three steps come within 200 frames.
        return steps.size() < 3 ? -1 : steps[2] - steps[1];
    }
};

// The step delay grows with the weight carried above CarryThreshold. It is 0 up to 20001, 12 at
// 30000, halfway to the 40000 limit, and 24 at 39999.
TEST_F(WalkKeys, TheLoadSlowsTheSteps) {
    struct Case {
        int32_t carried;
        uint8_t delay;
    } cases[] = {{0, 0}, {20000, 0}, {20001, 0}, {30000, 12}, {39999, 24}};
    for (const Case& c : cases) {
        CarriedWeight = c.carried;
        LatchWalkKeys();
        EXPECT_EQ(c.delay, WalkLoadDelay) << c.carried;
    }
}

// Walking takes 12 frames, running with Tab held takes 4, a diagonal walk 16 and a running
// diagonal 5. A half load of 30000 adds its delay of 12, giving 24, 16 and 28. In combat mode a
// step fires on every frame, whatever the load or Tab.
TEST_F(WalkKeys, StepsComeAtTheirPace) {
    struct Case {
        const char* name;
        std::initializer_list<int> keys;
        int command;
        int32_t carried;
        bool combat;
        int interval;
    } cases[] = {
        {"walking up", {KeyUp}, WalkCmdUp, 0, false, 12},
        {"walking right on keypad 6", {KeyKeypad0 + 6}, WalkCmdRight, 0, false, 12},
        {"walking down on digit 2", {KeyDigit0 + 2}, WalkCmdDown, 0, false, 12},
        {"running left", {KeyLeft, KeyTab}, WalkCmdLeft, 0, false, 4},
        {"walking up-left", {KeyHome}, WalkCmdUpLeft, 0, false, 16},
        {"running down-right", {KeyPageDown, KeyTab}, WalkCmdDownRight, 0, false, 5},
        {"loaded halfway", {KeyUp}, WalkCmdUp, 30000, false, 24},
        {"loaded halfway, running", {KeyUp, KeyTab}, WalkCmdUp, 30000, false, 16},
        {"loaded halfway, diagonal", {KeyEnd}, WalkCmdDownLeft, 30000, false, 28},
        {"combat: every frame", {KeyUp}, WalkCmdUp, 0, true, 1},
        {"combat: Tab changes nothing", {KeyPageUp, KeyTab}, WalkCmdUpRight, 30000, true, 1},
    };
    for (const Case& c : cases) {
        // SetUp is called again for each case, so the held keys, flags and counters of the
        // previous case are gone.
        SetUp();
        CarriedWeight = c.carried;
        CombatMode = c.combat;
        HoldKeys(c.keys);
        EXPECT_EQ(c.interval, StepInterval(c.command)) << c.name;
    }
}

TEST_F(WalkKeys, MWithAnArrowScrollsTheView) {
    // Filling every counter at 15 keeps any guard from holding a key back on this latch.
    std::fill(std::begin(WalkCommandDelay), std::end(WalkCommandDelay), 15);
    HoldKeys({LetterKey('m'), KeyUp, KeyKeypad0 + 4});
    LatchWalkKeys();
    // With m held, the up arrow and keypad 4 raise the view-scroll flags for up and left, and no
    // step flag.
    EXPECT_EQ((std::set<int>{WalkCmdViewUp, WalkCmdViewLeft}), SetFlags());
    ResetWalkCommands();
    std::fill(std::begin(WalkCommandDelay), std::end(WalkCommandDelay), 30);
    // The diagonal key Home with m held still raises the up-left step and no view scroll.
    HoldKeys({LetterKey('m'), KeyHome});
    LatchWalkKeys();
    EXPECT_EQ((std::set<int>{WalkCmdUpLeft}), SetFlags()) << "m does not stop a diagonal step";
}

// Each key raises exactly one flag. Enter, keypad Enter and Space all raise the combat-mode
// command. Either Shift with q raises nothing at all.
TEST_F(WalkKeys, CommandKeysSetTheirFlags) {
    struct Case {
        const char* name;
        std::initializer_list<int> keys;
        std::set<int> expected;
    } cases[] = {
        {"Esc", {KeyEsc}, {WalkCmdGameMenu}},
        {"Enter", {KeyEnter}, {WalkCmdCombatMode}},
        {"keypad Enter", {KeyKeypadEnter}, {WalkCmdCombatMode}},
        {"Space", {KeySpace}, {WalkCmdCombatMode}},
        {"p", {LetterKey('p')}, {WalkCmdPause}},
        {"l", {LetterKey('l')}, {WalkCmdPartyList}},
        {"c", {LetterKey('c')}, {WalkCmdHandheld}},
        {"e", {LetterKey('e')}, {WalkCmdInventory}},
        {"i", {LetterKey('i')}, {WalkCmdInventory}},
        {"h", {LetterKey('h')}, {WalkCmdKeyHelp}},
        {"F10", {KeyF1 + 9}, {WalkCmdKeyHelp}},
        {"F5", {KeyF1 + 4}, {WalkCmdMessageLog}},
        {"w", {LetterKey('w')}, {WalkCmdWait}},
        {"full stop", {24}, {WalkCmdWait}},
        {"keypad 5", {KeyKeypad0 + 5}, {WalkCmdWait}},
        {"q", {LetterKey('q')}, {WalkCmdQuests}},
        {"Shift+q is the quit question", {KeyLeftShift, LetterKey('q')}, {}},
        {"Shift+q, right Shift", {KeyRightShift, LetterKey('q')}, {}},
    };
    for (const Case& c : cases) {
        SetUp();
        // Filling the counters at 15 lets each guarded key fire on the first latch.
        std::fill(std::begin(WalkCommandDelay), std::end(WalkCommandDelay), 15);
        HoldKeys(c.keys);
        LatchWalkKeys();
        EXPECT_EQ(c.expected, SetFlags()) << c.name;
    }
}

TEST_F(WalkKeys, GuardedKeysWaitForTheirConsumer) {
    // p held: the pause opens once, and again 15 latches after the loop zeroed the counter.
    std::fill(std::begin(WalkCommandDelay), std::end(WalkCommandDelay), 15);
    // After the consumer zeroes the pause counter, the latch needs 15 more latches before p fires
    // again. That gives frames 1, 16 and 31 within 40.
    HoldKeys({LetterKey('p')});
    std::vector<int> pauses;
    for (int f = 1; f <= 40; f++) {
        LatchWalkKeys();
        if (!WalkCommands[WalkCmdPause]) continue;
        pauses.push_back(f);
        WalkCommands[WalkCmdPause] = false;
        WalkCommandDelay[WalkCmdPause] = 0;
    }
    EXPECT_EQ((std::vector<int>{1, 16, 31}), pauses);
    // The inventory counter is left full by its consumer: e fires on every frame it is held.
    HoldKeys({LetterKey('e')});
    for (int f = 0; f < 3; f++) {
        LatchWalkKeys();
        EXPECT_TRUE(WalkCommands[WalkCmdInventory]);
        WalkCommands[WalkCmdInventory] = false;
    }
    // Wait refills as soon as its keys are up.
    HoldKeys({LetterKey('w')});
    LatchWalkKeys();
    WalkCommands[WalkCmdWait] = false;
    WalkCommandDelay[WalkCmdWait] = 0;
    // With its counter at 0 and w still held, the wait does not fire again.
    LatchWalkKeys();
    EXPECT_FALSE(WalkCommands[WalkCmdWait]);
    // A single latch with no key up is enough to refill the wait counter, so the next press of w
    // fires at once.
    HoldKeys({});
    LatchWalkKeys();
    HoldKeys({LetterKey('w')});
    LatchWalkKeys();
    EXPECT_TRUE(WalkCommands[WalkCmdWait]);
}

// A consumer takes a latched flag down once; clearing the steps leaves every
// other command standing.
TEST_F(WalkKeys, AFlagIsTakenOnceAndClearingTheStepsKeepsTheCommands) {
    // TakeWalkCommand returns true and lowers the flag the first time. The second call finds the
    // flag down and returns false.
    std::fill(std::begin(WalkCommands), std::end(WalkCommands), true);
    EXPECT_TRUE(TakeWalkCommand(WalkCmdInventory));
    EXPECT_FALSE(TakeWalkCommand(WalkCmdInventory));
    // ClearWalkSteps lowers only the eight direction commands, WalkCmdUp to WalkCmdDownLeft. Every
    // other flag still set by the fill stays raised.
    ClearWalkSteps();
    for (int c = 0; c < WalkCommandCount; c++)
        EXPECT_EQ(c != WalkCmdInventory && (c < WalkCmdUp || c > WalkCmdDownLeft), WalkCommands[c]) << c;
    // All flags are lowered again so the fill does not carry into the next test.
    ResetWalkCommands();
}

// One latch with Alt and x held raises the exit command, sets EndBaseLoop and clears GameRunning.
// PollsSeen reads 1 after that single latch.
TEST_F(WalkKeys, AltXEndsTheGameAtOnce) {
    HoldKeys({KeyRightAlt, LetterKey('x')});
    LatchWalkKeys();
    EXPECT_TRUE(WalkCommands[WalkCmdExitGame]);
    EXPECT_TRUE(EndBaseLoop);
    EXPECT_FALSE(GameRunning);
    EXPECT_EQ(1, PollsSeen());
}

}  // namespace
