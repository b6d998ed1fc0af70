// Fleets made by a nav point and ships added to them, with their combat values.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "fleets/fleetcreation.h"
#include "fleets/fleetships.h"
#include "platform/random.h"
#include "space/proximitygrid.h"
#include "world/fleetrecords.h"
#include "world/ships.h"
#include "world/starmap.h"

namespace {

struct FleetCreation : ::testing::Test {
    void SetUp() override {
        ClearFleetTables();
        Fighters.Fill(FighterRecord{});
        Capitals.Fill(CapitalRecord{});
        FighterCount = 3;
        CapitalCount = 2;
        ClearProximityGrid();
        SeedRandom(11);
    }
    void TearDown() override { ClearFleetTables(); }
};

TEST_F(FleetCreation, ANewFleetStandsOnTheNorthernArcAroundItsNavPoint) {
    LookUpUniverse(1, 6);
    int navX = UniverseNavX, navY = UniverseNavY;
    std::set<int> offsets;
    for (uint32_t seed = 1; seed <= 400; seed++) {
        SeedRandom(seed);
        ClearFleetTables();
        uint16_t f = CreateFleetAtNavPoint(1, 6, 3);
        ASSERT_EQ(0, f);
        int dx = Fleets[f].X - navX, north = navY - Fleets[f].Y;
        offsets.insert(dx);
        ASSERT_GE(dx, -39);
        ASSERT_LE(dx, 40);
        ASSERT_GE(north, 69);
        ASSERT_LE(north, 80);
        // The whole cells north of the nav point that stay within 80 of it.
        EXPECT_LE(dx * dx + north * north, 6400) << dx;
        EXPECT_GT(dx * dx + (north + 1) * (north + 1), 6400) << dx;
    }
    EXPECT_GT(offsets.size(), 60u);  // the draw spreads the fleets along the arc
    EXPECT_TRUE(offsets.count(40) || offsets.count(-39));
}

TEST_F(FleetCreation, ANewFleetIsPresentFreeAndEmptyWithNothingUnderRepair) {
    uint16_t f = CreateFleetAtNavPoint(5, 1, 1);
    ASSERT_EQ(0, f);
    const FleetRecord& fleet = Fleets[f];
    EXPECT_EQ(5, fleet.System);
    EXPECT_EQ(1, fleet.Faction);
    EXPECT_TRUE(fleet.Present);
    EXPECT_EQ(90, fleet.Speed);
    EXPECT_EQ(FleetFree, fleet.Order);
    EXPECT_EQ(0, fleet.ShipCount);
    EXPECT_TRUE(fleet.Ships.empty());
    for (int slot = 1; slot <= 3; slot++) EXPECT_EQ(65500, fleet.RepairSlots[slot]);
    EXPECT_EQ(65500, fleet.RebuildShip);
    EXPECT_EQ(0, fleet.RebuildCountdown);
    EXPECT_EQ(1, FleetCount);
    // Ships do not change the speed: it waits for the first speed update.
    AddShipToFleet(f, 203, 0, 1, 1, "Conundrum");
    EXPECT_EQ(90, Fleets[f].Speed);
}

TEST_F(FleetCreation, AFreedSlotIsTakenBeforeTheTableGrows) {
    for (int i = 0; i < 3; i++) ASSERT_EQ(i, CreateFleetAtNavPoint(2, 2, 3));
    AddShipToFleet(1, 62, 0, 1, 1, "");
    Fleets[1].System = 0;  // its system cleared, but a ship is still listed: not free
    Fleets[2].System = 0;  // destroyed: no system, no ships
    Fleets[2].OrderTarget = 7;
    EXPECT_EQ(2, FindFreeFleetSlot());
    EXPECT_EQ(2, CreateFleetAtNavPoint(19, 4, 3));
    EXPECT_EQ(19, Fleets[2].System);
    EXPECT_EQ(3, FleetCount);
    EXPECT_EQ(3, CreateFleetAtNavPoint(19, 4, 3));
    EXPECT_EQ(4, FleetCount);
    EXPECT_EQ(4u, Fleets.size());
}

TEST_F(FleetCreation, NavPointsOffTheMapMakeNoFleet) {
    LookUpUniverse(1, 1);
    uint8_t navCount = UniverseNavCount;
    struct {
        uint8_t System, Nav;
    } cases[] = {{0, 1}, {33, 1}, {255, 1}, {1, 0}, {1, static_cast<uint8_t>(navCount + 1)}, {1, 255}};
    for (const auto& c : cases) EXPECT_EQ(NoFleet, CreateFleetAtNavPoint(c.System, c.Nav, 3)) << int(c.System) << "/" << int(c.Nav);
    EXPECT_EQ(0, FleetCount);
    EXPECT_TRUE(Fleets.empty());
}

TEST_F(FleetCreation, AnAddedShipExistsUndamagedWithItsOriginalsAndARandomId) {
    uint16_t f = CreateFleetAtNavPoint(2, 2, 3);
    EXPECT_EQ(0, AddShipToFleet(f, 201, 0, 29, 1, "Malice"));
    EXPECT_EQ(1, AddShipToFleet(f, 62, 4, 7, 1, ""));  // no name: the class name
    EXPECT_EQ(2, AddShipToFleet(f, 21, 0, 9, 1, std::string(300, 'n')));
    const FleetRecord& fleet = Fleets[f];
    ASSERT_EQ(3, fleet.ShipCount);
    ASSERT_EQ(3u, fleet.Ships.size());
    const ShipRecord& malice = fleet.Ships[0];
    EXPECT_TRUE(malice.Exists);
    EXPECT_EQ(201, malice.Class);
    EXPECT_EQ(201, malice.OriginalClass);
    EXPECT_EQ(WideEscortNorthWestOrder, malice.Order);
    EXPECT_EQ(1, malice.OrderTarget);
    EXPECT_EQ("Malice", malice.Name);
    EXPECT_EQ("Malice", malice.OriginalName);
    EXPECT_EQ(0, malice.DamageCount);
    EXPECT_TRUE(malice.Damage.empty());
    const ShipRecord& fennick = fleet.Ships[1];
    EXPECT_EQ("Fennick", fennick.Name);
    EXPECT_EQ("Fennick", fennick.OriginalName);
    EXPECT_EQ(4, fennick.Variant);
    EXPECT_EQ(4, fennick.OriginalVariant);
    EXPECT_EQ(std::string(255, 'n'), fleet.Ships[2].Name);
    std::set<uint16_t> ids;
    for (int i = 0; i < 200; i++) {
        uint16_t s = AddShipToFleet(f, 61, 0, 1, 1, "");
        EXPECT_LT(Fleets[f].Ships[s].Id, 65500);
        ids.insert(Fleets[f].Ships[s].Id);
    }
    EXPECT_GT(ids.size(), 190u);
}

TEST_F(FleetCreation, AShipIsAddedOnlyToAFleetThatExists) {
    EXPECT_EQ(NoFleet, AddShipToFleet(0, 61, 0, 1, 1, ""));
    CreateFleetAtNavPoint(2, 2, 3);
    for (uint16_t f : {uint16_t(1), uint16_t(500), NoFleet}) EXPECT_EQ(NoFleet, AddShipToFleet(f, 61, 0, 1, 1, "")) << f;
    EXPECT_EQ(0, Fleets[0].ShipCount);
}

// Worked values: guns by hit damage, cooler and the top-grade boost; 20 for a
// launcher; the top-grade pilot's 1.8; then speed, jets and generator.
TEST_F(FleetCreation, AFreshShipCarriesTheCombatValueOfItsUndamagedTopGradeCopy) {
    uint16_t f = CreateFleetAtNavPoint(1, 6, 3);
    struct {
        uint8_t Class;
        uint16_t Value;
    } cases[] = {
        // NEU 62 x 1.7 = 105, MAS 26 x 1.7 = 44, launcher 20: 169; x 1.8 = 304; x 1.1 x 1.1 x 1.1.
        {61, 403},
        // MAS 26 x 1.3 = 33, launcher 20: 53; x 1.8 = 95; the afterburner makes the speed 90 of 90.
        {62, 125},
    };
    for (const auto& c : cases) {
        uint16_t s = AddShipToFleet(f, c.Class, 0, 1, 1, "");
        EXPECT_EQ(c.Value, Fleets[f].Ships[s].CombatValue) << int(c.Class);
    }
    // The scratch copy leaves the tables as they were.
    EXPECT_EQ(3, FighterCount);
    EXPECT_EQ(2, CapitalCount);
    EXPECT_FALSE(Fighters[3].Active);
    EXPECT_EQ(NoShip, Fighters[3].FleetIndex);
}

TEST_F(FleetCreation, StoredDamageLowersTheCombatValue) {
    uint16_t f = CreateFleetAtNavPoint(1, 6, 3);
    uint16_t s = AddShipToFleet(f, 62, 0, 1, 1, "");
    ShipRecord& ship = Fleets[f].Ships[s];
    // Thrusters and afterburner at 50: speed 25, lifted to 35 by the afterburner
    // (45 less half its lead); 95 x (35 / 90 + 0.1) = 46, then x 1.1 twice.
    ship.Damage = {{16, 50}, {9, 50}};
    ship.DamageCount = 2;
    EXPECT_EQ(55, FleetShipCombatValue(f, s, 0));
    // A gun that is gone and a launcher at 100 count nothing: 1.8 x 0 stays 0.
    ship.Damage = {{19, 100}, {17, 100}};
    EXPECT_EQ(0, FleetShipCombatValue(f, s, 0));
    EXPECT_EQ(0, FleetShipCombatValue(f, 7, 0));  // no such ship
    EXPECT_EQ(0, FleetShipCombatValue(NoFleet, 0, 0));
}

TEST_F(FleetCreation, InAnEmptyTableTheCopyLeavesThePlayersSlotAlone) {
    FighterCount = 0;
    Fighters[0].Name = "Player";
    uint16_t f = CreateFleetAtNavPoint(1, 6, 3);
    AddShipToFleet(f, 61, 0, 1, 1, "");
    EXPECT_EQ(403, Fleets[f].Ships[0].CombatValue);
    EXPECT_EQ(0, FighterCount);
    EXPECT_EQ("Player", Fighters[0].Name);
}

TEST_F(FleetCreation, ALiveShipIsMeasuredInItsOwnSlot) {
    uint16_t f = CreateFleetAtNavPoint(1, 6, 3);
    uint16_t s = AddShipToFleet(f, 61, 0, 1, 1, "");
    ASSERT_TRUE(MaterialiseFleetShip(f, s, 2, false));
    CollectShipsNear(0, 0, 1, true, true, false);
    EXPECT_EQ(0, NearbyShipCount);  // the copy takes no part in the scene
    EXPECT_EQ(f, Fighters[2].FleetIndex);
    EXPECT_EQ(s, Fighters[2].FleetShipIndex);
    EXPECT_EQ(3, Fighters[2].AiLevel);
    EXPECT_EQ(403, FleetShipCombatValue(f, s, 2));
    Fighters[2].ComponentDamage[4] = 100;  // jets gone: x 0.1 in their place
    EXPECT_EQ(36, FleetShipCombatValue(f, s, 2));
    EXPECT_FALSE(MaterialiseFleetShip(f, s, FighterSlots, false));
}

}  // namespace
