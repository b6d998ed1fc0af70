// The layout a walked craft is built from and the seed of a mission craft.
#include <gtest/gtest.h>

#include "casino/casinoship.h"
#include "dialogue/wingmen.h"
#include "onfoot/onfootworld.h"
#include "onfoot/walkedship.h"
#include "space/flightstate.h"
#include "world/missionrecords.h"
#include "world/ships.h"
#include "world/starmap.h"

namespace {

// TearDown puts back every global these cases write: walked ship 0 as a capital, fighter slot 5,
// capital slots 1 and 3, the casino flag, system 1, the mission table and both wingman values.
// Without it a later test would start from this test's ship, system and missions.
struct WalkedShipTest : ::testing::Test {
    void TearDown() override {
        WalkedShip = 0;
        WalkedShipIsFighter = false;
        Fighters[5] = FighterRecord{};
        Capitals[1] = CapitalRecord{};
        Capitals[3] = CapitalRecord{};
        CasinoShipAfloat = false;
        CurrentSystem = 1;
        PlayerMissions.Fill(PlayerMissionRecord{});
        WingmanShip = 0;
        HiredWingmanId = 0;
    }
};

// For a fighter, the layout comes from the glyph of its record. The faction matters only for 'V',
// which gives 101 with faction 5 and 21 with faction 3. An unlisted glyph such as 'Q' gives 1, the
// same as '#'.
TEST_F(WalkedShipTest, AFighterWalksAsTheLayoutOfItsGlyph) {
    struct Case {
        uint8_t glyph, faction, layout;
    } cases[] = {
        {4, 0, 6},    {15, 0, 5},   {'#', 0, 1},  {'8', 0, 61}, {'C', 0, 41}, {'D', 0, 42}, {'G', 0, 63},
        {'I', 0, 62}, {'M', 0, 2},  {'O', 0, 3},  {'V', 5, 101}, {'V', 3, 21}, {'X', 0, 4}, {'Q', 0, 1},
    };
    WalkedShipIsFighter = true;
    WalkedShip = 5;
    for (const Case& c : cases) {
        // One fighter slot is rewritten for each case, so only the glyph and faction differ
        // between lookups.
        Fighters[5].Glyph = c.glyph;
        Fighters[5].Faction = c.faction;
        EXPECT_EQ(c.layout, WalkedShipLayoutType()) << "glyph " << int(c.glyph) << " faction " << int(c.faction);
    }
}

// Layout 210 appears only when three things hold together: capital slot 1, system 24 and the
// casino afloat. Taking away any one of them gives the ship's class, 202.
TEST_F(WalkedShipTest, ACapitalShipWalksAsItsClassAndTheCasinoShipAsItsOwn) {
    WalkedShipIsFighter = false;
    Capitals[1].ShipClass = 202;
    Capitals[1].Name = "Lucky Lady";
    CasinoShipAfloat = true;
    CurrentSystem = 24;
    WalkedShip = 1;
    EXPECT_EQ(210, WalkedShipLayoutType());
    CurrentSystem = 23;  // the same name elsewhere is just a ship of its class
    EXPECT_EQ(202, WalkedShipLayoutType());
    CurrentSystem = 24;
    CasinoShipAfloat = false;
    EXPECT_EQ(202, WalkedShipLayoutType());
    CasinoShipAfloat = true;
    // The copy carries the same class and name, so slot 3 differs from slot 1 only by its index.
    Capitals[3] = Capitals[1];
    WalkedShip = 3;  // only slot 1 is the casino
    EXPECT_EQ(202, WalkedShipLayoutType());
}

// A fighter index of 1001, a capital index of 501, 65535 or NoWalkedShip each give layout 0. So an
// index past either table, or no walked ship at all, has no layout to walk.
TEST_F(WalkedShipTest, AWalkedShipOutsideItsTableHasNoLayout) {
    struct Case {
        bool fighter;
        uint16_t ship;
    } cases[] = {{true, 1001}, {true, NoWalkedShip}, {false, 501}, {false, NoWalkedShip}, {false, 65535}};
    for (const Case& c : cases) {
        WalkedShipIsFighter = c.fighter;
        WalkedShip = c.ship;
        EXPECT_EQ(0, WalkedShipLayoutType()) << c.fighter << " " << c.ship;
    }
}

// Mission slot 9 carries Id 1000, and the parameter under test holds 5, the fighter's own index.
// The seed is 1000 plus the craft's place among the ships. For kind 7 the place follows the
// parameter: 6 gives 0, 8 gives 1, 10 gives 2, 12 gives 3 and 4 gives 4. Kind 56 gives 0 for
// parameter 5 and 1 for parameter 7. Kinds 3, 4 and 101 with a parameter they do not read give 0.
TEST_F(WalkedShipTest, AMissionCraftIsSeededByItsMissionsIdAndItsPlaceAmongTheShips) {
    struct Case {
        uint8_t kind;
        uint8_t param;
        uint16_t expected;  // Id 1000 plus the craft's place
    } cases[] = {
        {3, 5, 1000},   {57, 5, 1000}, {108, 5, 1000}, {5, 8, 1000},  {6, 8, 1000},  {7, 6, 1000},
        {7, 8, 1001},   {7, 10, 1002}, {7, 12, 1003},  {7, 4, 1004},  {55, 4, 1000}, {56, 5, 1000},
        {56, 7, 1001},  {105, 7, 1000}, {113, 7, 1000}, {3, 6, 0},    {4, 5, 0},     {101, 5, 0},
    };
    for (const Case& c : cases) {
        // The table is cleared for each case, so only the one parameter under test holds 5.
        PlayerMissions.Fill(PlayerMissionRecord{});
        PlayerMissions[9].Kind = c.kind;
        PlayerMissions[9].Id = 1000;
        PlayerMissions[9].Params[c.param] = 5;
        // The fighter's tag names mission slot 9, the slot the case filled.
        Fighters[5].MissionTag = 9;
        EXPECT_EQ(c.expected, MissionShipSeed(5, true)) << "kind " << int(c.kind) << " param " << int(c.param);
    }
}

// Only tag 15 gives the mission's Id, 77. Tags 0, 16, 120, 199 and 201 all give 0. Ship indexes
// past the tables, 1001 as a fighter and 65500 as a capital, also give 0.
TEST_F(WalkedShipTest, OnlyTheFifteenMissionSlotsGiveASeed) {
    PlayerMissions[15].Kind = 3;
    PlayerMissions[15].Id = 77;
    PlayerMissions[15].Params[5] = 3;
    for (uint8_t tag : {uint8_t{15}, uint8_t{16}, uint8_t{120}, uint8_t{199}, uint8_t{201}, uint8_t{0}}) {
        Capitals[3].MissionTag = tag;
        EXPECT_EQ(tag == 15 ? 77 : 0, MissionShipSeed(3, false)) << int(tag);
    }
    EXPECT_EQ(0, MissionShipSeed(1001, true));
    EXPECT_EQ(0, MissionShipSeed(65500, false));
}

// A fighter that is the hired wingman's ship is seeded by HiredWingmanId, 4242, ahead of its
// mission Id, 50. The same index asked for as a capital gives 0.
TEST_F(WalkedShipTest, TheHiredWingmansFighterIsSeededByHisId) {
    PlayerMissions[2].Kind = 3;
    PlayerMissions[2].Id = 50;
    PlayerMissions[2].Params[5] = 5;
    Fighters[5].MissionTag = 2;
    WingmanShip = 5;
    HiredWingmanId = 4242;
    EXPECT_EQ(4242, MissionShipSeed(5, true));
    EXPECT_EQ(0, MissionShipSeed(5, false));
    // With WingmanShip 0 the fighter falls back to its mission Id, 50. Fighter 0 itself gives 0.
    WingmanShip = 0;  // nobody hired: the player's own slot 0 is no wingman
    EXPECT_EQ(50, MissionShipSeed(5, true));
    EXPECT_EQ(0, MissionShipSeed(0, true));
}

}  // namespace
