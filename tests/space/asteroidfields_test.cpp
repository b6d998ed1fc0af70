/*
 * Tests the asteroid-field code against one shared space scene. ResetSpaceObjects must clear
 * everything left from the previous system, PopulateAsteroidSwarm fills the view window around the
 * player, StreamAsteroids drops and seeds one edge line after the view shifts, and
 * ClaimAsteroidSwarm marks a field populated. Every test starts from ResetSpaceScene at the fixed
 * field centre with a fixed random seed, so the random draws repeat from run to run. The fixture's
 * Field helper writes swarm slot 1 and makes it current. Tests that call SetUp again inside a loop
 * rely on it to restart the scene and the seed for each case.
 */
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "dialogue/messageline.h"
#include "platform/random.h"
#include "space/asteroidfields.h"
#include "space/flightstate.h"
#include "space/patrols.h"
#include "space/playermotion.h"
#include "space/spacescene.h"
#include "space/spacescenery.h"
#include "spacefixture.h"
#include "world/bases.h"
#include "world/fleetrecords.h"
#include "world/geometry.h"
#include "world/playerstate.h"
#include "world/spaceobjects.h"
#include "world/starmap.h"

namespace {

// Centre of the field and the player's starting cell; every cell distance in these tests is
// measured from here.
constexpr uint16_t FieldX = 20000, FieldY = 20000;

class AsteroidFieldTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetSpaceScene(FieldX, FieldY);
        // A fixed seed keeps PopulateAsteroidSwarm's draws the same on each run, so bounds such as
        // the 180-asteroid floor below stay stable.
        SeedRandom(9);
    }
    // A field round the player's ship, the player in it.
    void Field(uint16_t size, uint8_t innerRadius) {
        // Positional aggregate: the reset test shows that the two true values include the Active
        // and Populated flags, so ClaimAsteroidSwarm will only claim this field after a test
        // clears Populated.
        AsteroidSwarms[1] = {true, innerRadius, true, size, FieldX, FieldY};
        // Slot 0 means no current field, as the streaming and claim tests show, so slot 1 is the
        // first real one.
        CurrentAsteroidSwarm = 1;
    }
};

// Sums Active over the whole table with a range-for, so it also counts any slot outside the
// 1..MaxAsteroids range that the other loops index.
int ActiveAsteroids() {
    int n = 0;
    for (const AsteroidRecord& a : Asteroids) n += a.Active;
    return n;
}

TEST_F(AsteroidFieldTest, ResetEmptiesTheSceneOfTheSystemLeft) {
    // Five fighters besides the player's slot 0; after the reset only slot 0 is expected to
    // remain, giving a count of 1.
    for (int i = 1; i <= 5; i++) AddFighter(static_cast<uint16_t>(100 + i), 100);
    AddCapital(300, 300);
    Shots[7].Active = Missiles[3].Active = Asteroids[9].Active = CargoContainers[2].Active = true;
    Missiles[3].ExplosionStage = 4;
    EjectedPilots[4].Active = true;
    EjectedPilots[4].Gone = 1;
    AsteroidSwarms[2] = {true, 5, true, 100, 1, 1};
    NavPointCount = 3;
    NavPoints[2].HasBase = NavPoints[2].IsJumpPoint = NavPoints[2].MissionTriggered = true;
    Bases[1].Exists = true;
    BaseCount = 1;
    BlinkingLights[3].On = true;
    BlinkingLightCount = 3;
    BlinkCounter = 44;
    NavPointIncidents[4] = 30;
    JumpingFleets.resize(2);
    JumpingFleetCount = 2;
    TargetPanelShowsTarget = TargetIsContainer = TargetIsPilot = TargetLocked = true;
    ReadoutScrollForward = false;
    ReadoutScrollOffset = 6;
    MessageSpeakerShip = 3;
    MessageTypedChars = 12;
    MessageLineFrames = 20;
    ContrabandSearchTimer = 8;
    PatrolShip = 2;
    LandingRangeLatch = true;
    CloseNavPoint = 2;
    DeathFrame = 5;
    Capitals[0].Active = true;  // left over in the table the player does not fly in
    // A nonzero gun charge checks that the reset zeroes the whole record, not just its Active
    // flag.
    Capitals[0].GunCharge[2][3] = 9;

    // Every value set above is a leftover the reset must clear, and each expectation below pairs
    // with one of them.
    ResetSpaceObjects();

    EXPECT_EQ(1, FighterCount);
    EXPECT_EQ(1, CapitalCount);
    EXPECT_TRUE(Fighters[0].Active);
    EXPECT_FALSE(Capitals[0].Active);
    EXPECT_EQ(0, Capitals[0].GunCharge[2][3]);
    EXPECT_FALSE(Shots[7].Active || Missiles[3].Active || Asteroids[9].Active || CargoContainers[2].Active);
    EXPECT_EQ(0, Missiles[3].ExplosionStage);
    EXPECT_FALSE(EjectedPilots[4].Active || EjectedPilots[4].Gone);
    EXPECT_FALSE(AsteroidSwarms[2].Active || AsteroidSwarms[2].Populated);
    EXPECT_EQ(0, NavPointCount);
    EXPECT_FALSE(NavPoints[2].HasBase || NavPoints[2].IsJumpPoint || NavPoints[2].MissionTriggered);
    EXPECT_FALSE(Bases[1].Exists);
    EXPECT_EQ(0, BaseCount);
    EXPECT_FALSE(BlinkingLights[3].On);
    EXPECT_EQ(0, BlinkingLightCount);
    EXPECT_EQ(0, BlinkCounter);
    EXPECT_EQ(0, NavPointIncidents[4]);
    EXPECT_TRUE(JumpingFleets.empty());
    EXPECT_EQ(0, JumpingFleetCount);
    EXPECT_FALSE(TargetPanelShowsTarget || TargetIsContainer || TargetIsPilot || TargetLocked);
    // The scroll direction goes back to forward, the opposite of the false set above.
    EXPECT_TRUE(ReadoutScrollForward);
    EXPECT_EQ(0, ReadoutScrollOffset);
    EXPECT_EQ(0, MessageSpeakerShip);
    EXPECT_EQ(0, MessageTypedChars);
    // The message line timer is set to 200 frames rather than zero.
    EXPECT_EQ(200, MessageLineFrames);
    EXPECT_EQ(0, ContrabandSearchTimer + PatrolShip + CloseNavPoint + DeathFrame);
    EXPECT_FALSE(LandingRangeLatch);

    // A player in a capital ship keeps it; slot 0 of the fighters goes.
    MakePlayerCapital();
    // The player now flies in Capitals[0], so Fighters[0] counts as a leftover to clear, gun
    // charge included.
    Fighters[0].Active = true;
    Fighters[0].GunCharge[1] = 4;
    ResetSpaceObjects();
    EXPECT_TRUE(Capitals[0].Active);
    EXPECT_FALSE(Fighters[0].Active);
    EXPECT_EQ(0, Fighters[0].GunCharge[1]);
}

