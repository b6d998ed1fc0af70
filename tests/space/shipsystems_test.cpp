// Shields, the player's energy stores, gun recharge, launcher reload and the
// recovery of disabled ships.
#include <gtest/gtest.h>

#include <string>

#include "onfoot/onfootworld.h"
#include "platform/random.h"
#include "space/flightcommands.h"
#include "space/flightstate.h"
#include "space/shipsystems.h"
#include "spacefixture.h"
#include "world/gamestate.h"
#include "world/playerstate.h"
#include "world/ships.h"
#include "world/spaceweapons.h"

namespace {

class ShipSystems : public ::testing::Test {
protected:
    void SetUp() override {
        ResetSpaceScene(20000, 20000);
        InitSpaceWeaponTables();
        SeedRandom(3);
    }
};

template <typename Ship>
void SetShields(Ship& s, uint16_t max, uint16_t a, uint16_t b, uint16_t c, uint16_t d) {
    s.MaxShield = max;
    s.Shield[1] = a;
    s.Shield[2] = b;
    s.Shield[3] = c;
    s.Shield[4] = d;
}

template <typename Ship>
std::string Sides(const Ship& s) {
    return std::to_string(s.Shield[1]) + " " + std::to_string(s.Shield[2]) + " " + std::to_string(s.Shield[3]) + " " +
           std::to_string(s.Shield[4]);
}

// Frames of RegenerateShields until the side changes.
template <typename Ship>
int FramesToRegenerate(const Ship& s, int side = 1) {
    uint16_t was = s.Shield[side];
    for (int frames = 1; frames <= 1000; frames++) {
        RegenerateShields();
        if (s.Shield[side] != was) return frames;
    }
    return -1;
}

}  // namespace

TEST_F(ShipSystems, ShieldsRegenerateByTheLowSidesOnTheEmittersPeriod) {
    struct Case {
        bool capital;
        uint16_t a, b, c, d;
        std::string after;
    } cases[] = {
        {false, 0, 0, 0, 0, "10 10 10 10"},            // 1000 / 100
        {false, 0, 1000, 1000, 1000, "25 1000 1000 1000"},  // 1000 / 40
        {false, 995, 500, 1000, 1000, "1000 516 1000 1000"},  // 1000 / 60, never above the cap
        {true, 0, 1000, 1000, 1000, "35 1000 1000 1000"},   // 1000 / 28
        {true, 0, 0, 0, 0, "10 10 10 10"},
    };
    for (const Case& k : cases) {
        ResetSpaceScene(20000, 20000);
        std::string after;
        if (k.capital) {
            uint16_t c = AddCapital(5000, 5000);
            SetShields(Capitals[c], 1000, k.a, k.b, k.c, k.d);
            EXPECT_EQ(40, FramesToRegenerate(Capitals[c], k.a < 1000 ? 1 : 2));
            after = Sides(Capitals[c]);
        } else {
            uint16_t f = AddFighter(5000, 5000);
            SetShields(Fighters[f], 1000, k.a, k.b, k.c, k.d);
            EXPECT_EQ(40, FramesToRegenerate(Fighters[f], k.b < 1000 ? 2 : 1));
            after = Sides(Fighters[f]);
        }
        EXPECT_EQ(k.after, after) << k.capital << " " << k.a << " " << k.b;
    }
}

TEST_F(ShipSystems, DamagedEmittersRegenerateSlowerAndDestroyedOnesNever) {
    uint16_t f = AddFighter(5000, 5000);
    SetShields(Fighters[f], 1000, 0, 0, 0, 0);
    Fighters[f].ComponentDamage[ShieldsComponent] = 50;
    EXPECT_EQ(100, FramesToRegenerate(Fighters[f]));
    EXPECT_EQ(100, FramesToRegenerate(Fighters[f]));
    Fighters[f].ComponentDamage[ShieldsComponent] = 100;
    EXPECT_EQ(-1, FramesToRegenerate(Fighters[f]));
    EXPECT_EQ(255, Fighters[f].ShieldRegenCounter);  // the counter stopped at the top
    Fighters[f].ComponentDamage[ShieldsComponent] = 0;
    EXPECT_EQ(1, FramesToRegenerate(Fighters[f]));  // repaired after a long pause: at once

    // The player's capital ship takes 210 in place of 120.
    MakePlayerCapital();
    SetShields(Capitals[0], 1000, 0, 0, 0, 0);
    Capitals[0].ComponentDamage[ShieldsComponent] = 50;
    EXPECT_EQ(145, FramesToRegenerate(Capitals[0]));

    // Disabled and inactive ships do not regenerate.
    uint16_t g = AddFighter(5100, 5000);
    SetShields(Fighters[g], 1000, 0, 0, 0, 0);
    Fighters[g].Disabled = true;
    EXPECT_EQ(-1, FramesToRegenerate(Fighters[g]));
}

