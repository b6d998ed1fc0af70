// Automatic repair in flight: the repair droid's choice and steps, and the
// nanobots' order of work.
#include <gtest/gtest.h>

#include <vector>

#include "platform/sound.h"
#include "space/cockpit.h"
#include "space/repair.h"
#include "space/spaceframe.h"
#include "spacefixture.h"
#include "world/credits.h"
#include "world/playerstate.h"
#include "world/ships.h"

namespace {

class RepairTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetSpaceScene();
        RepairComponent = 0;
        RepairDroidFitted = true;
        RepairNanobots = 0;
        ComponentFitted.Fill(true);
        ArmourMaterial.Fill(1);
    }
};

TEST_F(RepairTest, TheDroidMendsByPriorityOnePercentAStep) {
    Fighters[0].ComponentDamage = {5, 2, 100, 0, 0, 1, 0, 1};
    std::vector<int> order;
    for (int step = 0; step < 20 && order.size() < 8; step++) {
        PickRepairComponent();
        if (order.empty() || order.back() != RepairComponent) order.push_back(RepairComponent);
        RunDroidRepairStep();
    }
    // Thrusters, shields, generator, afterburner; the destroyed jump drive never.
    EXPECT_EQ((std::vector<int>{8, 6, 2, 1, 0}), order);
    EXPECT_EQ((ComponentBytes{{{0, 0, 100, 0, 0, 0, 0, 0}}}), Fighters[0].ComponentDamage);
}

TEST_F(RepairTest, TheDroidLetsGoOfWholeAndDestroyedComponents) {
    Fighters[0].ComponentDamage[4] = 2;
    ComponentFitted[8] = false;
    Fighters[0].ComponentDamage[8] = 50;  // not fitted: never chosen
    PickRepairComponent();
    EXPECT_EQ(4, RepairComponent);
    RepairSweepPos = 3;
    RunDroidRepairStep();
    EXPECT_EQ(1, Fighters[0].ComponentDamage[4]);
    EXPECT_EQ(3, RepairSweepPos);
    RunDroidRepairStep();
    EXPECT_EQ(0, RepairComponent);
    EXPECT_EQ(0, RepairSweepPos);  // finished: the highlight starts again
    // A component hit to destruction while being mended is dropped.
    Fighters[0].ComponentDamage[2] = 30;
    PickRepairComponent();
    EXPECT_EQ(2, RepairComponent);
    Fighters[0].ComponentDamage[2] = 100;
    RunDroidRepairStep();
    EXPECT_EQ(0, RepairComponent);
    EXPECT_EQ(100, Fighters[0].ComponentDamage[2]);
    // Chosen by hand, a destroyed one is not mended either.
    RepairComponent = 2;
    RunDroidRepairStep();
    EXPECT_EQ(100, Fighters[0].ComponentDamage[2]);
    EXPECT_EQ(0, RepairComponent);
    // A chosen component stays chosen until it is done.
    Fighters[0].ComponentDamage[7] = 10;
    Fighters[0].ComponentDamage[6] = 10;
    RepairComponent = 7;
    PickRepairComponent();
    EXPECT_EQ(7, RepairComponent);
}

TEST_F(RepairTest, NanobotsRebuildArmourThenGunsThenLaunchers) {
    FighterRecord& f = Fighters[0];
    for (int side = 1; side <= 4; side++) f.MaxArmour[side] = 100;
    f.Armour = {90, 98, 100, 50};
    f.GunType = {1, 2};
    f.GunDamage = {1, 50};
    f.MissileType = 2;
    f.LauncherDamage = 7;
    ArmourMaterial[4] = 0;  // no plates on the left: nothing rebuilt there
    RepairNanobots = 3;
    RunNanobotRepair();
    EXPECT_EQ((SideWords{{{94, 100, 100, 50}}}), f.Armour);
    EXPECT_EQ((FighterGunBytes{{{0, 50}}}), f.GunDamage);
    EXPECT_EQ(0, RepairNanobots);
    RepairNanobots = 10;
    RunNanobotRepair();
    EXPECT_EQ((SideWords{{{98, 100, 100, 50}}}), f.Armour);
    EXPECT_EQ((FighterGunBytes{{{0, 48}}}), f.GunDamage);
    EXPECT_EQ(5, f.LauncherDamage);
    EXPECT_EQ(7, RepairNanobots);
    // A gun without a type and a destroyed gun are left alone.
    f.GunType[2] = 0;
    f.GunDamage[1] = 100;
    RunNanobotRepair();
    EXPECT_EQ((FighterGunBytes{{{100, 48}}}), f.GunDamage);
}

TEST_F(RepairTest, FourSidesAndThreeNanobots) {
    FighterRecord& f = Fighters[0];
    for (int side = 1; side <= 4; side++) f.MaxArmour[side] = 100;
    f.Armour.Fill(10);
    RepairNanobots = 3;
    RunNanobotRepair();
    EXPECT_EQ((SideWords{{{14, 14, 14, 10}}}), f.Armour);
}

TEST_F(RepairTest, CapitalShipsMendEveryMountAndBothLaunchers) {
    MakePlayerCapital();
    CapitalRecord& c = Capitals[0];
    c.GunType[1][1] = c.GunType[4][5] = 3;
    c.GunDamage[1][1] = c.GunDamage[4][5] = 9;
    c.MissileType = {1, 2};
    c.LauncherDamage = {3, 4};
    RepairNanobots = 100;
    RunNanobotRepair();
    EXPECT_EQ(7, c.GunDamage[1][1]);
    EXPECT_EQ(7, c.GunDamage[4][5]);
    EXPECT_EQ((LauncherBytes{{{1, 2}}}), c.LauncherDamage);
    EXPECT_EQ(96, RepairNanobots);
}

// Through whole frames: the droid and the nanobots work on the slow steps
// 20, 40, 60, 80 and 100 only.
TEST(RepairInFlight, StepsOnlyOnEveryTwentiethSlowStep) {
    StartFramesInScene(3);
    RepairDroidFitted = true;
    ComponentFitted.Fill(true);
    Fighters[0].ComponentDamage[8] = 50;
    RepairComponent = 0;
    Fighters[0].MaxArmour.Fill(100);
    Fighters[0].Armour.Fill(100);
    Fighters[0].Armour[1] = 50;
    ArmourMaterial.Fill(1);
    RepairNanobots = 50;
    std::vector<int> droidSteps, nanobotSteps;
    for (int tick = 0; tick <= 100; tick++) {
        WorldTickCounter = static_cast<uint8_t>(tick);
        SlowTickCounter = 10;
        uint8_t damage = Fighters[0].ComponentDamage[8];
        uint16_t bots = RepairNanobots;
        SpaceFrame();
        if (Fighters[0].ComponentDamage[8] != damage) droidSteps.push_back(tick);
        if (RepairNanobots != bots) nanobotSteps.push_back(tick);
        EXPECT_EQ(8, RepairComponent) << tick;
    }
    const std::vector<int> expected = {20, 40, 60, 80, 100};
    EXPECT_EQ(expected, droidSteps);
    EXPECT_EQ(expected, nanobotSteps);
    EXPECT_EQ(45, Fighters[0].ComponentDamage[8]);
    EXPECT_EQ(70, Fighters[0].Armour[1]);
    SoundTraceHook = nullptr;
}

}  // namespace
