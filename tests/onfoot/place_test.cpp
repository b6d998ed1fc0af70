// The people of the place: who stands on a cell, the clean-up when the player moves
// on, the compaction of the characters with the references between them, the reset.
#include <gtest/gtest.h>

#include "onfoot/onfootworld.h"
#include "onfoot/place.h"
#include "world/characters.h"
#include "world/credits.h"
#include "world/gamestate.h"
#include "world/onfootobjects.h"
#include "world/walkingrules.h"

namespace {

// Both SetUp and TearDown cut the characters back to the player. TearDown also blanks the player's
// own record, empties the on-foot lists, takes the player off foot and clears WalkedShip. This
// keeps one case's people, objects or walked ship from reaching the next.
struct PlaceTest : ::testing::Test {
    void SetUp() override { ResetCharactersToPlayer(); }
    void TearDown() override {
        ResetCharactersToPlayer();
        Characters[0] = CharacterRecord{};
        ClearOnFootLists();
        PlayerOnFoot = false;
        WalkedShip = 0;
    }
    // Add allocates a character and sets only his ship place and first name. The index it returns
    // is what the tests use to wire targets and guards between characters.
    static uint8_t Add(uint16_t ship, const std::string& name) {
        uint8_t i = AllocCharacter();
        Characters[i].ShipIndex = ship;
        Characters[i].FirstName = name;
        return i;
    }
};

// Index 0 counts as here even when CharacterCount is 0 or his ShipIndex is 77. A crew member with
// ShipIndex 0 is not here while the player is on the base, and neither is index 200, which lies
// past the list. With no walked ship, column 10 is on the true side. With WalkedShip 3 the split
// falls between column 43 (false) and column 44 (true).
TEST_F(PlaceTest, ThePlayerAlwaysBelongsAndSidesSplitAtColumn43) {
    CharacterCount = 0;
    EXPECT_TRUE(IsCharacterHere(0));
    CharacterCount = 1;
    Characters[0].ShipIndex = 77;
    EXPECT_TRUE(IsCharacterHere(0));
    uint8_t aboard = Add(0, "crew");
    EXPECT_FALSE(IsCharacterHere(aboard));  // on a base, not aboard his ship
    EXPECT_FALSE(IsCharacterHere(200));
    EXPECT_TRUE(SideOfColumn(10));
    WalkedShip = 3;
    EXPECT_FALSE(SideOfColumn(43));
    EXPECT_TRUE(SideOfColumn(44));
}

// Three characters share cell 9,9. The dead one is passed over, then the absent one. The third is
// found although his ShipIndex is 5, so the lookup does not ask where he is placed. An empty cell
// gives NoCharacter.
TEST_F(PlaceTest, CharacterOnCellFindsTheLowestLivingOne) {
    uint8_t a = Add(OnTheBase, "a"), b = Add(OnTheBase, "b"), c = Add(5, "c");
    for (uint8_t i : {a, b, c}) Characters[i].X = Characters[i].Y = 9;
    Characters[a].Dead = true;
    EXPECT_EQ(b, CharacterOnCell(9, 9));
    Characters[b].Present = false;
    EXPECT_EQ(c, CharacterOnCell(9, 9));  // whatever its place
    EXPECT_EQ(NoCharacter, CharacterOnCell(9, 10));
}

// Indices 1 to 4 are base people and 5 to 7 belong to ship 0. After the clean-up only the player
// and the three ship people remain, so 5 becomes 1, 6 becomes 2 and 7 becomes 3. References
// between kept people are renumbered to match. A reference to a dropped person turns into
// NoCharacter, as does the Target of 250. PoliceGroup and 240 in GuardedCharacter pass through
// unchanged.
TEST_F(PlaceTest, TheCleanUpKeepsTheOwnShipsPeopleInOrderWithTheirReferences) {
    for (int i = 1; i <= 4; i++) Add(OnTheBase, "base" + std::to_string(i));
    uint8_t five = Add(0, "five"), six = Add(0, "six"), seven = Add(0, "seven");
    Characters[six].Target = seven;              // 7 becomes 3
    Characters[seven].Target2 = five;            // 5 becomes 1
    Characters[seven].Target = 2;                // a base person, dropped: none
    Characters[five].GuardedCharacter = six;     // 6 becomes 2
    Characters[six].GuardedCharacter = PoliceGroup;
    Characters[seven].GuardedCharacter = 240;    // group codes stay
    Characters[five].Target = 250;
    KeepOnlyOwnShipEntities();
    ASSERT_EQ(4, CharacterCount);
    // The vector itself is shrunk to CharacterCount, not just the count lowered.
    ASSERT_EQ(4u, Characters.size());
    EXPECT_EQ("five", Characters[1].FirstName);
    EXPECT_EQ("six", Characters[2].FirstName);
    EXPECT_EQ("seven", Characters[3].FirstName);
    EXPECT_EQ(3, Characters[2].Target);
    EXPECT_EQ(1, Characters[3].Target2);
    EXPECT_EQ(NoCharacter, Characters[3].Target);
    EXPECT_EQ(2, Characters[1].GuardedCharacter);
    EXPECT_EQ(PoliceGroup, Characters[2].GuardedCharacter);
    EXPECT_EQ(240, Characters[3].GuardedCharacter);
    EXPECT_EQ(NoCharacter, Characters[1].Target);
}

// Ground objects, blood and smoke lying OnTheBase are dropped and those with place 0 are kept.
// Item 252 is the exception and stays although it lies on the base. The third smoke cloud, whose
// fourth field is 0, is dropped too. The inactive passenger entry is removed, the active one with
// tag 3 is kept, and the boarded ships list is emptied.
TEST_F(PlaceTest, TheCleanUpDropsWhatLiesOffTheOwnShipButQuestItems) {
    GroundObjects = {{101, 0, 5, 5, OnTheBase, 0, false}, {252, 0, 6, 6, OnTheBase, 0, false},
                     {51, 6, 7, 7, 0, 0, false}};
    GroundObjectCount = 3;
    Blood = {{3, 3, OnTheBase, 0, false}, {4, 4, 0, 0, false}};
    BloodCount = 2;
    Smoke = {{3, 3, 7, 9, OnTheBase, 0, false}, {4, 4, 7, 9, 0, 0, false}, {5, 5, 7, 0, 0, 0, false}};
    SmokeCount = 3;
    Passengers = {{false, 0, ""}, {true, 3, "a/b/0/1/1"}};
    PassengerListCount = 2;
    BoardedShips.resize(2);
    KeepOnlyOwnShipEntities();
    ASSERT_EQ(2u, GroundObjects.size());
    EXPECT_EQ(252, GroundObjects[0].Item);  // a quest item stays where it lies
    EXPECT_EQ(51, GroundObjects[1].Item);
    EXPECT_EQ(2, GroundObjectCount);
    ASSERT_EQ(1, BloodCount);
    EXPECT_EQ(4, Blood[0].X);
    ASSERT_EQ(1, SmokeCount);
    EXPECT_EQ(4, Smoke[0].X);
    ASSERT_EQ(1, PassengerListCount);
    EXPECT_EQ(3, Passengers[0].Tag);
    EXPECT_TRUE(BoardedShips.empty());
}

// With the player alone, the count stays 1 and his Target of 5 is left as it is, although no
// character 5 exists.
TEST_F(PlaceTest, CompactionOfThePlayerAloneChangesNothing) {
    Characters[0].Target = 5;
    CompactCharacters();
    EXPECT_EQ(1, CharacterCount);
    EXPECT_EQ(5, Characters[0].Target);
}

// ResetOnFootState clears the strips' directions (strips 2 and 7 here) and the rented room (0,
// area 'X'), and empties the reserved cells. It rebuilds the player's record as present with
// colour 2. His first name is cut to 20 characters: "Alexandra-Marie Katharina" becomes
// "Alexandra-Marie Kath", while the short last name "Bo" is kept whole.
TEST_F(PlaceTest, EveryStayStartsAfresh) {
    PlayerFirstName = "Alexandra-Marie Katharina";
    PlayerLastName = "Bo";
    LandingStrips[2].Direction = 3;
    LandingStrips[7].Direction = 1;
    RentedRoom = 2;
    RentedRoomArea = 'K';
    ReservedCells = {{1, 1}};
    ResetOnFootState();
    EXPECT_EQ(0, LandingStrips[2].Direction);
    EXPECT_EQ(0, LandingStrips[7].Direction);
    EXPECT_EQ(2, Characters[0].Colour);
    EXPECT_TRUE(Characters[0].Present);
    EXPECT_EQ("Alexandra-Marie Kath", Characters[0].FirstName);
    EXPECT_EQ("Bo", Characters[0].LastName);
    EXPECT_EQ(0, RentedRoom);
    EXPECT_EQ('X', RentedRoomArea);
    EXPECT_TRUE(ReservedCells.empty());
}

}  // namespace