TEST_F(ShipSystems, ThePlayersShieldsFollowTheShieldPowerLevelAndNeedAGenerator) {
    FighterRecord& p = Fighters[0];
    struct Case {
        uint8_t level;
        uint16_t a, b;
        std::string after;
    } cases[] = {
        {2, 800, 100, "816 116 1000 1000"},  // two low sides: a sixtieth each
        {1, 800, 100, "800 125 1000 1000"},  // a fuller side is never lowered
        {1, 800, 490, "800 500 1000 1000"},  // at most half
        {0, 800, 100, "800 100 1000 1000"},
    };
    for (const Case& k : cases) {
        ResetSpaceScene(20000, 20000);
        ShieldPowerLevel = k.level;
        SetShields(p, 1000, k.a, k.b, 1000, 1000);
        for (int i = 0; i < 40; i++) RegenerateShields();
        EXPECT_EQ(k.after, Sides(p)) << int(k.level) << " " << k.a << " " << k.b;
        EXPECT_EQ(0, p.ShieldRegenCounter) << int(k.level);  // reset even when nothing regenerates
    }
    ResetSpaceScene(20000, 20000);
    ComponentFitted[ShieldsComponent] = false;
    SetShields(p, 1000, 0, 0, 0, 0);
    EXPECT_EQ(-1, FramesToRegenerate(p));
}

TEST_F(ShipSystems, ShieldFractionOfThePlayersShip) {
    SetShields(Fighters[0], 1000, 1000, 500, 0, 500);
    EXPECT_DOUBLE_EQ(0.5, PlayerTotalShieldFraction());
    SetShields(Fighters[0], 0, 0, 0, 0, 0);
    EXPECT_DOUBLE_EQ(0.0, PlayerTotalShieldFraction());
}

TEST_F(ShipSystems, TheEnergyRateFollowsEngineGeneratorShieldsAndAfterburner) {
    struct Case {
        uint8_t engine, generator;
        uint16_t shields;      // each side, of 1000
        uint8_t generatorDamage;
        bool afterburner;
        double store, after;   // store of 1000 before and after one frame
    } cases[] = {
        {3, 3, 1000, 0, false, 500, 503},    // 0.3 %
        {1, 5, 1000, 0, false, 500, 495.5},  // four grades below: -0.45 %
        {2, 5, 1000, 0, false, 500, 498.5},  // three below
        {3, 5, 1000, 0, false, 500, 500},    // two below: nothing
        {4, 5, 1000, 0, false, 500, 501.5},  // one below
        {5, 4, 1000, 0, false, 500, 504.5},  // one above: the most
        {7, 4, 1000, 0, false, 500, 503},    // three above: as equal grades
        {3, 3, 0, 0, false, 500, 513},       // empty shields leave all for the store
        {3, 3, 500, 50, false, 500, 504},    // half shields, generator half gone
        {3, 3, 0, 100, false, 500, 500},     // generator destroyed: neither fills nor drains
        {3, 3, 1000, 0, false, 999, 1000},   // never above the capacity
        {1, 5, 1000, 0, false, 2, 0},        // never below 0
        {3, 3, 1000, 0, true, 500, 498.5},   // afterburner at equal grades: 0.45
        {4, 3, 1000, 0, true, 500, 501.5},   // one above: 0.3
        {5, 3, 1000, 0, true, 500, 501.5},   // two above: 0.15
        {6, 3, 1000, 0, true, 500, 502.5},   // three above: 0.05
        {3, 3, 1000, 100, true, 500, 495.5}, // the afterburner burns on a dead generator
    };
    for (const Case& k : cases) {
        ResetSpaceScene(20000, 20000);
        EngineLevel = k.engine;
        ShieldGeneratorLevel = k.generator;
        SetShields(Fighters[0], 1000, k.shields, k.shields, k.shields, k.shields);
        Fighters[0].ComponentDamage[GeneratorComponent] = k.generatorDamage;
        FlightCommands[CmdAfterburner] = k.afterburner;
        EnergyStore[1] = k.store;
        UpdatePlayerEnergy();
        EXPECT_NEAR(k.after, EnergyStore[1], 1e-9) << int(k.engine) << "/" << int(k.generator) << " shields "
                                                   << k.shields << " damage " << int(k.generatorDamage)
                                                   << " burner " << k.afterburner << " store " << k.store;
    }
}

