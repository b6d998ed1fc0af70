// The base's refusal of a banned player's landing, frame by frame, and the
// hired wingman's words as his contract runs out, is renewed or ends.
#include <gtest/gtest.h>

#include <string>

#include "dialogue/commsengine.h"
#include "dialogue/landingcontract.h"
#include "dialogue/messageline.h"
#include "dialogue/wingmen.h"
#include "quests/questengine.h"
#include "radiofixture.h"
#include "space/flightstate.h"
#include "world/bases.h"
#include "world/credits.h"
#include "world/playerstate.h"
#include "world/ships.h"

namespace {

struct LandingRefusal : RadioTest {
    // Base slot 2 is "Port Kessel" with base number 17, the number whose ban slot the refusal
    // reads.
    void SetUp() override {
        RadioTest::SetUp();
        Bases[2].Name = "Port Kessel";
        Bases[2].BaseNumber = 17;
        BaseCount = 2;
    }
    // Runs the radio's frames until the refusal is spoken or `limit` frames pass;
    // the frame it was spoken in (1..), 0 when never.
    static int FramesToRefusal(int limit) {
        // Speaking is detected by a non-empty MessageText, so each case must clear the message
        // line before it starts.
        for (int frame = 1; frame <= limit; frame++) {
            UpdateComms();
            if (!MessageText.empty()) return frame;
        }
        return 0;
    }
};

// With the countdown at 120, the refusal comes on frame 120 and reads the ban as it stands then. A
// ban of 0 is still reported as 1 day, and 1 takes the singular "day". The speaker is the
// upper-cased base name in colour 7, and the countdown goes idle.
TEST_F(LandingRefusal, TheBaseSpeaksWhenTheCountRunsOutWithTheBanAsItIsThen) {
    struct Case {
        uint8_t banThen;
        const char* expected;
    } cases[] = {{2, "Landing request denied. You're banned for 2 days."},
                 {1, "Landing request denied. You're banned for 1 day."},
                 {0, "Landing request denied. You're banned for 1 day."},  // ran out meanwhile
                 {30, "Landing request denied. You're banned for 30 days."}};
    for (const Case& c : cases) {
        // Clears the previous case's message so FramesToRefusal sees only this one.
        ForgetMessageLine();
        BannedFromBase[17] = c.banThen;
        LandingDenialCountdown = 120;
        LandingDenialBaseSlot = 2;
        EXPECT_EQ(120, FramesToRefusal(200)) << c.expected;
        EXPECT_EQ(c.expected, MessageText);
        EXPECT_EQ("PORT KESSEL", MessageSpeaker);
        EXPECT_EQ(7, MessageColour);
        EXPECT_EQ(LandingDenialIdle, LandingDenialCountdown);
    }
}

TEST_F(LandingRefusal, ItWaitsForTheLineAndKeepsTheShipsSilentInItsFrame) {
    BannedFromBase[17] = 2;
    LandingDenialCountdown = 3;
    LandingDenialBaseSlot = 2;
    MessageTypedChars = 5;  // another message is being typed
    // While another message is being typed, the countdown stops at 1 instead of firing.
    for (int frame = 0; frame < 10; frame++) UpdateComms();
    EXPECT_EQ(1, LandingDenialCountdown);
    uint16_t s = Fighter(1, 0);
    Fighters[s].HailCountdown = 1;
    MessageTypedChars = 0;
    UpdateComms();
    EXPECT_EQ("PORT KESSEL", MessageSpeaker);
    // The base takes the line in this frame, so the ship's countdown of 1 is not spent and its
    // answer stays due.
    EXPECT_EQ(1, Fighters[s].HailCountdown);  // still due: the line is taken
}

TEST_F(LandingRefusal, NoRefusalIsSpokenForASlotOrBaseNumberThatNamesNoBase) {
    struct Case {
        uint8_t slot;
        uint8_t baseNumber;
    } cases[] = {{0, 17}, {5, 17}, {200, 17}, {2, 0}, {2, 47}, {2, 255}};
    for (const Case& c : cases) {
        ForgetMessageLine();
        Bases[2].BaseNumber = c.baseNumber;
        LandingDenialCountdown = 2;
        LandingDenialBaseSlot = c.slot;
        EXPECT_EQ(0, FramesToRefusal(5)) << int{c.slot} << " " << int{c.baseNumber};
        EXPECT_EQ(LandingDenialIdle, LandingDenialCountdown);
    }
}

TEST_F(LandingRefusal, AnIdleCountSaysNothing) {
    // Each of these counts stays untouched and silent for 300 frames.
    for (uint8_t idle : {0, 250, 255}) {
        LandingDenialCountdown = idle;
        LandingDenialBaseSlot = 2;
        EXPECT_EQ(0, FramesToRefusal(300));
        EXPECT_EQ(idle, LandingDenialCountdown);
    }
}

// ---- The contract's answers ----

struct ContractAnswers : RadioTest {
    void SetUp() override {
        RadioTest::SetUp();
        // The contract runs 6 hours for a fee of 900, against a balance of 1000.
        HiredWingmanHours = 6;
        HiredWingmanFee = 900;
        HiredWingmanMinutes = 0;
        PlayerCredits = 1000;
        QuestRunning = false;
    }
    void TearDown() override {
        HiredWingmanHours = 0;
        HiredWingmanFee = HiredWingmanMinutes = 0;
        PlayerCredits = 0;
        QuestRunning = false;
        RadioTest::TearDown();
    }
};

// Accepting costs the fee and adds 6 × 60 = 360 minutes: 1000 − 900 leaves 100, the state returns
// to 0 and the fee is cleared. At 899.5 credits, short of 900, the contract ends in state 100.
// State 2 stays silent. "Time's up" with a fee of 0 says goodbye and ends the contract; with a fee
// it asks and gives 5 minutes for the answer.
TEST_F(ContractAnswers, EachStateGivesItsLineAndTheNext) {
    struct Case {
        const char* what;
        uint8_t state;
        uint16_t fee;
        double credits;
        const char* line;
        uint8_t stateAfter;
        uint16_t minutesAfter;
        double creditsAfter;
    } cases[] = {
        {"time is up", 1, 900, 1000, "Time's up. Want to hire me for another 6 hours?", 2, 5, 1000},
        {"time is up, renewed before", 1, 0, 1000, "Time's up. Good luck!", 100, 0, 1000},
        {"waits for the answer", 2, 900, 1000, "", 2, 0, 1000},
        {"accepted", 3, 900, 1000, "Excellent!", 0, 360, 100},
        {"accepted with the fee exactly", 3, 900, 900, "Excellent!", 0, 360, 0},
        {"too few credits", 3, 900, 899.5, "You haven't got enough credits.", 100, 0, 899.5},
        {"declined", 4, 900, 1000, "All right. Good luck!", 100, 0, 1000},
        {"any other below 100", 50, 900, 1000, "", 50, 0, 1000},
    };
    for (const Case& c : cases) {
        WingmanContractState = c.state;
        HiredWingmanFee = c.fee;
        HiredWingmanMinutes = 0;
        PlayerCredits = c.credits;
        EXPECT_EQ(c.line, ContractAnswer()) << c.what;
        EXPECT_EQ(c.stateAfter, WingmanContractState) << c.what;
        EXPECT_EQ(c.minutesAfter, HiredWingmanMinutes) << c.what;
        EXPECT_DOUBLE_EQ(c.creditsAfter, PlayerCredits) << c.what;
        if (c.stateAfter == 0) {
            EXPECT_EQ(0, HiredWingmanFee) << c.what;
        }
    }
}

TEST_F(ContractAnswers, ARenewalInAQuestRaisesTheCreditsEventWithTheBalanceBefore) {
    QuestRunning = true;
    LastQuestEvent = {};
    PlayerCredits = 1000.75;
    WingmanContractState = 3;
    EXPECT_EQ("Excellent!", ContractAnswer());
    EXPECT_EQ(QuestEventCredits, LastQuestEvent.Kind);
    // The event carries 1000, the whole part of the 1000.75 balance before the fee.
    EXPECT_EQ(1000, LastQuestEvent.Value);
    // Without a quest no event is offered.
    QuestRunning = false;
    LastQuestEvent = {};
    WingmanContractState = 3;
    // 100.75 credits remain after the last fee, so a fee of 10 can be paid. The renewal goes
    // ahead, but with no quest running no event is raised.
    HiredWingmanFee = 10;
    ContractAnswer();
    EXPECT_EQ(0, LastQuestEvent.Kind);
}

}  // namespace
