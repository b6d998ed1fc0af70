/*
 * Checks the fixed-size object tables and two placement helpers. Each table is indexed from 1 up
 * to its capacity. AddAsteroidSwarm and PlaceCargoContainer both scan their table for a slot to
 * fill. The tables are shared globals, so each test first empties the table it uses.
 */
#include <gtest/gtest.h>

#include "platform/random.h"
#include "world/spaceobjects.h"

namespace {
// Resets all nine swarm slots to default records, so no swarm starts active or populated.
void EmptySwarms() { AsteroidSwarms.Fill(AsteroidSwarmRecord{}); }
}  // namespace

TEST(SpaceObjectTables, AreIndexedFromOneWithTheirCapacities) {
    EXPECT_EQ(500u, Shots.size());
    EXPECT_EQ(30u, Missiles.size());
    EXPECT_EQ(200u, Asteroids.size());
    EXPECT_EQ(9u, AsteroidSwarms.size());
    EXPECT_EQ(40u, CargoContainers.size());
    EXPECT_EQ(25u, EjectedPilots.size());
    // Index 0 is outside a table and the capacity index is inside it, so loops over a table run
    // from 1 to size.
    EXPECT_FALSE(Shots.Holds(0));
    EXPECT_TRUE(EjectedPilots.Holds(25));
    EXPECT_FALSE(EjectedPilots.Holds(26));
    EXPECT_FALSE(ShotRecord{}.Active);
    EXPECT_EQ(0, CargoContainerRecord{}.MissionSlot);
}

TEST(AddAsteroidSwarm, FillsTheFirstFreeSlotAndLeavesPopulatedAlone) {
    EmptySwarms();
    // Slot 1 is taken, and slot 2 is free but already marked Populated, so the new swarm goes to
    // slot 2 and that flag stays set.
    AsteroidSwarms[1].Active = true;
    AsteroidSwarms[2].Populated = true;
    AddAsteroidSwarm(1200, 3400, 150, 20);
    const AsteroidSwarmRecord& swarm = AsteroidSwarms[2];
    EXPECT_TRUE(swarm.Active);
    EXPECT_EQ(1200, swarm.X);
    EXPECT_EQ(3400, swarm.Y);
    EXPECT_EQ(150, swarm.Size);
    EXPECT_EQ(20, swarm.InnerRadius);
    EXPECT_TRUE(swarm.Populated);
    EXPECT_FALSE(AsteroidSwarms[3].Active);
}

TEST(AddAsteroidSwarm, ATenthFieldChangesNothing) {
    EmptySwarms();
    for (int i = 1; i <= 9; i++) AddAsteroidSwarm(static_cast<uint16_t>(i * 100), 500, 80, 5);
    // A copy of the full table shows the tenth call changes no slot; freeing slot 4 afterwards
    // shows the next call reuses it.
    auto before = AsteroidSwarms;
    AddAsteroidSwarm(9999, 9999, 300, 50);
    EXPECT_EQ(before, AsteroidSwarms);
    AsteroidSwarms[4].Active = false;
    AddAsteroidSwarm(9999, 9999, 300, 50);
    EXPECT_EQ(9999, AsteroidSwarms[4].X);
}

TEST(PlaceCargoContainer, TakesAFreeSlotElseAnUntiedOneAndHoldsAMissionsGoods) {
    CargoContainers.Fill({});
    // A fixed seed makes the random colour repeatable, and the checks only bound it to 1..7
    // excluding 6.
    SeedRandom(5);
    EXPECT_EQ(1, PlaceCargoContainer(1200, 1300, 7, 12, 0));
    const CargoContainerRecord& c = CargoContainers[1];
    EXPECT_TRUE(c.Active);
    EXPECT_EQ(1200, c.X);
    EXPECT_EQ(1300, c.Y);
    EXPECT_EQ(7, c.Commodity);
    EXPECT_EQ(12, c.Amount);
    EXPECT_EQ(0, c.MissionSlot);
    EXPECT_GE(c.Colour, 1);
    EXPECT_LE(c.Colour, 7);
    EXPECT_NE(6, c.Colour);
    // A nonzero mission slot replaces the given commodity 7 with 250 and records slot 4 in the
    // container.
    EXPECT_EQ(2, PlaceCargoContainer(1, 1, 7, 3, 4));
    EXPECT_EQ(250, CargoContainers[2].Commodity);  // a mission's goods
    EXPECT_EQ(4, CargoContainers[2].MissionSlot);
    // With every slot active and tied to a mission, no slot may be taken, so the call returns 0
    // and no X changes.
    for (auto& k : CargoContainers) k = {.Active = true, .Commodity = 250, .MissionSlot = 2, .X = 5, .Y = 5};
    EXPECT_EQ(0, PlaceCargoContainer(100, 100, 1, 1, 0));
    for (const auto& k : CargoContainers) EXPECT_EQ(5, k.X);
    CargoContainers[17].MissionSlot = 0;  // an ordinary one is overwritten
    EXPECT_EQ(17, PlaceCargoContainer(100, 100, 1, 1, 0));
    EXPECT_EQ(100, CargoContainers[17].X);
    // Emptying the table again keeps these records from reaching later tests.
    CargoContainers.Fill({});
}
