// Lines of sight and fire, and the time units of combat.
#include <gtest/gtest.h>

#include "mapfixture.h"
#include "onfoot/lines.h"
#include "onfoot/onfootworld.h"
#include "world/characters.h"
#include "world/gamestate.h"
#include "world/onfootobjects.h"
#include "world/walkingmap.h"

namespace {

// Each test works on a 40x40 floor of kind 'A', the only kind listed in VisibleAreas. Walls and
// floor are changed through the fixture and reloaded each time, so the line checks read the edited
// map.
struct LinesTest : ::testing::Test {
    MapFixture Map;
    void SetUp() override {
        Map.Fill(1, 1, 40, 40, 250, 'i', 'A');
        Build();
        ResetCharactersToPlayer();
        PlayerOnFoot = false;
        VisibleAreas = {{'A', false}};
    }
    void TearDown() override {
        Smoke.clear();
        SmokeCount = 0;
        VisibleAreas.clear();
        ResetCharactersToPlayer();
        Characters[0] = CharacterRecord{};
    }
    void Build() { Map.Load(); }
    void Wall(int x, int y) {
        Map.Set(x, y, '#', 'h', 'Y');
        Build();
    }
    void Floor(int x, int y) {
        Map.Set(x, y, 250, 'i', 'A');
        Build();
    }
};

// A wall changes the result only when it stands on one of the line's cells, so each wall is
// removed again before the next one is placed.
TEST_F(LinesTest, TheLineVisitsItsCellsAndNoOthers) {
    // (10, 10) to (13, 11) visits (10, 10), (11, 10), (12, 11), (13, 11).
    struct { int x, y; bool onLine; } cells[] = {
        {11, 10, true}, {12, 11, true}, {13, 11, true}, {12, 10, false}, {11, 11, false}, {13, 10, false}};
    for (auto c : cells) {
        Wall(c.x, c.y);
        EXPECT_EQ(!c.onLine, IsLineOpen(10, 10, 13, 11)) << c.x << "," << c.y;
        Floor(c.x, c.y);
    }
    // The start cell is never tested, and a line from a cell to itself is open.
    Wall(10, 10);  // the start never blocks
    EXPECT_TRUE(IsLineOpen(10, 10, 13, 11));
    EXPECT_TRUE(IsLineOpen(10, 10, 10, 10));
}

// One wall beside a diagonal step leaves it open. Two walls meeting at the corner close it for all
// four kinds of line.
TEST_F(LinesTest, TwoWallsMeetingAtACornerCloseTheDiagonal) {
    Wall(5, 6);
    EXPECT_TRUE(IsLineOpen(5, 5, 6, 6));
    EXPECT_TRUE(CanSee(5, 5, 6, 6));
    Wall(6, 5);
    EXPECT_FALSE(IsLineOpen(5, 5, 6, 6));
    EXPECT_FALSE(IsBlastLineOpen(5, 5, 6, 6));
    EXPECT_FALSE(CanSee(5, 5, 6, 6));
    EXPECT_FALSE(IsShotLineClear(5, 5, 6, 6));
}

// Smoke at (5,5) on the base blocks sight into and out of that cell but not the open line. Moving
// it to ship 0 takes it off the base map.
TEST_F(LinesTest, SmokeAndPeopleBlockSightButNotTheOpenLine) {
    Smoke = {{5, 5, 7, 100, OnTheBase, 0, false}};
    SmokeCount = 1;
    EXPECT_FALSE(CanSee(5, 5, 6, 5));  // from inside the smoke
    EXPECT_FALSE(CanSee(8, 5, 5, 5));  // into it
    EXPECT_TRUE(IsLineOpen(5, 5, 9, 5));
    Smoke[0].ShipIndex = 0;  // smoke aboard the ship is not here
    EXPECT_TRUE(CanSee(5, 5, 6, 5));
    // An occupant blocks sight and shots passing over its cell, but not at either end of the line.
    WalkingMap[7][5].Occupant = 3;
    EXPECT_FALSE(CanSee(5, 5, 9, 5));
    EXPECT_TRUE(CanSee(5, 5, 7, 5));   // the one looked at does not block
    EXPECT_TRUE(CanSee(7, 5, 9, 5));   // nor the one looking
    EXPECT_TRUE(IsLineOpen(5, 5, 9, 5));
    EXPECT_FALSE(IsShotLineClear(5, 5, 9, 5));
}

// Columns 20..30 become kind 'B', which VisibleAreas does not list. A shot may end on such a cell
// but may not pass over one.
TEST_F(LinesTest, AShotNeedsCellsThePlayerHasSeen) {
    Map.Fill(20, 1, 30, 10, 250, 'i', 'B');
    Build();
    EXPECT_TRUE(IsShotLineClear(10, 5, 19, 5));
    EXPECT_FALSE(IsShotLineClear(10, 5, 25, 5));
    EXPECT_TRUE(IsShotLineClear(10, 5, 20, 5));  // the target itself may lie unseen
    EXPECT_TRUE(IsLineOpen(10, 5, 25, 5));
}

// Coordinates outside 1..88 by 1..84, such as 0, 85, 89 or -1, close every kind of line.
TEST_F(LinesTest, ALineWithAnEndOffTheMapIsClosed) {
    EXPECT_FALSE(CanSee(0, 5, 3, 5));
    EXPECT_FALSE(CanSee(3, 5, 3, 85));
    EXPECT_FALSE(IsLineOpen(3, 5, 89, 5));
    EXPECT_FALSE(IsBlastLineOpen(0, 0, 3, 3));
    EXPECT_FALSE(IsShotLineClear(-1, 5, 3, 5));
    EXPECT_TRUE(CanSee(1, 1, 3, 3));
}

// TimeUsed and TimeBudget are held within -32000..32000, and an index with no character is
// ignored.
TEST(TimeUnits, TheCountersStayWithinTheirBounds) {
    TimeUsed = 31990;
    AddTimeUsed(20);
    EXPECT_EQ(32000, TimeUsed);
    TimeUsed = -31990;
    SubtractTimeUsed(20);
    EXPECT_EQ(-32000, TimeUsed);
    AddTimeUsed(5);
    EXPECT_EQ(-31995, TimeUsed);
    TimeUsed = 0;
    ResetCharactersToPlayer();
    uint8_t i = AllocCharacter();
    Characters[i].TimeBudget = 31990;
    AddTimeBudget(i, 20);
    EXPECT_EQ(32000, Characters[i].TimeBudget);
    AddTimeBudget(200, 20);  // nobody: nothing happens
    ResetCharactersToPlayer();
}

// An action of 100 costs 100*50/speed. Speed 0 or a full stun costs 300. A straight step costs
// half the action, and a diagonal costs 1.4 times the straight step (50 becomes 70). One lost leg
// makes a straight step 300, and two make it 550.
TEST(TimeUnits, ActionsAndStepsCostBySpeedStunLegsAndLoad) {
    ResetCharactersToPlayer();
    uint8_t i = AllocCharacter();
    CharacterRecord& c = Characters[i];
    struct { uint8_t speed, stunned, leftLeg, rightLeg; uint16_t action100, straight, diagonal; } cases[] = {
        {50, 0, 100, 100, 100, 50, 70},   {100, 0, 100, 100, 50, 25, 35},  {25, 0, 100, 100, 200, 100, 140},
        {0, 0, 100, 100, 300, 150, 210},  {50, 100, 100, 100, 300, 150, 210}, {50, 0, 0, 100, 100, 300, 420},
        {50, 0, 0, 0, 100, 550, 770},
    };
    for (auto t : cases) {
        c.Speed = t.speed;
        c.Stunned = t.stunned;
        c.LeftLeg = t.leftLeg;
        c.RightLeg = t.rightLeg;
        std::string what = "speed " + std::to_string(t.speed) + " stun " + std::to_string(t.stunned);
        EXPECT_EQ(t.action100, ActionTime(100, t.speed, i)) << what;
        EXPECT_EQ(t.straight, StepTime(false, i)) << what;
        EXPECT_EQ(t.diagonal, StepTime(true, i)) << what;
    }
    // The player, whole and of common speed (an earlier case may have left him
    // hurt): a quickening drug, then his load.
    Characters[0] = CharacterRecord{};
    // A quickness of 100 halves the player's action: 100 at speed 50 becomes 50.
    PlayerQuickness = 100;
    EXPECT_EQ(50, ActionTime(100, 50, 0));
    PlayerQuickness = 0;
    // The load globals are saved and put back afterwards so other tests see their own values.
    int32_t max = MaxCarriedWeight, threshold = CarryThreshold, carried = CarriedWeight;
    MaxCarriedWeight = 60000;
    CarryThreshold = 40000;
    CarriedWeight = 40000;
    EXPECT_EQ(50, StepTime(false, 0));
    CarriedWeight = 40001;
    EXPECT_EQ(50, StepTime(false, 0));  // just over: the factor just above 1
    // Above the threshold, the step factor rises from 1 to 6 at the maximum. Halfway, at 50000, it
    // is 3.5, so the step is 50*3.5 = 175. At 60000 the step is 300.
    CarriedWeight = 50000;
    EXPECT_EQ(175, StepTime(false, 0));
    CarriedWeight = 60000;
    EXPECT_EQ(300, StepTime(false, 0));
    MaxCarriedWeight = max;
    CarryThreshold = threshold;
    CarriedWeight = carried;
    ResetCharactersToPlayer();
}

}  // namespace
