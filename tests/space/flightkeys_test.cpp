// The flight key latch: which keys set which command flags, at which seat, and
// how often a held key fires again.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "heldkeys.h"
#include "platform/input.h"
#include "space/flightcommands.h"
#include "space/flightstate.h"
#include "spacefixture.h"
#include "world/playerstate.h"

namespace {

const int Shift = KeyLeftShift;

class FlightKeys : public ::testing::Test {
protected:
    // A clean scene: a jump point or a sequence left by an earlier test would
    // take the j key for a jump, or stop the latch.
    void SetUp() override {
        ReleaseHeldKeys();
        ResetSpaceScene();
        FireKeysArmed = true;
    }
    void TearDown() override { ReleaseHeldKeys(); }

    static std::set<int> SetFlags() {
        std::set<int> set;
        for (int i = 0; i < FlightCommandCount; i++)
            if (FlightCommands[i]) set.insert(i);
        return set;
    }

    // One frame as the space frame runs it: the latch, then the commands (the
    // count-up at their start, then the consumers of their flags), then the
    // consumer of a command the commands leave to others (clearing its flag,
    // zeroing its counter when it does so).
    bool Frame(int command, bool zeroes = true) {
        LatchFlightKeys();
        bool fired = FlightCommands[command];
        RunFlightCommands();
        FlightCommands[command] = false;
        if (fired && zeroes) FlightCommandDelay[command] = 0;
        return fired;
    }
    // The frames (from 1) on which the command fired over n frames.
    std::vector<int> FiringFrames(int command, int n, bool zeroes = true) {
        std::vector<int> frames;
        for (int f = 1; f <= n; f++)
            if (Frame(command, zeroes)) frames.push_back(f);
        return frames;
    }
};

TEST_F(FlightKeys, EachKeySetsItsCommandAtTheSeatsThatAllowIt) {
    struct Case {
        const char* name;
        std::initializer_list<int> keys;
        uint8_t seat;
        std::set<int> expected;
    };
    const int kp = KeyKeypad0;
    const Case cases[] = {
        {"Alt+x", {KeyLeftAlt, LetterKey('x')}, 1, {CmdExitGame}},
        {"Right Alt+x at a turret", {KeyRightAlt, LetterKey('x')}, 2, {CmdExitGame}},
        {"x alone", {LetterKey('x')}, 1, {}},
        {"Up", {KeyUp}, 1, {CmdThrottleUp}},
        {"keypad 8", {kp + 8}, 1, {CmdThrottleUp}},
        {"Right, keypad 6", {KeyRight, kp + 6}, 1, {CmdTurnRight}},
        {"Down", {KeyDown}, 1, {CmdThrottleDown}},
        {"Left", {kp + 4}, 1, {CmdTurnLeft}},
        {"Space", {KeySpace}, 1, {CmdFireGuns}},
        {"Enter", {KeyEnter}, 1, {CmdFireMissile}},
        {"keypad Enter", {KeyKeypadEnter}, 1, {CmdFireMissile}},
        {"Home", {KeyHome}, 1, {CmdFullThrottle}},
        {"End", {kp + 1}, 1, {CmdFullStop}},
        {"F1..F4", {KeyF1, KeyF1 + 1, KeyF1 + 2, KeyF1 + 3}, 1,
         {CmdToggleAllTurretAi, CmdToggleRearTurretAi, CmdToggleStarboardTurretAi, CmdTogglePortTurretAi}},
        {"r", {LetterKey('r')}, 1, {CmdShowDamageReport}},
        {"Shift+r", {Shift, LetterKey('r')}, 1, {CmdNextRepairComponent}},
        {"n", {LetterKey('n')}, 1, {CmdOpenNavMap}},
        {"Shift+n", {KeyRightShift, LetterKey('n')}, 1, {CmdNextNavPoint}},
        {"w", {LetterKey('w')}, 1, {CmdNextMissile}},
        {"Shift+w", {Shift, LetterKey('w')}, 1, {CmdHailWingman}},
        {"d, e", {LetterKey('d'), LetterKey('e')}, 1, {CmdShowDestination, CmdShowTarget}},
        {"Tab", {KeyTab}, 1, {CmdAfterburner}},
        {"p", {LetterKey('p')}, 1, {CmdPause}},
        {"l", {LetterKey('l')}, 1, {CmdToggleTargetLock}},
        {"t", {LetterKey('t')}, 1, {CmdNextShipTarget}},
        {"Shift+t", {Shift, LetterKey('t')}, 1, {CmdNextObjectTarget}},
        {"j", {LetterKey('j')}, 1, {CmdJump}},
        {"g", {LetterKey('g')}, 1, {CmdNextGunGroup}},
        {"s", {LetterKey('s')}, 1, {CmdRaiseShields}},
        {"Shift+s", {Shift, LetterKey('s')}, 1, {CmdLowerShields}},
        {"m", {LetterKey('m')}, 1, {CmdOpenCargoScreen}},
        {"Shift+m", {Shift, LetterKey('m')}, 1, {CmdMatchTargetSpeed}},
        {"1, 2, 3", {KeyDigit0 + 1, KeyDigit0 + 2, KeyDigit0 + 3}, 1, {CmdToggleGun1, CmdToggleGun2, CmdToggleGun3}},
        {"a", {LetterKey('a')}, 1, {CmdAutopilot}},
        {"c", {LetterKey('c')}, 1, {CmdOpenComms}},
        {"Shift+c", {Shift, LetterKey('c')}, 1, {CmdHailTarget}},
        {"F5", {KeyF1 + 4}, 1, {CmdOpenMessageLog}},
        {"F6", {KeyF1 + 5}, 1, {CmdToggleMovieRecording}},
        {"Esc", {KeyEsc}, 1, {CmdOpenGameMenu}},
        {"h", {LetterKey('h')}, 1, {CmdShowKeyHelp}},
        {"F10", {KeyF1 + 9}, 1, {CmdShowKeyHelp}},
        // At a turret the pilot's keys set nothing; turning, guns, turret AIs, targets and screens work.
        {"turret: Up Down Enter Home End Tab",
         {KeyUp, KeyDown, KeyEnter, KeyHome, KeyEnd, KeyTab}, 3, {}},
        {"turret: j, a, Shift+m", {LetterKey('j'), LetterKey('a'), Shift, LetterKey('m')}, 2, {}},
        {"turret: turning, fire, F2, t, n", {KeyLeft, KeySpace, KeyF1 + 1, LetterKey('t'), LetterKey('n')}, 4,
         {CmdTurnLeft, CmdFireGuns, CmdToggleRearTurretAi, CmdNextShipTarget, CmdOpenNavMap}},
    };
    for (const Case& c : cases) {
        SetUp();
        PlayerSeat = c.seat;
        HoldKeys(c.keys);
        LatchFlightKeys();
        EXPECT_EQ(c.expected, SetFlags()) << c.name;
    }
}

TEST_F(FlightKeys, ConditionsOnRadarTargetAndAutopilotHoldTheirCommands) {
    RadarModel = 0;
    HoldKeys({LetterKey('l'), LetterKey('t')});
    LatchFlightKeys();
    HoldKeys({Shift, LetterKey('t')});
    LatchFlightKeys();
    EXPECT_TRUE(SetFlags().empty()) << "no radar: no lock, no target cycling";

    RadarModel = 1;
    for (bool container : {true, false}) {
        ClearFlightCommands();
        TargetIsContainer = container;
        TargetIsPilot = !container;
        HoldKeys({Shift, LetterKey('c')});
        LatchFlightKeys();
        EXPECT_FALSE(FlightCommands[CmdHailTarget]) << "a container or a pilot is not hailed";
    }
    TargetIsContainer = TargetIsPilot = false;
    AutopilotEngaged = true;
    HoldKeys({KeyTab});
    LatchFlightKeys();
    EXPECT_FALSE(FlightCommands[CmdAfterburner]);
}

TEST_F(FlightKeys, NoInputIsPolledDuringAJumpOrALanding) {
    for (int which = 0; which < 2; which++) {
        JumpFrame = which == 0 ? 5 : 0;
        LandingFrame = which == 1 ? 200 : 0;
        HoldKeys({KeyUp, KeyEsc});
        LatchFlightKeys();
        EXPECT_EQ(0, PollsSeen());
        EXPECT_TRUE(SetFlags().empty());
    }
}

TEST_F(FlightKeys, FireWaitsUntilSpaceAndEnterHaveBothBeenUp) {
    FireKeysArmed = false;
    HoldKeys({KeySpace});
    for (int f = 0; f < 5; f++) LatchFlightKeys();
    EXPECT_FALSE(FlightCommands[CmdFireGuns]);
    EXPECT_FALSE(FireKeysArmed);
    HoldKeys({KeyEnter});  // Space let go, Enter still down
    LatchFlightKeys();
    EXPECT_FALSE(FireKeysArmed);
    HoldKeys({});
    LatchFlightKeys();
    EXPECT_TRUE(FireKeysArmed);
    EXPECT_TRUE(SetFlags().empty());
    HoldKeys({KeySpace});
    LatchFlightKeys();
    EXPECT_TRUE(FlightCommands[CmdFireGuns]);
}

TEST_F(FlightKeys, HeldKeysRepeatByTheirRule) {
    struct Case {
        const char* name;
        std::initializer_list<int> keys;
        int command;
        bool zeroes;  // the consumer zeroes the counter
        std::vector<int> frames;
    };
    const std::vector<int> every16 = {1, 17, 33};
    const std::vector<int> every = [] {
        std::vector<int> all;
        for (int f = 1; f <= 40; f++) all.push_back(f);
        return all;
    }();
    const Case cases[] = {
        {"F1 guard, release", {KeyF1}, CmdToggleAllTurretAi, true, every16},
        {"r guard", {LetterKey('r')}, CmdShowDamageReport, true, every16},
        {"j guard", {LetterKey('j')}, CmdJump, true, every16},
        {"n opens its screen on every frame", {LetterKey('n')}, CmdOpenNavMap, false, every},
        {"Up held", {KeyUp}, CmdThrottleUp, false, every},
        {"s fresh", {LetterKey('s')}, CmdRaiseShields, false, {1}},
        {"F6 once per press", {KeyF1 + 5}, CmdToggleMovieRecording, false, {1}},
    };
    for (const Case& c : cases) {
        SetUp();
        HoldKeys(c.keys);
        EXPECT_EQ(c.frames, FiringFrames(c.command, 40, c.zeroes)) << c.name;
    }
}

TEST_F(FlightKeys, ReleaseRefillsTheGuardOnlyForReleaseRules) {
    // A guard with release fires again at once on a new press ...
    HoldKeys({KeyF1});
    EXPECT_TRUE(Frame(CmdToggleAllTurretAi));
    HoldKeys({});
    Frame(CmdToggleAllTurretAi);
    HoldKeys({KeyF1});
    EXPECT_TRUE(Frame(CmdToggleAllTurretAi));
    // ... a plain guard waits its 16 frames, released or not.
    HoldKeys({LetterKey('j')});
    EXPECT_TRUE(Frame(CmdJump));
    HoldKeys({});
    Frame(CmdJump);
    HoldKeys({LetterKey('j')});
    EXPECT_FALSE(Frame(CmdJump));
    // A second press of F6 toggles again.
    HoldKeys({KeyF1 + 5});
    EXPECT_TRUE(Frame(CmdToggleMovieRecording));
    HoldKeys({});
    Frame(CmdToggleMovieRecording);
    HoldKeys({KeyF1 + 5});
    EXPECT_TRUE(Frame(CmdToggleMovieRecording));
}

TEST_F(FlightKeys, TheTwoTargetCyclesShareTheirCounters) {
    HoldKeys({LetterKey('t')});
    EXPECT_TRUE(Frame(CmdNextShipTarget));
    // Adding Shift does not cycle the objects until the ship counter has climbed back.
    HoldKeys({LetterKey('t'), Shift});
    std::vector<int> frames = FiringFrames(CmdNextObjectTarget, 20);
    ASSERT_FALSE(frames.empty());
    EXPECT_EQ(16, frames.front());  // the 17th frame, 16 after the ship cycle
    // Letting t go refills both: the next press cycles at once.
    HoldKeys({});
    Frame(CmdNextObjectTarget);
    HoldKeys({LetterKey('t'), Shift});
    EXPECT_TRUE(Frame(CmdNextObjectTarget));
}

}  // namespace
