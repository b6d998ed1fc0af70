/*
 * Checks the ship-type tables. SetShipInteriorGeometry writes its answer into shared globals, and
 * ExpectGeometry compares those globals with sample rows, once without and once with the cargo
 * expansion. A type with no layout must zero every global, even right after a full layout was set.
 * Cargo capacity and CargoExpansionFits are checked per type. PickCargoShipType is sampled over
 * many seeds to collect the set of types it can return for an amount.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/random.h"
#include "world/shiptypes.h"

namespace {

// One expected result of SetShipInteriorGeometry. cyExpanded is the cargo Y when the expansion is
// on, and t and pod hold turret seats 2 to 4 at indexes 0 to 2.
struct GeometryRow {
    uint8_t type;
    uint16_t w, h;
    uint8_t ex, ey;
    uint16_t cx, cy, cyExpanded;
    uint8_t cl;
    uint16_t p1x, p1y, p2x, p2y;
    uint16_t t[3][2];
    uint8_t pod[3];
};

// A sample of the table by its shapes: a two-seat cockpit, no cargo area, one
// turret, three turrets, the expansion moving the cargo rows, shared layouts.
const GeometryRow Rows[] = {
    {81, 15, 23, 4, 11, 6, 18, 18, 5, 6, 4, 10, 4, {{0, 0}, {0, 0}, {0, 0}}, {0, 0, 0}},
    {4, 35, 31, 15, 11, 14, 20, 22, 4, 18, 5, 0, 0, {{18, 26}, {0, 0}, {0, 0}}, {3, 0, 0}},
    {5, 33, 32, 8, 9, 14, 23, 25, 7, 16, 13, 18, 13, {{17, 30}, {0, 0}, {0, 0}}, {3, 0, 0}},
    {141, 19, 25, 8, 9, 9, 16, 16, 3, 10, 6, 0, 0, {{0, 0}, {0, 0}, {0, 0}}, {0, 0, 0}},
    {42, 41, 34, 19, 8, 0, 0, 0, 0, 21, 4, 0, 0, {{21, 30}, {0, 0}, {0, 0}}, {5, 0, 0}},
    {201, 41, 41, 16, 16, 22, 24, 26, 5, 21, 11, 0, 0, {{21, 39}, {0, 0}, {0, 0}}, {6, 0, 0}},
    {210, 39, 72, 4, 37, 13, 48, 48, 15, 20, 11, 0, 0, {{20, 66}, {38, 42}, {2, 42}}, {3, 5, 5}},
    {203, 43, 72, 11, 36, 19, 63, 63, 2, 20, 7, 25, 7, {{22, 71}, {34, 41}, {10, 41}}, {4, 4, 4}},
    {204, 43, 65, 14, 30, 18, 46, 46, 9, 21, 6, 23, 6, {{22, 64}, {33, 28}, {11, 28}}, {4, 6, 6}},
    {205, 39, 36, 7, 20, 24, 10, 13, 5, 14, 6, 0, 0, {{20, 33}, {34, 17}, {6, 17}}, {5, 4, 4}},
};

void ExpectGeometry(const GeometryRow& r, bool expanded) {
    SCOPED_TRACE(testing::Message() << "type " << int(r.type) << (expanded ? " expanded" : ""));
    EXPECT_EQ(r.w, LayoutWidth);
    EXPECT_EQ(r.h, LayoutHeight);
    EXPECT_EQ(r.ex, LayoutEntranceX);
    EXPECT_EQ(r.ey, LayoutEntranceY);
    EXPECT_EQ(r.cx, CargoAreaX);
    // Only the cargo Y depends on the expansion: type 4 moves from 20 to 22, while type 81 keeps
    // 18 either way.
    EXPECT_EQ(expanded ? r.cyExpanded : r.cy, CargoAreaY);
    EXPECT_EQ(r.cl, CargoRowLength);
    EXPECT_EQ(r.p1x, PilotConsoleX);
    EXPECT_EQ(r.p1y, PilotConsoleY);
    EXPECT_EQ(r.p2x, SecondPilotConsoleX);
    EXPECT_EQ(r.p2y, SecondPilotConsoleY);
    // Seats run 2 to 4 in the globals but 0 to 2 in the row, so seat 3 is compared with t[1] and
    // pod[1].
    for (int seat = 2; seat <= 4; seat++) {
        EXPECT_EQ(r.t[seat - 2][0], TurretConsoleX[seat]) << "seat " << seat;
        EXPECT_EQ(r.t[seat - 2][1], TurretConsoleY[seat]) << "seat " << seat;
        EXPECT_EQ(r.pod[seat - 2], TurretPodLength[seat]) << "seat " << seat;
    }
}

}  // namespace

TEST(ShipTypes, GeometryRowsWithAndWithoutTheCargoExpansion) {
    for (const GeometryRow& r : Rows)
        for (bool expanded : {false, true}) {
            // Each check must follow its own call directly, because every call overwrites the same
            // globals.
            SetShipInteriorGeometry(r.type, expanded);
            ExpectGeometry(r, expanded);
        }
}

TEST(ShipTypes, ATypeWithoutALayoutLeavesEveryValueZero) {
    // Type 142 has a class name in ShipTypeName yet no layout here, so having a name does not
    // imply having a layout.
    for (uint8_t type : {0, 142, 7, 255}) {
        // Loading type 205's expanded layout first shows that the no-layout call zeros the values,
        // not merely leaves earlier zeros alone.
        SetShipInteriorGeometry(205, true);  // something to clear
        SetShipInteriorGeometry(type, false);
        ExpectGeometry(GeometryRow{type, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, {}, {}}, false);
    }
}

TEST(ShipTypes, CargoCapacitiesAndTheExpansion) {
    struct Case {
        uint8_t type;
        uint16_t units;
        bool expands;
    } cases[] = {
        {1, 100, true},   {2, 50, false},   {3, 50, true},    {4, 150, true},   {5, 250, true},
        {6, 50, false},   {21, 60, true},   {61, 120, false}, {62, 30, false},  {81, 100, false},
        {82, 150, false}, {83, 250, false}, {121, 50, false}, {122, 50, false}, {123, 50, false},
        {201, 100, true}, {202, 1350, true}, {203, 120, false}, {204, 180, false}, {205, 150, true},
        {0, 0, false},    {41, 0, false},   {42, 0, false},   {63, 0, false},   {101, 0, false},
        {141, 0, false},  {142, 0, false},  {210, 0, false},
    };
    // Capacity and expansion are separate answers: type 81 holds 100 units but cannot take the
    // expansion, and every zero-capacity type here reports no expansion.
    for (const Case& c : cases) {
        EXPECT_EQ(c.units, ShipTypeCargoCapacity(c.type)) << int(c.type);
        EXPECT_EQ(c.expands, CargoExpansionFits(c.type)) << int(c.type);
    }
}

TEST(ShipTypes, ACargoShipIsPickedAmongThoseWhoseExpandedHoldTakesTheAmount) {
    struct Case {
        uint16_t amount;
        std::set<uint8_t> possible;
    } cases[] = {
        {2100, {0}},
        {2000, {202}},
        {240, {83, 202}},  // the expanded 205 holds only 225
        {226, {83, 202}},
        {225, {83, 202, 205}},
        {150, {82, 83, 201, 202, 205}},
        {1, {81, 82, 83, 121, 122, 123, 201, 202, 205}},
    };
    // The pick is random, so 400 seeds are run and the types seen must equal the expected set
    // exactly, with none missing and none extra. An amount of 226 drops 205, whose expanded hold
    // of 225 is one unit short.
    for (const Case& c : cases) {
        std::set<uint8_t> seen;
        for (uint32_t seed = 1; seed <= 400; seed++) {
            SeedRandom(seed);
            seen.insert(PickCargoShipType(c.amount));
        }
        EXPECT_EQ(c.possible, seen) << c.amount;
    }
}
