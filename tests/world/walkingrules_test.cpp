/*
 * Checks TileEnterable against the walking map and the globals RentedRoom, RentedRoomArea and
 * PlayerOnFoot: a cell must be walkable and have occupant 255, and while a room is rented, a cell
 * with glyph 177 whose kind equals the rented room's area letter is refused unless PlayerOnFoot is
 * set. SetCell writes only the four fields the rule reads at one cell, and the first test puts the
 * globals back to 0, 'X' and false when it ends.
 */
#include <gtest/gtest.h>

#include "world/gamestate.h"
#include "world/walkingmap.h"
#include "world/walkingrules.h"

namespace {

// Leaves every other field of the cell as it was, so a case changes only what the rule is known to
// read.
void SetCell(int x, int y, char kind, uint8_t glyph, bool walkable, uint8_t occupant) {
    BaseFieldRecord& cell = WalkingMap[x][y];
    cell.Kind = kind;
    cell.Glyph = glyph;
    cell.Walkable = walkable;
    cell.Occupant = occupant;
}

}  // namespace

TEST(TileEnterable, NeedsAWalkableFreeCellAndSparesTheRentedBeds) {
    struct Case {
        const char* What;
        char Kind;
        uint8_t Glyph;
        bool Walkable;
        uint8_t Occupant;
        uint8_t Room;
        bool OnFootInShip;
        bool Enterable;
    } cases[] = {
        {"open floor", 'Z', 250, true, 255, 0, false, true},
        {"a wall", 'Y', 219, false, 255, 0, false, false},
        {"somebody stands there", 'Z', 250, true, 0, 0, false, false},
        {"character 7 stands there", 'Z', 250, true, 7, 0, false, false},
        {"a bed of the rented room", 'C', 177, true, 255, 3, false, false},
        {"a bed with no room rented", 'C', 177, true, 255, 0, false, true},
        {"a bed in another room", 'D', 177, true, 255, 3, false, true},
        {"floor of the rented room", 'C', 250, true, 255, 3, false, true},
        {"the same cell inside the flying ship", 'C', 177, true, 255, 3, true, true},
    };
    // The area letter stays 'C' for every case; a 177 cell blocks only when its kind is 'C' and
    // RentedRoom is non-zero, so kind 'D' or a floor glyph in the area passes.
    RentedRoomArea = 'C';
    for (const Case& c : cases) {
        SetCell(10, 20, c.Kind, c.Glyph, c.Walkable, c.Occupant);
        RentedRoom = c.Room;
        PlayerOnFoot = c.OnFootInShip;
        EXPECT_EQ(c.Enterable, TileEnterable(10, 20)) << c.What;
    }
    RentedRoom = 0;
    RentedRoomArea = 'X';
    PlayerOnFoot = false;
}

// Cells up to one past each edge are made open floor first, so a refusal here comes from the
// coordinates and not from the stored cell; 1,1 and 88,84 are the corner cells inside.
TEST(TileEnterable, CellsOutsideTheMapAreNeverEnterable) {
    for (int x = 0; x <= WalkingMapWidth + 1; x++)
        for (int y = 0; y <= WalkingMapHeight + 1; y++) SetCell(x, y, 'Z', 250, true, 255);
    for (auto [x, y] : {std::pair{0, 5}, {89, 5}, {5, 0}, {5, 85}, {-3, 5}, {5, 300}})
        EXPECT_FALSE(TileEnterable(x, y)) << x << "," << y;
    EXPECT_TRUE(TileEnterable(1, 1));
    EXPECT_TRUE(TileEnterable(88, 84));
}
