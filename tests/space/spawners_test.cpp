#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>

#include "platform/random.h"
#include "space/spawners.h"
#include "spacefixture.h"
#include "world/shipclasses.h"
#include "world/shiporders.h"
#include "world/ships.h"
#include "world/starmap.h"

namespace {

constexpr uint16_t AnchorX = 20000, AnchorY = 20000;

class SpawnerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetSpaceScene(30000, 30000);
        SeedRandom(17);
    }
};

TEST_F(SpawnerTest, AroundOnePointEveryShipLiesWithinFortyCellsOnAFreeCell) {
    std::set<std::pair<int, int>> cells;
    for (int i = 0; i < 300; i++) {
        uint16_t slot = SpawnFighter(21, AnchorX, AnchorY, 0, 0, 0);
        ASSERT_NE(NoShip, slot);
        const FighterRecord& f = Fighters[slot];
        EXPECT_GE(f.X, AnchorX - 39);
        EXPECT_LE(f.X, AnchorX + 40);
        EXPECT_GE(f.Y, AnchorY - 39);
        EXPECT_LE(f.Y, AnchorY + 40);
        EXPECT_TRUE(cells.insert({f.X, f.Y}).second) << "two ships on one cell";
        EXPECT_EQ(AnchorX, f.WaypointX);  // first it flies to the anchor
        EXPECT_EQ(AnchorY, f.WaypointY);
        EXPECT_EQ(FreeFlightOrder, f.Order);
        if (i == 0) {
            EXPECT_EQ(1, GridEntriesOf(slot, true));
        }
    }
}

TEST_F(SpawnerTest, OnALaneShipsGatherNearFivePointsOfTheLine) {
    // From 20000 to 20800: the points at 1/8 .. 7/8 of the way.
    const int points[] = {20100, 20200, 20400, 20600, 20700};
    std::set<int> used;
    for (int i = 0; i < 400; i++) {
        uint16_t slot = SpawnFighter(81, AnchorX, AnchorY, 20800, 20000, 0);
        ASSERT_NE(NoShip, slot);
        const FighterRecord& f = Fighters[slot];
        EXPECT_GE(f.Y, AnchorY - 19);
        EXPECT_LE(f.Y, AnchorY + 20);
        int near = 0;
        for (int p : points)
            if (f.X >= p - 19 && f.X <= p + 20) {
                near = p;
                used.insert(p);
            }
        EXPECT_NE(0, near) << "x " << f.X;
        EXPECT_EQ(AnchorX, f.WaypointX);
    }
    EXPECT_EQ(5u, used.size());
}

// Every drawn cell of every ship, so that overlaps show.
void ExpectNoOverlap() {
    std::set<std::pair<int, int>> cells;
    for (uint16_t i = 0; i < FighterCount; i++)
        if (Fighters[i].Active) {
            EXPECT_TRUE(cells.insert({Fighters[i].X, Fighters[i].Y}).second);
        }
    for (uint16_t i = 1; i < CapitalCount; i++) {
        const CapitalRecord& c = Capitals[i];
        for (int r = 1; r <= 5; r++)
            for (int k = 1; k <= 5; k++)
                if (c.Shape[r][k - 1] != ' ') {
                    EXPECT_TRUE(cells.insert({c.X + k - 3, c.Y + r - 3}).second) << "capital " << i;
                }
    }
}

TEST_F(SpawnerTest, CapitalShipsLandWholeOnFreeCells) {
    for (int i = 0; i < 40; i++) SpawnFighter(41, AnchorX, AnchorY, 0, 0, 0);
    for (uint8_t shipClass : {201, 202, 203, 204, 205, 203, 204, 201}) {
        for (int i = 0; i < 6; i++) {
            uint16_t slot = SpawnCapitalShip(shipClass, AnchorX, AnchorY, 0, 0, 0);
            ASSERT_NE(NoShip, slot);
            EXPECT_EQ(shipClass, Capitals[slot].ShipClass);
            if (i == 0 && shipClass == 201) {
                EXPECT_EQ(1, GridEntriesOf(slot, false));
            }
        }
    }
    ExpectNoOverlap();
}