// With a 10-cell core in a size-100 field, population covers the whole window from two cells left
// of and above the origin to 81 columns right and 50 rows down, with one asteroid per cell,
// strengths 20..69 and none within the core.
TEST_F(AsteroidFieldTest, PopulationFillsTheWindowEvenlyAndKeepsTheCoreClear) {
    Field(100, 10);
    PopulateAsteroidSwarm(1);
    std::set<std::pair<int, int>> cells;
    int outsideField = 0;
    for (const AsteroidRecord& a : Asteroids) {
        if (!a.Active) continue;
        // insert().second is false for a repeated position, so two asteroids on one cell fail
        // here.
        EXPECT_TRUE(cells.insert({a.X, a.Y}).second) << "two asteroids on one cell";
        EXPECT_GE(a.X, SpaceViewOriginX - 2);
        EXPECT_LE(a.X, SpaceViewOriginX + 81);
        EXPECT_GE(a.Y, SpaceViewOriginY - 2);
        EXPECT_LE(a.Y, SpaceViewOriginY + 50);
        // Strictly greater than the inner radius: a cell at distance exactly 10 counts as part of
        // the core.
        EXPECT_GT(CellDistance(a.X, FieldX, a.Y, FieldY), 10);
        EXPECT_GE(a.Strength, 20);
        EXPECT_LE(a.Strength, 69);
        EXPECT_EQ(0, a.ExplosionStage);
        outsideField += CellDistance(a.X, FieldX, a.Y, FieldY) > 40;
    }
    EXPECT_GT(ActiveAsteroids(), 180);  // only the draws into the core are lost
    EXPECT_GT(outsideField, 0);         // the whole window, not only the field's circle
    EXPECT_FALSE(cells.count({FieldX, FieldY}));
}

// A 120-cell core reaches past every cell of the window around the centre, so every candidate cell
// falls inside it.
TEST_F(AsteroidFieldTest, ACoreCoveringTheWindowGetsNoAsteroids) {
    Field(600, 120);
    PopulateAsteroidSwarm(1);
    EXPECT_EQ(0, ActiveAsteroids());
    PopulateAsteroidSwarm(0);  // no such field
    // Slot 10 is rejected as well, so the table stays empty.
    PopulateAsteroidSwarm(10);
    EXPECT_EQ(0, ActiveAsteroids());
}

