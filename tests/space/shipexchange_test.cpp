#include <gtest/gtest.h>

#include <functional>

#include "space/shipexchange.h"
#include "world/ships.h"
#include "world/credits.h"
#include "world/playerstate.h"
#include "space/shipbuilding.h"
#include "world/shipclasses.h"

namespace {

// The fittings of a new ship: everything the exchange resets, nothing bought.
void FitNewShipEquipment() {
    ComponentFitted.Fill(true);
    ComponentFitted[1] = ComponentFitted[3] = ComponentFitted[5] = false;
    ArmourMaterial.Fill(1);
    PlayerMissiles.Fill(0);
    TurretMounted.Fill(false);
    TurretAiFitted.Fill(false);
    TurretAiOn.Fill(true);
    TurretCapacitor.Fill(false);
    EngineLevel = 1;
    ShieldGeneratorLevel = 1;
    CargoExpansion = false;
    HiddenCompartmentCapacity = 0;
    RepairNanobots = 0;
}

// A new Tessarn as the class builds it, with no countermeasures.
void NewTessarn() {
    FitNewShipEquipment();
    PlayerShipType = 1;
    Capitals[0] = CapitalRecord{};
    ASSERT_TRUE(BuildFighter(0, 1, 0, 0));
    Fighters[0].EcmLevel = 0;
}

// A bare Tovallis: full armour of 600 a side, no guns, launchers or countermeasures.
void BareTovallis() {
    FitNewShipEquipment();
    PlayerShipType = 201;
    Fighters[0] = FighterRecord{};
    Capitals[0] = CapitalRecord{};
    Capitals[0].MaxArmour.Fill(600);
    Capitals[0].Armour.Fill(600);
}

struct ValueCase {
    const char* What;
    std::function<void()> Change;
    int32_t Difference;  // to the value of the unchanged ship
};

void ExpectDifferences(void (*makeShip)(), const std::vector<ValueCase>& cases) {
    makeShip();
    int32_t unchanged = PlayerShipValue();
    for (const ValueCase& c : cases) {
        makeShip();
        c.Change();
        EXPECT_EQ(unchanged + c.Difference, PlayerShipValue()) << c.What;
    }
}

}  // namespace

TEST(PlayerShipValue, ANewTessarnCountsItsHullArmourEngineAndShields) {
    NewTessarn();
    // Hull 5000, four sides of Plasteel 500 each, engine level 1 5000, shield generator level 1 5000.
    EXPECT_EQ(5000 + 4 * 500 + 5000 + 5000, PlayerShipValue());
}