TEST_F(ShipSystems, AnAfterburnerOnAnEmptyStoreEatsTheShieldsAfterItsGrace) {
    EngineLevel = ShieldGeneratorLevel = 3;
    SetShields(Fighters[0], 1000, 1000, 1000, 1000, 1000);
    FlightCommands[CmdAfterburner] = true;
    ShieldDrainDelay = 40;
    EnergyStore[1] = 4.5;  // just the burner's share: the grace starts afresh
    UpdatePlayerEnergy();
    EXPECT_EQ(100, ShieldDrainDelay);
    // 100 frames of grace with the store below the burner's share...
    EnergyStore[1] = 0;
    for (int i = 0; i < 99; i++) UpdatePlayerEnergy();
    EXPECT_EQ(1, ShieldDrainDelay);
    EXPECT_EQ("1000 1000 1000 1000", Sides(Fighters[0]));
    // ...then every side loses a hundredth of the maximum a frame.
    UpdatePlayerEnergy();
    EXPECT_EQ(0, ShieldDrainDelay);
    EXPECT_EQ("990 990 990 990", Sides(Fighters[0]));
    EXPECT_DOUBLE_EQ(0, EnergyStore[1]);
    // Released, the grace stays spent, and a losing rate goes on draining them.
    FlightCommands[CmdAfterburner] = false;
    EngineLevel = 1;
    ShieldGeneratorLevel = 6;
    UpdatePlayerEnergy();
    EXPECT_EQ(0, ShieldDrainDelay);
    EXPECT_EQ("980 980 980 980", Sides(Fighters[0]));
    // An overdrawn store (a shot may take it below 0) counts as empty.
    EnergyStore[1] = -30;
    UpdatePlayerEnergy();
    EXPECT_EQ("970 970 970 970", Sides(Fighters[0]));
    EXPECT_DOUBLE_EQ(-30, EnergyStore[1]);
    // The sides never go below 0.
    SetShields(Fighters[0], 1000, 5, 1000, 1000, 1000);
    UpdatePlayerEnergy();
    EXPECT_EQ("0 990 990 990", Sides(Fighters[0]));
}

TEST_F(ShipSystems, TurretStoresChargeWithoutTheAfterburnerAndNeverTouchTheShields) {
    EngineLevel = ShieldGeneratorLevel = 3;
    SetShields(Fighters[0], 1000, 1000, 1000, 1000, 1000);
    EnergyStore[1] = EnergyStore[2] = EnergyStore[3] = EnergyStore[4] = 500;
    FlightCommands[CmdAfterburner] = true;
    UpdatePlayerEnergy();
    EXPECT_DOUBLE_EQ(498.5, EnergyStore[1]);
    EXPECT_DOUBLE_EQ(503, EnergyStore[2]);
    EXPECT_DOUBLE_EQ(503, EnergyStore[4]);
    FlightCommands[CmdAfterburner] = false;
    EngineLevel = 1;
    ShieldGeneratorLevel = 6;
    ShieldDrainDelay = 0;
    EnergyStore[1] = 500;
    EnergyStore[3] = 2;
    EnergyStore[4] = -50;
    UpdatePlayerEnergy();
    EXPECT_DOUBLE_EQ(0, EnergyStore[3]);
    EXPECT_DOUBLE_EQ(0, EnergyStore[4]);
    EXPECT_EQ(1000, Fighters[0].Shield[1]);
}

