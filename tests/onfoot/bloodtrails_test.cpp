// Blood trails and the landmark of a mining base.
#include <gtest/gtest.h>

#include "mapfixture.h"
#include "onfoot/basemap.h"
#include "onfoot/bloodtrails.h"
#include "onfoot/landmark.h"
#include "platform/random.h"
#include "world/characters.h"
#include "world/gamestate.h"
#include "world/onfootobjects.h"

namespace {

// Each test starts from a 30 by 30 floor with a wall in column 20. The player is present at (2,2)
// and one bleeder stands at (10,10) with Bleeding 1. With PlayerOnFoot false, the trail test
// expects new stains to be tagged OnTheBase.
struct BloodTest : ::testing::Test {
    // The slot returned by AllocCharacter for the character whose Bleeding the tests change.
    uint8_t Bleeder = 0;
    void SetUp() override {
        MapFixture map;
        map.Fill(1, 1, 30, 30, 250, 'i', 'A');
        // Column 20 is refilled with '#', the wall that the third test stands the bleeder beside.
        map.Fill(20, 1, 20, 30, '#', 'h', 'Y');
        map.Load();
        ResetCharactersToPlayer();
        Characters[0].Present = true;
        Characters[0].X = Characters[0].Y = 2;
        Bleeder = AllocCharacter();
        Characters[Bleeder].X = 10;
        Characters[Bleeder].Y = 10;
        Characters[Bleeder].Bleeding = 1;
        PlayerOnFoot = false;
        // Blood and BloodCount are cleared together, because the trail test expects them to stay
        // equal.
        Blood.clear();
        BloodCount = 0;
        // A fixed seed makes the drip counts below land the same on every run.
        SeedRandom(17);
    }
    void TearDown() override {
        Blood.clear();
        BloodCount = 0;
        ResetCharactersToPlayer();
        // Slot 0 is reset to a default record, which clears the Present, position and Bleeding
        // values these tests give it.
        Characters[0] = CharacterRecord{};
    }
};

// At Bleeding 1, 2000 separate drips from an empty table must stain between 850 and 1150 times,
// roughly one in two. At Bleeding 0, 200 drips must stain nothing.
TEST_F(BloodTest, ABleederStainsHisCellAboutHalfTheStepsAtBleedingOne) {
    int stained = 0;
    for (int step = 0; step < 2000; step++) {
        // Clearing before each drip stops an existing stain on the same cell from deciding the
        // next step.
        Blood.clear();
        DripBlood();
        // Adds 1 only when this drip added a record.
        stained += !Blood.empty();
    }
    EXPECT_GT(stained, 850);
    EXPECT_LT(stained, 1150);
    Blood.clear();
    Characters[Bleeder].Bleeding = 0;
    for (int step = 0; step < 200; step++) DripBlood();
    EXPECT_TRUE(Blood.empty());
}

// At Bleeding 200, 60 drips must stain the bleeder's own cell first. Every later stain lies within
// one cell of (10,10), and no cell is stained twice.
TEST_F(BloodTest, TheTrailGrowsOnFloorBesideTheStainedCell) {
    Characters[Bleeder].Bleeding = 200;
    for (int step = 0; step < 60; step++) DripBlood();
    ASSERT_GT(Blood.size(), 3u);
    EXPECT_EQ(10, Blood[0].X);
    EXPECT_EQ(10, Blood[0].Y);
    EXPECT_EQ(OnTheBase, Blood[0].ShipIndex);
    for (size_t i = 1; i < Blood.size(); i++) {
        EXPECT_LE(std::abs(Blood[i].X - 10), 1);
        EXPECT_LE(std::abs(Blood[i].Y - 10), 1);
        for (size_t j = 0; j < i; j++) EXPECT_FALSE(Blood[i].X == Blood[j].X && Blood[i].Y == Blood[j].Y);
    }
    // BloodCount must track the number of records in Blood.
    EXPECT_EQ(Blood.size(), BloodCount);
}

// First the bleeder stands at (21,5) with the wall on his left. Every other floor cell around him
// already holds a stain for ship 0, and his own cell holds a stain for the base, so 200 drips must
// add nothing.
TEST_F(BloodTest, WallsStainsOfOtherPlacesAndAFullTableStopTheTrail) {
    Characters[Bleeder].X = 21;  // beside the wall, column 20
    Characters[Bleeder].Y = 5;
    Characters[Bleeder].Bleeding = 250;
    // Every floor cell around him stained already, aboard the player's ship.
    for (int x = 21; x <= 22; x++)
        for (int y = 4; y <= 6; y++)
            if (!(x == 21 && y == 5)) Blood.push_back({static_cast<uint8_t>(x), static_cast<uint8_t>(y), 0, 0, false});
    Blood.push_back({21, 5, OnTheBase, 0, false});
    size_t before = Blood.size();
    for (int step = 0; step < 200; step++) DripBlood();
    EXPECT_EQ(before, Blood.size());
    // 250 records fill the table. Moved to open floor at (10,5), he still must add no stain.
    Blood.assign(250, BloodRecord{1, 1, OnTheBase, 0, false});
    Characters[Bleeder].X = 10;
    for (int step = 0; step < 50; step++) DripBlood();
    EXPECT_EQ(250u, Blood.size());
}

// Both the player and the bleeder drip at Bleeding 250. A dead copy and a copy with ShipIndex 0
// must not drip, so one drip leaves exactly two stains, in slot order.
TEST_F(BloodTest, OnlyThePresentLivingPeopleOfThePlaceBleedHere) {
    Characters[Bleeder].Bleeding = 250;
    Characters[0].Bleeding = 250;
    uint8_t dead = AllocCharacter();
    // The copies keep Bleeding 250 and are moved to other columns, so any stain they made would
    // show a different X.
    Characters[dead] = Characters[Bleeder];
    Characters[dead].Dead = true;
    Characters[dead].X = 15;
    uint8_t aboard = AllocCharacter();
    Characters[aboard] = Characters[Bleeder];
    Characters[aboard].ShipIndex = 0;
    Characters[aboard].X = 16;
    DripBlood();
    ASSERT_EQ(2u, Blood.size());
    EXPECT_EQ(2, Blood[0].X);  // the player first
    EXPECT_EQ(10, Blood[1].X);
}

// A field of red ground: the landmark goes on one of its spots and stays there.
TEST(Landmark, StandsOnAListedSpotAndKeepsItForTheStay) {
    // Columns 10..19 by rows 10..20 are filled, with one '^' cell at (12,12).
    MapFixture map;
    map.Fill(10, 10, 19, 20, 250, 'e', 'A');
    map.Set(12, 12, '^', 'e', 'A');
    map.Load();
    auto spots = ListLandmarkSpots();
    // Blocks of 8 by 9 fit with x 12..14 and y 12..14.
    ASSERT_EQ(9u, spots.size());
    // Spots are (x, y) pairs, listed from (12,12) through (14,14).
    EXPECT_EQ(std::make_pair(uint8_t{12}, uint8_t{12}), spots.front());
    EXPECT_EQ(std::make_pair(uint8_t{14}, uint8_t{14}), spots.back());
    // A zero position is taken as no landmark yet, so the generator chooses among the listed
    // spots.
    SurfaceFeatureX = SurfaceFeatureY = 0;
    SeedRandom(3);
    PlaceSurfaceFeature();
    int x = SurfaceFeatureX, y = SurfaceFeatureY;
    EXPECT_TRUE(x >= 12 && x <= 14 && y >= 12 && y <= 14);
    // These glyphs sit at fixed offsets from the chosen spot, the block's top-left corner.
    EXPECT_EQ('/', WalkingMap[x + 1][y].Glyph);
    EXPECT_EQ('\\', WalkingMap[x + 2][y].Glyph);
    EXPECT_EQ('=', WalkingMap[x][y + 2].Glyph);
    EXPECT_EQ('0', WalkingMap[x + 2][y + 3].Glyph);
    EXPECT_EQ('\\', WalkingMap[x + 1][y + 4].Glyph);
    EXPECT_EQ('/', WalkingMap[x + 2][y + 4].Glyph);
    // Inner cells get colour 7 but keep their Kind.
    EXPECT_EQ(7, WalkingMap[x + 1][y + 1].Colour);
    EXPECT_EQ(4, WalkingMap[x][y].Colour);  // the corners keep what they show
    EXPECT_EQ('A', WalkingMap[x + 1][y + 1].Kind);
    // Rebuilt after saving and loading: the same spot, whatever the generator says.
    map.Load();
    SeedRandom(99);
    PlaceSurfaceFeature();
    EXPECT_EQ(x, SurfaceFeatureX);
    EXPECT_EQ(y, SurfaceFeatureY);
    EXPECT_EQ('/', WalkingMap[x + 1][y].Glyph);
    // Cleared so that other tests start with no landmark.
    SurfaceFeatureX = SurfaceFeatureY = 0;
}

// Seven columns leave no room for the block, so no spot is listed, the position stays (0,0) and no
// cell changes.
TEST(Landmark, AMapWithoutRoomGetsNone) {
    MapFixture map;
    map.Fill(10, 10, 16, 20, 250, 'e', 'A');  // seven columns only
    map.Load();
    EXPECT_TRUE(ListLandmarkSpots().empty());
    SurfaceFeatureX = SurfaceFeatureY = 0;
    PlaceSurfaceFeature();
    EXPECT_EQ(0, SurfaceFeatureX);
    EXPECT_EQ(0, SurfaceFeatureY);
    for (int x = 10; x <= 16; x++)
        for (int y = 10; y <= 20; y++) ASSERT_EQ(250, WalkingMap[x][y].Glyph);
}

}  // namespace
