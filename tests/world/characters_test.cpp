/*
 * Tests the character table through a fixture that resets it to the player alone before and after
 * each test, with entry 0 given a name. The tests check how AllocCharacter reuses a free entry or
 * grows the table to its limit, and how stored indexes and guard codes are read as a character or
 * as nobody. They also check how names are shown, and how walking-map occupants and the pathing
 * list are looked up.
 */
#include <gtest/gtest.h>

#include "world/characters.h"
#include "world/pathing.h"
#include "world/walkingmap.h"

namespace {

// SetUp resets the table to the player, so every test starts with CharacterCount 1 and
// Characters.size() 1. TearDown resets it again so the entries a test allocates don't reach the
// next test.
struct CharacterTable : ::testing::Test {
    void SetUp() override {
        ResetCharactersToPlayer();
        // Entry 0 is the player; it is rebuilt blank and named so that a later reset can be seen
        // to keep it.
        Characters[0] = CharacterRecord{};
        Characters[0].FirstName = "Mara";
    }
    void TearDown() override { ResetCharactersToPlayer(); }
};

TEST_F(CharacterTable, NewCharactersTakeTheFirstFreeEntryElseGrowUpTo250) {
    // The player holds entry 0, so new entries start at 1 and each one grows the table by one:
    // after three, count and size are both 4.
    EXPECT_EQ(1, AllocCharacter());
    EXPECT_EQ(2, AllocCharacter());
    EXPECT_EQ(3, AllocCharacter());
    EXPECT_EQ(4, CharacterCount);
    EXPECT_EQ(4u, Characters.size());

    // An entry marked not present is free: the next allocation takes it before growing the table
    // and wipes it back to a new record's values.
    Characters[2].Present = false;
    Characters[2].FirstName = "Left over";
    Characters[2].Health = 3;
    EXPECT_EQ(2, AllocCharacter());  // reused as a fresh person
    EXPECT_TRUE(Characters[2].Present);
    EXPECT_EQ("", Characters[2].FirstName);
    EXPECT_EQ(UnhurtHealth, Characters[2].Health);
    EXPECT_EQ(4, CharacterCount);

    while (CharacterCount < MaxCharacters) ASSERT_NE(NoCharacter, AllocCharacter());
    EXPECT_EQ(249, Characters.size() - 1);
    EXPECT_EQ(NoCharacter, AllocCharacter());  // full at 250, the player included
    EXPECT_EQ(MaxCharacters, CharacterCount);
    // Once the table is full, freeing an entry in the middle lets the next allocation take that
    // entry again.
    Characters[140].Present = false;
    EXPECT_EQ(140, AllocCharacter());
}

TEST_F(CharacterTable, ANewPlaceKeepsThePlayerAlone) {
    AllocCharacter();
    AllocCharacter();
    Characters[0].Health = 60;
    // The reset drops every entry but 0 and keeps the player's record as it was, health included.
    ResetCharactersToPlayer();
    ASSERT_EQ(1, CharacterCount);
    ASSERT_EQ(1u, Characters.size());
    EXPECT_EQ("Mara", Characters[0].FirstName);
    EXPECT_EQ(60, Characters[0].Health);
    EXPECT_EQ(1, AllocCharacter());
}

TEST_F(CharacterTable, StoredIndexesPastTheTableNameNobody) {
    AllocCharacter();
    AllocCharacter();  // 0..2 in use
    struct {
        uint16_t Value;
        bool Names;
    } cases[] = {{0, true}, {2, true}, {3, false}, {100, false}, {249, false}, {250, false}, {255, false}, {65535, false}};
    // Only indexes below the table's size name a character: with entries 0 to 2 in use, 3 and
    // every larger value up to 65535 give false and a null pointer.
    for (const auto& c : cases) {
        EXPECT_EQ(c.Names, IsCharacterIndex(c.Value)) << c.Value;
        EXPECT_EQ(c.Names, CharacterAt(c.Value) != nullptr) << c.Value;
    }
}

TEST_F(CharacterTable, GuardedCharacterHoldsGroupCodesAsWellAsIndexes) {
    while (CharacterCount < 120) AllocCharacter();
    CharacterRecord guard;
    struct {
        uint8_t Value;
        bool Group;
        bool Names;
    } cases[] = {{0, false, true},  {7, false, true},  {99, false, true},   {100, true, false}, {101, false, true},
                 {119, false, true}, {120, false, false}, {239, false, false}, {240, true, false}, {249, true, false},
                 {250, false, false}, {255, false, false}};
    // Values 100 and 240 to 249 are group codes and name nobody, even where an entry exists at
    // 100. Other values below 120 name the entry at that index, and 120 and above name nobody.
    for (const auto& c : cases) {
        guard.GuardedCharacter = c.Value;
        EXPECT_EQ(c.Group, IsGroupCode(c.Value)) << int(c.Value);
        CharacterRecord* guarded = GuardedCharacterOf(guard);
        EXPECT_EQ(c.Names, guarded != nullptr) << int(c.Value);
        if (guarded) {
            EXPECT_EQ(&Characters[c.Value], guarded);
        }
    }
}

// The display name joins first and last name with a space only when the last name isn't empty. An
// index outside the table, such as 9 here or NoCharacter, gives an empty string.
TEST_F(CharacterTable, DisplayNamesLeaveOutAnEmptyLastName) {
    uint8_t bartender = AllocCharacter();
    Characters[bartender].FirstName = "Bartender";
    uint8_t patron = AllocCharacter();
    Characters[patron].FirstName = "Ivo";
    Characters[patron].LastName = "Sarkany";
    EXPECT_EQ("Bartender", CharacterDisplayName(bartender));
    EXPECT_EQ("Ivo Sarkany", CharacterDisplayName(patron));
    EXPECT_EQ("", CharacterDisplayName(9));
    EXPECT_EQ("", CharacterDisplayName(NoCharacter));
    // The name the mission and roster tables are matched with keeps the space.
    EXPECT_EQ("Bartender ", CharacterFullName(Characters[bartender]));
    EXPECT_EQ("Ivo Sarkany", CharacterFullName(Characters[patron]));
}

TEST_F(CharacterTable, AnOccupantIsFoundOnlyForACharacterOfTheTable) {
    uint8_t one = AllocCharacter();
    // Occupant codes are checked against the table: 255 and 77 lie past its size, so they give
    // null, as do coordinates off the map.
    WalkingMap[5][6].Occupant = one;
    WalkingMap[5][7].Occupant = 255;
    WalkingMap[5][8].Occupant = 77;  // left from a larger place
    EXPECT_EQ(&Characters[one], OccupantAt(5, 6));
    EXPECT_EQ(nullptr, OccupantAt(5, 7));
    EXPECT_EQ(nullptr, OccupantAt(5, 8));
    EXPECT_EQ(nullptr, OccupantAt(-1, 6));
    EXPECT_EQ(nullptr, OccupantAt(5, WalkingMapHeight + 2));
}

// The list is emptied so slots count from 1; a slot number is its list index plus one, and writing
// steps marks the slot taken.
TEST(Pathing, PathsTakeTheFirstFreeEntryAndStopAt250) {
    PathingDirections.clear();
    for (int i = 1; i <= 250; i++) {
        uint8_t slot = AllocPathingDirection();
        ASSERT_EQ(i, slot);
        PathingDirections[slot - 1].Steps = {1, 5};
    }
    // With 250 slots in use the allocator answers 0; clearing the steps of list entry 17 frees
    // slot 18, which is handed out next.
    EXPECT_EQ(0, AllocPathingDirection());
    PathingDirections[17].Steps.clear();
    EXPECT_EQ(18, AllocPathingDirection());

    // PathOfSlot gives null for slot 0, for a slot whose steps are empty, and for a slot past the
    // list's current size.
    EXPECT_EQ(nullptr, PathOfSlot(0));
    EXPECT_EQ(nullptr, PathOfSlot(18));  // free until its steps are written
    EXPECT_EQ(&PathingDirections[0], PathOfSlot(1));
    PathingDirections.resize(3);
    EXPECT_EQ(nullptr, PathOfSlot(4));  // kept from before the list was emptied
    PathingDirections.clear();
}

}  // namespace
