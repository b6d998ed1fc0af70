// Computer ships stepping along their noses, and the 5 by 5 footprints of
// capital ships.
#include <gtest/gtest.h>

#include "platform/random.h"
#include "space/playermotion.h"
#include "space/proximitygrid.h"
#include "space/shipmotion.h"
#include "spacefixture.h"
#include "world/ships.h"
#include "world/spaceobjects.h"

namespace {

class ComputerShipMotion : public ::testing::Test {
protected:
    void SetUp() override {
        ResetSpaceScene(20000, 20000);
        SeedRandom(5);
    }
    // A computer fighter flying `heading` at `speed`, its counter at the step.
    static uint16_t Flying(uint16_t x, uint16_t y, uint8_t heading, uint8_t speed) {
        uint16_t f = AddFighter(x, y);
        Fighters[f].Heading = heading;
        Fighters[f].Course = heading == 1 ? 9 : 1;  // the course lags; the nose decides
        Fighters[f].Speed = speed;
        Fighters[f].StepPhase = 1;
        Fighters[f].MoveCounter = static_cast<uint8_t>(StepInterval(speed));
        return f;
    }
    // Frames of MoveComputerShips until the fighter has left its cell.
    static int FramesToStep(uint16_t f) {
        uint16_t x = Fighters[f].X, y = Fighters[f].Y;
        int frames = 0;
        while (Fighters[f].X == x && Fighters[f].Y == y && frames < 1000) {
            MoveComputerShips();
            frames++;
        }
        return frames;
    }
};

}  // namespace

TEST_F(ComputerShipMotion, ShipsStepAtTheRhythmOfTheirSpeed) {
    struct Case { uint8_t speed; int interval; } cases[] = {{90, 2}, {60, 12}, {30, 22}, {1, 31}};
    for (const Case& c : cases) {
        ResetSpaceScene(20000, 20000);
        uint16_t f = Flying(10000, 10000, 9, c.speed);
        EXPECT_EQ(1, FramesToStep(f)) << int(c.speed);  // the counter stood at the step
        EXPECT_EQ(c.interval, FramesToStep(f)) << int(c.speed);
        EXPECT_EQ(c.interval, FramesToStep(f)) << int(c.speed);
    }
    // A stopped ship keeps its counter as it is.
    uint16_t f = Flying(10000, 12000, 9, 0);
    Fighters[f].MoveCounter = 7;
    for (int i = 0; i < 50; i++) MoveComputerShips();
    EXPECT_EQ(7, Fighters[f].MoveCounter);
    EXPECT_EQ(10000, Fighters[f].X);
}

TEST_F(ComputerShipMotion, FightersFollowTheirNoseWithTheStepPhase) {
    // Six steps from phase 1 along each of a few headings, as the player's ship steps.
    struct Case { uint8_t heading; int dx, dy; } cases[] = {
        {1, 0, -6}, {2, 2, -6}, {4, 4, -6}, {5, 6, -6}, {11, 6, 3}, {17, 0, 6}, {26, -6, -2}, {31, -3, -6}};
    for (const Case& c : cases) {
        ResetSpaceScene(20000, 20000);
        uint16_t f = Flying(10000, 10000, c.heading, 90);
        for (int s = 0; s < 6; s++) FramesToStep(f);
        EXPECT_EQ(10000 + c.dx, Fighters[f].X) << int(c.heading);
        EXPECT_EQ(10000 + c.dy, Fighters[f].Y) << int(c.heading);
    }
}

TEST_F(ComputerShipMotion, CapitalShipsMoveTooAndEveryShipStaysInsideItsPartOfTheWorld) {
    uint16_t c = AddCapital(8000, 8000);
    Capitals[c].Heading = 9;
    Capitals[c].Speed = 90;
    Capitals[c].MoveCounter = static_cast<uint8_t>(StepInterval(90));
    for (int i = 0; i < 20; i++) MoveComputerShips();
    EXPECT_EQ(8010, Capitals[c].X);
    EXPECT_EQ(8000, Capitals[c].Y);

    // At column 6 a ship heading up and left still climbs, but no further left;
    // at the far corner it stops on both axes.
    struct Case { uint16_t x, y; uint8_t heading; uint16_t endX, endY; } cases[] = {
        {6, 100, 29, 6, 90},  {7, 100, 25, 6, 100}, {100, 6, 1, 100, 6},
        {45999, 45999, 13, 45999, 45999}, {45995, 500, 9, 45999, 500}};
    for (const Case& k : cases) {
        ResetSpaceScene(20000, 20000);
        uint16_t f = Flying(k.x, k.y, k.heading, 90);
        for (int i = 0; i < 20; i++) MoveComputerShips();
        EXPECT_EQ(k.endX, Fighters[f].X) << k.x << "," << k.y;
        EXPECT_EQ(k.endY, Fighters[f].Y) << k.x << "," << k.y;
    }
}

TEST_F(ComputerShipMotion, TheGridEntryTrailsTheShipByOneStep) {
    uint16_t f = Flying(38, 500, 9, 90);  // squares are 40 cells wide: 0..39, 40..79
    FramesToStep(f);
    EXPECT_EQ(39, Fighters[f].X);
    EXPECT_EQ(0, Fighters[f].GridX);
    FramesToStep(f);
    EXPECT_EQ(40, Fighters[f].X);
    EXPECT_EQ(0, Fighters[f].GridX);  // registered where it stood before this step
    FramesToStep(f);
    EXPECT_EQ(41, Fighters[f].X);
    EXPECT_EQ(1, Fighters[f].GridX);
    EXPECT_EQ(1, GridEntriesOf(f, true));
    EXPECT_EQ(1, SectorShipCount(1, GridSquareOf(500)));
}

