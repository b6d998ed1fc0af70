/*
 * Checks how an offer on the mercenary, merchant or fixer board moves into the player's mission
 * list, and how ClearMissionSlot empties a player mission. All tables are globals, so each test
 * first calls EmptyMissionTables and then fills only the entries it needs. MakeOffer gives each
 * field a distinct value so the copy can be checked field by field. AcceptMissionOffer takes a
 * table id and a 1-based index and returns whether the offer was taken.
 */
#include <gtest/gtest.h>

#include "missions/missionoffers.h"
#include "world/missionrecords.h"
#include "world/missionslots.h"
#include "world/onfootobjects.h"

namespace {

// Zeroes every table the offer code touches, the passenger list and its count included, so no test
// depends on what an earlier test left behind.
void EmptyMissionTables() {
    PlayerMissions.Fill(PlayerMissionRecord{});
    MercenaryOffers.Fill(MissionRecord{});
    MerchantOffers.Fill(MissionRecord2{});
    FixerOffers.Fill(MissionRecord2{});
    ActiveMissionCounters.Fill(0);
    Passengers.clear();
    PassengerListCount = 0;
}

// Works on any record type with these fields; the tests use it for board offers and for a player
// mission. Params 1 to 13 get 101 to 113, so a copied value shows which index it came from:
// Params[13] must read 113.
template <typename Offer>
void MakeOffer(Offer& offer, uint8_t kind) {
    offer.GiverIsClient = true;
    for (int i = 1; i <= 13; i++) offer.Params[i] = static_cast<uint16_t>(100 + i);
    offer.Deadline = "2671.020.10";
    offer.Kind = kind;
    offer.Name1 = "Ada/Varga/1/3/3";
    offer.Name2 = "Ivo/Petrov/0/4/4";
    offer.Text = "a sealed crate";
    // The largest 16-bit value; the first test expects it to arrive unchanged in the player's
    // record.
    offer.Amounts[1] = 65535;
    offer.Amounts[2] = 4;
    offer.Amounts[3] = 1;
    offer.TextVariant = 3;
    offer.CompanyIndex = 42;
    offer.Id = 6100;
}

}  // namespace

TEST(AcceptMissionOffer, CopiesTheOfferIntoTheFirstFreeSlotAndEmptiesTheBoard) {
    EmptyMissionTables();
    // Slot 1 is taken and slot 2 has Kind 0, so slot 2 counts as free even with stale flags set;
    // the accept must land there and clear those flags and steps.
    PlayerMissions[1].Kind = 2;
    PlayerMissions[2].Kind = 0;
    PlayerMissions[2].Completed = PlayerMissions[2].Failed = PlayerMissions[2].Expired = true;
    PlayerMissions[2].StepDone[4] = true;
    MakeOffer(MercenaryOffers[9], 57);

    ASSERT_TRUE(AcceptMissionOffer(MercenaryOfferTable, 9));
    const PlayerMissionRecord& m = PlayerMissions[2];
    EXPECT_EQ(57, m.Kind);
    EXPECT_TRUE(m.GiverIsClient);
    EXPECT_EQ(113, m.Params[13]);
    EXPECT_EQ("2671.020.10", m.Deadline);
    EXPECT_EQ("Ada/Varga/1/3/3", m.Name1);
    EXPECT_EQ("Ivo/Petrov/0/4/4", m.Name2);
    EXPECT_EQ("a sealed crate", m.Text);
    EXPECT_EQ(65535, m.Amounts[1]);  // the board's word widened
    EXPECT_EQ(4, m.Amounts[2]);
    EXPECT_EQ(3, m.TextVariant);
    EXPECT_EQ(42, m.CompanyIndex);
    EXPECT_EQ(6100, m.Id);
    EXPECT_FALSE(m.Completed || m.Failed || m.Expired);
    for (bool done : m.StepDone) EXPECT_FALSE(done);

    // The board entry now has Kind 0, the state the refusal test treats as an offer with no job.
    const MissionRecord& offer = MercenaryOffers[9];
    EXPECT_EQ(0, offer.Kind);
    EXPECT_TRUE(offer.Name1.empty());
    EXPECT_EQ(0, offer.Amounts[1]);
    EXPECT_EQ(6100, offer.Id);  // the board keeps deadline, wording, company and Id
    EXPECT_EQ("2671.020.10", offer.Deadline);
    EXPECT_TRUE(Passengers.empty());
}

// With slots 1 to 15 all held no slot is free, so both boards refuse and nothing else changes: no
// offer is emptied, no passenger is added, no counter is set.
TEST(AcceptMissionOffer, WithFifteenMissionsHeldLeavesTheOfferOnItsBoard) {
    EmptyMissionTables();
    for (int slot = 1; slot <= 15; slot++) PlayerMissions[slot].Kind = static_cast<uint8_t>(slot);
    MakeOffer(FixerOffers[40], 106);
    MakeOffer(MerchantOffers[1], 4);
    auto held = PlayerMissions;

    EXPECT_FALSE(AcceptMissionOffer(FixerOfferTable, 40));
    EXPECT_FALSE(AcceptMissionOffer(MerchantOfferTable, 1));
    EXPECT_EQ(106, FixerOffers[40].Kind);
    EXPECT_EQ("Ada/Varga/1/3/3", FixerOffers[40].Name1);
    EXPECT_EQ(4, MerchantOffers[1].Kind);
    for (int slot = 1; slot <= 15; slot++) EXPECT_EQ(held[slot].Kind, PlayerMissions[slot].Kind);
    EXPECT_TRUE(Passengers.empty());
    EXPECT_EQ(0, ActiveMissionCounters[1]);
}

