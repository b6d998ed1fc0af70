#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "space/proximitygrid.h"
#include "world/ships.h"
#include "spacefixture.h"

namespace {

// The (slot, flag) pairs of the last query's NearbyShips.
std::set<std::pair<uint16_t, bool>> Nearby() {
    std::set<std::pair<uint16_t, bool>> found;
    for (int i = 1; i <= NearbyShipCount; i++) found.insert({NearbyShips[i].ShipIndex, NearbyShips[i].IsFighter});
    return found;
}

class ProximityGridTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetSpaceScene(100, 100);
        Fighters[0].Active = false;  // the player's ship stays out of these queries
        RemoveFromProximityGrid(0, Fighters[0].GridX, Fighters[0].GridY, true);
    }
};

}  // namespace

TEST_F(ProximityGridTest, AQueryTakesTheLiveShipsOfTheSquaresWithinItsRadius) {
    // Fighters in squares (0,0), (1,1), (3,3), (1149,1149); a capital in (0,1); an inactive fighter in (0,0).
    uint16_t corner = AddFighter(5, 5);
    uint16_t diagonal = AddFighter(45, 45);
    uint16_t far = AddFighter(125, 125);
    uint16_t last = AddFighter(45999, 45999);
    uint16_t capital = AddCapital(10, 50);
    uint16_t gone = AddFighter(6, 6);
    Fighters[gone].Active = false;
    struct Case {
        const char* name;
        uint16_t sx, sy, r;
        bool fighters, capitals;
        std::set<std::pair<uint16_t, bool>> expected;
    } cases[] = {
        {"radius 0 reads one square", 0, 0, 0, true, true, {{corner, true}}},
        {"corner square, radius 1", 0, 0, 1, true, true, {{corner, true}, {diagonal, true}, {capital, false}}},
        {"fighters only", 0, 0, 1, true, false, {{corner, true}, {diagonal, true}}},
        {"capital ships only", 0, 0, 1, false, true, {{capital, false}}},
        {"radius 1 around square 1 stops short of square 3", 1, 1, 1, true, true, {{corner, true}, {diagonal, true}, {capital, false}}},
        {"radius 3 reaches square 3", 0, 0, 3, true, true, {{corner, true}, {diagonal, true}, {capital, false}, {far, true}}},
        {"the last world cell's square", 1149, 1149, 1, true, true, {{last, true}}},
        {"a square beyond the grid", 1150, 1150, 0, true, true, {}},
        {"beyond the grid with radius reaching in", 1150, 1150, 1, true, true, {{last, true}}},
    };
    for (const Case& c : cases) {
        CollectShipsNear(c.sx, c.sy, c.r, c.fighters, c.capitals, false);
        EXPECT_EQ(c.expected, Nearby()) << c.name;
        EXPECT_EQ(0, NearbyCapitalCount) << c.name;
    }
}

TEST_F(ProximityGridTest, CapitalsApartGoToTheirOwnList) {
    uint16_t fighter = AddFighter(50, 50);
    uint16_t capital = AddCapital(60, 60);
    CollectShipsNear(1, 1, 1, true, true, true);
    ASSERT_EQ(1, NearbyShipCount);
    EXPECT_EQ(fighter, NearbyShips[1].ShipIndex);
    ASSERT_EQ(1, NearbyCapitalCount);
    EXPECT_EQ(capital, NearbyCapitals[1]);
}

TEST_F(ProximityGridTest, RemovingTakesOnlyTheFirstMatchingEntry) {
    AddToProximityGrid(7, 2, 2, true);
    AddToProximityGrid(7, 2, 2, false);
    AddToProximityGrid(7, 2, 2, true);
    RemoveFromProximityGrid(8, 2, 2, true);   // not listed: nothing changes
    RemoveFromProximityGrid(7, 3, 3, true);   // empty square: nothing changes
    RemoveFromProximityGrid(7, 1150, 2, true);  // outside: nothing changes
    EXPECT_EQ(3, SectorShipCount(2, 2));
    RemoveFromProximityGrid(7, 2, 2, true);
    ASSERT_EQ(2, SectorShipCount(2, 2));
    EXPECT_FALSE(SectorShip(2, 2, 1).IsFighter);
    EXPECT_TRUE(SectorShip(2, 2, 2).IsFighter);
}

TEST_F(ProximityGridTest, SquaresOutsideTheGridAreIgnored) {
    size_t before = ProximityGridBytes();
    AddToProximityGrid(1, 1150, 0, true);
    AddToProximityGrid(1, 0, 65535, true);
    EXPECT_EQ(0, SectorShipCount(1150, 0));
    EXPECT_EQ(before, ProximityGridBytes());
    EXPECT_EQ(1149, GridSquareOf(45999));
    EXPECT_EQ(0, GridSquareOf(39));
    EXPECT_EQ(1, GridSquareOf(40));
}

TEST_F(ProximityGridTest, ClearEmptiesEverySquare) {
    for (int i = 0; i < 50; i++) AddFighter(static_cast<uint16_t>(100 + i * 40), 300);
    ClearProximityGrid();
    CollectShipsNear(10, 7, 127, true, true, false);
    EXPECT_EQ(0, NearbyShipCount);
    AddFighter(100, 300);  // the grid works on after a clear
    CollectShipsNear(2, 7, 0, true, true, false);
    EXPECT_EQ(1, NearbyShipCount);
}

TEST_F(ProximityGridTest, TheResultListsStopAtTheirCapacity) {
    for (int i = 0; i < MaxNearbyShips + 5; i++) AddToProximityGrid(0, 4, 4, true);
    Fighters[0].Active = true;
    for (int i = 0; i < MaxNearbyCapitals + 5; i++) AddToProximityGrid(0, 4, 4, false);
    Capitals[0].Active = true;
    CollectShipsNear(4, 4, 0, true, true, true);
    EXPECT_EQ(MaxNearbyShips, NearbyShipCount);
    EXPECT_EQ(MaxNearbyCapitals, NearbyCapitalCount);
}

TEST_F(ProximityGridTest, AnEmptySquareCostsAFewBytes) {
    AddFighter(100, 100);
    EXPECT_LE(sizeof(SectorRecord), 8u);
    EXPECT_LT(ProximityGridBytes(), 12u * 1024 * 1024);
}
