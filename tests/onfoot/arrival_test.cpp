// The arrival on base 4 in a new game, and on a base whose map is not drawn yet.
#include <gtest/gtest.h>

#include "onfoot/arrival.h"
#include "onfoot/onfootworld.h"
#include "onfoot/place.h"
#include "onfoot/sight.h"
#include "testenv.h"
#include "world/characters.h"
#include "world/credits.h"
#include "world/onfootobjects.h"
#include "world/starmap.h"
#include "world/walkingmap.h"

namespace {

struct ArrivalTest : ::testing::Test {
    TestFolder Folder;
    void TearDown() override {
        ResetCharactersToPlayer();
        Characters[0] = CharacterRecord{};
        ClearOnFootLists();
    }
};

TEST_F(ArrivalTest, ANewGameStandsBesideItsShipOnStrip3OfBase4) {
    CurrentBase = 4;
    PlayerShipType = 1;
    ResetOnFootState();
    LoadBaseMap();
    struct { uint8_t direction; bool capital; uint8_t x, y; } strips[] = {
        {2, true, 78, 58}, {2, true, 78, 67}, {3, false, 80, 76}, {3, false, 76, 76}, {0, false, 0, 0}};
    for (int s = 1; s <= 5; s++) {
        EXPECT_EQ(strips[s - 1].direction, LandingStrips[s].Direction) << "strip " << s;
        EXPECT_EQ(strips[s - 1].capital, LandingStrips[s].ForCapitalShip) << "strip " << s;
        EXPECT_EQ(strips[s - 1].x, LandingStrips[s].X) << "strip " << s;
        EXPECT_EQ(strips[s - 1].y, LandingStrips[s].Y) << "strip " << s;
    }
    EXPECT_EQ(8, WalkingMap[81][58].Colour);  // the markings are not painted yet
    EXPECT_EQ(10, ViewOriginX);
    EXPECT_EQ(36, ViewOriginY);
    EXPECT_EQ(3u, AutomaticDoors.size());  // the bar, the exchange and the shipyard
    EXPECT_FALSE(ReservedCells.empty());
    PlacePlayerBesideShip(true);
    EXPECT_EQ(3, PlayerLandingStrip);
    EXPECT_EQ(81, PlayerX);
    EXPECT_EQ(76, PlayerY);
    EXPECT_EQ('Z', WalkingMap[80][76].Kind);  // his ship on the pad
    EXPECT_EQ(2, WalkingMap[80][76].Colour);
    EXPECT_EQ(0, WalkingMap[81][76].Occupant);
    UpdateSightAndDoors();
    EXPECT_EQ('A', VisibleAreas[0].Area);
}

TEST_F(ArrivalTest, ABaseWithoutItsMapYetIsAllOutside) {
    CurrentBase = 5;
    testing::internal::CaptureStderr();
    LoadBaseMap();
    EXPECT_EQ("", testing::internal::GetCapturedStderr());  // no error box
    for (int x = 1; x <= 88; x++)
        for (int y = 1; y <= 84; y++) ASSERT_FALSE(WalkingMap[x][y].Walkable);
    EXPECT_NE(0, LandingStrips[7].Direction);  // base 5 fills all seven strips
    EXPECT_TRUE(LandingStrips[1].Direction != 0);
}

}  // namespace
