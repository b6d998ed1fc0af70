/*
 * Tests the passenger list, cabin counting, random withdrawal of guild offers, the active mission
 * list, and where a mission sits in the mission list. All of these keep their state in globals.
 * Passengers live in a vector whose entries are marked inactive rather than erased:
 * PassengerListCount follows the vector's size, while PassengerCount counts active entries. Each
 * test clears what it touches before and after, and the withdrawal test replays the generator to
 * learn which slots will be drawn.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/random.h"
#include "world/credits.h"
#include "world/missionrecords.h"
#include "world/missionslots.h"
#include "world/onfootobjects.h"
#include "world/questrecords.h"

namespace {

struct PassengerTest : ::testing::Test {
    void SetUp() override {
        Passengers.clear();
        PassengerListCount = 0;
        PlayerMissions.Fill(PlayerMissionRecord{});
    }
    void TearDown() override { SetUp(); }
};

}  // namespace

TEST_F(PassengerTest, AddingReusesTheFirstFreeEntryAndCutsTheName) {
    AddPassenger("Ada/Varga/1/3/3", 2);
    AddPassenger("Ivo/Petrov/0/4/4", 206);
    EXPECT_EQ(2u, Passengers.size());
    EXPECT_EQ(2, PassengerListCount);
    Passengers[0].Active = false;

    // The 45-character name is cut to 40 and placed in the first inactive entry, so the vector
    // keeps two entries.
    AddPassenger(std::string(45, 'n'), 250);
    ASSERT_EQ(2u, Passengers.size()) << "the free entry is taken again";
    EXPECT_TRUE(Passengers[0].Active);
    EXPECT_EQ(250, Passengers[0].Tag);
    EXPECT_EQ(std::string(40, 'n'), Passengers[0].Name);
    EXPECT_EQ(2, PassengerCount());
}

TEST_F(PassengerTest, RemovingNeedsNameAndTagAndNeverShrinksTheList) {
    AddPassenger("Ada/Varga/1/3/3", 2);
    AddPassenger("Ada/Varga/1/3/3", 3);
    AddPassenger("Ada/Varga/1/3/3", 3);

    RemovePassenger("Ada/Varga/1/3/3", 4);  // the right name, another tag
    RemovePassenger("Ada/Varga", 3);        // the right tag, another name
    EXPECT_EQ(3, PassengerCount());

    // Only the first of the three identical entries is marked inactive, and it stays in place.
    RemovePassenger("Ada/Varga/1/3/3", 3);
    EXPECT_EQ(2, PassengerCount());
    EXPECT_TRUE(Passengers[0].Active);
    EXPECT_FALSE(Passengers[1].Active) << "the first match leaves";
    EXPECT_TRUE(Passengers[2].Active);
    EXPECT_EQ(3u, Passengers.size());
    EXPECT_EQ(3, PassengerListCount);
}

// Three cabins: transport passengers take them; captives, rescued pilots and
// people of other jobs do not.
TEST_F(PassengerTest, OnlyTransportPassengersTakeACabin) {
    // Ship type 4 has three cabins. A passenger takes one only when its tag is a PlayerMissions
    // slot holding a PassengerJobKind mission. Tags 1 and 2 fill two cabins, while tag 4 (kind
    // 57), 203 and 250 take none.
    PlayerShipType = 4;
    ASSERT_EQ(3, PlayerPassengerCapacity());
    PlayerMissions[1].Kind = PassengerJobKind;
    PlayerMissions[2].Kind = PassengerJobKind;
    PlayerMissions[3].Kind = PassengerJobKind;
    PlayerMissions[4].Kind = 57;  // a person to catch
    AddPassenger("A/A/0/1/1", 1);
    AddPassenger("B/B/0/1/1", 2);
    AddPassenger("C/C/0/1/1", 4);    // a captive of a hunt
    AddPassenger("D/D/0/1/1", 203);  // a rescued pilot
    AddPassenger("E/E/0/1/1", 250);  // the rescued wingman
    EXPECT_TRUE(HasFreeCabin());

    AddPassenger("F/F/0/1/1", 3);
    EXPECT_FALSE(HasFreeCabin());
    RemovePassenger("F/F/0/1/1", 3);
    EXPECT_TRUE(HasFreeCabin());

    PlayerShipType = 1;  // one cabin, taken
    EXPECT_FALSE(HasFreeCabin());
    PlayerShipType = 7;  // a hull the player cannot own has no cabins
    EXPECT_FALSE(HasFreeCabin());
}

TEST(WithdrawRandomGuildOffers, EmptiesTheDrawnSlotOfEachBoard) {
    for (int seed = 1; seed <= 40; seed++) {
        for (int slot = 1; slot <= GuildOfferSlots; slot++) {
            MercenaryOffers[slot] = {};
            MercenaryOffers[slot].Kind = 51;
            MercenaryOffers[slot].Id = static_cast<uint16_t>(slot);
            MerchantOffers[slot] = {};
            MerchantOffers[slot].Kind = 2;
        }
        // The seed is set twice. The test first draws the mercenary slot and then the merchant
        // slot, each as Random(GuildOfferSlots) + 1, and WithdrawRandomGuildOffers must make the
        // same two draws in the same order.
        SeedRandom(seed);
        int mercenary = Random(GuildOfferSlots) + 1, merchant = Random(GuildOfferSlots) + 1;
        SeedRandom(seed);
        WithdrawRandomGuildOffers();
        for (int slot = 1; slot <= GuildOfferSlots; slot++) {
            EXPECT_EQ(slot == mercenary ? 0 : 51, MercenaryOffers[slot].Kind) << seed << "/" << slot;
            EXPECT_EQ(slot == merchant ? 0 : 2, MerchantOffers[slot].Kind) << seed << "/" << slot;
            EXPECT_EQ(slot, MercenaryOffers[slot].Id) << "the offer keeps its Id";
        }
    }
    // Reseeds from the clock so later tests do not inherit a fixed sequence.
    SeedRandomFromClock();
}

TEST(ActiveMissionList, TakesAMissionOnceAndConvoysStartWithNoWaveSent) {
    for (PlayerMissionRecord& m : PlayerMissions) m = {};
    ActiveMissions.Fill(0);
    PlayerMissions[3].Kind = ConvoyKind;
    PlayerMissions[5].Kind = AmbushedTransportKind;
    // Counters are keyed by mission slot, not list place: adding convoy slot 3 zeroes counter 3,
    // while the ambushed transport keeps its 12. Place 1 already holds 11, so the new missions
    // land in places 2 and 3, and the second add of 3 is ignored.
    ActiveMissionCounters[3] = 9;
    ActiveMissionCounters[5] = 12;
    ActiveMissions[1] = 11;
    AddActiveMission(3);
    AddActiveMission(5);
    AddActiveMission(3);
    EXPECT_EQ(3, ActiveMissions[2]);
    EXPECT_EQ(5, ActiveMissions[3]);
    EXPECT_EQ(0, ActiveMissions[4]);
    EXPECT_EQ(0, ActiveMissionCounters[3]) << "the convoy's waves, by its slot";
    EXPECT_EQ(12, ActiveMissionCounters[5]) << "the transport keeps its attackers";
    RemoveActiveMission(3);
    EXPECT_EQ(0, ActiveMissions[2]);
    AddActiveMission(5);
    EXPECT_EQ(0, ActiveMissions[2]) << "a gap is left, and filled only by a new mission";
    // Fills all 15 places, one of them with mission 5, so mission 3 finds no room.
    for (uint8_t k = 1; k <= 15; k++) ActiveMissions[k] = k == 3 ? 5 : 11;
    AddActiveMission(3);
    for (uint8_t k = 1; k <= 15; k++) EXPECT_NE(3, ActiveMissions[k]) << "a full list takes nothing";
    ActiveMissions.Fill(0);
    for (PlayerMissionRecord& m : PlayerMissions) m = {};
}

TEST(MissionListPosition, QuestMissionsComeFirstThenTheAcceptedOnes) {
    QuestMissions.Fill(QuestMissionRecord{});
    PlayerMissions.Fill(PlayerMissionRecord{});
    QuestMissions[1].Description = "Find the box";
    QuestMissions[3].Description = "Bring it back";
    PlayerMissions[2].Kind = 3;
    PlayerMissions[5].Kind = 57;
    // Quest missions with a description are numbered first, so 1 and 3 become 1 and 2. Player
    // missions with a non-zero Kind follow, so 2 becomes 3 and 5 becomes 4.
    EXPECT_EQ(4, MissionListPosition(false, 5));
    EXPECT_EQ(3, MissionListPosition(false, 2));
    EXPECT_EQ(2, MissionListPosition(true, 3));
    EXPECT_EQ(1, MissionListPosition(true, 1));
    EXPECT_EQ(4, MissionListPosition(false, 9));  // never reached: the whole list
    QuestMissions.Fill(QuestMissionRecord{});
    PlayerMissions.Fill(PlayerMissionRecord{});
}
