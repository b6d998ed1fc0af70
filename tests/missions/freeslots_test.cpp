#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "missions/freeslots.h"
#include "world/characters.h"
#include "world/missionrecords.h"
#include "world/missionslots.h"
#include "world/onfootobjects.h"
#include "world/rememberedships.h"
#include "world/ships.h"
#include "world/spaceobjects.h"
#include "world/walkingmap.h"

namespace {

// Missions held in some slots and, for each, one of every kind of thing that
// names its slot: a passenger, a mission character, a character aboard its
// ship, a stain, smoke, an object, a live fighter and capital ship, a
// remembered fighter and capital ship, its running-missions entry and its
// attacker count, a cargo container and a pilot floating in space, and a
// boarded ship. A mission moved down must keep all of them, or the next
// mission of its old slot would find them.
struct MissionReferenceTest : ::testing::Test {
    std::vector<uint8_t> Groups;  // the slot each group of references was made for

    void SetUp() override {
        PlayerMissions.Fill(PlayerMissionRecord{});
        ActiveMissions.Fill(0);
        ActiveMissionCounters.Fill(0);
        Passengers.clear();
        ResetCharactersToPlayer();
        Blood.clear();
        Smoke.clear();
        GroundObjects.clear();
        FighterCount = CapitalCount = 1;
        RememberedFighters.Fill(FighterRecord{});
        RememberedCapitals.Fill(CapitalRecord{});
        CargoContainers.Fill({});
        EjectedPilots.Fill({});
        BoardedShips.clear();
        Groups.clear();
    }
    void TearDown() override { SetUp(); }

    void HoldMission(uint8_t slot) {
        PlayerMissions[slot].Kind = static_cast<uint8_t>(100 + slot);
        PlayerMissions[slot].Name1 = "mission " + std::to_string(slot);
        PlayerMissions[slot].Id = static_cast<uint16_t>(1000 + slot);
        ActiveMissionCounters[slot] = static_cast<uint8_t>(20 + slot);
        AddReferences(slot);
    }

    void AddReferences(uint8_t tag) {
        int k = static_cast<int>(Groups.size()) + 1;
        Groups.push_back(tag);
        Passengers.push_back({true, tag, "Passenger/" + std::to_string(tag)});
        PassengerListCount = static_cast<uint16_t>(Passengers.size());
        CharacterRecord passenger, crew;
        passenger.Present = crew.Present = true;
        passenger.MissionSlot = tag;
        crew.ShipTag = tag;
        crew.ShipIndex = 7;
        Characters.push_back(passenger);
        Characters.push_back(crew);
        CharacterCount = static_cast<uint8_t>(Characters.size());
        Blood.push_back({3, 4, 7, tag, true});
        BloodCount = static_cast<uint8_t>(Blood.size());
        Smoke.push_back({3, 4, 7, 150, 7, tag, true});
        SmokeCount = static_cast<uint16_t>(Smoke.size());
        GroundObjects.push_back({51, 12, 3, 4, 7, tag, true});
        GroundObjectCount = static_cast<uint16_t>(GroundObjects.size());
        Fighters[FighterCount++].MissionTag = tag;
        Capitals[CapitalCount++].MissionTag = tag;
        RememberedFighters[k].MissionTag = tag;
        RememberedCapitals[k].MissionTag = tag;
        ActiveMissions[k] = tag;
        CargoContainers[k] = {.Active = true, .Commodity = 250, .MissionSlot = tag};
        EjectedPilots[k] = EjectedPilotRecord{};
        EjectedPilots[k].Active = true;
        EjectedPilots[k].MissionSlot = tag;
        BoardedShipRecord boarded{};
        boarded.ShipTag = tag;
        boarded.ShipIndex = static_cast<uint16_t>(k);
        BoardedShips.push_back(boarded);
    }

    // Every reference of group k (1-based) in one list.
    static std::vector<int> References(int k) {
        size_t i = static_cast<size_t>(k - 1);
        return {Passengers[i].Tag,           Characters[2 * i + 1].MissionSlot, Characters[2 * i + 2].ShipTag,
                Blood[i].ShipTag,            Smoke[i].ShipTag,                  GroundObjects[i].ShipTag,
                Fighters[k].MissionTag,      Capitals[k].MissionTag,            RememberedFighters[k].MissionTag,
                RememberedCapitals[k].MissionTag, ActiveMissions[k],               CargoContainers[k].MissionSlot,
                EjectedPilots[k].MissionSlot,     BoardedShips[i].ShipTag};
    }