TEST_F(ShipSystems, GunsChargeToTheirRefireDelayLessOftenWhenDamaged) {
    uint16_t f = AddFighter(5000, 5000);
    Fighters[f].GunType[1] = GunLas;  // refire delay 15
    Fighters[f].GunType[2] = GunLas;
    Fighters[f].GunDamage[2] = 30;    // needs 25, charges 70 frames in 100
    Fighters[0].GunType[1] = GunLas;
    uint16_t c = AddCapital(6000, 5000);
    Capitals[c].GunType[3][5] = GunLas;
    Capitals[c].GunDamage[4][1] = 0;
    Capitals[c].GunType[4][1] = GunLas;
    Capitals[c].GunDamage[4][1] = 100;  // destroyed: never charges
    for (int i = 0; i < 15; i++) RechargeGuns();
    EXPECT_EQ(15, Fighters[f].GunCharge[1]);
    EXPECT_EQ(15, Fighters[0].GunCharge[1]);
    EXPECT_EQ(15, Capitals[c].GunCharge[3][5]);
    for (int i = 0; i < 200; i++) RechargeGuns();
    EXPECT_EQ(15, Fighters[f].GunCharge[1]);
    EXPECT_EQ(25, Fighters[f].GunCharge[2]);
    EXPECT_EQ(0, Capitals[c].GunCharge[4][1]);
    EXPECT_EQ(0, Capitals[c].GunCharge[1][1]);  // no gun, no charge

    // The damaged gun charged on about 70 frames in 100.
    Fighters[f].GunCharge[2] = 0;
    Fighters[f].GunDamage[2] = 60;  // needs 35, charges 40 frames in 100
    int frames = 0;
    while (Fighters[f].GunCharge[2] < 35 && frames < 1000) {
        RechargeGuns();
        frames++;
    }
    EXPECT_GT(frames, 60);
    EXPECT_LT(frames, 120);
}

TEST_F(ShipSystems, LaunchersReloadToTwoHundredFifty) {
    uint16_t f = AddFighter(5000, 5000);
    uint16_t c = AddCapital(6000, 5000);
    Capitals[c].LauncherDamage[2] = 100;
    for (int i = 0; i < 300; i++) ReloadLaunchers();
    EXPECT_EQ(250, Fighters[f].LauncherReload);
    EXPECT_EQ(250, Fighters[0].LauncherReload);
    EXPECT_EQ(250, Capitals[c].LauncherReload[1]);
    EXPECT_EQ(0, Capitals[c].LauncherReload[2]);
    Fighters[f].Active = false;
    Fighters[f].LauncherReload = 3;
    ReloadLaunchers();
    EXPECT_EQ(3, Fighters[f].LauncherReload);
}

TEST_F(ShipSystems, DisabledShipsRecoverByChanceAfterSeventyFiveChecksAndAtTheirDuration) {
    // Over many ships the first checks after 75 bring some back, and all are back at 100.
    int early = 0;
    for (int i = 0; i < 200; i++) {
        ResetSpaceScene(20000, 20000);
        uint16_t f = AddFighter(5000, 5000);
        Fighters[f].Disabled = true;
        Fighters[f].DisabledDuration = 100;
        Fighters[f].DisabledTimer = 75;
        int checks = 0;
        while (Fighters[f].Disabled && checks < 100) {
            RecoverDisabledShips();
            checks++;
        }
        EXPECT_LE(checks, 25);
        EXPECT_FALSE(Fighters[f].Disabled);
        early += checks < 25 ? 1 : 0;
    }
    EXPECT_GT(early, 150);

    // Below 76 a ship stays disabled; the timer stops at the duration, disabled or not.
    ResetSpaceScene(20000, 20000);
    uint16_t c = AddCapital(5000, 5000);
    Capitals[c].Disabled = true;
    Capitals[c].DisabledDuration = 200;
    Capitals[c].DisabledTimer = 0;
    for (int i = 0; i < 75; i++) RecoverDisabledShips();
    EXPECT_TRUE(Capitals[c].Disabled);
    EXPECT_EQ(75, Capitals[c].DisabledTimer);
    Fighters[0].DisabledDuration = 100;
    Fighters[0].DisabledTimer = 99;
    for (int i = 0; i < 5; i++) RecoverDisabledShips();
    EXPECT_EQ(100, Fighters[0].DisabledTimer);
}

TEST_F(ShipSystems, TheShipThePlayerWalksStaysDisabledWhileHeIsAboard) {
    uint16_t f = AddFighter(5000, 5000);
    Fighters[f].Disabled = true;
    Fighters[f].DisabledDuration = 100;
    Fighters[f].DisabledTimer = 90;
    PlayerOnFoot = true;
    WalkedShip = f;
    WalkedShipIsFighter = true;
    for (int i = 0; i < 500; i++) RecoverDisabledShips();
    EXPECT_TRUE(Fighters[f].Disabled);
    // The same slot in the other table is not the walked ship.
    uint16_t c = AddCapital(6000, 5000);
    ASSERT_EQ(f, c);
    Capitals[c].Disabled = true;
    Capitals[c].DisabledDuration = 100;
    Capitals[c].DisabledTimer = 99;
    RecoverDisabledShips();
    EXPECT_FALSE(Capitals[c].Disabled);
    PlayerOnFoot = false;
    RecoverDisabledShips();
    EXPECT_FALSE(Fighters[f].Disabled);
}
