// Quest items waiting on a base lie down on its ground when the player lands.
#include <gtest/gtest.h>

#include "loops/baseloop.h"
#include "mapfixture.h"
#include "platform/random.h"
#include "world/characters.h"
#include "world/items.h"
#include "world/onfootobjects.h"
#include "world/questrecords.h"
#include "world/starmap.h"
#include "world/walkingmap.h"

namespace {

constexpr uint8_t Tusk = 251, Relic = 252, Idol = 253;

struct QuestItemsPlaceTest : ::testing::Test {
    void SetUp() override {
        MapFixture map;
        map.Room(10, 10, 30, 20, 'A');
        map.Load();
        ReservedCells.clear();
        GroundObjects.clear();
        GroundObjectCount = 0;
        CurrentBaseName = "Basin";
        for (int q = 1; q <= QuestItemSlots; q++) QuestItems[q] = {};
        SeedRandom(5);
    }
    void TearDown() override {
        for (int q = 1; q <= QuestItemSlots; q++) QuestItems[q] = {};
        GroundObjects.clear();
        GroundObjectCount = 0;
    }
};

const ObjectRecord* Lying(uint8_t item) {
    for (const ObjectRecord& o : GroundObjects)
        if (o.Item == item) return &o;
    return nullptr;
}

}  // namespace

// An item given a cell lies there; one given none lies on a free floor cell,
// never on the map's frame at (0, 0); another base's items wait.
TEST_F(QuestItemsPlaceTest, ItemsLieAtTheirCellOrOnAFreeFloorCell) {
    QuestItems[1] = {"Tusk", 400, 3, "BASIN", 12, 14};
    QuestItems[2] = {"Relic", 10, 3, "BASIN", 0, 0};
    QuestItems[3] = {"Idol", 10, 3, "LOYE NAVAL BASE", 0, 0};
    PlaceQuestItemsHere();
    const ObjectRecord* tusk = Lying(Tusk);
    ASSERT_NE(nullptr, tusk);
    EXPECT_EQ(12, tusk->X);
    EXPECT_EQ(14, tusk->Y);
    EXPECT_EQ(OnTheBase, tusk->ShipIndex);
    const ObjectRecord* relic = Lying(Relic);
    ASSERT_NE(nullptr, relic);
    ASSERT_TRUE(IsOnWalkingMap(relic->X, relic->Y));
    EXPECT_EQ(FloorGlyph, WalkingMap[relic->X][relic->Y].Glyph);
    EXPECT_EQ(0, QuestItems[1].Location);
    EXPECT_EQ(0, QuestItems[2].Location);
    EXPECT_EQ(nullptr, Lying(Idol));
    EXPECT_EQ(3, QuestItems[3].Location);
}

// With the ground table full the item is not dropped and lost: it waits.
TEST_F(QuestItemsPlaceTest, AnItemFindingNoRoomWaitsForTheNextLanding) {
    GroundObjects.assign(MaxGroundObjects, ObjectRecord{Knife, 0, 1, 1, OnTheBase, 250, false});
    GroundObjectCount = MaxGroundObjects;
    QuestItems[1] = {"Tusk", 400, 3, "BASIN", 12, 14};
    PlaceQuestItemsHere();
    EXPECT_EQ(3, QuestItems[1].Location);
    EXPECT_EQ(nullptr, Lying(Tusk));
}
