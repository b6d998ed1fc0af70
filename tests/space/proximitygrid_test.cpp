#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <set>
#include <utility>
#include <vector>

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

namespace {

// A spot as the walks hand it over: slot, kind and place.
struct SeenSpot {
    uint16_t Slot;
    bool IsFighter;
    uint16_t X, Y;
    bool operator==(const SeenSpot&) const = default;
};

// Every spot of the squares within r of (sx, sy), square by square (dx outer,
// dy inner), capital ships before fighters, passed over by nothing: what the
// walks must agree with.
std::vector<SeenSpot> EverySpotNear(int sx, int sy, int r) {
    std::vector<SeenSpot> seen;
    for (int x = sx - r; x <= sx + r; x++)
        for (int y = sy - r; y <= sy + r; y++) {
            const SquareSpotsRecord* runs = SquareSpots(x, y);
            if (!runs) continue;
            for (int kind = 0; kind < 2; kind++)
                for (uint16_t i = 0; i < runs[kind].Count; i++) {
                    const ShipSpotRecord& s = *TakenSpot(runs[kind].First + i);
                    seen.push_back({s.Slot, kind == 1, s.X, s.Y});
                }
        }
    return seen;
}

// A crowd over squares 0..9 on both axes, some ships unable to fight, one
// listed a square away from its place.
void FillCrowd(uint32_t seed) {
    std::mt19937 draw(seed);
    auto cell = [&draw] { return static_cast<uint16_t>(draw() % 400); };
    for (int i = 0; i < 150; i++) AddFighter(cell(), cell());
    for (int i = 0; i < 50; i++) AddCapital(cell(), cell());
    Fighters[3].PilotAboard = false;
    Fighters[4].Disabled = true;
    Capitals[2].Active = false;
    FighterRecord& stray = Fighters[5];
    RemoveFromProximityGrid(5, stray.GridX, stray.GridY, true);
    stray.X = 130;
    stray.Y = 130;
    AddToProximityGrid(5, 4, 4, true);  // listed in square (4, 4), standing in (3, 3)
}

}  // namespace

TEST_F(ProximityGridTest, TheSpotsAreTheFightingShipsSquareBySquareCapitalShipsFirst) {
    uint16_t first = AddFighter(50, 50);     // square (1, 1)
    uint16_t second = AddFighter(60, 45);    // square (1, 1), listed after
    uint16_t capital = AddCapital(70, 70);   // square (1, 1)
    uint16_t before = AddFighter(45, 10);    // square (1, 0): walked before (1, 1)
    uint16_t noPilot = AddFighter(55, 55);
    Fighters[noPilot].PilotAboard = false;
    uint16_t disabled = AddCapital(65, 65);
    Capitals[disabled].Disabled = true;
    TakeShipSpots();
    std::vector<SeenSpot> seen;
    VisitSpotsNear(1, 1, 1, true, true, [](int, int, int, int) { return false; },
                   [&seen](const ShipSpotRecord& s, bool isFighter) { seen.push_back({s.Slot, isFighter, s.X, s.Y}); });
    std::vector<SeenSpot> expected = {
        {before, true, 45, 10}, {capital, false, 70, 70}, {first, true, 50, 50}, {second, true, 60, 45}};
    EXPECT_EQ(expected, seen);
    EXPECT_EQ(expected, EverySpotNear(1, 1, 1));
}

TEST_F(ProximityGridTest, AWalkThatNarrowsAsItGoesTakesWhatAFullWalkWould) {
    // Like a search for the nearest ship: each ship nearer than the best so far
    // along both axes is taken and narrows the search. Passing over squares and
    // runs out of reach must change nothing of what is taken, or its order.
    FillCrowd(7);
    TakeShipSpots();
    for (uint16_t at : {20, 130, 200, 215, 399}) {
        auto take = [at](std::vector<SeenSpot>& taken, int& best, uint16_t x, uint16_t y, uint16_t slot, bool f) {
            int gap = std::max(std::abs(x - at), std::abs(y - at));
            if (gap >= best) return;
            best = gap;
            taken.push_back({slot, f, x, y});
        };
        std::vector<SeenSpot> walked, full;
        int best = 500;
        auto far = [&best, at](int minX, int maxX, int minY, int maxY) {
            return GapToBox(at, at, minX, maxX, minY, maxY) >= best;
        };
        VisitSpotsNear(GridSquareOf(at), GridSquareOf(at), 6, true, true, far,
                       [&](const ShipSpotRecord& s, bool f) { take(walked, best, s.X, s.Y, s.Slot, f); });
        int fullBest = 500;
        for (const SeenSpot& s : EverySpotNear(GridSquareOf(at), GridSquareOf(at), 6))
            take(full, fullBest, s.X, s.Y, s.Slot, s.IsFighter);
        EXPECT_FALSE(full.empty()) << at;
        EXPECT_EQ(full, walked) << at;
    }
}

TEST_F(ProximityGridTest, ABoxWalkTakesTheSpotsInsideTheBoxInTheWalksOrder) {
    FillCrowd(11);
    TakeShipSpots();
    struct Box {
        int MinX, MaxX, MinY, MaxY;
    } boxes[] = {
        {100, 180, 100, 180},  // round the stray ship
        {130, 130, 130, 130},  // the stray ship's cell alone
        {120, 159, 0, 399},    // a whole column of squares
        {150, 140, 100, 180},  // empty
    };
    for (const Box& b : boxes) {
        std::vector<SeenSpot> inBox, expected;
        VisitSpotsInBox(3, 3, 1, b.MinX, b.MaxX, b.MinY, b.MaxY,
                        [&inBox](const ShipSpotRecord& s, bool f) { inBox.push_back({s.Slot, f, s.X, s.Y}); });
        for (const SeenSpot& s : EverySpotNear(3, 3, 1))
            if (s.X >= b.MinX && s.X <= b.MaxX && s.Y >= b.MinY && s.Y <= b.MaxY) expected.push_back(s);
        EXPECT_EQ(expected, inBox) << b.MinX << ".." << b.MaxX << ", " << b.MinY << ".." << b.MaxY;
    }
}