    // The slots held, and each group's references all naming its mission's slot now.
    void ExpectHeld(const std::vector<uint8_t>& slots, const std::string& when) {
        std::vector<uint8_t> held;
        for (uint8_t s = 1; s <= MissionSlots; s++)
            if (PlayerMissions[s].Kind != 0) held.push_back(s);
        ASSERT_EQ(slots, held) << when;
        for (size_t g = 0; g < Groups.size(); g++) {
            uint8_t now = slots[g];
            EXPECT_EQ(100 + Groups[g], PlayerMissions[now].Kind) << when;
            EXPECT_EQ(1000 + Groups[g], PlayerMissions[now].Id) << when;
            EXPECT_EQ(20 + Groups[g], ActiveMissionCounters[now]) << "the attackers go with their mission; " << when;
            EXPECT_EQ(std::vector<int>(14, now), References(static_cast<int>(g) + 1)) << "group " << g << "; " << when;
        }
        for (uint8_t s = 1; s <= MissionSlots; s++)
            if (PlayerMissions[s].Kind == 0) {
                EXPECT_EQ(0, ActiveMissionCounters[s]) << "free slot " << int(s);
            }
    }
};

}  // namespace

TEST_F(MissionReferenceTest, OneGapClosesAndEverythingFollowsTheMovedMission) {
    HoldMission(1);
    HoldMission(3);
    Fighters[FighterCount++].MissionTag = 203;  // a quest ship
    EXPECT_EQ(3, FreeMissionSlot());
    ExpectHeld({1, 2}, "after one call");
    EXPECT_EQ("mission 3", PlayerMissions[2].Name1);
    EXPECT_EQ(203, Fighters[FighterCount - 1].MissionTag);
}

TEST_F(MissionReferenceTest, EachCallMovesEveryMissionAtMostOneSlot) {
    HoldMission(3);
    HoldMission(6);
    struct Call {
        uint8_t Free;
        std::vector<uint8_t> Held;
    } calls[] = {{1, {2, 5}}, {2, {1, 4}}, {2, {1, 3}}, {3, {1, 2}}, {3, {1, 2}}};
    int n = 0;
    for (const Call& c : calls) {
        std::string when = "call " + std::to_string(++n);
        EXPECT_EQ(c.Free, FreeMissionSlot()) << when;
        ExpectHeld(c.Held, when);
    }
}

TEST_F(MissionReferenceTest, AFullTableGivesNoSlotAndMovesNothing) {
    for (uint8_t s = 1; s <= 10; s++) HoldMission(s);
    for (uint8_t s = 11; s <= MissionSlots; s++) PlayerMissions[s].Kind = 2;
    EXPECT_EQ(0, FreeMissionSlot());
    ExpectHeld({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}, "full");
}

TEST_F(MissionReferenceTest, ClearingAPlayerMissionTakesAwayWhatLiesAboardItsShips) {
    HoldMission(4);
    HoldMission(5);
    Characters[2].X = 10;
    Characters[2].Y = 11;
    WalkingMap[10][11].Occupant = 2;
    ClearMissionSlot(PlayerMissionTable, 4);

    EXPECT_EQ(0, PlayerMissions[4].Kind);
    EXPECT_EQ(1004, PlayerMissions[4].Id) << "the mission keeps its Id";
    EXPECT_TRUE(Characters[1].Present) << "a mission passenger is not aboard a mission ship";
    EXPECT_FALSE(Characters[2].Present);
    EXPECT_EQ(255, WalkingMap[10][11].Occupant) << "the cell of the one who left is free";
    EXPECT_EQ(0, Blood[0].X);
    EXPECT_EQ(0, Smoke[0].Density);
    EXPECT_EQ(0, GroundObjects[0].Item);
    // Slot 5's things stay.
    EXPECT_TRUE(Characters[4].Present);
    EXPECT_EQ(3, Blood[1].X);
    EXPECT_EQ(150, Smoke[1].Density);
    EXPECT_EQ(51, GroundObjects[1].Item);
    EXPECT_TRUE(Passengers[0].Active) << "passengers leave through their own rules";
}

// Clearing an offer of the same number leaves the player's mission of that
// number with everything aboard its ships.
TEST_F(MissionReferenceTest, ClearingAnOfferTakesNothingAway) {
    HoldMission(4);
    for (uint8_t table : {FixerOfferTable, MercenaryOfferTable, MerchantOfferTable}) ClearMissionSlot(table, 4);
    ClearMissionSlot(5, 4);
    EXPECT_EQ(104, PlayerMissions[4].Kind);
    EXPECT_TRUE(Characters[2].Present);
    EXPECT_EQ(3, Blood[0].X);
    EXPECT_EQ(150, Smoke[0].Density);
    EXPECT_EQ(51, GroundObjects[0].Item);
}
