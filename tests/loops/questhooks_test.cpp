// A quest's LEAVEPLAYERSHIP order setting a character down beside the player's
// ship: only on a base whose strip the ship stands on, and on a free floor cell
// within six cells of it, however few there are.
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "loops/questhooks.h"
#include "onfoot/onfootworld.h"
#include "platform/random.h"
#include "platform/runstate.h"
#include "world/characters.h"
#include "world/onfootobjects.h"
#include "world/walkingmap.h"

namespace {

struct LeaveShipTest : ::testing::Test {
    std::vector<CharacterRecord> SavedPeople = Characters;
    uint8_t SavedCount = CharacterCount;
    void SetUp() override {
        for (auto& column : WalkingMap)
            for (BaseFieldRecord& cell : column) {
                cell = {};
                cell.Kind = 'X';
                cell.Occupant = NoOccupant;
            }
        ReservedCells.clear();
        OnBase = true;
        PlayerLandingStrip = 1;
        LandingStrips[1] = {1, false, 40, 40, 0};
        Characters.assign(2, {});
        CharacterCount = 2;
        Characters[1].Present = true;
        Characters[1].FirstName = "Ana";
        Characters[1].ShipIndex = 0;  // aboard the player's ship
        SeedRandom(5);
    }
    void TearDown() override {
        Characters = SavedPeople;
        CharacterCount = SavedCount;
        LandingStrips[1] = {};
        PlayerLandingStrip = 0;
        OnBase = false;
    }
};

void FloorAt(int x, int y) {
    WalkingMap[x][y].Kind = 'A';
    WalkingMap[x][y].Glyph = FloorGlyph;
}

}  // namespace

// With no free cell beside the strip the draw never ended.
TEST_F(LeaveShipTest, TheOnlyFreeCellIsFoundAndNoneLeavesHimAboard) {
    EXPECT_FALSE(LeavePlayerShip(1)) << "no free cell";
    EXPECT_EQ(0, Characters[1].ShipIndex);
    FloorAt(46, 34);  // a corner of the square
    FloorAt(47, 40);  // beyond it
    ASSERT_TRUE(LeavePlayerShip(1));
    EXPECT_EQ(46, Characters[1].X);
    EXPECT_EQ(34, Characters[1].Y);
    EXPECT_EQ(1, WalkingMap[46][34].Occupant);
    EXPECT_EQ(OnTheBase, Characters[1].ShipIndex);
    EXPECT_EQ(NoShipTag, Characters[1].ShipTag);
}

TEST_F(LeaveShipTest, OnlyOnABaseWithTheShipOnAStrip) {
    FloorAt(41, 41);
    for (auto [onBase, strip, direction] : {std::tuple{false, 1, 1}, std::tuple{true, 0, 1}, std::tuple{true, 8, 1},
                                           std::tuple{true, 1, 0}}) {
        OnBase = onBase;
        PlayerLandingStrip = static_cast<uint8_t>(strip);
        LandingStrips[1].Direction = static_cast<uint8_t>(direction);
        EXPECT_FALSE(LeavePlayerShip(1)) << onBase << " strip " << strip << " direction " << direction;
    }
    OnBase = true;
    PlayerLandingStrip = 1;
    LandingStrips[1].Direction = 1;
    EXPECT_FALSE(LeavePlayerShip(2)) << "no such character";
    LandingStrips[1].X = LandingStrips[1].Y = 2;  // a strip by the edge: cells off the map are never taken
    FloorAt(1, 1);
    EXPECT_TRUE(LeavePlayerShip(1));
    EXPECT_EQ(1, Characters[1].X);
}
