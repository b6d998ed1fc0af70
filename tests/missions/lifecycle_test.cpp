// An accepted mission ends once: paid, its reputation moved, its notice queued
// and shown on the tenth game second after.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "missionfixture.h"
#include "missions/lifecycle.h"
#include "missions/missionoffers.h"
#include "missions/missionresult.h"
#include "quests/questengine.h"
#include "world/characters.h"
#include "world/clock.h"
#include "world/credits.h"
#include "world/missionrecords.h"
#include "world/onfootobjects.h"
#include "world/playerstate.h"
#include "world/questrecords.h"

namespace {

using MissionLifecycle = MissionTest;

// The notices shown, as "title status".
std::vector<std::string> Shown;
void RecordNotice(const std::string& title, const std::string& status) { Shown.push_back(title + " " + status); }

struct NoticeRecorder {
    NoticeRecorder() {
        Shown.clear();
        ShowMissionNotice = RecordNotice;
    }
    ~NoticeRecorder() { ShowMissionNotice = ShowMissionResult; }
};

PlayerMissionRecord& Hold(uint8_t slot, uint8_t kind, int32_t payment = 1000, bool giverIsClient = false) {
    PlayerMissionRecord& m = PlayerMissions[slot];
    m.Kind = kind;
    m.Amounts[1] = payment;
    m.GiverIsClient = giverIsClient;
    m.Deadline = "2671.012.10";
    return m;
}

uint8_t& ReputationFor(uint8_t kind) {
    return kind < 51 ? MerchantReputation : kind < 101 ? MercenaryReputation : FixerReputation;
}

}  // namespace

TEST_F(MissionLifecycle, ACompletionPaysByKindAndRaisesItsReputationUpTo144) {
    struct Case {
        uint8_t Kind;
        bool GiverIsClient;
        uint8_t Reputation;
        bool Paid;
        uint8_t ReputationAfter;
        uint16_t Stage;  // Params[13] after, for the fixer kinds
    };
    const Case cases[] = {
        {3, false, 10, true, 11, 0},       {7, true, 143, true, 144, 0},     {55, false, 144, true, 144, 0},
        {60, false, 0, true, 1, 0},        {101, true, 20, false, 21, 4},    {101, false, 20, true, 21, 5},
        {106, true, 6, true, 7, 5},        {109, true, 51, true, 52, 5},     {113, false, 144, true, 144, 5},
        {114, true, 21, false, 22, 4},     {114, false, 21, true, 22, 5},    {108, true, 16, false, 17, 4},
    };
    for (const Case& c : cases) {
        SetUp();
        Hold(3, c.Kind, 2500, c.GiverIsClient);
        ActiveMissions[4] = 3;
        ReputationFor(c.Kind) = c.Reputation;
        CompleteMission(3);
        std::string name = "kind " + std::to_string(c.Kind) + (c.GiverIsClient ? " by its client" : "");
        EXPECT_DOUBLE_EQ(c.Paid ? 6000 : 3500, PlayerCredits) << name;
        EXPECT_EQ(c.ReputationAfter, ReputationFor(c.Kind)) << name;
        EXPECT_EQ(c.Stage, PlayerMissions[3].Params[13]) << name;
        EXPECT_TRUE(PlayerMissions[3].Completed) << name;
        EXPECT_EQ(0, ActiveMissions[4]) << name;
        EXPECT_EQ(NoticeCompleted, MissionResultQueue[1].Code) << name;
        EXPECT_EQ(1, MissionResultQueue[1].Position) << name << ": the first mission of the list";
    }
}

TEST_F(MissionLifecycle, AFailureOrExpiryCostsFivePointsDownToNothing) {
    struct Case {
        uint8_t Kind;
        uint8_t Reputation, After;
        bool Expire;
    };
    const Case cases[] = {{2, 3, 0, false}, {2, 5, 0, true}, {57, 144, 139, false}, {53, 6, 1, true},
                          {105, 40, 35, false}, {112, 4, 0, true}};
    for (const Case& c : cases) {
        SetUp();
        PlayerMissionRecord& m = Hold(2, c.Kind);
        m.Deadline = "2671.011.10";  // passed
        ActiveMissions[1] = 2;
        ReputationFor(c.Kind) = c.Reputation;
        if (c.Expire)
            ExpireMissions();
        else
            FailMission(2);
        std::string name = "kind " + std::to_string(c.Kind) + (c.Expire ? " expired" : " failed");
        EXPECT_EQ(c.After, ReputationFor(c.Kind)) << name;
        EXPECT_EQ(c.Kind > 100 ? 3 : 0, m.Params[13]) << name;
        EXPECT_EQ(c.Expire, m.Expired) << name;
        EXPECT_EQ(!c.Expire, m.Failed) << name;
        EXPECT_EQ(0, ActiveMissions[1]) << name;
        EXPECT_EQ(c.Expire ? NoticeExpired : NoticeFailed, MissionResultQueue[1].Code) << name;
        EXPECT_DOUBLE_EQ(3500, PlayerCredits) << name;
    }
}