// Refused: the player list is not an offer board, 5 is no table id, index 0 and indexes one past
// the highest the tests fill (17 merchant, 41 fixer) are out of range, and a Kind 0 entry names no
// job.
TEST(AcceptMissionOffer, RefusesTablesIndexesAndEmptyOffersThatNameNoJob) {
    EmptyMissionTables();
    MakeOffer(MerchantOffers[16], 2);
    EXPECT_FALSE(AcceptMissionOffer(PlayerMissionTable, 1));
    EXPECT_FALSE(AcceptMissionOffer(5, 1));
    EXPECT_FALSE(AcceptMissionOffer(MerchantOfferTable, 0));
    EXPECT_FALSE(AcceptMissionOffer(MerchantOfferTable, 17));
    EXPECT_FALSE(AcceptMissionOffer(FixerOfferTable, 41));
    EXPECT_FALSE(AcceptMissionOffer(MercenaryOfferTable, 3));  // empty slot
    for (const PlayerMissionRecord& m : PlayerMissions) EXPECT_EQ(0, m.Kind);
    EXPECT_EQ(2, MerchantOffers[16].Kind);
}

TEST(AcceptMissionOffer, APassengerJobTakesThePassengerAboard) {
    struct Case {
        bool GiverIsClient;
        const char* Passenger;
    };
    for (const Case& c : {Case{true, "Ada/Varga/1/3/3"}, Case{false, "Ivo/Petrov/0/4/4"}}) {
        EmptyMissionTables();
        // Entry 0 is in use and entry 1 is inactive; the accept must reuse entry 1 instead of
        // appending.
        Passengers = {{true, 3, "Someone/Else/0/1/1"}, {false, 0, ""}};
        PassengerListCount = 2;
        PlayerMissions[1].Kind = 101;
        MakeOffer(FixerOffers[12], PassengerJobKind);
        FixerOffers[12].GiverIsClient = c.GiverIsClient;

        // Slot 1 is held, so the mission lands in slot 2 and the passenger's Tag is 2; the name
        // comes from Name1 when the giver is the client, else from Name2.
        ASSERT_TRUE(AcceptMissionOffer(FixerOfferTable, 12));
        ASSERT_EQ(2u, Passengers.size());  // the free entry is reused
        EXPECT_TRUE(Passengers[1].Active);
        EXPECT_EQ(2, Passengers[1].Tag);
        EXPECT_EQ(c.Passenger, Passengers[1].Name);
        EXPECT_EQ(0, FixerOffers[12].Kind);
    }
}

TEST(AcceptMissionOffer, AMerchantsTransportRunCountsItsPirateAttackers) {
    struct Case {
        uint8_t Kind;
        int32_t Payment;
        int Low, High;
    };
    // Kinds 4 and 6 with payments of 90000 and 200000 expect 31 to 33 attackers, 6000 expects 3 to
    // 5, 2999 expects 1 to 3, and kind 2 expects none; each range spans three values.
    const Case cases[] = {{4, 90000, 31, 33}, {6, 200000, 31, 33}, {4, 6000, 3, 5}, {6, 2999, 1, 3}, {2, 90000, 0, 0}};
    for (const Case& c : cases) {
        EmptyMissionTables();
        MakeOffer(MerchantOffers[5], c.Kind);
        MerchantOffers[5].Amounts[1] = c.Payment;
        ASSERT_TRUE(AcceptMissionOffer(MerchantOfferTable, 5));
        EXPECT_EQ(c.Payment, PlayerMissions[1].Amounts[1]);
        // The count lands in entry 1 because the mission took player slot 1.
        EXPECT_GE(ActiveMissionCounters[1], c.Low) << c.Payment;
        EXPECT_LE(ActiveMissionCounters[1], c.High) << c.Payment;
    }
}

TEST(ClearMissionSlot, EmptiesAPlayerMissionButKeepsItsId) {
    EmptyMissionTables();
    PlayerMissionRecord& m = PlayerMissions[4];
    MakeOffer(m, 58);
    m.Completed = true;
    m.StepDone[9] = true;
    // Every field but Id is reset, including Deadline, TextVariant and CompanyIndex, which
    // acceptance leaves on a board.
    ClearMissionSlot(PlayerMissionTable, 4);
    EXPECT_EQ(0, m.Kind);
    EXPECT_FALSE(m.Completed);
    EXPECT_FALSE(m.StepDone[9]);
    EXPECT_TRUE(m.Deadline.empty());
    EXPECT_EQ(0, m.TextVariant);
    EXPECT_EQ(0, m.CompanyIndex);
    EXPECT_EQ(6100, m.Id);
    ClearMissionSlot(PlayerMissionTable, 16);  // no such slot: nothing happens
    ClearMissionSlot(9, 1);
}
