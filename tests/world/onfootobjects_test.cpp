/*
 * Exercises the on-foot object tables held in globals: ground objects, blood stains, terminal rows
 * and the lists that ClearOnFootLists empties. Each test fills a table directly and sets its count
 * by hand, then calls the allocator, adder or compactor and checks both the returned value and the
 * table afterwards. AllocGroundObject returns one-based entry numbers over a zero-based vector,
 * while TerminalRows is indexed by row number directly. The fixture clears every list before and
 * after each test, so no test depends on another's leftovers.
 */
#include <gtest/gtest.h>

#include "world/characters.h"
#include "world/onfootobjects.h"
#include "world/pathing.h"
#include "world/walkingmap.h"

namespace {

// Clearing in both SetUp and TearDown means every test starts with empty shared globals and leaves
// none of its entries to other suites.
struct OnFootLists : ::testing::Test {
    void SetUp() override { ClearOnFootLists(); }
    void TearDown() override { ClearOnFootLists(); }
};

// Fills the table two short of MaxGroundObjects with used entries, then checks three things: a
// freed entry is reused first, new entries are appended until the cap, and a full table yields 0
// without growing.
TEST_F(OnFootLists, GroundObjectsReuseFreeEntriesAndStopAt65000) {
    // An entry counts as used while its Item is nonzero, and every prefilled record carries Item
    // 51.
    GroundObjects.assign(MaxGroundObjects - 2, ObjectRecord{51, 30, 4, 4, OnTheBase, NoShipTag, true});
    GroundObjectCount = MaxGroundObjects - 2;
    GroundObjects[10].Item = 0;
    // Index 10 of the vector is entry 11, because the entry numbers returned are one-based.
    EXPECT_EQ(11, AllocGroundObject());  // the free entry, not a new one
    GroundObjects[10].Item = 101;
    // With entry 11 taken again, no free entry is left, so a new one is appended: a count of Max -
    // 2 plus one gives entry Max - 1.
    EXPECT_EQ(MaxGroundObjects - 1, AllocGroundObject());
    // The appended entry is marked used so that the next call cannot hand it back a second time.
    GroundObjects.back().Item = 101;
    EXPECT_EQ(MaxGroundObjects, AllocGroundObject());
    GroundObjects.back().Item = 101;
    EXPECT_EQ(MaxGroundObjects, GroundObjectCount);
    EXPECT_EQ(0, AllocGroundObject());  // full: the caller drops nothing
    // A refused allocation leaves the vector at its cap rather than appending.
    EXPECT_EQ(MaxGroundObjects, GroundObjects.size());
}

// Items 51, 0, 52, 0, 0, 53 compact to 51, 52, 53: free entries are dropped, used ones keep their
// order, and both the count and the vector shrink to 3.
TEST_F(OnFootLists, CompactionMovesUsedEntriesDownInOrder) {
    for (uint8_t item : {51, 0, 52, 0, 0, 53}) GroundObjects.push_back(ObjectRecord{item, 1, 2, 3, 0, 0, false});
    GroundObjectCount = 6;
    CompactGroundObjects();
    ASSERT_EQ(3, GroundObjectCount);
    ASSERT_EQ(3u, GroundObjects.size());
    EXPECT_EQ(51, GroundObjects[0].Item);
    EXPECT_EQ(52, GroundObjects[1].Item);
    EXPECT_EQ(53, GroundObjects[2].Item);
    // No free entry remains after compaction, so the next allocation appends entry 4, one past the
    // last used entry.
    EXPECT_EQ(4, AllocGroundObject());
}

// Sets the glyph of every cell in the rectangle with both corners included, so (9, 9) to (11, 11)
// covers nine cells.
void LayFloor(int x0, int y0, int x1, int y1, uint8_t glyph) {
    for (int x = x0; x <= x1; x++)
        for (int y = y0; y <= y1; y++) WalkingMap[x][y].Glyph = glyph;
}

// The first call is accepted even though (10, 10) holds '#'. The second stain goes to (11, 10),
// the lone 250 cell beside it, and a third finds no place and is refused. The same cell in another
// place still takes a stain.
TEST_F(OnFootLists, ABloodStainOnAStainedCellGoesToAnUnstainedFloorCellBesideIt) {
    LayFloor(9, 9, 11, 11, '#');
    WalkingMap[11][10].Glyph = 250;  // the one floor cell around (10, 10)
    EXPECT_TRUE(AddBloodStain(10, 10, OnTheBase, NoShipTag, true));
    EXPECT_TRUE(AddBloodStain(10, 10, OnTheBase, NoShipTag, true));
    // Blood is indexed from zero, so Blood[1] is the second stain.
    ASSERT_EQ(2, BloodCount);
    EXPECT_EQ(11, Blood[1].X);
    EXPECT_EQ(10, Blood[1].Y);
    EXPECT_FALSE(AddBloodStain(10, 10, OnTheBase, NoShipTag, true));  // nowhere left
    EXPECT_EQ(2, BloodCount);
    // The same cell of another place is not stained yet.
    EXPECT_TRUE(AddBloodStain(10, 10, PlayerShipPlace, NoShipTag, true));
    // In PlayerShipPlace the stain keeps the requested X, as nothing stains (10, 10) there yet.
    EXPECT_EQ(10, Blood[2].X);
}

// With the list one short of MaxBloodStains, one more stain fits and the next is refused, leaving
// both the count and the vector at the cap.
TEST_F(OnFootLists, NoStainIsAddedPast250) {
    // Every cell is laid as 250, so only the cap, not the ground, can refuse the second stain.
    LayFloor(1, 1, 20, 20, 250);
    Blood.assign(MaxBloodStains - 1, BloodRecord{1, 1, 7, 3, false});
    BloodCount = MaxBloodStains - 1;
    EXPECT_TRUE(AddBloodStain(5, 5, OnTheBase, NoShipTag, true));
    EXPECT_FALSE(AddBloodStain(6, 6, OnTheBase, NoShipTag, true));
    EXPECT_EQ(MaxBloodStains, BloodCount);
    EXPECT_EQ(MaxBloodStains, Blood.size());
}

// Rows are stored at TerminalRows[1] upward, one per call, up to TerminalRowCapacity.
// AddTerminalRow writes Code, Slot and Text but leaves Amount as it was, and it cuts an
// 80-character text to 69 characters.
TEST_F(OnFootLists, TheTerminalRowsHold96Rows) {
    TerminalRowCount = 0;
    // Set before the rows are added, to show that adding row 1 does not overwrite it.
    TerminalRows[1].Amount = 7;
    for (int i = 1; i <= TerminalRowCapacity; i++) ASSERT_TRUE(AddTerminalRow(uint8_t(i), 2, "Row", 10));
    EXPECT_FALSE(AddTerminalRow(1, 0, "One too many", 10));
    EXPECT_EQ(TerminalRowCapacity, TerminalRowCount);
    EXPECT_EQ(96, TerminalRows[96].Code);
    EXPECT_EQ(2, TerminalRows[96].Slot);
    EXPECT_EQ(7, TerminalRows[1].Amount);  // a row's units are the exchange's to set
    TerminalRowCount = 0;
    // Resetting the count lets this row overwrite row 1.
    ASSERT_TRUE(AddTerminalRow(3, 0, std::string(80, 'x'), 1));
    EXPECT_EQ(std::string(69, 'x'), TerminalRows[1].Text);
}

// ClearOnFootLists empties each vector set here and zeroes each count. For the fixed Chairs and
// LandingStrips tables it resets fields instead, here Taken and Direction.
TEST_F(OnFootLists, ClearingEmptiesEveryList) {
    GroundObjects.resize(3);
    GroundObjectCount = 3;
    Backpack.resize(2);
    BackpackCount = 2;
    Locker.resize(2);
    LockerCount = 2;
    Blood.resize(2);
    BloodCount = 2;
    Smoke.resize(2);
    SmokeCount = 2;
    VisibleAreas.resize(1);
    AutomaticDoors.resize(1);
    ReservedCells.resize(1);
    FreeTiles.resize(1);
    Chairs[3].Taken = true;
    ChairCount = 3;
    LandingStrips[2].Direction = 1;
    BoardedShips.resize(1);
    Passengers.resize(1);
    PassengerListCount = 1;
    TerminalRowCount = 5;
    PathingDirections.resize(4);
    ClearOnFootLists();
    EXPECT_TRUE(GroundObjects.empty() && Backpack.empty() && Locker.empty() && Blood.empty() && Smoke.empty() &&
                VisibleAreas.empty() && AutomaticDoors.empty() && ReservedCells.empty() && FreeTiles.empty() &&
                BoardedShips.empty() && Passengers.empty() && PathingDirections.empty());
    EXPECT_EQ(0, GroundObjectCount + BackpackCount + LockerCount + BloodCount + SmokeCount + ChairCount +
                     PassengerListCount + TerminalRowCount);
    EXPECT_FALSE(Chairs[3].Taken);
    EXPECT_EQ(0, LandingStrips[2].Direction);
}

}  // namespace