// Several triggers in one step (a ship destroyed as the deadline passes) end a
// mission once: the first ending stands, nothing is paid or lost twice.
TEST_F(MissionLifecycle, OnlyTheFirstEndingOfAMissionCounts) {
    PlayerMissionRecord& m = Hold(1, 52, 2000);
    m.Deadline = "2671.011.09";
    CompleteMission(1);
    FailMission(1);
    ExpireMissions();
    ExpireMission(1);
    CompleteMission(1);
    EXPECT_TRUE(m.Completed);
    EXPECT_FALSE(m.Failed || m.Expired);
    EXPECT_DOUBLE_EQ(5500, PlayerCredits);
    EXPECT_EQ(1, MercenaryReputation);
    EXPECT_EQ(NoticeCompleted, MissionResultQueue[1].Code);
    EXPECT_EQ(0, MissionResultQueue[2].Code);

    // Nothing ends an empty slot or a number outside the table.
    for (uint8_t n : {0, 2, 16, 199}) {
        CompleteMission(n);
        FailMission(n);
        ExpireMission(n);
    }
    EXPECT_EQ(0, PlayerMissions[2].Kind);
    EXPECT_FALSE(PlayerMissions[2].Completed || PlayerMissions[2].Failed || PlayerMissions[2].Expired);
    EXPECT_EQ(0, MissionResultQueue[2].Code);
}

TEST_F(MissionLifecycle, MissionsExpireAtTheirDeadlineHourQuestMissionsFirst) {
    QuestRunning = true;
    QuestMissions[2].Name = "Find the relay";
    QuestMissions[2].Description = "described";
    QuestMissions[2].ExpiryDate = "2671.011.10";
    QuestMissions[4].Name = "No deadline";
    QuestMissions[4].Description = "described";
    QuestMissions[5].Name = "Failed already";
    QuestMissions[5].ExpiryDate = "2671.011.10";
    QuestMissions[5].Failed = true;
    Hold(1, 1).Deadline = "2671.011.11";  // the next hour
    Hold(2, 51).Deadline = "2671.011.10";
    Hold(3, 52).Deadline = "";            // none
    Hold(4, 53).Deadline = "2671.011.09";
    PlayerMissions[4].Failed = true;

    ExpireMissions();
    EXPECT_TRUE(QuestMissions[2].Expired);
    EXPECT_FALSE(QuestMissions[4].Expired);
    EXPECT_FALSE(QuestMissions[5].Expired);
    EXPECT_FALSE(PlayerMissions[1].Expired);
    EXPECT_TRUE(PlayerMissions[2].Expired);
    EXPECT_FALSE(PlayerMissions[3].Expired);
    EXPECT_FALSE(PlayerMissions[4].Expired);
    // The quest mission first, at its place among the described quest
    // missions; then player mission 2, after the two described quest missions
    // and player mission 1.
    EXPECT_EQ(NoticeExpired, MissionResultQueue[1].Code);
    EXPECT_EQ(1, MissionResultQueue[1].Position);
    EXPECT_EQ(NoticeExpired, MissionResultQueue[2].Code);
    EXPECT_EQ(4, MissionResultQueue[2].Position);
    EXPECT_EQ(4, LastQuestEvent.Kind);  // MISSION, expired
    EXPECT_EQ(2, LastQuestEvent.Number);
    EXPECT_EQ("FIND THE RELAY", LastQuestEvent.Name);

    // An hour on, the mission due then expires too; the quest mission stays expired once.
    GameHour = 11;
    ExpireMissions();
    EXPECT_TRUE(PlayerMissions[1].Expired);
    EXPECT_EQ(NoticeExpired, MissionResultQueue[3].Code);
    EXPECT_EQ(0, MissionResultQueue[4].Code);
    QuestRunning = false;
}

