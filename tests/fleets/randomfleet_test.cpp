// New fleets founded at a faction's base: wings, sizes, formation slots,
// classes, names, nothing built yet, the first ship under construction.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string>

#include "fleets/fleetcreation.h"
#include "platform/random.h"
#include "platform/runstate.h"
#include "space/proximitygrid.h"
#include "testenv.h"
#include "world/fleetrecords.h"
#include "world/ships.h"
#include "world/starmap.h"
#include "world/vocabulary.h"

namespace {

// Tests CreateRandomFleet, which founds a fleet for a faction at a base. Over many seeds and for
// each faction, it checks the wing count, wing sizes, leader and member classes, orders, targets
// and names, and that no ship exists yet, that ship 0 is the one to build, and that a construction
// entry is recorded. Wings are rebuilt from the flat ship list. A ship whose order is not a
// formation slot (7 to 14) starts a wing, and the slot-ordered ships after it belong to that wing.
// The fixture empties the fleet tables, the fighter and capital pools (both counts start at 1) and
// the proximity grid.
constexpr uint8_t LoyeNavalBase = 1, Munroe = 11;

struct RandomFleet : ::testing::Test {
    TestFolder Folder;  // the word and name lists of the ships
    void SetUp() override {
        ClearFleetTables();
        Fighters.Fill(FighterRecord{});
        Capitals.Fill(CapitalRecord{});
        FighterCount = 1;
        CapitalCount = 1;
        ClearProximityGrid();
        CurrentSystem = 30;
        OnBase = false;
    }
    void TearDown() override { ClearFleetTables(); }
};

bool IsSlot(uint8_t order) { return order >= 7 && order <= 14; }

// The wings of a fleet: the index of each leader and the number of its ships.
std::vector<std::pair<uint16_t, int>> Wings(const FleetRecord& f) {
    std::vector<std::pair<uint16_t, int>> wings;
    for (uint16_t s = 0; s < f.ShipCount; s++) {
        if (!IsSlot(f.Ships[s].Order))
            wings.push_back({s, 1});
        else
            wings.back().second++;
    }
    return wings;
}

// A registry name has nine characters: digits, with a dash at index 4, as in "1234-5678".
bool IsRegistryNumber(const std::string& name) {
    if (name.size() != 9 || name[4] != '-') return false;
    for (size_t i = 0; i < name.size(); i++)
        if (i != 4 && !std::isdigit(static_cast<unsigned char>(name[i]))) return false;
    return true;
}

// Each case gives the allowed range of wing counts, the allowed wing sizes, and the allowed
// classes for leaders and members. Over 150 seeds, every count in the range and every size must
// also appear.
TEST_F(RandomFleet, EveryFactionsFleetHasItsWingsSlotsClassesAndNames) {
    struct {
        uint8_t Faction;
        uint8_t Base;
        int MinWings, MaxWings;
        std::set<int> Sizes;
        std::set<int> LeaderClasses, MemberClasses;
    } cases[] = {
        {1, Munroe, 2, 3, {1, 3, 5, 9}, {205}, {21}},
        {2, LoyeNavalBase, 2, 3, {1, 3, 5, 9}, {204, 42}, {41, 42}},
        {3, LoyeNavalBase, 2, 3, {1, 3, 5, 9}, {201, 203}, {61, 62, 63}},
        {5, LoyeNavalBase, 2, 8, {4, 8}, {61, 62, 63, 82, 101, 121, 122, 123}, {61, 62, 63, 82, 101, 121, 122, 123}},
    };
    for (const auto& c : cases) {
        std::set<int> wingCounts, sizes;
        for (uint32_t seed = 1; seed <= 150; seed++) {
            ClearFleetTables();
            SeedRandom(seed);
            uint16_t f = CreateRandomFleet(c.Faction, c.Base);
            ASSERT_EQ(0, f);
            const FleetRecord& fleet = Fleets[f];
            auto wings = Wings(fleet);
            wingCounts.insert(static_cast<int>(wings.size()));
            ASSERT_GE(static_cast<int>(wings.size()), c.MinWings);
            ASSERT_LE(static_cast<int>(wings.size()), c.MaxWings);
            std::set<std::string> names;
            for (size_t w = 0; w < wings.size(); w++) {
                auto [leader, size] = wings[w];
                sizes.insert(size);
                ASSERT_TRUE(c.Sizes.count(size)) << int(c.Faction) << " wing of " << size;
                const ShipRecord& lead = fleet.Ships[leader];
                ASSERT_TRUE(c.LeaderClasses.count(lead.Class)) << int(c.Faction) << " leader " << int(lead.Class);
                if (c.Faction == 2 && w == 0) {
                    EXPECT_EQ(204, lead.Class);
                }
                // The leader's order depends on the wing index; faction 5 has a list of eight, and
                // the others have a list of three.
                static constexpr uint8_t Leaders[3] = {1, 29, 25}, KelviteLeaders[8] = {1, 25, 26, 27, 28, 29, 22, 23};
                EXPECT_EQ(c.Faction == 5 ? KelviteLeaders[w] : Leaders[w], lead.Order);
                if (w > 0) {
                    // Later leaders point at 1 when the faction is not 5; in faction 5 they point
                    // at their own index.
                    EXPECT_EQ(c.Faction == 5 ? leader : 1, lead.OrderTarget);
                }
                for (int m = 1; m < size; m++) {
                    const ShipRecord& member = fleet.Ships[leader + m];
                    // Each member targets leader + 1, whatever the faction.
                    ASSERT_EQ(leader + 1, member.OrderTarget);
                    ASSERT_TRUE(c.MemberClasses.count(member.Class)) << int(member.Class);
                    if (c.Faction != 5) {
                        EXPECT_EQ(fleet.Ships[leader + 1].Class, member.Class) << "one class a wing";
                    }
                    if (c.Faction == 3) {
                        EXPECT_EQ(std::string(w == 0 ? "Alpha " : w == 1 ? "Beta " : "Gamma ") + std::to_string(m), member.Name);
                    }
                    if (c.Faction == 1) {
                        EXPECT_TRUE(names.insert(member.Name).second) << member.Name;
                    }
                }
                if (c.Faction == 1 || c.Faction == 3) {
                    EXPECT_TRUE(names.insert(lead.Name).second) << lead.Name;
                }
            }
            for (const ShipRecord& ship : fleet.Ships) {
                EXPECT_FALSE(ship.Exists);
                if (c.Faction == 5) {
                    EXPECT_TRUE(IsRegistryNumber(ship.Name)) << ship.Name;
                }
                if (c.Faction == 2) {
                    EXPECT_EQ(ShipTypeName(ship.Class), ship.Name);
                }
            }
            EXPECT_EQ(0, fleet.RebuildShip) << "the first ship is built first";
            ASSERT_EQ(1, FleetConstructionCount);
            EXPECT_EQ(f, FleetConstructions[0].Fleet);
        }
        EXPECT_EQ(static_cast<size_t>(c.MaxWings - c.MinWings + 1), wingCounts.size()) << int(c.Faction);
        EXPECT_EQ(c.Sizes, sizes) << int(c.Faction);
    }
}

TEST_F(RandomFleet, FormationSlotsBySizeOfWing) {
    // Wings of 3 fly north and south, of 5 on four sides, of 9 all round.
    std::map<int, std::vector<int>> seen;
    // Stops once sizes 3, 5 and 9 have all been seen. A wing of 1 has no members, so it records no
    // slots.
    for (uint32_t seed = 1; seed <= 200 && seen.size() < 3; seed++) {
        ClearFleetTables();
        SeedRandom(seed);
        CreateRandomFleet(3, LoyeNavalBase);
        for (auto [leader, size] : Wings(Fleets[0])) {
            if (size == 1) continue;
            std::vector<int> slots;
            for (int m = 1; m < size; m++) slots.push_back(Fleets[0].Ships[leader + m].Order);
            seen[size] = slots;
        }
    }
    EXPECT_EQ((std::vector<int>{7, 11}), seen[3]);
    EXPECT_EQ((std::vector<int>{7, 9, 11, 13}), seen[5]);
    EXPECT_EQ((std::vector<int>{7, 8, 9, 10, 11, 12, 13, 14}), seen[9]);
}

TEST_F(RandomFleet, TheFleetStandsAtItsBaseWithItsConstructionRecorded) {
    SeedRandom(9);
    // Entries 0 and 2 are free (NoFleet). Only entry 2 may take the new fleet, and the count stays
    // at 4 rather than growing.
    FleetConstructions = {{NoFleet, 0}, {7, 3}, {NoFleet, 0}, {8, 2}};
    FleetConstructionCount = 4;
    uint16_t f = CreateRandomFleet(3, LoyeNavalBase);
    // The fleet is placed in system 2, between 69 and 80 units less in Y than nav point 2 of that
    // system.
    EXPECT_EQ(2, Fleets[f].System);
    LookUpUniverse(2, 2);
    EXPECT_LE(UniverseNavY - Fleets[f].Y, 80);
    EXPECT_GE(UniverseNavY - Fleets[f].Y, 69);
    EXPECT_EQ(f, FleetConstructions[2].Fleet) << "the last free entry is reused";
    EXPECT_EQ(2, FleetConstructions[2].NavPoint);
    EXPECT_EQ(4, FleetConstructionCount);
}

// For each of these bases the function returns NoFleet and records neither a fleet nor a
// construction entry.
TEST_F(RandomFleet, ABaseAtNoNavPointFoundsNoFleet) {
    for (uint8_t base : {0, 47, 255}) {
        EXPECT_EQ(NoFleet, CreateRandomFleet(3, base)) << int(base);
        EXPECT_EQ(0, FleetCount);
        EXPECT_EQ(0, FleetConstructionCount);
    }
}

}  // namespace
