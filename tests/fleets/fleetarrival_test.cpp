// A fleet at the end of its journey: names for its lost ships, repairs and the
// rebuild of one ship at a time.
#include <gtest/gtest.h>

#include <set>

#include "fleetfixture.h"
#include "fleets/fleetarrival.h"
#include "fleets/fleetorders.h"
#include "fleets/fleetsinspace.h"
#include "platform/random.h"
#include "world/fleetrecords.h"
#include "world/ships.h"
#include "world/starmap.h"

namespace {

using FleetArrival = FleetFixture;

// Puts the fleet by nav point `nav` of its system.
void StandBy(uint16_t fleet, uint8_t nav) {
    // Places the fleet on the nav point's X and 70 units lower on Y. That is inside the 69 to 80
    // band where starting fleets are placed, so the fleet counts as at that nav point.
    LookUpUniverse(Fleets[fleet].System, nav);
    Fleets[fleet].X = UniverseNavX;
    Fleets[fleet].Y = static_cast<uint16_t>(UniverseNavY - 70);
}

void Damage(uint16_t fleet, uint16_t ship) {
    // One damage entry is enough to mark the ship as needing repair.
    Fleets[fleet].Ships[ship].Damage = {{5, 20}};
    Fleets[fleet].Ships[ship].DamageCount = 1;
}

TEST_F(FleetArrival, SuffixesCountOn) {
    struct {
        const char* From;
        const char* To;
    } cases[] = {{"2", "3"},       {"8", "9"},      {"9", ""},     {"One", "Two"}, {"Nine", "Ten"}, {"Ten", ""},
                 {"II", "III"},    {"VI", "VII"},   {"VII", "VIII"}, {"VIII", "IX"}, {"IIX", "IX"},  {"IX", "X"},
                 {"X", ""},        {"", ""},        {"ii", ""}};
    for (const auto& c : cases) EXPECT_EQ(c.To, NextNameSuffix(c.From)) << c.From;
}

TEST_F(FleetArrival, TheBaseCategorySetsHowManyShipsAreRepaired) {
    // Looks up a nav point of system 2 for each of two base arguments. A result of 0 would mean
    // none was found.
    uint8_t bare = NavPointWithBase(2, 255), naval = NavPointWithBase(2, 6);
    ASSERT_GT(bare, 0);
    ASSERT_GT(naval, 0);
    struct {
        uint8_t Faction, Nav, Category;
    } cases[] = {{3, bare, 1}, {3, naval, 3}, {1, naval, 2}};
    for (const auto& c : cases) {
        uint16_t f = MakeFleet(2, c.Faction, 0, 0, 4, {{62, 1, 1}, {62, 1, 1}, {62, 1, 1}, {62, 1, 1}});
        StandBy(f, c.Nav);
        EXPECT_EQ(c.Category, FleetBaseCategory(f));
        for (uint16_t s = 0; s < 4; s++) Damage(f, s);
        HandleFleetArrival(f);
        EXPECT_EQ(FleetStop, Fleets[f].Order);
        int filled = 0;
        for (int k = 1; k <= 3; k++) filled += Fleets[f].RepairSlots[k] != NoFleet;
        EXPECT_EQ(c.Category, filled) << int(c.Nav);
        EXPECT_EQ(NoFleet, Fleets[f].RebuildShip);
    }
    // Placed away from every nav point, the fleet falls back to category 1.
    uint16_t lost = MakeFleet(2, 3, 40000, 40000, 4, {{62, 1, 1}});
    EXPECT_EQ(1, FleetBaseCategory(lost));  // at no nav point
}

TEST_F(FleetArrival, AnIntactFleetStartsNoRebuild) {
    // With no lost ship there is nothing to rebuild, and StartShipReplacement reports false.
    uint16_t f = MakeFleet(2, 3, 22000, 22000, 4, {{62, 1, 1}});
    HandleFleetArrival(f);
    EXPECT_EQ(NoFleet, Fleets[f].RebuildShip);
    EXPECT_FALSE(StartShipReplacement(f));
}

TEST_F(FleetArrival, ARebuildTakesTheShipsValueHalvedAtAForeignBaseAndQuarteredAtAnOwnOne) {
    uint8_t bare = NavPointWithBase(2, 255), naval = NavPointWithBase(2, 6);
    uint16_t values[3] = {};
    const uint8_t factions[3] = {3, 1, 3}, navs[3] = {bare, naval, naval};
    for (int i = 0; i < 3; i++) {
        // Ship 1 is lost and its class is rewritten to 62. The countdown must follow that class,
        // and starting a rebuild must leave the fighter and capital counts unchanged.
        uint16_t f = MakeFleet(2, factions[i], 0, 0, 1, {{62, 1, 1}, {201, 1, 1}});
        StandBy(f, navs[i]);
        Fleets[f].Ships[1].Exists = false;
        Fleets[f].Ships[1].Class = 62;  // measured as built, whatever it is now
        uint16_t counts[2] = {FighterCount, CapitalCount};
        ASSERT_TRUE(StartShipReplacement(f));
        EXPECT_EQ(1, Fleets[f].RebuildShip);
        EXPECT_EQ(62, Fleets[f].Ships[1].Class);
        EXPECT_EQ(counts[0], FighterCount);
        EXPECT_EQ(counts[1], CapitalCount);
        values[i] = Fleets[f].RebuildCountdown;
    }
    // With integer halving, a full countdown of 400 would give 200 at the second base and 100 at
    // the third.
    EXPECT_GT(values[0], 100);
    EXPECT_EQ(values[0] / 2, values[1]);
    EXPECT_EQ(values[0] / 4, values[2]);
}

TEST_F(FleetArrival, LostLeadersGetSuccessorNamesAndVessariWingsKeepTheirs) {
    std::set<std::string> names;
    for (uint32_t seed = 1; seed <= 60; seed++) {
        SeedRandom(seed);
        // The leader Ramrod and the wing Alpha 3 are both lost. The wing keeps its name, while the
        // leader gets the next numeral or a fresh word, and Name is set equal to OriginalName.
        uint16_t f = MakeFleet(2, 3, 22000, 22000, 4, {{201, 1, 1}, {62, 7, 1}});
        Fleets[f].Ships[0].Name = Fleets[f].Ships[0].OriginalName = "Ramrod";
        Fleets[f].Ships[1].Name = Fleets[f].Ships[1].OriginalName = "Alpha 3";
        Fleets[f].Ships[0].Exists = Fleets[f].Ships[1].Exists = false;
        HandleFleetArrival(f);
        EXPECT_EQ("Alpha 3", Fleets[f].Ships[1].OriginalName);
        const std::string& n = Fleets[f].Ships[0].OriginalName;
        EXPECT_EQ(n, Fleets[f].Ships[0].Name);
        EXPECT_NE("Ramrod", n);
        names.insert(n.rfind("Ramrod ", 0) == 0 ? n : "word");
        ClearFleetTables();
    }
    // Over 60 seeds the leader's new name is only ever one of the three successors or some other
    // word.
    EXPECT_EQ((std::set<std::string>{"Ramrod 2", "Ramrod II", "Ramrod Two", "word"}), names);
    // A name whose numeral has no successor takes a fresh word; a stand-in's name follows.
    for (uint32_t seed = 1; seed <= 20; seed++) {
        SeedRandom(seed);
        uint16_t f = MakeFleet(5, 1, 22000, 22000, 4, {{205, 1, 1}, {21, 9, 1}});
        // X has no successor, so once renamed the leader takes a fresh name that does not contain
        // "Icy X".
        Fleets[f].Ships[0].OriginalName = "Icy X";
        Fleets[f].Ships[0].Exists = false;
        Fleets[f].Ships[0].Name = "Other";
        Fleets[f].Ships[1].Name = "Icy X";  // stands in for the lost leader
        Fleets[f].Ships[1].Exists = true;
        HandleFleetArrival(f);
        // Another ship already bears the lost name: nothing is renamed.
        EXPECT_EQ("Icy X", Fleets[f].Ships[0].OriginalName);
        Fleets[f].Ships[1].Name = Fleets[f].Ships[1].OriginalName;
        // Ship 1 gets its own name back, so the lost name is free and the second arrival renames
        // the lost ship.
        HandleFleetArrival(f);
        EXPECT_NE("Icy X", Fleets[f].Ships[0].OriginalName);
        EXPECT_EQ(std::string::npos, Fleets[f].Ships[0].OriginalName.find("Icy X"));
        ClearFleetTables();
    }
}

TEST_F(FleetArrival, AStandInHandsItsSelfToTheLostShipUpTheChainAndIsBuiltAnew) {
    // Leader 0 lost, wing leader 1 (following 0) lost, ship 2 stands in for ship 1.
    uint16_t f = MakeFleet(2, 3, 22000, 22000, 1, {{201, 1, 1}, {203, 22, 1}, {62, 7, 2}});
    FleetRecord& fleet = Fleets[f];
    fleet.Ships[0].Exists = false;
    fleet.Ships[1].Exists = false;
    fleet.Ships[2].Name = fleet.Ships[1].OriginalName;
    Damage(f, 2);
    CompleteShipReplacement(f, 2, false);
    // Ship 1's leader is lost too: the climb ends at ship 0, which takes the stand-in's self.
    EXPECT_TRUE(fleet.Ships[0].Exists);
    EXPECT_EQ(fleet.Ships[1].OriginalName, fleet.Ships[0].Name);
    EXPECT_EQ(62, fleet.Ships[0].Class);
    EXPECT_EQ(1, fleet.Ships[0].DamageCount);
    EXPECT_FALSE(fleet.Ships[1].Exists);
    EXPECT_TRUE(fleet.Ships[2].Exists);
    EXPECT_EQ(fleet.Ships[2].OriginalName, fleet.Ships[2].Name);
    EXPECT_EQ(0, fleet.Ships[2].DamageCount);
}

TEST_F(FleetArrival, ALeaderChainThatRunsInARingEnds) {
    // Ships 0 and 1 name each other as leaders, and ship 3 names a leader past the four ships.
    // Both cases must end without looping.
    uint16_t f = MakeFleet(2, 3, 22000, 22000, 1, {{62, 7, 2}, {62, 7, 1}, {62, 7, 1}, {62, 7, 60}});
    FleetRecord& fleet = Fleets[f];
    fleet.Ships[0].Exists = fleet.Ships[1].Exists = false;
    fleet.Ships[2].Name = fleet.Ships[0].OriginalName;
    CompleteShipReplacement(f, 2, false);  // 0 follows 1 follows 0: the climb stops
    EXPECT_TRUE(fleet.Ships[0].Exists || fleet.Ships[1].Exists);
    // A leader past the fleet's ships stops the climb at once.
    fleet.Ships[3].Exists = false;
    fleet.Ships[2].Name = fleet.Ships[3].OriginalName;
    CompleteShipReplacement(f, 2, false);
    EXPECT_TRUE(fleet.Ships[3].Exists);
}

TEST_F(FleetArrival, ALiveRebuildComesIntoSpaceNearTheFleetAndHoldsOnTheArc) {
    for (uint32_t seed = 1; seed <= 30; seed++) {
        SeedRandom(seed);
        // Only ship 1 is lost. The live rebuild gets a fighter slot, found through LiveSlotOf.
        uint16_t f = MakeFleet(2, 3, 22000, 22000, 1, {{201, 1, 1}, {62, 1, 1}});
        Fleets[f].Ships[1].Exists = false;
        CompleteShipReplacement(f, 1, true);
        uint16_t s = LiveSlotOf(f, 1, true);
        ASSERT_NE(NoShip, s);
        const FighterRecord& ship = Fighters[s];
        EXPECT_LE(std::abs(ship.X - 22000), 8);
        EXPECT_LE(std::abs(ship.Y - 22000), 8);
        EXPECT_EQ(JoinFleetOrder, ship.Order);
        // The waypoint lies 69 to 80 units north of the fleet and within about 40 units east or
        // west of it.
        int dx = ship.WaypointX - 22000, north = 22000 - ship.WaypointY;
        EXPECT_GE(dx, -39);
        EXPECT_LE(dx, 40);
        EXPECT_GE(north, 69);
        EXPECT_LE(north, 80);
        EXPECT_EQ(StopOrder, Fleets[f].Ships[1].Order);
        EXPECT_EQ(FleetStop, Fleets[f].Order);
        // The fleet and fighter tables are reset after each seed so that each rebuild starts from
        // the same state.
        ClearFleetTables();
        Fighters.Fill({});
        FighterCount = 1;
    }
}

TEST_F(FleetArrival, ALiveStandInFollowsTheLeaderOfTheShipItNowIs) {
    uint16_t f = MakeFleet(2, 3, 22000, 22000, 1, {{201, 1, 1}, {62, 7, 1}, {62, 9, 2}, {62, 1, 1}});
    FleetRecord& fleet = Fleets[f];
    fleet.Ships[1].Exists = false;
    // PlaceFleetsInSpace creates live fighters for the ships of system 2 that exist.
    PlaceFleetsInSpace(2);
    // Ship 3 stands in for the lost wing 1; ship 2 follows the stand-in.
    fleet.Ships[3].Name = fleet.Ships[1].OriginalName;
    uint16_t standIn = LiveSlotOf(f, 3, true), follower = LiveSlotOf(f, 2, true);
    Fighters[follower].Target = standIn;
    Fighters[follower].TargetIsFighter = true;
    uint16_t leader = LiveSlotOf(f, 0, false);
    CompleteShipReplacement(f, 3, true);
    EXPECT_EQ(1, Fighters[standIn].FleetShipIndex);
    EXPECT_EQ(7, Fighters[standIn].Order);
    EXPECT_EQ(leader, Fighters[standIn].Target);
    EXPECT_FALSE(Fighters[standIn].TargetIsFighter);
    uint16_t rebuilt = LiveSlotOf(f, 3, true);
    ASSERT_NE(NoShip, rebuilt);
    EXPECT_NE(standIn, rebuilt);
    EXPECT_EQ(rebuilt, Fighters[follower].Target);
    EXPECT_EQ(JoinFleetOrder, Fighters[rebuilt].Order);
    EXPECT_EQ(Fighters[standIn].X, Fighters[rebuilt].WaypointX);
}

}  // namespace