TEST_F(MissionLifecycle, ANoticeShowsOnTheTenthStepAndASixthPendingOneIsDropped) {
    NoticeRecorder recorder;
    for (uint8_t s = 1; s <= 6; s++) Hold(s, 51);
    for (uint8_t s = 1; s <= 3; s++) CompleteMission(s);
    FailMission(4);
    ExpireMission(5);
    FailMission(6);  // no entry left: its state changes all the same
    EXPECT_TRUE(PlayerMissions[6].Failed);
    for (int step = 1; step <= 9; step++) CountDownMissionNotices();
    EXPECT_TRUE(Shown.empty());
    CountDownMissionNotices();
    // Five in one step, shown one after the other in queue order.
    EXPECT_EQ((std::vector<std::string>{"1 COMPLETED", "2 COMPLETED", "3 COMPLETED", "4 FAILED", "5 EXPIRED"}), Shown);
    for (const MissionResultRecord& notice : MissionResultQueue) EXPECT_EQ(0, notice.Code);
    CountDownMissionNotices();
    EXPECT_EQ(5u, Shown.size());
}

// A notice shows the place its mission had in the list when it ended; the list
// closing up later does not change it.
TEST_F(MissionLifecycle, ANoticeKeepsThePositionItWasQueuedWith) {
    NoticeRecorder recorder;
    Hold(2, 51);
    Hold(5, 52);
    Hold(9, 53);
    CompleteMission(9);
    PlayerMissions[2].Kind = 0;
    for (int step = 1; step <= 10; step++) CountDownMissionNotices();
    EXPECT_EQ(std::vector<std::string>{"3 COMPLETED"}, Shown);
}

// The quest hears the balance as it stood before the payment, also where the
// payment meets the ceiling (the old report, the balance after less the
// amount, said 9999998999 here); the event carries at most 2147483647.
TEST_F(MissionLifecycle, APaymentReportsTheBalanceBeforeItToTheQuest) {
    QuestRunning = true;
    struct Case {
        double Before;
        int32_t Payment;
        double After;
        int64_t Heard;
    };
    for (const Case& c : {Case{3500.75, 2500, 6000.75, 3500}, Case{9999999500.0, 1000, 9999999999.0, 2147483647}}) {
        Hold(1, 3, c.Payment);
        PlayerMissions[1].Completed = false;
        PlayerCredits = c.Before;
        CompleteMission(1);
        EXPECT_DOUBLE_EQ(c.After, PlayerCredits);
        EXPECT_EQ(QuestEventCredits, LastQuestEvent.Kind);
        EXPECT_EQ(c.Heard, LastQuestEvent.Value) << c.Before;
    }
    QuestRunning = false;
}

// Taking a passenger job marks the person standing here whose name it carries.
TEST_F(MissionLifecycle, APassengerJobMarksThePassengerStandingHere) {
    auto person = [](const char* first, const char* last, bool present, bool dead) {
        CharacterRecord c;
        c.FirstName = first;
        c.LastName = last;
        c.Present = present;
        c.Dead = dead;
        c.ShipIndex = OnTheBase;
        Characters.push_back(c);
        CharacterCount = static_cast<uint8_t>(Characters.size());
    };
    person("Ivo", "Petrov", false, false);  // gone
    person("Ivo", "Petrov", true, true);    // dead
    person("Ada", "Varga", true, false);
    person("Ivo", "Petrov", true, false);
    person("Ivo", "Petrov", true, false);
    PlayerMissions[1].Kind = 101;
    MissionRecord2& offer = FixerOffers[3];
    offer.Kind = PassengerJobKind;
    offer.Name1 = "Ada/Varga/1/3/3";
    offer.Name2 = "Ivo/Petrov/0/4/4";
    ASSERT_TRUE(AcceptMissionOffer(FixerOfferTable, 3));
    EXPECT_EQ(0, Characters[3].MissionSlot) << "the giver stays behind";
    const CharacterRecord& passenger = Characters[4];
    EXPECT_EQ(20, passenger.State);
    EXPECT_EQ(WalkingStance, passenger.Stance);
    EXPECT_EQ(2, passenger.MissionSlot);
    EXPECT_EQ(0, Characters[5].MissionSlot) << "only the first";
    EXPECT_EQ(0, Characters[1].MissionSlot);
    EXPECT_EQ(0, Characters[2].MissionSlot);
    ASSERT_EQ(1u, Passengers.size());
    EXPECT_EQ(2, Passengers[0].Tag);
}