TEST_F(SpawnerTest, PilotsAreGradedByClass) {
    struct Case {
        uint8_t Class;
        bool Capital;
        int LevelMin, LevelMax, StyleMin, StyleMax;
    } cases[] = {
        {21, false, 1, 3, 1, 3},  {41, false, 2, 3, 2, 3},  {62, false, 2, 3, 2, 3}, {83, false, 1, 2, 1, 2},
        {101, false, 1, 2, 3, 3}, {122, false, 2, 3, 1, 3}, {141, false, 1, 3, 2, 3}, {1, false, 1, 1, 1, 1},
        {201, true, 2, 3, 1, 3},  {202, true, 1, 1, 1, 3},  {203, true, 3, 3, 3, 3}, {204, true, 3, 3, 3, 3},
        {205, true, 2, 3, 1, 3},
    };
    for (const Case& c : cases) {
        SetUp();
        int levelMin = 9, levelMax = 0, styleMin = 9, styleMax = 0;
        for (int i = 0; i < 60; i++) {
            uint16_t slot = c.Capital ? SpawnCapitalShip(c.Class, AnchorX, AnchorY, 0, 0, 0)
                                      : SpawnFighter(c.Class, AnchorX, AnchorY, 0, 0, 0);
            ASSERT_NE(NoShip, slot) << int(c.Class);
            int level = c.Capital ? Capitals[slot].AiLevel : Fighters[slot].AiLevel;
            int style = c.Capital ? Capitals[slot].AiStyle : Fighters[slot].AiStyle;
            levelMin = std::min(levelMin, level);
            levelMax = std::max(levelMax, level);
            styleMin = std::min(styleMin, style);
            styleMax = std::max(styleMax, style);
        }
        EXPECT_EQ(c.LevelMin, levelMin) << "class " << int(c.Class);
        EXPECT_EQ(c.LevelMax, levelMax) << "class " << int(c.Class);
        EXPECT_EQ(c.StyleMin, styleMin) << "class " << int(c.Class);
        EXPECT_EQ(c.StyleMax, styleMax) << "class " << int(c.Class);
    }
}

TEST_F(SpawnerTest, MerchantsOfANavPointLandOrJumpThere) {
    NavPointCount = 3;
    NavPoints[1] = NavPointRecord{};
    NavPoints[1].HasBase = true;
    NavPoints[2] = NavPointRecord{};
    NavPoints[2].IsJumpPoint = true;
    NavPoints[3] = NavPointRecord{};
    NavPoints[3].HasBase = NavPoints[3].IsJumpPoint = true;
    struct Case {
        uint8_t Class;
        uint8_t NavPoint;
        int Order, Target;
    } cases[] = {{81, 1, 6, 1}, {82, 2, 5, 2}, {83, 3, 6, 3}, {81, 0, 1, -1},
                 {21, 1, 1, -1}, {202, 1, 6, 1}, {202, 2, 5, 2}, {203, 1, 1, -1}};
    for (const Case& c : cases) {
        bool capital = !IsFighterHull(c.Class);
        uint16_t slot = capital ? SpawnCapitalShip(c.Class, AnchorX, AnchorY, 0, 0, c.NavPoint)
                                : SpawnFighter(c.Class, AnchorX, AnchorY, 0, 0, c.NavPoint);
        ASSERT_NE(NoShip, slot);
        int order = capital ? Capitals[slot].Order : Fighters[slot].Order;
        int target = capital ? Capitals[slot].Target : Fighters[slot].Target;
        EXPECT_EQ(c.Order, order) << "class " << int(c.Class) << " nav " << int(c.NavPoint);
        if (c.Target >= 0) {
            EXPECT_EQ(c.Target, target) << "class " << int(c.Class);
        }
    }
}

TEST_F(SpawnerTest, AFullTableOrAnUnknownClassBuildsNothing) {
    for (int i = 1; i < 999; i++) AddFighter(static_cast<uint16_t>(1000 + i), 1000);
    ASSERT_EQ(999, FighterCount);
    EXPECT_EQ(NoShip, SpawnFighter(21, AnchorX, AnchorY, 0, 0, 0));
    EXPECT_EQ(999, FighterCount);
    for (int i = 1; i < 499; i++) AddCapital(static_cast<uint16_t>(1000 + 6 * i), 3000);
    EXPECT_EQ(NoShip, SpawnCapitalShip(203, AnchorX, AnchorY, 0, 0, 0));
    EXPECT_EQ(499, CapitalCount);

    SetUp();
    EXPECT_EQ(NoShip, SpawnFighter(0, AnchorX, AnchorY, 0, 0, 0));
    EXPECT_EQ(NoShip, SpawnCapitalShip(210, AnchorX, AnchorY, 0, 0, 0));
    EXPECT_EQ(1, FighterCount);
    EXPECT_EQ(1, CapitalCount);
}

TEST_F(SpawnerTest, GivesUpWhenNoCandidateCellIsFree) {
    // In the world's corner every cell a candidate can reach is covered by the
    // 3 by 3 pictures of capital ships.
    for (int i = 0; i < 14; i++)
        for (int j = 0; j < 14; j++) AddCapital(static_cast<uint16_t>(2 + 3 * i), static_cast<uint16_t>(2 + 3 * j));
    uint16_t before = FighterCount;
    EXPECT_EQ(NoShip, SpawnFighter(21, 1, 1, 0, 0, 0));
    EXPECT_EQ(before, FighterCount);
    EXPECT_EQ(NoShip, SpawnCapitalShip(201, 1, 1, 0, 0, 0));
}

}  // namespace
