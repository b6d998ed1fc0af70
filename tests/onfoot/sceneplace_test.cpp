/*
 * Checks the single rule that decides whether a character, a smoke record or a blood stain belongs
 * to the scene being walked, as judged by IsCharacterInScene, IsSmokeInScene, SmokeAt and
 * IsStainedCell. Each case sets PlayerOnFoot against a fixed WalkedShip, WalkedShipIsFighter and
 * DockedShip, places one thing of each kind with the same ship index and table flag, and expects
 * all four queries to agree. TearDown puts these globals and lists back, so later tests start with
 * nobody on foot and no docked ship.
 */
#include <gtest/gtest.h>

#include <string>

#include "onfoot/onfootworld.h"
#include "onfoot/sceneplace.h"
#include "world/characters.h"
#include "world/gamestate.h"
#include "world/onfootobjects.h"

namespace {

// Where a thing lies: a ship index, with 65500 used in the cases for the base, plus the table that
// index belongs to.
struct Place {
    uint16_t ShipIndex;
    bool InFighterTable;
};

struct ScenePlaceTest : ::testing::Test {
    void TearDown() override {
        PlayerOnFoot = false;
        WalkedShip = 0;
        WalkedShipIsFighter = false;
        DockedShip = NoWalkedShip;
        ResetCharactersToPlayer();
        Smoke.clear();
        SmokeCount = 0;
        Blood.clear();
        BloodCount = 0;
    }
};

}  // namespace

// One rule for characters, smoke and blood: on a base the things on the base; in the
// flying ship the things aboard it and aboard the walked or docked ship of the
// walked ship's table.
TEST_F(ScenePlaceTest, CharactersSmokeAndBloodFollowOnePlaceRule) {
    struct Case {
        const char* What;
        bool InShip;
        Place Thing;
        bool InScene;
    } cases[] = {
        {"on the base, a thing on the base", false, {65500, true}, true},
        {"on the base, a thing aboard the own ship", false, {0, true}, false},
        {"on the base, a thing aboard a ship", false, {12, true}, false},
        {"in the ship, a thing on the base", true, {65500, true}, false},
        {"in the ship, a thing aboard it", true, {0, false}, true},
        {"in the ship, the walked ship", true, {12, true}, true},
        {"in the ship, the walked ship's index in the other table", true, {12, false}, false},
        {"in the ship, the docked ship", true, {30, true}, true},
        {"in the ship, another ship", true, {13, true}, false},
    };
    // Ship 12 in the fighter table is walked and ship 30 is docked, so index 12 flagged for the
    // capital table names a different ship and is left out.
    WalkedShip = 12;
    WalkedShipIsFighter = true;
    DockedShip = 30;
    for (const Case& c : cases) {
        PlayerOnFoot = c.InShip;
        ResetCharactersToPlayer();
        uint8_t who = AllocCharacter();
        Characters[who].ShipIndex = c.Thing.ShipIndex;
        Characters[who].ShipInFighterTable = c.Thing.InFighterTable;
        // Smoke and blood both lie at (5, 6); the swapped cell (6, 5) must find nothing, which
        // catches x and y being mixed up.
        Smoke.assign(1, SmokeRecord{5, 6, 7, 150, c.Thing.ShipIndex, 250, c.Thing.InFighterTable});
        SmokeCount = 1;
        EXPECT_EQ(c.InScene, IsCharacterInScene(who)) << c.What;
        EXPECT_EQ(c.InScene, IsSmokeInScene(0)) << c.What;
        EXPECT_EQ(c.InScene, SmokeAt(5, 6)) << c.What;
        EXPECT_FALSE(SmokeAt(6, 5)) << c.What;
        Blood.assign(1, BloodRecord{5, 6, c.Thing.ShipIndex, 0, c.Thing.InFighterTable});
        BloodCount = 1;
        EXPECT_EQ(c.InScene, IsStainedCell(5, 6)) << c.What;
        EXPECT_FALSE(IsStainedCell(6, 5)) << c.What;
    }
}

TEST_F(ScenePlaceTest, IndexesPastTheTablesAreNobodyAndNoSmoke) {
    ResetCharactersToPlayer();
    Characters[0].ShipIndex = OnTheBase;  // an earlier test may have left him aboard
    EXPECT_TRUE(IsCharacterInScene(0));
    // Only index 0 exists, so every other index, including the top of the byte range and -1, must
    // be rejected.
    for (int index : {1, 249, 250, 255, -1}) EXPECT_FALSE(IsCharacterInScene(index)) << index;
    Smoke.assign(1, SmokeRecord{5, 6, 7, 150, 65500, 250, true});
    // With one smoke record, 1 and 65000 are past the list and -1 is negative.
    for (int index : {1, 65000, -1}) EXPECT_FALSE(IsSmokeInScene(index)) << index;
}

TEST_F(ScenePlaceTest, SpentSmokeIsNoSmoke) {
    // A smoke record with density 0 reads as no smoke, while density 1 already counts.
    Smoke.assign(1, SmokeRecord{5, 6, 7, 0, 65500, 250, true});
    EXPECT_FALSE(SmokeAt(5, 6));
    Smoke[0].Density = 1;
    EXPECT_TRUE(SmokeAt(5, 6));
}
