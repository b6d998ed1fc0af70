// The per-tick timers on foot at set clock values.
#include <gtest/gtest.h>

#include "onfoot/onfootworld.h"
#include "onfoot/ticks.h"
#include "platform/runstate.h"
#include "world/characters.h"
#include "world/clock.h"
#include "world/gamestate.h"
#include "world/onfootobjects.h"
#include "world/playerstate.h"
#include "world/walkingmap.h"

namespace {

// Starts every test at 00:00 with ticks at 0, with no bans, drugs, blood or wounds, and off the
// base. TearDown repeats this for the next test.
struct TicksTest : ::testing::Test {
    void SetUp() override {
        ResetCharactersToPlayer();
        Characters[0] = CharacterRecord{};
        PlayerWounds.Fill(WoundRecord{});
        BannedFromBase.Fill(0);
        CasinoBanDays = 0;
        PlayerQuickness = ZephraneLevel = 0;
        RepairDroidFitted = false;
        Blood.clear();
        BloodCount = 0;
        OnBase = false;
        PlayerOnFoot = false;
        At(0, 0, 0);
    }
    void TearDown() override { SetUp(); }
    static void At(uint8_t hour, uint8_t minute, uint16_t ticks) {
        GameHour = hour;
        GameMinute = minute;
        GameTicks = ticks;
    }
    // Runs the four steps in the world sub-step's order at every minute start from
    // (hour, minute) for `minutes` minutes.
    static void RunMinutes(uint8_t hour, uint8_t minute, int minutes) {
        for (int k = 0; k < minutes; k++) {
            // Counts minutes from the start and wraps at midnight: RunMinutes(23, 59, 2) runs
            // 23:59 and then 00:00. The ticks are set to 0 each time, because the timers act only
            // at the start of a minute.
            int total = hour * 60 + minute + k;
            At(static_cast<uint8_t>(total / 60 % 24), static_cast<uint8_t>(total % 60), 0);
            TickPlayerEffects();
            TickPlayerTimers();
            TickCharacterTimers();
            TickBaseAlerts();
        }
    }
};

// Tick 1 at midnight and 23:00 both leave the bans alone. Only 00:00 with ticks at 0 takes a day
// off, and the counts stop at 0: ban 7 goes from 3 to 0 and then holds.
TEST_F(TicksTest, BansLoseADayAtMidnightOnly) {
    BannedFromBase[7] = 3;
    BannedFromBase[46] = 1;
    CasinoBanDays = 2;
    At(0, 0, 1);
    TickBaseAlerts();
    At(23, 0, 0);
    TickBaseAlerts();
    EXPECT_EQ(3, BannedFromBase[7]);
    At(0, 0, 0);
    TickBaseAlerts();
    EXPECT_EQ(2, BannedFromBase[7]);
    EXPECT_EQ(0, BannedFromBase[46]);
    EXPECT_EQ(1, CasinoBanDays);
    TickBaseAlerts();
    TickBaseAlerts();
    TickBaseAlerts();
    EXPECT_EQ(0, BannedFromBase[7]);
    EXPECT_EQ(0, CasinoBanDays);
    EXPECT_EQ(0, BannedFromBase[1]);
}

TEST_F(TicksTest, StunAndBlindnessFade) {
    Characters.resize(3);
    CharacterCount = 3;
    Characters[1].Stunned = 95;
    Characters[2].Blinded = 100;
    Characters[2].Present = false;  // every entry, in the place or not
    // Tick 1 of a minute leaves the stun unchanged.
    At(10, 0, 1);
    TickCharacterTimers();
    EXPECT_EQ(95, Characters[1].Stunned);
    // Stun falls by one each minute, 95 to 90 over five minutes. Blindness falls only on even
    // minutes.
    RunMinutes(10, 0, 5);
    EXPECT_EQ(90, Characters[1].Stunned);
    EXPECT_EQ(97, Characters[2].Blinded);  // minutes 0, 2, 4
    // The minutes from 10:05 to 13:19 hold 97 even minutes, which take the blindness from 97 to 0.
    RunMinutes(10, 5, 195);
    EXPECT_EQ(0, Characters[2].Blinded);
}

TEST_F(TicksTest, ThePlayersBlindnessEndsTheDarknessOnFootOnly) {
    // On the base, the player's blindness ending on an even minute clears the Dark marks at (5, 5)
    // and (88, 84). Off the base they stay.
    for (bool onFoot : {true, false}) {
        SetUp();
        OnBase = onFoot;
        Characters[0].Blinded = 1;
        Characters[0].Stunned = 2;
        WalkingMap[5][5].Dark = WalkingMap[88][84].Dark = true;
        At(3, 1, 0);
        TickPlayerTimers();
        EXPECT_EQ(1, Characters[0].Blinded) << "odd minute";
        EXPECT_EQ(1, Characters[0].Stunned);
        At(3, 2, 0);
        TickPlayerTimers();
        EXPECT_EQ(0, Characters[0].Blinded);
        EXPECT_EQ(!onFoot, WalkingMap[5][5].Dark);
        EXPECT_EQ(!onFoot, WalkingMap[88][84].Dark);
    }
    WalkingMap[5][5].Dark = WalkingMap[88][84].Dark = false;
}

// Quickness falls by 2 a minute, from 5 to 3, and Zephrane falls from 1 to 0. At tick 7 neither
// changes.
TEST_F(TicksTest, DrugsFadeEachMinute) {
    PlayerQuickness = 5;
    ZephraneLevel = 1;
    RunMinutes(1, 1, 1);
    EXPECT_EQ(3, PlayerQuickness);
    EXPECT_EQ(0, ZephraneLevel);
    At(1, 2, 7);
    TickPlayerEffects();
    EXPECT_EQ(3, PlayerQuickness);
}

TEST_F(TicksTest, HealingByQuarterHours) {
    CharacterRecord& p = Characters[0];
    p.Health = 100;
    p.Head = 90;          // two wounds on the head: one heals at a time
    p.LeftLeg = 80;       // unwounded and damaged: recovers every quarter
    p.Torso = 100;
    PlayerWounds[1] = {false, '*', 2, 0, 0, 1};
    PlayerWounds[2] = {false, '*', 2, 0, 0, 1};
    PlayerWounds[3] = {false, '*', 1, 0, 0, 2};
    RunMinutes(12, 0, 1);  // :00: wounds only mark their regions
    EXPECT_EQ(90, p.Head);
    EXPECT_EQ(81, p.LeftLeg);
    EXPECT_EQ(101, p.Health);
    // At :15, wounds 1 and 2 share the head, so only wound 1 heals. Wound 3 is in another region
    // and heals in the same quarter.
    RunMinutes(12, 15, 1);
    EXPECT_EQ(1, PlayerWounds[1].Severity);
    EXPECT_EQ(2, PlayerWounds[2].Severity);
    EXPECT_EQ(0, PlayerWounds[3].Severity) << "another region heals in the same quarter";
    EXPECT_EQ(91, p.Head);
    EXPECT_EQ(100, p.Torso) << "a part never heals above 100";
    EXPECT_EQ(82, p.LeftLeg);
    EXPECT_EQ(104, p.Health);
    RunMinutes(12, 16, 14);  // no quarter among them
    EXPECT_EQ(104, p.Health);
    p.Bleeding = 3;
    RunMinutes(12, 30, 16);  // :30 and :45 while bleeding
    EXPECT_EQ(104, p.Health);
    EXPECT_EQ(1, PlayerWounds[1].Severity);
}

// An hour from 122 ends at 124 and no higher.
TEST_F(TicksTest, AWholeBodyGainsHealthUpToFull) {
    Characters[0].Health = 122;
    RunMinutes(5, 0, 60);
    EXPECT_EQ(124, Characters[0].Health);
}

// Nothing is cleaned at 8:15 without the droid. With it fitted, 8:45 cleans the first stain aboard
// the ship only, leaving the base stain and the second stain aboard.
TEST_F(TicksTest, TheRepairDroidCleansOneStainAboardAQuarter) {
    Blood = {{4, 4, OnTheBase, 0, false}, {5, 5, PlayerShipPlace, 0, false}, {6, 6, PlayerShipPlace, 0, false}};
    BloodCount = 3;
    RunMinutes(8, 14, 2);
    EXPECT_EQ(4, Blood[0].X);
    EXPECT_EQ(5, Blood[1].X) << "no droid fitted";
    RepairDroidFitted = true;
    RunMinutes(8, 44, 2);
    EXPECT_EQ(4, Blood[0].X);
    EXPECT_EQ(0, Blood[1].X);
    EXPECT_EQ(6, Blood[2].X);
}

}  // namespace
