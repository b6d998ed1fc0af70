#include <gtest/gtest.h>

#include "world/spaceobjects.h"

namespace {
void EmptySwarms() { AsteroidSwarms.Fill(AsteroidSwarmRecord{}); }
}  // namespace

TEST(SpaceObjectTables, AreIndexedFromOneWithTheirCapacities) {
    EXPECT_EQ(500u, Shots.size());
    EXPECT_EQ(30u, Missiles.size());
    EXPECT_EQ(200u, Asteroids.size());
    EXPECT_EQ(9u, AsteroidSwarms.size());
    EXPECT_EQ(40u, CargoContainers.size());
    EXPECT_EQ(25u, EjectedPilots.size());
    EXPECT_FALSE(Shots.Holds(0));
    EXPECT_TRUE(EjectedPilots.Holds(25));
    EXPECT_FALSE(EjectedPilots.Holds(26));
    EXPECT_FALSE(ShotRecord{}.Active);
    EXPECT_EQ(0, CargoContainerRecord{}.MissionSlot);
}

TEST(AddAsteroidSwarm, FillsTheFirstFreeSlotAndLeavesPopulatedAlone) {
    EmptySwarms();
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
    auto before = AsteroidSwarms;
    AddAsteroidSwarm(9999, 9999, 300, 50);
    EXPECT_EQ(before, AsteroidSwarms);
    AsteroidSwarms[4].Active = false;
    AddAsteroidSwarm(9999, 9999, 300, 50);
    EXPECT_EQ(9999, AsteroidSwarms[4].X);
}