// For each direction, the line the view just left behind must hold no asteroid, and new asteroids
// may appear only on the new leading line, on cells that were not already taken.
TEST_F(AsteroidFieldTest, StreamingDropsTheTrailingLineAndSeedsTheLeadingOne) {
    // Direction 1 moves the origin up one row, 2 right one column, 3 down one row and 4 left one
    // column.
    struct Case {
        uint8_t Direction;
        int Dx, Dy;
    } cases[] = {{1, 0, -1}, {2, 1, 0}, {3, 0, 1}, {4, -1, 0}};
    for (const Case& c : cases) {
        // Calling SetUp again resets the scene and the seed, so each direction starts from the
        // same population.
        SetUp();
        // An inner radius of 0 leaves no core, so any cell of the window can hold an asteroid.
        Field(600, 0);
        PopulateAsteroidSwarm(1);
        for (int i = 1; i <= 60; i++) Asteroids[i].Active = false;  // room for new ones
        std::set<int> before;
        for (int i = 1; i <= MaxAsteroids; i++)
            if (Asteroids[i].Active) before.insert(i);
        std::set<std::pair<int, int>> oldCells;
        for (int i : before) oldCells.insert({Asteroids[i].X, Asteroids[i].Y});
        SpaceViewOriginX = static_cast<uint16_t>(SpaceViewOriginX + c.Dx);
        SpaceViewOriginY = static_cast<uint16_t>(SpaceViewOriginY + c.Dy);
        // Edges are read after the shift. For direction 1 the new top line is origin Y minus 3 and
        // the dropped bottom line is origin Y plus 50.
        int ox = SpaceViewOriginX, oy = SpaceViewOriginY;
        StreamAsteroids(c.Direction);
        int added = 0;
        for (int i = 1; i <= MaxAsteroids; i++) {
            const AsteroidRecord& a = Asteroids[i];
            if (!a.Active) continue;
            switch (c.Direction) {
            case 1: EXPECT_NE(oy + 50, a.Y); break;
            case 2: EXPECT_NE(ox - 3, a.X); break;
            case 3: EXPECT_NE(oy - 3, a.Y); break;
            case 4: EXPECT_NE(ox + 81, a.X); break;
            }
            // Slots that were active before the stream hold old asteroids; only the rest are
            // checked as new ones.
            if (before.count(i)) continue;
            added++;
            switch (c.Direction) {
            case 1: EXPECT_EQ(oy - 3, a.Y); break;
            case 2: EXPECT_EQ(ox + 81, a.X); break;
            case 3: EXPECT_EQ(oy + 50, a.Y); break;
            case 4: EXPECT_EQ(ox - 3, a.X); break;
            }
            EXPECT_FALSE(oldCells.count({a.X, a.Y}));
        }
        // More than ten new asteroids shows that the whole leading line is seeded, not just one
        // cell.
        EXPECT_GT(added, 10) << "direction " << int(c.Direction);
    }
}

// Inactive slots whose explosion stage is nonzero are not reused, and a table with every slot
// active takes nothing new.
TEST_F(AsteroidFieldTest, StreamingLeavesExplodingSlotsAndAFullTableAlone) {
    Field(600, 0);
    // The third value is the explosion stage the trailing comment refers to. X is 1 in every slot,
    // so the check below catches any slot that gets overwritten.
    for (int i = 1; i <= MaxAsteroids; i++) Asteroids[i] = {false, 0, 3, 1, 1};  // all exploding
    // One row up matches direction 1, so the stream has a leading line to fill.
    SpaceViewOriginY--;
    StreamAsteroids(1);
    EXPECT_EQ(0, ActiveAsteroids());
    // X is still 1 everywhere, so no exploding slot was taken for a new asteroid.
    for (int i = 1; i <= MaxAsteroids; i++) EXPECT_EQ(1, Asteroids[i].X);

    // Every slot is active, placed at X 101 and up on row 100, far from the leading line.
    for (int i = 1; i <= MaxAsteroids; i++) Asteroids[i] = {true, 30, 0, static_cast<uint16_t>(100 + i), 100};
    SpaceViewOriginY--;
    StreamAsteroids(1);
    EXPECT_EQ(MaxAsteroids, ActiveAsteroids());
    for (int i = 1; i <= MaxAsteroids; i++) EXPECT_EQ(100 + i, Asteroids[i].X);
}

TEST_F(AsteroidFieldTest, OutsideEveryFieldOrOnAnOddDirectionNothingStreams) {
    Field(600, 0);
    CurrentAsteroidSwarm = 0;
    // With slot 0 current, none of the directions 0..5 adds anything.
    for (uint8_t d = 0; d <= 5; d++) StreamAsteroids(d);
    EXPECT_EQ(0, ActiveAsteroids());
    CurrentAsteroidSwarm = 1;
    // Directions 0 and 5 lie outside 1..4 and add nothing, even inside a field.
    StreamAsteroids(0);
    StreamAsteroids(5);
    EXPECT_EQ(0, ActiveAsteroids());
}

// ClaimAsteroidSwarm returns the current swarm's number only while that swarm is unpopulated, and
// marks it populated. Afterwards, or when no swarm is current, it returns 0.
TEST_F(AsteroidFieldTest, AFieldIsClaimedOnce) {
    Field(600, 0);
    AsteroidSwarms[1].Populated = false;
    EXPECT_EQ(1, ClaimAsteroidSwarm());
    EXPECT_TRUE(AsteroidSwarms[1].Populated);
    EXPECT_EQ(0, ClaimAsteroidSwarm());
    CurrentAsteroidSwarm = 0;
    EXPECT_EQ(0, ClaimAsteroidSwarm());
}

}  // namespace
