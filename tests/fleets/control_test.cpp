// The factions and fleets that hold the star systems when a game starts, and
// the queries on system control, battles and constructions.
#include <gtest/gtest.h>

#include <set>

#include "fleets/control.h"
#include "world/fleetrecords.h"
#include "world/starmap.h"

namespace {

TEST(HomeFactions, TheVessariHoldFifteenSystemsThePiratesThreeAndNobodyTheRest) {
    // The set named vessari expects faction 3 and the pirates set expects faction 1; every other
    // system expects NoFaction.
    const std::set<int> vessari = {1, 2, 3, 4, 6, 9, 10, 11, 12, 16, 19, 22, 23, 27, 28};
    const std::set<int> pirates = {5, 13, 25};
    for (int s = 1; s <= SystemCount; s++) {
        uint8_t expected = vessari.count(s) ? 3 : pirates.count(s) ? 1 : NoFaction;
        EXPECT_EQ(expected, HomeFactionOfSystem(static_cast<uint8_t>(s))) << "system " << s;
    }
    // No system, and codes past the star map, belong to nobody.
    for (int s : {0, 33, 255}) EXPECT_EQ(NoFaction, HomeFactionOfSystem(static_cast<uint8_t>(s))) << "system " << s;
}

}  // namespace

#include "fleetfixture.h"
#include "platform/random.h"

namespace {

using WarTables = FleetFixture;

TEST_F(WarTables, SevenSystemsStartWithTheirFleets) {
    // Each case is a system, the faction and nav point of its fleet, the ship count, and the first
    // and last ship names. Clearing the tables before each case makes the single fleet land at
    // index 0.
    struct {
        uint8_t System, Faction, Nav;
        uint16_t Ships;
        const char* First;
        const char* Last;
    } cases[] = {{1, 3, 6, 5, "Vigilance", "Alpha 4"},  {2, 3, 2, 23, "Conundrum", "Gamma 8"},
                 {5, 1, 1, 8, "Shaker", "Windbreaker 4"}, {13, 1, 7, 5, "Spree", "Early Blaze"},
                 {19, 3, 4, 9, "Ramrod", "Alpha 8"},     {25, 1, 3, 3, "Infection", "Deerhound"},
                 {28, 3, 4, 10, "Tannenberg", "Beta 4"}};
    for (const auto& c : cases) {
        ClearFleetTables();
        CreateStartingFleets(c.System);
        ASSERT_EQ(1, FleetCount) << int(c.System);
        const FleetRecord& f = Fleets[0];
        EXPECT_EQ(c.Faction, f.Faction);
        EXPECT_EQ(c.Ships, f.ShipCount) << int(c.System);
        EXPECT_EQ(c.First, f.Ships.front().Name);
        EXPECT_EQ(c.Last, f.Ships.back().Name);
        LookUpUniverse(c.System, c.Nav);
        // The fleet starts 69 to 80 units above its nav point on the Y axis, the same offset
        // StandBy uses in the arrival tests.
        EXPECT_GE(UniverseNavY - f.Y, 69) << int(c.System);
        EXPECT_LE(UniverseNavY - f.Y, 80) << int(c.System);
        for (const ShipRecord& s : f.Ships) EXPECT_TRUE(s.Exists);
        EXPECT_EQ(0, FleetConstructionCount);
    }
    // The Vessari fleet of system 2: its wing leaders and their wings.
    ClearFleetTables();
    CreateStartingFleets(2);
    // Checks single entries of the 23-ship fleet of system 2: the names, class, order and order
    // target at fixed ship indices.
    const FleetRecord& loye = Fleets[0];
    EXPECT_EQ("Malice", loye.Ships[5].Name);
    EXPECT_EQ(29, loye.Ships[5].Order);
    EXPECT_EQ(201, loye.Ships[14].Class);
    EXPECT_EQ(25, loye.Ships[14].Order);
    EXPECT_EQ(14, loye.Ships[13].Order);
    EXPECT_EQ(6, loye.Ships[13].OrderTarget);
    EXPECT_EQ(15, loye.Ships[22].OrderTarget);
    ClearFleetTables();
    // These systems create no fleet, even when called one after another.
    for (uint8_t s : {3, 7, 32, 0}) CreateStartingFleets(s);
    EXPECT_EQ(0, FleetCount);
}

TEST_F(WarTables, ControlSlotsOccupationsBattlesAndConstructions) {
    // Faction 1 already holds a slot and faction 2 does not. After the two additions, faction 2 is
    // expected at index 3.
    SystemControl[4] = {NoFaction, 3, 1, NoFaction};
    EXPECT_TRUE(FactionHasControlSlot(4, 1));
    EXPECT_FALSE(FactionHasControlSlot(4, 2));
    AddFactionToControl(4, 2);
    AddFactionToControl(4, 3);
    EXPECT_EQ(2, SystemControl[4][3]);
    StartOccupation(4, 1);
    // Starting an occupation records the faction and draws a countdown in the range 175 to 249.
    uint16_t first = SystemOccupation[4].Countdown;
    EXPECT_EQ(1, SystemOccupation[4].Faction);
    EXPECT_GE(first, 175);
    EXPECT_LE(first, 249);
    // Opposing fleets: another faction's, even with nothing built yet.
    uint16_t own = MakeFleet(4, 3, 22000, 22000, 1, {{62, 1, 1}});
    EXPECT_EQ(NoFleet, FindOpposingFleet(4, 3));
    // An enemy fleet with no ships still counts as opposing, and the search works from either
    // side.
    uint16_t enemy = MakeFleet(4, 1, 22000, 22000, 1, {});
    EXPECT_EQ(enemy, FindOpposingFleet(4, 3));
    EXPECT_EQ(own, FindOpposingFleet(4, 1));
    // A fleet made in system 2 is expected to be live, and the fleet in system 4 is not.
    EXPECT_TRUE(IsFleetLive(MakeFleet(2, 1, 1, 1, 1, {})));
    EXPECT_FALSE(IsFleetLive(own));
    // Battles.
    FleetBattles = {FleetBattleRecord{0, {own}, 1, 0}, FleetBattleRecord{4, {own, enemy}, 2, 0}};
    FleetBattleCount = 2;
    EXPECT_EQ(1, FindFleetBattle(own));
    EXPECT_TRUE(BattleHasOpponents(1));
    // Removal writes NoFleet into the enemy's place and keeps the list length. With only own left,
    // the battle has no opponents.
    RemoveFleetFromBattle(1, enemy);
    EXPECT_EQ((std::vector<uint16_t>{own, NoFleet}), FleetBattles[1].Fleets);
    EXPECT_FALSE(BattleHasOpponents(1));
    // Battle index 7 is beyond FleetBattleCount, so the answer is false.
    EXPECT_FALSE(BattleHasOpponents(7));
    // Constructions: the last entry shrinks the list, another is freed; none changes nothing.
    FleetConstructions = {{own, 1}, {enemy, 2}};
    FleetConstructionCount = 2;
    RemoveFleetConstruction(999);
    EXPECT_EQ(2, FleetConstructionCount);
    RemoveFleetConstruction(own);
    EXPECT_EQ(NoFleet, FleetConstructions[0].Fleet);
    RemoveFleetConstruction(enemy);
    EXPECT_EQ(1, FleetConstructionCount);
}

}  // namespace
