// The hired wingman's fighter beside the player and the guarded casino ship.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>

#include "casino/casinoship.h"
#include "dialogue/wingmen.h"
#include "platform/random.h"
#include "space/flightstate.h"
#include "space/proximitygrid.h"
#include "space/relations.h"
#include "space/specialships.h"
#include "spacefixture.h"
#include "testenv.h"
#include "world/playerstate.h"
#include "world/shipclasses.h"
#include "world/ships.h"
#include "world/starmap.h"

namespace {

struct SpecialShips : ::testing::Test {
    TestFolder Folder;
    void SetUp() override {
        ResetSpaceScene(20000, 20000);
        CurrentSystem = 2;
        SeedRandom(3);
        Contract(2, 6, 3, 1, false, false);
        WingmanInFormation = true;
        WingmanJumpStage = 40;
        CasinoShipAfloat = true;
    }
    // A wingman under contract flying hull h (1..3) with gun g, booster b and cooler c (0 none).
    static void Contract(int h, int g, int b, int c, bool tungsten, bool duralith) {
        WingmanHired = true;
        HiredWingmanName = "Idris/Kallowen/0";
        HiredWingmanShipClass.Fill(false);
        HiredWingmanGun.Fill(false);
        HiredWingmanBooster.Fill(false);
        HiredWingmanCooler.Fill(false);
        if (h) HiredWingmanShipClass[h] = true;
        if (g) HiredWingmanGun[g] = true;
        if (b) HiredWingmanBooster[b] = true;
        if (c) HiredWingmanCooler[c] = true;
        HiredWingmanArmour[1] = tungsten;
        HiredWingmanArmour[2] = duralith;
    }
};

}  // namespace

TEST_F(SpecialShips, NoWingmanNoShip) {
    WingmanHired = false;
    WingmanShip = 7;
    SpawnEscorts(0, 0);
    EXPECT_EQ(0, WingmanShip);
    EXPECT_EQ(1, FighterCount);
}

TEST_F(SpecialShips, TheWingmansFighterIsEquippedAsHisContractSays) {
    struct Case {
        int Hull, Gun, Boost, Cooler;
        bool Tungsten, Duralith;
        int Class, Factor;
    } cases[] = {
        {1, 1, 0, 0, false, false, 121, 1}, {2, 6, 3, 1, true, false, 122, 2},
        {3, 9, 2, 2, false, true, 123, 3},  {3, 4, 1, 3, true, true, 123, 6},
    };
    for (const Case& c : cases) {
        SetUp();
        Contract(c.Hull, c.Gun, c.Boost, c.Cooler, c.Tungsten, c.Duralith);
        SpawnEscorts(0, 0);
        ASSERT_TRUE(IsLiveShip(WingmanShip, true));
        const FighterRecord& f = Fighters[WingmanShip];
        const FighterClassRow& row = *FighterClassOf(static_cast<uint8_t>(c.Class));
        EXPECT_EQ(row.Glyph, f.Glyph);
        EXPECT_EQ(row.MaxSpeed, f.MaxSpeed) << c.Class;
        for (int side = 1; side <= 4; side++) {
            EXPECT_EQ(row.Armour[side - 1] * c.Factor, f.MaxArmour[side]) << c.Factor;
            EXPECT_EQ(f.MaxArmour[side], f.Armour[side]);
        }
        EXPECT_EQ(c.Gun, f.GunType[1]);
        EXPECT_EQ(0, f.GunType[2]);
        EXPECT_EQ(c.Boost, f.GunBoost[1]);
        EXPECT_EQ(c.Cooler, f.GunCooler[1]);
        EXPECT_EQ("Idris Kallowen", f.Name);
        EXPECT_EQ(20, f.Attitude);
        EXPECT_FALSE(f.Fanatic);
        EXPECT_TRUE(f.WillHail);
        EXPECT_EQ(3, f.AiLevel);
        EXPECT_EQ(3, f.AiStyle);
        EXPECT_EQ(FreeFlightOrder, f.Order);
        EXPECT_EQ(row.Faction, f.Faction);
        EXPECT_FALSE(WingmanInFormation);
        EXPECT_EQ(0, WingmanJumpStage);
    }
}

TEST_F(SpecialShips, TheWingmanTakesOffDiagonallyBesideThePlayerOrAtHisJumpInPoint) {
    std::set<int> xs, ys;
    for (uint32_t seed = 1; seed <= 200; seed++) {
        SetUp();
        SeedRandom(seed);
        SpawnEscorts(0, 0);
        const FighterRecord& f = Fighters[WingmanShip];
        int dx = f.X - 20000, dy = f.Y - 20000;
        EXPECT_GE(std::abs(dx), 6);
        EXPECT_LE(std::abs(dx), 11);
        EXPECT_GE(std::abs(dy), 6);
        EXPECT_LE(std::abs(dy), 11);
        xs.insert(dx);
        ys.insert(dy);
    }
    EXPECT_EQ(12u, xs.size());  // -11..-6 and 6..11
    EXPECT_EQ(12u, ys.size());
    SetUp();
    SpawnEscorts(23456, 12345);
    EXPECT_EQ(23456, Fighters[WingmanShip].X);
    EXPECT_EQ(12345, Fighters[WingmanShip].Y);
    // The name keeps its first 30 characters.
    SetUp();
    HiredWingmanName = "Maximilianus-Augustin/Vandersloot-Okonkwo/0";
    SpawnEscorts(0, 0);
    EXPECT_EQ(std::string("Maximilianus-Augustin Vandersloot-Okonkwo").substr(0, 30), Fighters[WingmanShip].Name);
}

