/*
 * Tests the fleet tables: the values a new record starts with, 65500 in each index field and 250
 * as the faction, and when a fleet slot counts as free. They also check what ClearFleetTables
 * resets, and that lookups stop at whichever of a count or its list is shorter. MakeFleets clears
 * the tables before building the two-fleet state most tests start from.
 */
#include <gtest/gtest.h>

#include "world/fleetrecords.h"

namespace {

// Two fleets: fleet 0 with three stored ships, fleet 1 a free slot.
void MakeFleets() {
    // FleetCount and ShipCount are set to match their lists, so the lookups start from a state
    // where count and list agree.
    ClearFleetTables();
    Fleets.resize(2);
    FleetCount = 2;
    Fleets[0].System = 5;
    Fleets[0].Ships.resize(3);
    Fleets[0].ShipCount = 3;
    Fleets[0].Ships[2].Name = "Alpha 2";
}

}  // namespace

// A default fleet is free, with speed 90 and the FleetFree order. Every index field of the fleet
// and its side records starts at 65500, and the occupation's faction starts at 250.
TEST(FleetRecords, NewRecordsStartFreeWithNoneInTheirIndexes) {
    FleetRecord fleet;
    EXPECT_TRUE(IsFleetSlotFree(fleet));
    EXPECT_EQ(90, fleet.Speed);
    EXPECT_EQ(FleetFree, fleet.Order);
    for (uint16_t slot : fleet.RepairSlots) EXPECT_EQ(65500, slot);
    EXPECT_EQ(65500, fleet.RebuildShip);
    EXPECT_EQ(65500, FleetJumpingRecord{}.Fleet);
    EXPECT_EQ(65500, BuildingFleetRecord{}.Fleet);
    EXPECT_EQ(65500, FleetMarkerRecord{}.ShipSlot);
    EXPECT_EQ(250, SystemOccupiedRecord{}.Faction);
}

// A fleet slot is free only when its system is 0 and its ship count is 0.
TEST(FleetRecords, ASlotIsFreeOnlyWithoutSystemAndShips) {
    FleetRecord fleet;
    fleet.System = 3;
    EXPECT_FALSE(IsFleetSlotFree(fleet));
    fleet.System = 0;
    fleet.ShipCount = 1;  // destroyed ships keep the slot taken
    EXPECT_FALSE(IsFleetSlotFree(fleet));
}

// The clear empties the fleet and construction lists along with their counts. It also resets a
// system's occupation to faction 250 with countdown 0, and the selected marker to 65500.
TEST(ClearFleetTables, EmptiesListsAndClearsOccupations) {
    MakeFleets();
    FleetConstructions.push_back({0, 5});
    FleetConstructionCount = 1;
    SystemOccupation[7] = {120, 3};
    SelectedFleetMarker = 2;
    ClearFleetTables();
    EXPECT_TRUE(Fleets.empty());
    EXPECT_EQ(0, FleetCount);
    EXPECT_TRUE(FleetConstructions.empty());
    EXPECT_EQ(0, FleetConstructionCount);
    EXPECT_EQ(250, SystemOccupation[7].Faction);
    EXPECT_EQ(0, SystemOccupation[7].Countdown);
    EXPECT_EQ(65500, SelectedFleetMarker);
}

// A fleet or ship index at or past its list gives null, 65500 included; fleet 1 exists but holds
// no ships.
TEST(StoredFleetShip, AnswersOnlyForIndexesInsideTheTables) {
    MakeFleets();
    ASSERT_NE(nullptr, StoredFleetShip(0, 2));
    EXPECT_EQ("Alpha 2", StoredFleetShip(0, 2)->Name);
    EXPECT_EQ(nullptr, StoredFleetShip(65500, 0));
    EXPECT_EQ(nullptr, StoredFleetShip(0, 65500));
    EXPECT_EQ(nullptr, StoredFleetShip(0, 3));
    EXPECT_EQ(nullptr, StoredFleetShip(1, 0));  // a free fleet has no ships
    EXPECT_EQ(nullptr, StoredFleetShip(2, 0));
}

// A fleet index, a battle's list and a fleet's ships are read only as far as
// both the count and the list reach, whichever is shorter.
TEST(FleetRecords, IndexesBattleListsAndShipsStopAtTheShorterOfCountAndList) {
    MakeFleets();
    EXPECT_TRUE(IsFleetIndex(1));
    EXPECT_FALSE(IsFleetIndex(2));
    // An index must be below both FleetCount and Fleets.size(): with 2 entries, a count of 3 still
    // refuses index 2 and a count of 1 refuses index 1.
    FleetCount = 3;  // a count past the list
    EXPECT_FALSE(IsFleetIndex(2));
    FleetCount = 1;  // a list past the count
    EXPECT_FALSE(IsFleetIndex(1));

    // Only the first min(FleetCount, list size) fleets are searched: with count 1 only fleet 4 is
    // found, and with count 3 the two-entry list is read whole.
    FleetBattleRecord battle;
    battle.Fleets = {4, 7};
    battle.FleetCount = 1;
    EXPECT_TRUE(BattleLists(battle, 4));
    EXPECT_FALSE(BattleLists(battle, 7));
    battle.FleetCount = 3;
    EXPECT_TRUE(BattleLists(battle, 7));
    EXPECT_FALSE(BattleLists(battle, 65500));

    // A ship marked Exists counts only among the first ShipCount ships: ship 2 counts while
    // ShipCount is 3 and stops counting once it is 2.
    FleetRecord& fleet = Fleets[0];
    EXPECT_FALSE(AnyShipLeft(fleet));
    fleet.Ships[2].Exists = true;
    EXPECT_TRUE(AnyShipLeft(fleet));
    fleet.ShipCount = 2;
    EXPECT_FALSE(AnyShipLeft(fleet));
    ClearFleetTables();
}

// Removing the last entry shrinks both list and count. Removing any other entry sets its Fleet to
// 65500 and keeps the count, and an index past the list changes nothing.
TEST(RemoveConstructionEntry, DropsTheLastEntryAndFreesAnyOther) {
    ClearFleetTables();
    FleetConstructions = {{0, 4}, {1, 9}, {2, 12}};
    FleetConstructionCount = 3;
    RemoveConstructionEntry(1);
    EXPECT_EQ(3, FleetConstructionCount);
    EXPECT_EQ(65500, FleetConstructions[1].Fleet);
    RemoveConstructionEntry(2);
    EXPECT_EQ(2, FleetConstructionCount);
    EXPECT_EQ(2u, FleetConstructions.size());
    RemoveConstructionEntry(5);
    EXPECT_EQ(2, FleetConstructionCount);
}
