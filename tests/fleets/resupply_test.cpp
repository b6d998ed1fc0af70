// Fleets at rest repairing and rebuilding: stored repairs entry by entry, live
// repairs only of ships at rest, rebuilds and the end of a construction. (That
// the base loop resupplies nothing is tested with the world sub-step.)
#include <gtest/gtest.h>

#include "fleets/fleetcreation.h"
#include "fleets/resupply.h"
#include "fleets/war.h"
#include "platform/random.h"
#include "platform/runstate.h"
#include "space/proximitygrid.h"
#include "world/fleetrecords.h"
#include "world/ships.h"
#include "world/starmap.h"

namespace {

constexpr uint8_t Home = 19;

struct Resupply : ::testing::Test {
    void SetUp() override {
        ClearFleetTables();
        Fighters.Fill(FighterRecord{});
        Capitals.Fill(CapitalRecord{});
        FighterCount = 1;
        CapitalCount = 1;
        ClearProximityGrid();
        CurrentSystem = 30;
        OnBase = false;
        SeedRandom(46);
    }
    void TearDown() override { ClearFleetTables(); }

    static uint16_t RestingFleet(int ships) {
        uint16_t f = CreateFleetAtNavPoint(Home, 4, 3);
        for (int i = 0; i < ships; i++) AddShipToFleet(f, i == 0 ? 201 : 61, 0, i == 0 ? 1 : 7 + i % 8, 1, "");
        Fleets[f].Order = FleetStop;
        return f;
    }
    static void Damage(uint16_t f, uint16_t s, std::vector<DamageRecord> entries) {
        Fleets[f].Ships[s].Damage = entries;
        Fleets[f].Ships[s].DamageCount = static_cast<uint8_t>(entries.size());
    }
};

TEST_F(Resupply, AStoredShipIsRepairedFromItsLastEntryArmourBeforeShields) {
    uint16_t f = RestingFleet(3);
    Damage(f, 1, {{6, 2}, {2, 1}, {10, 1}});
    Fleets[f].RepairSlots[1] = 1;
    ResupplyFleet(f);
    // The component entry was used up; the shield entry now last, the armour entry is swapped in.
    const ShipRecord& ship = Fleets[f].Ships[1];
    ASSERT_EQ(2, ship.DamageCount);
    EXPECT_EQ(2, ship.Damage[0].Part);
    EXPECT_EQ(6, ship.Damage[1].Part);
    ResupplyFleet(f);
    EXPECT_EQ(1, Fleets[f].Ships[1].Damage[1].Value);
    ResupplyFleet(f);
    // The armour is done; only a shield entry is left: the slot empties, and the
    // ship, the only one damaged, is put straight back.
    EXPECT_EQ(1, Fleets[f].Ships[1].DamageCount);
    EXPECT_EQ(1, Fleets[f].RepairSlots[1]);
    EXPECT_EQ(FleetStop, Fleets[f].Order);
    ResupplyFleet(f);
    EXPECT_EQ(0, Fleets[f].Ships[1].DamageCount);
    EXPECT_EQ(NoFleet, Fleets[f].RepairSlots[1]);
    EXPECT_EQ(FleetFree, Fleets[f].Order) << "nothing left to repair or rebuild";
}

TEST_F(Resupply, TheNextDamagedShipMovesInWithinTheSameStep) {
    uint16_t f = RestingFleet(3);
    Damage(f, 1, {{9, 1}});
    Damage(f, 2, {{5, 3}});
    Fleets[f].RepairSlots[1] = 1;
    ResupplyFleet(f);
    EXPECT_EQ(0, Fleets[f].Ships[1].DamageCount);
    EXPECT_EQ(2, Fleets[f].RepairSlots[1]);
    EXPECT_EQ(3, Fleets[f].Ships[2].Damage[0].Value) << "not worked in the step it moved in";
}

TEST_F(Resupply, AnUndamagedWholeFleetBecomesFree) {
    uint16_t f = RestingFleet(3);
    Fleets[f].RepairSlots[2] = 0;
    ResupplyFleet(f);
    EXPECT_EQ(FleetFree, Fleets[f].Order);
    EXPECT_EQ(NoFleet, Fleets[f].RepairSlots[2]);
}

TEST_F(Resupply, LostShipsAreRebuiltOneAtATimeBeforeTheFleetIsFree) {
    uint16_t f = RestingFleet(3);
    Fleets[f].Ships[1].Exists = false;
    Fleets[f].Ships[2].Exists = false;
    Fleets[f].Ships[2].Name = "Wreck";
    Fleets[f].RepairSlots[1] = 0;
    ResupplyFleet(f);  // nothing to repair: the first rebuild starts
    EXPECT_EQ(1, Fleets[f].RebuildShip);
    EXPECT_EQ(FleetStop, Fleets[f].Order);
    // Each rebuild takes as many steps as the ship is worth.
    for (int step = 0; step < 200000 && Fleets[f].Order != FleetFree; step++) ResupplyFleet(f);
    EXPECT_EQ(FleetFree, Fleets[f].Order);
    EXPECT_TRUE(Fleets[f].Ships[1].Exists);
    EXPECT_TRUE(Fleets[f].Ships[2].Exists);
    EXPECT_EQ(NoFleet, Fleets[f].RebuildShip);
    EXPECT_GT(Fleets[f].Ships[2].CombatValue, 0) << "measured once built";
}

TEST_F(Resupply, TheLastShipOfANewFleetEndsItsConstructionWithTheNews) {
    uint16_t building = RestingFleet(2);
    uint16_t other = RestingFleet(2);
    FleetConstructions = {{other, 4}, {building, 4}, {NoFleet, 0}};
    FleetConstructionCount = 3;
    for (uint16_t f : {building, other}) {
        Fleets[f].Ships[1].Exists = false;
        Fleets[f].RebuildShip = 1;
        Fleets[f].RebuildCountdown = 1;
    }
    ResupplyFleet(building);
    EXPECT_EQ(FleetFree, Fleets[building].Order);
    EXPECT_EQ(3, FleetConstructionCount) << "an entry in the middle is freed, not removed";
    EXPECT_EQ(NoFleet, FleetConstructions[1].Fleet);
    EXPECT_EQ(other, FleetConstructions[0].Fleet);
}

// Mend: a rebuild countdown stored at 0 finishes at the next step instead of
// wrapping round to 65535 steps, weeks of game time.
TEST_F(Resupply, ARebuildCountdownStoredAtZeroFinishesAtTheNextStep) {
    uint16_t f = RestingFleet(2);
    Fleets[f].Ships[1].Exists = false;
    Fleets[f].RebuildShip = 1;
    Fleets[f].RebuildCountdown = 0;
    ResupplyFleet(f);
    EXPECT_TRUE(Fleets[f].Ships[1].Exists);
    EXPECT_EQ(FleetFree, Fleets[f].Order);
}

TEST_F(Resupply, ALiveShipIsRepairedOnlyAtRestArmourFirstTurretGunsLast) {
    CurrentSystem = Home;
    uint16_t f = RestingFleet(1);
    Fleets[f].RepairSlots[1] = 0;
    CapitalRecord& live = Capitals[1];
    live.Active = true;
    live.FleetIndex = f;
    live.FleetShipIndex = 0;
    live.MaxArmour[2] = 50;
    live.Armour[2] = 49;
    live.ComponentDamage[3] = 1;
    live.LauncherDamage[2] = 1;
    live.GunDamage[1][5] = 1;
    live.GunDamage[3][2] = 1;
    CapitalCount = 2;
    live.Speed = 5;
    ResupplyFleet(f);
    EXPECT_EQ(49, live.Armour[2]) << "moving: nothing repaired";
    live.Speed = 0;
    live.TacticalOrder = 3;
    ResupplyFleet(f);
    EXPECT_EQ(49, live.Armour[2]) << "attacking: nothing repaired";
    live.TacticalOrder = 0;
    ResupplyFleet(f);
    EXPECT_EQ(50, live.Armour[2]);
    EXPECT_EQ(1, live.ComponentDamage[3]);
    ResupplyFleet(f);
    EXPECT_EQ(0, live.ComponentDamage[3]);
    ResupplyFleet(f);
    EXPECT_EQ(0, live.LauncherDamage[2]);
    ResupplyFleet(f);
    EXPECT_EQ(0, live.GunDamage[1][5]) << "the forward guns first";
    EXPECT_EQ(1, live.GunDamage[3][2]);
    ResupplyFleet(f);
    EXPECT_EQ(0, live.GunDamage[3][2]);
    EXPECT_EQ(0, Fleets[f].RepairSlots[1]);
    ResupplyFleet(f);
    EXPECT_EQ(NoFleet, Fleets[f].RepairSlots[1]) << "nothing left: the slot empties";
    EXPECT_EQ(FleetFree, Fleets[f].Order);
}

}  // namespace