TEST_F(ComputerShipMotion, AShipThatIsBlockedStaysWhereItIs) {
    uint16_t f = Flying(10000, 10000, 9, 90);
    uint16_t g = AddFighter(10001, 10000);
    Fighters[f].Faction = 1;
    Fighters[g].Faction = 4;
    for (uint16_t ship : {f, g})
        for (int side = 1; side <= 4; side++) Fighters[ship].MaxArmour[side] = Fighters[ship].Armour[side] = 500;
    MoveComputerShips();
    EXPECT_EQ(10000, Fighters[f].X);
    EXPECT_LT(Fighters[g].Armour[1] + Fighters[g].Armour[2] + Fighters[g].Armour[3] + Fighters[g].Armour[4], 2000);
    // A container or a pilot does not block a computer ship, nor does it take them.
    ResetSpaceScene(20000, 20000);
    f = Flying(10000, 10000, 9, 90);
    uint8_t k = AddContainer(10001, 10000, 3, 5);
    uint8_t p = AddPilot(10002, 10000, 4);
    FramesToStep(f);
    FramesToStep(f);
    EXPECT_EQ(10002, Fighters[f].X);
    EXPECT_TRUE(CargoContainers[k].Active);
    EXPECT_FALSE(CargoContainers[k].Gone);
    EXPECT_TRUE(EjectedPilots[p].Active);
    EXPECT_FALSE(EjectedPilots[p].Gone);
}

TEST_F(ComputerShipMotion, FightersSlipPastAsteroidsTwentyFourTimesInTwentyFive) {
    int passed = 0;
    const int tries = 2000;
    for (int i = 0; i < tries; i++) {
        ResetSpaceScene(20000, 20000);
        uint16_t f = Flying(10000, 10000, 9, 90);
        AddAsteroid(10001, 10000);
        MoveComputerShips();
        passed += Fighters[f].X == 10001 ? 1 : 0;
    }
    EXPECT_GT(passed, tries * 24 / 25 - 40);
    EXPECT_LT(passed, tries);
}

// Footprints of the fixture's capital ship: rows " (8) ", " 8X8 ", " (8) ",
// nine cells around its centre.
class Footprints : public ComputerShipMotion {};

TEST_F(Footprints, ObstacleCellsDecideWhetherAFootprintIsFreeOrHoldsOnlyOneKind) {
    uint16_t c = AddCapital(10000, 10000);
    // One step right: the new column x + 2 is the only one not covered already.
    EXPECT_TRUE(CapitalFootprintFree(c, 10001, 10000));
    EXPECT_FALSE(FootprintHasOnlyContainers(c, 10001, 10000));  // no obstacle at all

    AddContainer(10002, 9999, 3, 5);
    EXPECT_FALSE(CapitalFootprintFree(c, 10001, 10000));
    EXPECT_TRUE(FootprintHasOnlyContainers(c, 10001, 10000));
    EXPECT_FALSE(FootprintHasOnlyPilots(c, 10001, 10000));
    EXPECT_FALSE(FootprintHasOnlyAsteroids(c, 10001, 10000));

    // A container and a fighter under one footprint: neither free nor container-only.
    uint16_t f = AddFighter(10002, 10001);
    EXPECT_FALSE(CapitalFootprintFree(c, 10001, 10000));
    EXPECT_FALSE(FootprintHasOnlyContainers(c, 10001, 10000));
    EXPECT_EQ(10002, Fighters[f].X);
    ResetSpaceScene(20000, 20000);
    c = AddCapital(10000, 10000);
    AddPilot(10002, 10000, 4);
    EXPECT_TRUE(FootprintHasOnlyPilots(c, 10001, 10000));
    EXPECT_FALSE(FootprintHasOnlyContainers(c, 10001, 10000));
    EXPECT_FALSE(FootprintHasOnlyPilots(c, 10000, 10003));  // away from the pilot: no obstacle
}

TEST_F(Footprints, AComputerCapitalShipFindsAnAsteroidCellFreeHalfTheTime) {
    uint16_t c = AddCapital(10000, 10000);
    AddAsteroid(10002, 10000);
    EXPECT_TRUE(FootprintHasOnlyAsteroids(c, 10001, 10000));
    int free = 0;
    const int tries = 2000;
    for (int i = 0; i < tries; i++) free += CapitalFootprintFree(c, 10001, 10000) ? 1 : 0;
    EXPECT_GT(free, tries / 2 - 100);
    EXPECT_LT(free, tries / 2 + 100);
    // The player's capital ship is always blocked by it.
    MakePlayerCapital();
    AddAsteroid(20002, 20000);
    EXPECT_TRUE(CapitalFootprintFree(0, 20000, 19999));
    for (int i = 0; i < 100; i++) EXPECT_FALSE(CapitalFootprintFree(0, 20001, 20000));
}

TEST_F(Footprints, AComputerCapitalShipPassesOneAsteroidCellNineteenTimesInTwenty) {
    // Free half the time, else asteroid-only with chance 9 in 10.
    int passed = 0;
    const int tries = 2000;
    for (int i = 0; i < tries; i++) {
        ResetSpaceScene(20000, 20000);
        uint16_t c = AddCapital(10000, 10000);
        Capitals[c].Heading = 9;
        Capitals[c].Speed = 90;
        Capitals[c].MoveCounter = static_cast<uint8_t>(StepInterval(90));
        uint8_t a = AddAsteroid(10002, 10000);
        MoveComputerShips();
        if (Capitals[c].X == 10001) {
            passed++;
            EXPECT_TRUE(Asteroids[a].Active);  // slipped past, not smashed
        }
    }
    EXPECT_GT(passed, tries * 19 / 20 - 40);
    EXPECT_LT(passed, tries);
}