TEST(PlayerShipValue, FighterStepByStep) {
    FighterRecord& s = Fighters[0];
    ExpectDifferences(NewTessarn, {
        {"a neutron gun", [&] { s.GunType[1] = 4; }, 2500},
        {"a meson blaster at 40 % damage", [&] { s.GunType[2] = 3; s.GunDamage[2] = 40; }, 1250 - 500},
        {"a fusion cannon at 100 % damage", [&] { s.GunType[1] = 9; s.GunDamage[1] = 100; }, 0},
        {"damage in an empty gun slot", [&] { s.GunType[1] = 0; s.GunDamage[1] = 50; }, 0},
        {"a booster and cooler without a gun", [&] { s.GunBoost[2] = 2; s.GunCooler[2] = 3; }, 20000 + 45000},
        {"a torpedo launcher", [&] { s.MissileType = 1; }, 1000},
        {"a missile launcher at half damage", [&] { s.MissileType = 3; s.LauncherDamage = 50; }, 2500},
        {"Duralith at half armour", [&] { ArmourMaterial[1] = 3; s.Armour[1] = s.MaxArmour[1] / 2; }, 1000 - 500},
        {"a side without armour", [&] { s.Armour[2] = 0; }, -500},
        {"a side without a maximum", [&] { s.MaxArmour[3] = 0; }, -500},
        {"an unknown armour material", [&] { ArmourMaterial[4] = 7; }, -500},
        {"engine at 60 % generator and thruster damage",
         [&] { s.ComponentDamage[2] = 60; s.ComponentDamage[8] = 60; }, 2000 - 5000},
        {"engine at 100 % of each", [&] { s.ComponentDamage[2] = 100; s.ComponentDamage[8] = 100; }, -5000},
        {"engine level 10 at 150 %",
         [&] { EngineLevel = 10; s.ComponentDamage[2] = 100; s.ComponentDamage[8] = 50; }, 125000 - 5000},
        {"no engine", [&] { EngineLevel = 0; }, -5000},
        {"shield generator 6 at 20 %", [&] { ShieldGeneratorLevel = 6; s.ComponentDamage[6] = 20; }, 100000 - 5000},
        {"missiles carried", [&] { PlayerMissiles[1] = 10; PlayerMissiles[6] = 2; }, 70 + 600},
        {"the rear turret with AI and capacitor",
         [&] { TurretMounted[2] = TurretAiFitted[2] = TurretCapacitor[2] = true; }, 12500},
        {"a side turret a fighter has not", [&] { TurretMounted[3] = true; }, 0},
        {"afterburner at 10 %", [&] { ComponentFitted[1] = true; s.ComponentDamage[1] = 10; }, 1350},
        {"afterburner damage while not fitted", [&] { s.ComponentDamage[1] = 10; }, 0},
        {"jump drive and a wrecked scoop",
         [&] { ComponentFitted[3] = ComponentFitted[5] = true; s.ComponentDamage[5] = 100; }, 5000},
        {"countermeasures 3", [&] { s.EcmLevel = 3; }, 15000},
        {"forty nanobots", [&] { RepairNanobots = 40; }, 1000},
        {"cargo expansion and repair droid", [&] { CargoExpansion = RepairDroidFitted = true; }, 0},
        {"a hidden compartment of 100", [&] { HiddenCompartmentCapacity = 100; }, -20000},
    });
}

TEST(PlayerShipValue, CapitalShipStepByStep) {
    CapitalRecord& s = Capitals[0];
    BareTovallis();
    EXPECT_EQ(1975000 + 4 * 1500 + 5000 + 5000, PlayerShipValue());
    ExpectDifferences(BareTovallis, {
        {"forward mount slot 1", [&] { s.GunType[1][1] = 9; }, 0},
        {"forward mount slots 2..4", [&] { for (int i = 2; i <= 4; i++) s.GunType[1][i] = 1; }, 1500},
        {"forward mount slot 5", [&] { s.GunType[1][5] = 9; }, 0},
        {"turret mounts slot 3", [&] { for (int m = 2; m <= 4; m++) s.GunType[m][3] = 9; }, 150000},
        {"turret mount slot 1", [&] { s.GunType[2][1] = 9; }, 0},
        {"a booster on a valued slot", [&] { s.GunBoost[3][3] = 1; }, 10000},
        {"a cooler on an unvalued slot", [&] { s.GunCooler[3][2] = 3; }, 0},
        {"both launchers", [&] { s.MissileType[1] = 1; s.MissileType[2] = 2; s.LauncherDamage[2] = 10; }, 1000 + 4500},
        {"Duralith on one side", [&] { ArmourMaterial[2] = 3; }, 6000 - 1500},
        {"Tungsten at a quarter", [&] { ArmourMaterial[4] = 2; s.Armour[4] = 150; }, 2250 - 1687 - 1500},
        {"all three turret seats", [&] { TurretMounted.Fill(true); TurretCapacitor[4] = true; }, 15000 + 5000},
        {"countermeasures 2", [&] { s.EcmLevel = 2; }, 7500},
    });
}

TEST(PlayerShipValue, AClassTheDealerDoesNotSellIsWorthNothing) {
    NewTessarn();
    int32_t tessarn = PlayerShipValue();
    PlayerShipType = 7;
    EXPECT_EQ(tessarn - 5000, PlayerShipValue());
}

TEST(PlayerShipValue, AHiddenCompartmentCanMakeItNegative) {
    NewTessarn();
    HiddenCompartmentCapacity = 100;
    EXPECT_EQ(17000 - 20000, PlayerShipValue());
    HiddenCompartmentCapacity = 0;
}
