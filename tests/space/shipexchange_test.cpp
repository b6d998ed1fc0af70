/*
 * Tests how the player's ship is priced and how it is traded for another class at a base. The free
 * helpers rebuild a known ship in the shared globals, either a new fighter or a bare capital ship.
 * ExpectDifferences then prices one change at a time against a fresh copy of that ship. The
 * fixture lays out a base of three strips on the walking map and parks the player's ship on one.
 * ExchangePlayerShip is then checked for where the new ship lands, which fittings it resets, when
 * it refuses, and how credits and the quest event move.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "onfoot/landingstrips.h"
#include "onfoot/onfootworld.h"
#include "quests/questengine.h"
#include "space/shipexchange.h"
#include "world/ships.h"
#include "world/credits.h"
#include "world/playerstate.h"
#include "space/shipbuilding.h"
#include "world/onfootobjects.h"
#include "world/shipclasses.h"
#include "world/walkingmap.h"

namespace {

// The fittings of a new ship: everything the exchange resets, nothing bought.
void FitNewShipEquipment() {
    // Every component starts fitted, then the next line takes out slots 1, 3 and 5, which the
    // pricing cases below fit as afterburner, jump drive and scoop.
    ComponentFitted.Fill(true);
    ComponentFitted[1] = ComponentFitted[3] = ComponentFitted[5] = false;
    // Armour material 1 on every side, priced at 500 a side on the Tessarn and 1500 a side on the
    // Tovallis.
    ArmourMaterial.Fill(1);
    PlayerMissiles.Fill(0);
    TurretMounted.Fill(false);
    TurretAiFitted.Fill(false);
    // AI stays switched on even with no AI fitted; the exchange test expects TurretAiOn true on
    // every seat after a trade.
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
    // The capital record is emptied so that only the fighter record adds to the value
    // PlayerShipValue reads.
    Capitals[0] = CapitalRecord{};
    // ASSERT_TRUE in a void helper returns only from the helper, so after a failed build the
    // calling test still runs; gtest records the failure either way.
    ASSERT_TRUE(BuildFighter(0, 1, 0, 0));
    // Zeroed so that countermeasures add nothing to the base price; the step test sets level 3
    // back and expects 15000 more.
    Fighters[0].EcmLevel = 0;
}

// A bare Tovallis: full armour of 600 a side, no guns, launchers or countermeasures.
void BareTovallis() {
    FitNewShipEquipment();
    PlayerShipType = 201;
    // The fighter record is emptied so that the Tovallis price draws on the capital record alone.
    Fighters[0] = FighterRecord{};
    Capitals[0] = CapitalRecord{};
    // Max and current armour are equal, so every side counts at full strength.
    Capitals[0].MaxArmour.Fill(600);
    Capitals[0].Armour.Fill(600);
}

// One priced change: a label for failure output, a mutation applied to a freshly built ship, and
// the expected change in PlayerShipValue.
struct ValueCase {
    const char* What;
    std::function<void()> Change;
    int32_t Difference;  // to the value of the unchanged ship
};

// Each case starts from a newly built ship, so the changes never pile up. The unchanged price is
// taken once, before the loop, and every case is measured against it.
void ExpectDifferences(void (*makeShip)(), const std::vector<ValueCase>& cases) {
    makeShip();
    int32_t unchanged = PlayerShipValue();
    for (const ValueCase& c : cases) {
        makeShip();
        c.Change();
        // The label is streamed into the failure message, so a mismatch names its case.
        EXPECT_EQ(unchanged + c.Difference, PlayerShipValue()) << c.What;
    }
}

}  // namespace

// The sum is 17000, the figure the hidden-compartment test below starts from.
TEST(PlayerShipValue, ANewTessarnCountsItsHullArmourEngineAndShields) {
    NewTessarn();
    // Hull 5000, four sides of Plasteel 500 each, engine level 1 5000, shield generator level 1 5000.
    EXPECT_EQ(5000 + 4 * 500 + 5000 + 5000, PlayerShipValue());
}

TEST(PlayerShipValue, FighterStepByStep) {
    // s refers into the global table, so each lambda writes to the ship that ExpectDifferences has
    // just rebuilt.
    FighterRecord& s = Fighters[0];
    // Where a difference is written as a - b, a is what the changed part is now worth and b is
    // what it replaces. The engine at 60 % generator and thruster damage is worth 2000 in place of
    // 5000. A Duralith side at half armour is worth 1000 in place of 500. A fully damaged fusion
    // cannon adds nothing. Damage in an empty slot, or on an afterburner that is not fitted,
    // counts nothing.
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
    // The bare Tovallis is hull 1975000, four sides of 1500, engine 5000 and shields 5000.
    EXPECT_EQ(1975000 + 4 * 1500 + 5000 + 5000, PlayerShipValue());
    // The gun cases show which slots are valued. On mount 1 only slots 2 to 4 count, and on mounts
    // 2 to 4 only slot 3; a booster or cooler follows the same rule. A Tungsten side at 150 of 600
    // is priced as 2250 less 1687 and takes the place of a 1500 side.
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
    // Class 7 is outside the dealer's list, so only the hull price goes: 17000 becomes 12000.
    PlayerShipType = 7;
    EXPECT_EQ(tessarn - 5000, PlayerShipValue());
}

TEST(PlayerShipValue, AHiddenCompartmentCanMakeItNegative) {
    NewTessarn();
    HiddenCompartmentCapacity = 100;
    // The compartment's -20000 outweighs the 17000 base, giving -3000, so the value is signed.
    EXPECT_EQ(17000 - 20000, PlayerShipValue());
    // Reset by hand because this test has no fixture and the capacity is a global that later tests
    // read.
    HiddenCompartmentCapacity = 0;
}

namespace {

// A base with two fighter strips (1 and 3) and one capital strip (2); the
// player's ship stands on strip 1 (a fighter) or 2 (a capital ship).
struct ShipExchangeTest : ::testing::Test {
    void SetUp() override {
        // Every cell becomes the same floor cell with glyph 250, the value FloorAt looks for, so a
        // cleared pad can be told from a drawn ship.
        for (auto& column : WalkingMap)
            for (BaseFieldRecord& cell : column) cell = {'Z', 250, 8, true, true, false, 255, false, 0, 0, 0, 0};
        // All strips are cleared first, so only 1, 2 and 3 exist. Strip 2 is the capital strip at
        // 30,30; the fighter strips are at 10,10 and 50,10.
        LandingStrips.Fill({});
        LandingStrips[1] = {1, false, 10, 10, 0};
        LandingStrips[2] = {2, true, 30, 30, 0};
        LandingStrips[3] = {3, false, 50, 10, 0};
        QuestRunning = false;
        // The refusal test checks that this balance is left untouched.
        PlayerCredits = 100000;
    }
    void TearDown() override {
        // These are globals, so they are cleared for tests outside this fixture.
        QuestRunning = false;
        LandingStrips.Fill({});
        PlayerLandingStrip = 0;
    }
    // Puts the player in a fighter of the given class on strip 1. NewTessarn supplies new-ship
    // fittings, the second build replaces class 1 with the class asked for, and the class is
    // recorded on the strip and drawn at its cell: the state ExchangePlayerShip reads back.
    static void FlyFighter(uint8_t shipClass) {
        NewTessarn();
        ASSERT_TRUE(BuildFighter(0, shipClass, 0, 0));
        PlayerShipType = shipClass;
        PlayerLandingStrip = 1;
        LandingStrips[1].ParkedClass = shipClass;
        DrawParkedShip(true, 10, 10, 2, shipClass);
    }
    // The same for a capital ship on strip 2 at 30,30, starting from the bare Tovallis.
    static void FlyCapitalShip(uint8_t shipClass) {
        BareTovallis();
        ASSERT_TRUE(BuildCapitalShip(0, shipClass, 0, 0));
        PlayerShipType = shipClass;
        PlayerLandingStrip = 2;
        LandingStrips[2].ParkedClass = shipClass;
        DrawParkedShip(true, 30, 30, 2, shipClass);
    }
    // Everything a new ship is fitted with differs from this.
    static void FitEverything() {
        ComponentFitted.Fill(true);
        ArmourMaterial.Fill(3);
        PlayerMissiles.Fill(4);
        TurretMounted.Fill(true);
        TurretAiFitted.Fill(true);
        TurretAiOn.Fill(false);
        TurretCapacitor.Fill(true);
        EngineLevel = 7;
        ShieldGeneratorLevel = 5;
        CargoExpansion = true;
        HiddenCompartmentCapacity = 20;
        // The nanobots are the one setting the exchange keeps, so the first exchange test expects
        // 30 afterwards.
        RepairNanobots = 30;
    }
    static bool FloorAt(int x, int y) { return WalkingMap[x][y].Glyph == 250; }
    static bool ParkedGlyphAt(int x, int y, uint8_t glyph) {
        const BaseFieldRecord& cell = WalkingMap[x][y];
        // Glyph, colour 2 and kind 'Z' are checked together, so a floor cell with colour 8 never
        // matches.
        return cell.Glyph == glyph && cell.Colour == 2 && cell.Kind == 'Z';
    }
};

}  // namespace

// Whatever the old ship and the new, the new one is built on the first strip of
// its size (its own strip if that fits), fitted as a new ship (the nanobots stay
// aboard), and the old strip is left empty with its pad cleared.
TEST_F(ShipExchangeTest, TheNewShipStandsOnAStripOfItsSizeFittedAsNew) {
    struct Case {
        const char* What;
        uint8_t OldClass, NewClass;
        bool StripOneLaidOut;
        uint8_t Strip;  // where the new ship stands
        uint8_t Glyph;  // on the strip's cell: a fighter's glyph, a capital ship's centre
    } cases[] = {
        {"fighter for fighter stays on its strip", 1, 4, true, 1, 'X'},
        {"fighter for capital ship moves to the first capital strip", 1, 201, true, 2, '0'},
        {"capital ship for fighter moves to the first fighter strip laid out", 201, 2, false, 3, 'M'},
        {"capital ship for capital ship stays on its strip", 201, 202, true, 2, 'X'},
    };
    for (const Case& c : cases) {
        // All cases share one fixture object, so SetUp is called by hand to give each case a fresh
        // base and balance.
        SetUp();
        if (IsCapitalClass(c.OldClass))
            FlyCapitalShip(c.OldClass);
        else
            FlyFighter(c.OldClass);
        // A Direction of 0 takes strip 1 out, so a capital-for-fighter trade has to go on to strip
        // 3.
        if (!c.StripOneLaidOut) LandingStrips[1].Direction = 0;
        // Copied before the exchange empties the strip, so its position and size are still known
        // for the pad check below.
        const LandingStripRecord oldStrip = LandingStrips[PlayerLandingStrip];
        const uint8_t oldStripNumber = PlayerLandingStrip;
        // Fitted after the build, so the fitting checks can pass only if the exchange resets them.
        FitEverything();

        // The price equals the ship's own value, so no money moves and only placement and fittings
        // are under test.
        ASSERT_EQ(ShipExchanged, ExchangePlayerShip(c.NewClass, PlayerShipValue())) << c.What;
        EXPECT_EQ(c.NewClass, PlayerShipType) << c.What;
        EXPECT_EQ(IsFighterClass(c.NewClass), PlayerShipIsFighter()) << c.What;
        EXPECT_EQ(c.Strip, PlayerLandingStrip) << c.What;
        const LandingStripRecord& strip = LandingStrips[c.Strip];
        EXPECT_EQ(c.NewClass, strip.ParkedClass) << c.What;
        EXPECT_TRUE(ParkedGlyphAt(strip.X, strip.Y, c.Glyph)) << c.What;
        if (IsFighterClass(c.NewClass)) {
            EXPECT_EQ(c.Glyph, Fighters[0].Glyph) << c.What;
        } else {
            EXPECT_EQ(c.NewClass, Capitals[0].ShipClass) << c.What;
        }
        if (oldStripNumber != c.Strip) {
            EXPECT_EQ(0, LandingStrips[oldStripNumber].ParkedClass) << c.What << ": the old strip is left empty";
            // A capital pad spans 5 by 5 cells around the strip's centre (a reach of 2); a fighter
            // pad is the centre cell alone. Every one of these cells must be floor again.
            int reach = oldStrip.ForCapitalShip ? 2 : 0;
            for (int x = oldStrip.X - reach; x <= oldStrip.X + reach; x++)
                for (int y = oldStrip.Y - reach; y <= oldStrip.Y + reach; y++)
                    EXPECT_TRUE(FloorAt(x, y)) << c.What << " at " << x << "," << y;
        }

        // Matches FitNewShipEquipment: components 1, 3 and 5 off and the rest on.
        EXPECT_TRUE(ComponentFitted[2] && ComponentFitted[4] && ComponentFitted[6] && ComponentFitted[7] &&
                    ComponentFitted[8])
            << c.What;
        EXPECT_FALSE(ComponentFitted[1] || ComponentFitted[3] || ComponentFitted[5]) << c.What;
        for (int side = 1; side <= 4; side++) EXPECT_EQ(1, ArmourMaterial[side]) << c.What;
        for (int type = 1; type <= 6; type++) EXPECT_EQ(0, PlayerMissiles[type]) << c.What;
        for (int seat = 2; seat <= 4; seat++) {
            EXPECT_FALSE(TurretMounted[seat] || TurretAiFitted[seat] || TurretCapacitor[seat]) << c.What;
            EXPECT_TRUE(TurretAiOn[seat]) << c.What;
        }
        EXPECT_EQ(1, EngineLevel) << c.What;
        EXPECT_EQ(1, ShieldGeneratorLevel) << c.What;
        EXPECT_FALSE(CargoExpansion) << c.What;
        EXPECT_EQ(0, HiddenCompartmentCapacity) << c.What;
        EXPECT_EQ(30, RepairNanobots) << c.What;
    }
}

// Without a strip for the new ship nothing is bought: no money, no ship, no
// change on the base.
TEST_F(ShipExchangeTest, ABaseWithoutAStripOfTheNewSizeRefusesAndChangesNothing) {
    struct Case {
        const char* What;
        bool FromCapital;
        uint8_t NewClass;
        ShipExchangeResult Result;
    } cases[] = {
        {"a capital ship where no capital strip is laid out", false, 205, NoStripForShip},
        {"a fighter where no fighter strip is laid out", true, 3, NoStripForShip},
        {"a class of no table", false, 7, NoSuchShipClass},
    };
    for (const Case& c : cases) {
        SetUp();
        if (c.FromCapital) {
            FlyCapitalShip(201);
            // Both fighter strips are taken out, so a capital-ship player has nowhere to put a
            // fighter.
            LandingStrips[1].Direction = LandingStrips[3].Direction = 0;
        } else {
            FlyFighter(1);
            LandingStrips[2].Direction = 0;
        }
        // The strips, the player's ship details and its cell are copied before the call, so any
        // change made by a refusal shows.
        auto strips = LandingStrips;
        auto fighter = Fighters[0].Name;
        auto capital = Capitals[0].ShipClass;
        uint8_t type = PlayerShipType, strip = PlayerLandingStrip;
        BaseFieldRecord cell = WalkingMap[c.FromCapital ? 30 : 10][c.FromCapital ? 30 : 10];
        // A price of 1000 would take money if the trade went through, so the credits check catches
        // a partial purchase.
        EXPECT_EQ(c.Result, ExchangePlayerShip(c.NewClass, 1000)) << c.What;
        EXPECT_EQ(100000, PlayerCredits) << c.What;
        EXPECT_EQ(type, PlayerShipType) << c.What;
        EXPECT_EQ(strip, PlayerLandingStrip) << c.What;
        EXPECT_EQ(fighter, Fighters[0].Name) << c.What;
        EXPECT_EQ(capital, Capitals[0].ShipClass) << c.What;
        for (int k = 1; k <= 7; k++) EXPECT_EQ(strips[k].ParkedClass, LandingStrips[k].ParkedClass) << c.What;
        const BaseFieldRecord& now = WalkingMap[c.FromCapital ? 30 : 10][c.FromCapital ? 30 : 10];
        EXPECT_EQ(cell.Glyph, now.Glyph) << c.What;
    }
}

// The difference moves either way; a running quest hears the balance from
// before the change, even where the balance is capped or floored.
TEST_F(ShipExchangeTest, MoneyMovesEachWayAndTheQuestHearsTheOldBalance) {
    struct Case {
        const char* What;
        double Credits;
        int32_t PriceOverValue;
        double CreditsAfter;
        bool Event;
    } cases[] = {
        {"the trade-in is worth more", 5000, -3000, 8000, true},
        {"the new ship costs more", 5000, 4000, 1000, true},
        {"equal", 5000, 0, 5000, false},
        {"a charge floored at 0", 100, 5000, 0, true},
        {"a credit capped at the ceiling", MaxCredits - 10, -1000, MaxCredits, true},
    };
    for (const Case& c : cases) {
        SetUp();
        FlyFighter(1);
        // A running quest with a zeroed event count and a cleared record, so the single credits
        // event can be counted and read.
        QuestRunning = true;
        QuestEventsOffered = 0;
        LastQuestEvent = {};
        PlayerCredits = c.Credits;
        // The price is the value plus PriceOverValue, so the balance moves by minus
        // PriceOverValue. For example, 5000 with a price 4000 over the value ends at 1000; beyond
        // that, the balance is floored at 0 or capped at MaxCredits.
        ASSERT_EQ(ShipExchanged, ExchangePlayerShip(2, PlayerShipValue() + c.PriceOverValue)) << c.What;
        EXPECT_DOUBLE_EQ(c.CreditsAfter, PlayerCredits) << c.What;
        // No event when the balance is unchanged; otherwise exactly one, even when the result was
        // floored or capped.
        EXPECT_EQ(c.Event ? 1u : 0u, QuestEventsOffered) << c.What;
        if (!c.Event) continue;
        EXPECT_EQ(QuestEventCredits, LastQuestEvent.Kind) << c.What;
        EXPECT_EQ(0, LastQuestEvent.Number) << c.What;
        EXPECT_EQ("", LastQuestEvent.Name) << c.What;
        // The event carries the balance before, at most 2147483647.
        EXPECT_EQ(std::min<int64_t>(static_cast<int64_t>(c.Credits), 2147483647), LastQuestEvent.Value) << c.What;
    }
}

TEST_F(ShipExchangeTest, ANegativeValueChargesMoreThanThePrice) {
    FlyFighter(1);
    HiddenCompartmentCapacity = 200;  // worth -40000
    // The compartment pushes the value below zero, so price minus value is larger than the price
    // itself.
    int32_t value = PlayerShipValue();
    ASSERT_LT(value, 0);
    PlayerCredits = 90000;
    // The result is not checked; only the balance matters here.
    ExchangePlayerShip(2, 30000);
    EXPECT_DOUBLE_EQ(90000 - (30000 - value), PlayerCredits);
}
