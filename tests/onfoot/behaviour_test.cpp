// The behaviour step of the people on foot, on fixture maps with the draws forced.
#include <gtest/gtest.h>

#include "mapfixture.h"
#include "onfoot/behaviour.h"
#include "onfoot/combat.h"
#include "onfoot/lines.h"
#include "onfoot/onfootworld.h"
#include "onfoot/pathfinding.h"
#include "platform/random.h"
#include "platform/runstate.h"
#include "quests/questengine.h"
#include "seedfinder.h"
#include "world/characters.h"
#include "world/credits.h"
#include "world/gamestate.h"
#include "world/onfootobjects.h"
#include "world/pathing.h"
#include "world/shiptypes.h"
#include "world/walkingmap.h"

namespace {

// Room A (2..30, 2..30) and room B (32..40, 2..10) joined by a doorway at (31, 5).
MapFixture TwoRooms() {
    MapFixture map;
    map.Room(2, 2, 30, 30, 'A');
    map.Room(32, 2, 40, 10, 'B');
    // The doorway is a floor cell of kind 'Y' set into the wall column between the two rooms.
    map.Set(31, 5, 250, 'i', 'Y');
    return map;
}

struct BehaviourTest : ::testing::Test {
    // Each test starts with the player as character 0 at (25,25), entered by hand as that cell's
    // occupant, on a base and not on foot. BuildWalkCostGrid runs last, after the map and the
    // player are in place. PathSearchesThisFrame is zeroed so each test starts with no searches
    // counted.
    void SetUp() override {
        TwoRooms().Load();
        ResetCharactersToPlayer();
        Characters[0] = CharacterRecord{};
        Characters[0].Present = true;
        PlayerX = Characters[0].X = 25;
        PlayerY = Characters[0].Y = 25;
        WalkingMap[25][25].Occupant = 0;
        OnBase = true;
        PlayerOnFoot = false;
        QuestRunning = false;
        PathingDirections.clear();
        BuildWalkCostGrid();
        PathSearchesThisFrame = 0;
    }
    // Tests force seeds with SeedRandom and SeedForDraws. Reseeding from the clock keeps those
    // seeds from carrying into later tests. OnBase and PlayerLandingStrip are put back for the
    // same reason.
    void TearDown() override {
        ResetCharactersToPlayer();
        Characters[0] = CharacterRecord{};
        PathingDirections.clear();
        OnBase = false;
        PlayerLandingStrip = 0;
        SeedRandomFromClock();
    }
    // Add writes the new index into its cell's Occupant so the grid agrees with the list, and puts
    // the character on the base. The caller must pick a free floor cell.
    static uint8_t Add(uint8_t x, uint8_t y, uint8_t stance) {
        uint8_t i = AllocCharacter();
        CharacterRecord& c = Characters[i];
        c.X = x;
        c.Y = y;
        c.Stance = stance;
        c.ShipIndex = OnTheBase;
        WalkingMap[x][y].Occupant = i;
        return i;
    }
};

// A straight step costs 50. At 50 or 75 the step is taken and 50 is charged, so 75 leaves 25. At
// 150 the step is taken but the budget ends at 0: the unused 100 is dropped, not kept for another
// step. At 49 the character stays and keeps all 49.
TEST_F(BehaviourTest, AStepChargesTheBudgetAndDropsTheSurplus) {
    struct Case {
        uint16_t budget;
        bool moves;
        uint16_t left;
    } cases[] = {
        {50, true, 0},    // exactly one straight step
        {150, true, 0},   // two steps' worth remain: the surplus is dropped
        {75, true, 25},   // half a step remains
        {49, false, 49},  // not enough: no step, nothing charged
    };
    for (const Case& k : cases) {
        // SetUp is called again so each case gets a fresh map and character list; the framework
        // runs it only once per test.
        SetUp();
        uint8_t i = Add(10, 10, WalkingStance);
        Characters[i].State = 2;  // one step east
        Characters[i].TimeBudget = k.budget;
        RunCharacterBehaviour(i, 0);
        const CharacterRecord& c = Characters[i];
        EXPECT_EQ(c.X, k.moves ? 11 : 10) << "budget " << k.budget;
        EXPECT_EQ(c.TimeBudget, k.left) << "budget " << k.budget;
        // Occupant follows the character whether or not he moved.
        EXPECT_EQ(WalkingMap[c.X][c.Y].Occupant, i) << "budget " << k.budget;
        if (k.moves) {
            EXPECT_EQ(c.State, 0) << "a direction lasts one step";
            EXPECT_EQ(c.DefaultState, 2) << "the step's direction is remembered";
            EXPECT_EQ(WalkingMap[10][10].Occupant, NoOccupant);
        }
    }
}

TEST_F(BehaviourTest, StandingAndGateRules) {
    // A standing wanderer keeps its budget however often it stands on.
    uint8_t stander = Add(10, 10, WalkingStance);
    Characters[stander].State = 5;
    Characters[stander].TimeBudget = 30;
    for (int n = 0; n < 3; n++) {
        // Each round reseeds so the draws avoid the 1-in-200 pick of a new destination. Even after
        // three steps in a row, the 30 of budget stays uncharged.
        SeedForDraws([] { return Random(200) != 0 && Random(100) >= 0 && Random(8) != 0; });
        RunCharacterBehaviour(stander, 5);
    }
    EXPECT_EQ(Characters[stander].State, 5);
    EXPECT_EQ(Characters[stander].TimeBudget, 30);

    // A seated patron out of danger neither stands nor acts.
    uint8_t seated = Add(12, 12, SeatedStance);
    Characters[seated].State = 2;
    Characters[seated].TimeBudget = 500;
    RunCharacterBehaviour(seated, 5);
    EXPECT_EQ(Characters[seated].X, 12);
    EXPECT_EQ(Characters[seated].TimeBudget, 500);

    // In full danger he stands up and acts in the same step.
    WalkCostGrid[12][12] = 100;
    SeedRandom(7);
    RunCharacterBehaviour(seated, 5);
    EXPECT_EQ(Characters[seated].Stance, PostStance);
    EXPECT_NE(Characters[seated].DefaultState, NoDefaultState) << "the step was tried";

    // Stance 1 becomes 2.
    uint8_t low = Add(14, 14, 1);
    WalkCostGrid[14][14] = 100;
    RunCharacterBehaviour(low, 5);
    EXPECT_EQ(Characters[low].Stance, 2);

    // The unable never act.
    uint8_t stunned = Add(16, 16, WalkingStance);
    // Being stunned keeps him in place despite an east order and a full step of budget.
    Characters[stunned].Stunned = 91;
    Characters[stunned].State = 2;
    Characters[stunned].TimeBudget = 50;
    RunCharacterBehaviour(stunned, 5);
    EXPECT_EQ(Characters[stunned].X, 16);
}

TEST_F(BehaviourTest, StepOnDistanceFieldTakesTheLowestNeighbourFirstInOrder) {
    struct Case {
        const char* name;
        int dx[8], dy[8];
        uint8_t values[8];
        uint8_t expected;
    };
    // Neighbours in the test order: N, E, S, W, NW, NE, SE, SW.
    const int dx[8] = {0, 1, 0, -1, -1, 1, 1, -1}, dy[8] = {-1, 0, 1, 0, -1, -1, 1, 1};
    struct Values {
        const char* name;
        uint8_t v[8];
        uint8_t expected;
    } cases[] = {
        {"north and east tie: north", {10, 10, 60, 60, 60, 60, 60, 60}, 1},
        {"south-west alone lowest", {60, 60, 60, 60, 60, 60, 60, 0}, 9},
        {"a later diagonal lower than the straights", {40, 40, 40, 40, 40, 30, 40, 40}, 7},
        {"west lower than north", {45, 60, 60, 20, 60, 60, 60, 60}, 4},
    };
    // Each case rewrites the eight neighbours of (10,10), whose own value stays 50. A neighbour
    // counts only if it is lower than 50, and the lowest one wins. On a tie the earlier neighbour
    // in the test order wins, as north beats east when both are 10.
    for (const Values& k : cases) {
        WalkCostGrid[10][10] = 50;
        for (int n = 0; n < 8; n++) WalkCostGrid[10 + dx[n]][10 + dy[n]] = k.v[n];
        EXPECT_EQ(ChooseStepOnDistanceField(10, 10), k.expected) << k.name;
    }
    // Nothing lower: a random direction 1..9, 5 (stay) included.
    for (int n = 0; n < 8; n++) WalkCostGrid[10 + dx[n]][10 + dy[n]] = 50;
    uint8_t random = 0;
    // With all eight at 50, none is lower. The seed is forced so the fallback draw 1 + Random(9)
    // gives 5, and the result shows that the fallback used that draw.
    SeedForDraws([&] {
        random = static_cast<uint8_t>(1 + Random(9));
        return random == 5;
    });
    EXPECT_EQ(ChooseStepOnDistanceField(10, 10), 5);
    // On the map's corner only the neighbours inside are looked at.
    WalkCostGrid[1][1] = 50;
    WalkCostGrid[2][1] = 0;
    EXPECT_EQ(ChooseStepOnDistanceField(1, 1), 2);
}

// Forcing Random(200) to 0 makes the wanderer choose a destination whose kind is not his room's
// 'A'. Choosing it only banks the 3 of time passed to the call.
TEST_F(BehaviourTest, AWandererPicksARoomElsewhereAndWalksThere) {
    uint8_t i = Add(10, 10, WalkingStance);
    SeedForDraws([] { return Random(200) == 0; });
    RunCharacterBehaviour(i, 3);
    const CharacterRecord& c = Characters[i];
    ASSERT_NE(c.DestinationX, 0);
    EXPECT_NE(WalkingMap[c.DestinationX][c.DestinationY].Kind, 'A') << "another room than his own";
    EXPECT_EQ(c.TimeBudget, 3) << "a destination banks time";
    // Walking there: a path is searched and followed as the budget allows.
    for (int n = 0; n < 400 && c.DestinationX != 0; n++) RunCharacterBehaviour(i, 3);
    // The loop runs until DestinationX is cleared, for at most 400 rounds, so a walk that never
    // ends cannot hang the test.
    EXPECT_EQ(WalkingMap[c.X][c.Y].Kind == 'A', false) << "he left room A";
}

// The bare map has only room A, so no cell of another kind exists and the wanderer's pick finds
// nothing.
TEST_F(BehaviourTest, RandomSearchesGiveUpOnAMapWithoutACell) {
    MapFixture bare;
    bare.Room(2, 2, 10, 10, 'A');
    bare.Load();
    uint8_t wanderer = Add(5, 5, WalkingStance);
    SeedForDraws([] { return Random(200) == 0; });
    RunCharacterBehaviour(wanderer, 3);
    EXPECT_EQ(Characters[wanderer].DestinationX, 0);

    // State 24 also fails to find a cell here, but it keeps its state instead of falling back to
    // 0.
    uint8_t crosser = Add(6, 6, WalkingStance);
    Characters[crosser].State = 24;
    RunCharacterBehaviour(crosser, 3);
    EXPECT_EQ(Characters[crosser].DestinationX, 0);
    EXPECT_EQ(Characters[crosser].State, 24) << "tries again on a later step";
}

// Order 19 keeps waiting on its Target while the target is only unconscious or stunned and still
// on the base. Death, even while unconscious, drops the order to 0. So does going aboard the
// player's ship while stunned.
TEST_F(BehaviourTest, ATalkOrderWaitsOnlyForOneWhoMayComeRound) {
    struct Case {
        const char* name;
        bool dead;
        uint8_t unconscious, stunned;
        uint16_t place;
        bool dropped;
    } cases[] = {
        {"unconscious", false, 60, 0, OnTheBase, false},
        {"stunned", false, 0, 95, OnTheBase, false},
        {"dead while unconscious", true, 60, 0, OnTheBase, true},
        {"stunned, gone aboard", false, 0, 95, PlayerShipPlace, true},
        {"dead", true, 0, 0, OnTheBase, true},
    };
    for (const Case& k : cases) {
        SetUp();
        uint8_t t = Add(20, 20, WalkingStance);
        Characters[t].Dead = k.dead;
        Characters[t].Unconscious = k.unconscious;
        Characters[t].Stunned = k.stunned;
        Characters[t].ShipIndex = k.place;
        uint8_t c = Add(10, 10, WalkingStance);
        Characters[c].State = 19;
        Characters[c].Target = t;
        RunCharacterBehaviour(c, 3);
        EXPECT_EQ(Characters[c].State, k.dropped ? 0 : 19) << k.name;
    }
}

// The strip's second field is set when the ship type is above 200. A boarding order (20) works
// only from certain cells beside the strip at (20,20), and which cells depends on the ship. For
// type 1, (21,21) and (19,20) work but (22,20) does not. For type 201, (22,22) and (18,22) work
// but (23,20) does not.
TEST_F(BehaviourTest, BoardingFromBesideTheStripOnly) {
    LandingStrips[1] = LandingStripRecord{1, false, 20, 20, 0};
    PlayerShipType = 1;
    SetShipInteriorGeometry(PlayerShipType, false);
    struct Case {
        uint8_t ship, x, y;
        bool boards;
    } cases[] = {
        {1, 21, 21, true},  {1, 19, 20, true},  {1, 22, 20, false},
        {201, 22, 22, true}, {201, 18, 22, true}, {201, 23, 20, false},
    };
    for (const Case& k : cases) {
        SetUp();
        PlayerLandingStrip = 1;
        LandingStrips[1] = LandingStripRecord{1, k.ship > 200, 20, 20, 0};
        PlayerShipType = k.ship;
        uint8_t i = Add(k.x, k.y, WalkingStance);
        Characters[i].State = 20;
        Characters[i].TimeBudget = 100;
        RunCharacterBehaviour(i, 0);
        const CharacterRecord& c = Characters[i];
        EXPECT_EQ(c.ShipIndex == PlayerShipPlace, k.boards) << int(k.ship) << " at " << int(k.x) << "," << int(k.y);
        if (!k.boards) continue;
        EXPECT_EQ(c.State, 0);
        EXPECT_EQ(WalkingMap[k.x][k.y].Occupant, NoOccupant) << "his base cell is free";
        // The geometry is set for the case's ship so the layout values below are that ship's. A
        // boarder left of column 20, or at column 20 below row 20, enters from the left at
        // LayoutEntranceX + 1. For example, (19,20) enters from the left, while (21,21) lands at
        // LayoutWidth - LayoutEntranceX. Both land one row above LayoutEntranceY.
        SetShipInteriorGeometry(k.ship, false);
        bool fromLeft = k.x < 20 || (k.x == 20 && k.y > 20);
        EXPECT_EQ(c.X, fromLeft ? LayoutEntranceX + 1 : LayoutWidth - LayoutEntranceX);
        EXPECT_EQ(c.Y, LayoutEntranceY - 1);
    }
    // Without a strip the order ends.
    SetUp();
    PlayerLandingStrip = 0;
    uint8_t i = Add(21, 21, WalkingStance);
    Characters[i].State = 20;
    Characters[i].TimeBudget = 100;
    RunCharacterBehaviour(i, 0);
    EXPECT_EQ(Characters[i].State, 0);
    EXPECT_EQ(Characters[i].ShipIndex, OnTheBase);
    // PlayerShipType goes back to 1 for the tests that follow.
    PlayerShipType = 1;
}

// A standing guard (state 5) far from his charge at (28,28) gets a path slot and leaves (5,5). The
// forced draws are the same as in the standing test.
TEST_F(BehaviourTest, ABodyguardFollowsOnlyOneWhoIsHere) {
    uint8_t guarded = Add(28, 28, WalkingStance);
    uint8_t guard = Add(5, 5, WalkingStance);
    Characters[guard].GuardedCharacter = guarded;
    Characters[guard].State = 5;
    Characters[guard].TimeBudget = 100;
    SeedForDraws([] { return Random(200) != 0 && Random(100) >= 0 && Random(8) != 0; });
    RunCharacterBehaviour(guard, 3);
    EXPECT_NE(Characters[guard].PathSlot, 0) << "far off: he heads for his charge";
    EXPECT_TRUE(Characters[guard].X != 5 || Characters[guard].Y != 5);

    // Once the charge's ShipIndex is PlayerShipPlace he does not count as here: no path slot is
    // taken and the guard stays put.
    SetUp();
    guarded = Add(28, 28, WalkingStance);
    Characters[guarded].ShipIndex = PlayerShipPlace;  // gone aboard the player's ship
    guard = Add(5, 5, WalkingStance);
    Characters[guard].GuardedCharacter = guarded;
    Characters[guard].State = 5;
    Characters[guard].TimeBudget = 100;
    SeedForDraws([] { return Random(200) != 0 && Random(100) >= 0 && Random(8) != 0; });
    RunCharacterBehaviour(guard, 3);
    EXPECT_EQ(Characters[guard].PathSlot, 0);
    EXPECT_EQ(Characters[guard].X, 5);

    // A group code is no person to follow.
    SetUp();
    guard = Add(5, 5, WalkingStance);
    Characters[guard].GuardedCharacter = PoliceGroup;
    Characters[guard].State = 5;
    Characters[guard].TimeBudget = 100;
    SeedForDraws([] { return Random(200) != 0 && Random(100) >= 0 && Random(8) != 0; });
    RunCharacterBehaviour(guard, 3);
    EXPECT_EQ(Characters[guard].PathSlot, 0);
}

TEST_F(BehaviourTest, AnEngagedCharacterWaitsOrSwapsWhenBlocked) {
    // A boarder walking to the strip finds a bystander in his way.
    LandingStrips[1] = LandingStripRecord{1, false, 20, 10, 0};
    PlayerLandingStrip = 1;
    PlayerShipType = 1;
    // The boarder at (10,10) heads for the strip at (20,10) and finds the bystander on (11,10). A
    // bystander whose DefaultState is 4 swaps places with him. One whose DefaultState is 2, the
    // east of the one-step test, is waited behind.
    struct Case {
        const char* name;
        uint8_t bystanderDefault;
        bool swaps;
    } cases[] = {
        {"walking another way", 4, true},
        {"walking the same way", 2, false},
    };
    for (const Case& k : cases) {
        SetUp();
        PlayerLandingStrip = 1;
        uint8_t i = Add(10, 10, WalkingStance);
        uint8_t o = Add(11, 10, WalkingStance);
        Characters[o].DefaultState = k.bystanderDefault;
        Characters[i].State = 20;
        Characters[i].TimeBudget = 100;
        RunCharacterBehaviour(i, 0);
        EXPECT_EQ(Characters[i].X == 11 && Characters[o].X == 10, k.swaps) << k.name;
    }
}

}  // namespace