TEST_F(SpecialShips, AContractWithoutHullOrWithoutRoomGivesNoShipAndMissingGearGivesNothing) {
    Contract(0, 6, 3, 1, false, false);
    WingmanShip = 5;
    uint32_t state = RandomGeneratorState();
    SpawnEscorts(0, 0);
    EXPECT_EQ(0, WingmanShip);
    EXPECT_EQ(1, FighterCount);
    EXPECT_EQ(state, RandomGeneratorState());
    Contract(1, 0, 0, 0, false, false);
    SpawnEscorts(0, 0);
    ASSERT_TRUE(IsLiveShip(WingmanShip, true));
    EXPECT_EQ(0, Fighters[WingmanShip].GunType[1]);
    EXPECT_EQ(0, Fighters[WingmanShip].GunBoost[1]);
    EXPECT_EQ(0, Fighters[WingmanShip].GunCooler[1]);
    // The fighters' table full.
    SetUp();
    for (uint16_t i = 1; i < 999; i++) Fighters[i].Active = true;
    FighterCount = 999;
    WingmanShip = 5;
    SpawnEscorts(0, 0);
    EXPECT_EQ(0, WingmanShip);
}

TEST_F(SpecialShips, TheCasinoShipStandsGuardedAtItsPointWhileAfloat) {
    CurrentSystem = CasinoSystem;
    SpawnCasinoShip();
    ASSERT_EQ(2, CapitalCount);
    const CapitalRecord& c = Capitals[1];
    EXPECT_TRUE(c.Active);
    EXPECT_EQ(202, c.ShipClass);
    EXPECT_EQ("Lucky Lady", c.Name);
    EXPECT_EQ(22150, c.X);
    EXPECT_EQ(23350, c.Y);
    EXPECT_EQ(GridSquareOf(22150), c.GridX);
    EXPECT_EQ(GridSquareOf(23350), c.GridY);
    EXPECT_EQ(1, GridEntriesOf(1, false));
    EXPECT_TRUE(IsCasinoShip(c, 1));
    EXPECT_EQ(0, c.MaxSpeed + c.Speed + c.AfterburnerSpeed);
    EXPECT_EQ(1000, c.MaxShield);
    for (int side = 1; side <= 4; side++) {
        EXPECT_EQ(1000, c.MaxArmour[side]);
        EXPECT_EQ(1000, c.Armour[side]);
        EXPECT_EQ(1000, c.Shield[side]);
    }
    EXPECT_EQ(250, c.TurnDelay);
    for (int mount : {1, 3, 4}) {
        EXPECT_EQ(1, c.GunType[mount][3]);
        EXPECT_EQ(3, c.GunBoost[mount][3]);
        EXPECT_EQ(3, c.GunCooler[mount][3]);
    }
    EXPECT_EQ(StopOrder, c.Order);
    EXPECT_EQ(0, c.TacticalOrder);
    EXPECT_EQ(0, c.Attitude);
    EXPECT_EQ(1, c.Heading);
    struct Post {
        uint16_t X, Y, Order;
    } posts[] = {{22150, 23340, 7}, {22150, 23360, 11}, {22142, 23358, 12}, {22140, 23350, 13}, {22142, 23342, 14}};
    ASSERT_EQ(6, FighterCount);
    for (int g = 0; g < 5; g++) {
        const FighterRecord& f = Fighters[g + 1];
        EXPECT_EQ(FighterClassOf(122)->Glyph, f.Glyph);
        EXPECT_EQ(posts[g].X, f.X) << g;
        EXPECT_EQ(posts[g].Y, f.Y) << g;
        EXPECT_EQ(posts[g].X, f.WaypointX);
        EXPECT_EQ(posts[g].Y, f.WaypointY);
        EXPECT_EQ(GridSquareOf(posts[g].X), f.GridX);
        EXPECT_EQ(GridSquareOf(posts[g].Y), f.GridY);
        EXPECT_EQ(1, GridEntriesOf(static_cast<uint16_t>(g + 1), true));
        EXPECT_EQ(posts[g].Order, f.Order) << g;
        EXPECT_EQ(1, f.Target);
        EXPECT_FALSE(f.TargetIsFighter);
        EXPECT_EQ(1, f.Heading);
        EXPECT_EQ(3, f.AiStyle);
        EXPECT_EQ(3, f.AiLevel);
    }
}

TEST_F(SpecialShips, NoCasinoShipOnceDestroyedOrInAnotherSystem) {
    CurrentSystem = CasinoSystem;
    CasinoShipAfloat = false;
    SpawnCasinoShip();
    EXPECT_EQ(1, CapitalCount);
    EXPECT_EQ(1, FighterCount);
    CasinoShipAfloat = true;
    CurrentSystem = 23;
    SpawnCasinoShip();
    EXPECT_EQ(1, CapitalCount);
    EXPECT_EQ(1, FighterCount);
}
