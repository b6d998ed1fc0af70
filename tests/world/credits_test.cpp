/*
 * Tests the player's money and hold. Credits stay between 0 and MaxCredits whatever the sign of
 * the amount. Cargo counts stop at 65535, codes outside 1 to CommodityCount are ignored, and the
 * purchase price is forgotten with a commodity's last unit. The tests also cover the room taken by
 * repair nanobots, capacities by ship type, and the units a boarded ship holds.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "world/credits.h"
#include "world/onfootobjects.h"

namespace {
// Zeroes every cargo count and price, removes the nanobots and the expansion, so each case starts
// from an empty hold.
void EmptyHold() {
    std::memset(CargoUnits, 0, sizeof CargoUnits);
    std::memset(CargoPurchasePrice, 0, sizeof CargoPurchasePrice);
    RepairNanobots = 0;
    CargoExpansion = false;
}
}  // namespace

// Adding past the ceiling or subtracting below zero clamps the balance: 9999999000 plus 5000 stops
// at MaxCredits and 100 minus 500 stops at 0. Negative amounts are clamped the same way.
TEST(Credits, StayWithinZeroAndTheCeiling) {
    struct Case {
        double start;
        bool add;
        double amount;
        double expected;
    } cases[] = {
        {3500, true, 1500.25, 5000.25},
        {9999999000.0, true, 5000, MaxCredits},
        {MaxCredits, true, 0.01, MaxCredits},
        {3500, false, 500, 3000},
        {100, false, 500, 0},
        {0, false, 0.01, 0},
        // Wrong-signed amounts cannot push the balance out of range either.
        {100, true, -500, 0},
        {MaxCredits, false, -10, MaxCredits},
    };
    for (const Case& c : cases) {
        PlayerCredits = c.start;
        if (c.add)
            AddCredits(c.amount);
        else
            SubtractCredits(c.amount);
        EXPECT_DOUBLE_EQ(c.expected, PlayerCredits) << c.start << (c.add ? " + " : " - ") << c.amount;
    }
}

// The purchase price is kept while any unit remains and reset to 0 when the count reaches 0:
// taking 4 of 10 keeps 42.5, and taking the other 6 clears it.
TEST(Cargo, RemovingTheLastUnitForgetsThePurchasePrice) {
    EmptyHold();
    AddCargo(7, 10);
    CargoPurchasePrice[7] = 42.5;
    RemoveCargo(7, 4);
    EXPECT_EQ(6, CargoUnits[7]);
    EXPECT_DOUBLE_EQ(42.5, CargoPurchasePrice[7]);
    RemoveCargo(7, 6);
    EXPECT_EQ(0, CargoUnits[7]);
    EXPECT_DOUBLE_EQ(0, CargoPurchasePrice[7]);
}

// Adding stops at 65535 instead of wrapping (65000 plus 1000), and removing more than is held
// leaves 0 and clears the price. Bad codes are checked by comparing the whole count table before
// and after.
TEST(Cargo, CountsNeverWrapAndBadCodesTouchNothing) {
    EmptyHold();
    AddCargo(40, 65000);
    AddCargo(40, 1000);
    EXPECT_EQ(65535, CargoUnits[40]);
    AddCargo(1, 5);
    CargoPurchasePrice[1] = 9;
    RemoveCargo(1, 6);
    EXPECT_EQ(0, CargoUnits[1]);
    EXPECT_DOUBLE_EQ(0, CargoPurchasePrice[1]);

    uint16_t before[CommodityCount + 1];
    std::memcpy(before, CargoUnits, sizeof before);
    for (uint8_t code : {0, 41, 100, 250, 255}) {
        AddCargo(code, 3);
        RemoveCargo(code, 3);
    }
    EXPECT_EQ(0, std::memcmp(before, CargoUnits, sizeof before));
}

// Twelve units of cargo are loaded. Each nanobot adds a tenth of a unit to the exact figure, and
// the whole count rounds every started ten up: 1 nanobot gives 12.1 and 13, 10 give 13 and 13, and
// 999 give 111.9 and 112.
TEST(Cargo, NanobotsTakeAUnitPerStartedTen) {
    struct Case {
        uint16_t nanobots;
        uint16_t used;
        double exact;
    } cases[] = {{0, 12, 12}, {1, 13, 12.1}, {10, 13, 13}, {11, 14, 13.1}, {20, 14, 14}, {21, 15, 14.1}, {999, 112, 111.9}};
    for (const Case& c : cases) {
        EmptyHold();
        AddCargo(3, 5);
        AddCargo(38, 7);
        RepairNanobots = c.nanobots;
        EXPECT_EQ(c.used, CargoUnitsUsed()) << c.nanobots;
        EXPECT_NEAR(c.exact, CargoUnitsUsedExact(), 1e-9) << c.nanobots;
    }
}

// The cargo expansion adds half again to the hold (100 to 150, 1350 to 2025) and leaves the cabin
// count unchanged.
TEST(Cargo, CapacitiesByShipType) {
    struct Case {
        uint8_t type;
        uint16_t units;
        uint16_t expanded;
        uint8_t cabins;
    } cases[] = {
        {1, 100, 150, 1},   {2, 50, 75, 1},     {3, 50, 75, 2},   {4, 150, 225, 3}, {5, 250, 375, 3},
        {6, 50, 75, 1},     {201, 100, 150, 3}, {202, 1350, 2025, 10}, {205, 150, 225, 5},
        // Types the player cannot own have no hold and no cabins.
        {0, 0, 0, 0},       {7, 0, 0, 0},       {203, 0, 0, 0},   {210, 0, 0, 0},
    };
    for (const Case& c : cases) {
        PlayerShipType = c.type;
        CargoExpansion = false;
        EXPECT_EQ(c.units, PlayerCargoCapacity()) << int(c.type);
        EXPECT_EQ(c.cabins, PlayerPassengerCapacity()) << int(c.type);
        CargoExpansion = true;
        EXPECT_EQ(c.expanded, PlayerCargoCapacity()) << int(c.type);
        EXPECT_EQ(c.cabins, PlayerPassengerCapacity()) << int(c.type);
    }
    CargoExpansion = false;
}

// The units are summed over all commodities of one ship and stop at 65535 when every commodity
// holds 65535. An index past the list gives 0, and the list is cleared afterwards so no later test
// sees it.
TEST(Cargo, BoardedShipHolds) {
    BoardedShips.assign(2, BoardedShipRecord{});
    BoardedShips[1].Cargo[1] = 30;
    BoardedShips[1].Cargo[40] = 12;
    EXPECT_EQ(0, BoardedShipCargoUnits(0));
    EXPECT_EQ(42, BoardedShipCargoUnits(1));
    EXPECT_EQ(0, BoardedShipCargoUnits(2));  // past the list
    for (int c = 1; c <= CommodityCount; c++) BoardedShips[0].Cargo[c] = 65535;
    EXPECT_EQ(65535, BoardedShipCargoUnits(0));
    BoardedShips.clear();
}
