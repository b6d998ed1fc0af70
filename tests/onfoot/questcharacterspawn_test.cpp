// A quest person called onto the base: at his own cell when he can stand there,
// else out of the player's sight (smoke hides a cell in sight), with his order
// and what his quest record keeps; never off the base, when dead or with the
// list of people full.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mapfixture.h"
#include "onfoot/arrival.h"
#include "onfoot/basemap.h"
#include "onfoot/onfootworld.h"
#include "onfoot/questcharacterspawn.h"
#include "onfoot/sight.h"
#include "onfoot/walkstep.h"
#include "platform/random.h"
#include "platform/runstate.h"
#include "world/characters.h"
#include "world/gamestate.h"
#include "world/onfootobjects.h"
#include "world/questrecords.h"
#include "world/walkingmap.h"

namespace {

// Room A (2..20, 2..20) where the player stands at (5, 5) with a chair at
// (10, 10); room B (30..40, 2..10) behind its walls; room H (50..60, 2..10), of
// a kind no quest person is called into. All on the first view.
MapFixture Rooms(bool withB = true) {
    MapFixture map;
    // Room A gets the chair cell at (10, 10) in its own kind, the cell that Enter lists in
    // Chairs[1] and that the first test's chair case asks for.
    map.Room(2, 2, 20, 20, 'A');
    map.Set(10, 10, '-', 'g', 'A');
    // Room B can be left out so that, in the sight test, room A is the only floor of a drawn kind
    // and every placement must come from it.
    if (withB) map.Room(30, 2, 40, 10, 'B');
    map.Room(50, 2, 60, 10, 'H');
    return map;
}

// Each test starts in room A through Enter; TearDown puts back every global the spawn or the cases
// touch and reseeds from the clock, so no case's people or fixed seed reach a later test.
struct Spawn : ::testing::Test {
    void SetUp() override { Enter(Rooms()); }
    void TearDown() override {
        ResetCharactersToPlayer();
        Characters[0] = CharacterRecord{};
        ClearOnFootLists();
        QuestCharacters.Fill({});
        VisibleAreas.clear();
        OnBase = false;
        SeedRandomFromClock();
    }
    static void Enter(const MapFixture& map) {
        // A fixed seed makes the out-of-sight draws repeat on each run of a case; the first test
        // reseeds afterwards to try several.
        SeedRandom(63);
        ClearOnFootLists();
        map.Load();
        ResetCharactersToPlayer();
        Characters[0] = CharacterRecord{};
        Characters[0].Present = true;
        // The player must be listed on the base: the player aboard his ship there
        // (PlayerShipPlace) stops the spawn.
        Characters[0].ShipIndex = OnTheBase;
        Characters[0].X = PlayerX = 5;
        Characters[0].Y = PlayerY = 5;
        PlayerOnFoot = false;
        OnBase = true;
        PlayerArea = PreviousPlayerArea = 'A';
        // 'Y' names no room on this map, so by default no area borders the player's.
        NeighbourArea = 'Y';
        ViewOriginX = ViewOriginY = 0;
        Chairs.Fill({});
        // Chairs[1] matches the chair cell of the map and starts free; ChairCount keeps the one
        // entry counted.
        Chairs[1] = {false, 10, 10};
        ChairCount = 1;
        // People go on the grid and sight is worked out only after the player's cell, areas and
        // chair are set, so the visible cells are those of this layout.
        PlaceCharactersOnGrid();
        UpdateSightAndDoors();
        QuestCharacters.Fill({});
    }
    // Quest person q, called by template t, at (x, y).
    static QuestCharacterRecord& Quester(int q, uint8_t t, const char* first, uint8_t x = 0, uint8_t y = 0) {
        // The record is cleared first, so an order, target or health left from an earlier case
        // never carries over; x and y left at 0 name a cell outside every room, which sends him to
        // the out-of-sight search.
        QuestCharacterRecord& r = QuestCharacters[q];
        r = {};
        r.FirstName = first;
        r.LastName = "Quill";
        r.Template = t;
        r.MapX = x;
        r.MapY = y;
        return r;
    }
    // Allocates a person on the base and writes him into his cell's Occupant here; the first one
    // made after Enter gets index 1, which the order test's targets and the first test's check on
    // Characters[1] count on.
    static uint8_t Other(const char* first, const char* last, uint8_t x, uint8_t y) {
        uint8_t i = AllocCharacter();
        Characters[i].FirstName = first;
        Characters[i].LastName = last;
        Characters[i].X = x;
        Characters[i].Y = y;
        Characters[i].ShipIndex = OnTheBase;
        WalkingMap[x][y].Occupant = i;
        return i;
    }
    // Null while only the player is listed; the tests dereference it only after asserting the
    // count grew.
    static const CharacterRecord* Last() { return CharacterCount > 1 ? &Characters[CharacterCount - 1] : nullptr; }
};

// Each cell is tried under three seeds, so a case that falls back to the search is checked on more
// than one random path.
TEST_F(Spawn, HeStandsOnHisOwnCellOnlyWhereHeCanElseOutOfSight) {
    struct Case {
        const char* name;
        uint8_t x, y;
        bool ownCell;
    } cases[] = {
        {"a free floor cell in plain sight", 8, 8, true},
        {"the chair", 10, 10, true},
        {"x only", 0, 12, false},
        {"y only", 12, 0, false},
        {"the player's cell", 5, 5, false},
        {"a wall", 1, 1, false},
        {"off the map", 200, 90, false},
        {"the outside", 70, 70, false},
        {"a taken cell", 9, 9, false},
    };
    for (const Case& c : cases) {
        for (uint32_t seed : {1u, 2u, 3u}) {
            // Enter runs again for every case and seed, undoing the last Ana's cell and chair.
            Enter(Rooms());
            SeedRandom(seed);
            Other("Bo", "Tull", 9, 9);
            // Record 2 is called by its template, 4, not by its index.
            Quester(2, 4, "Ana", c.x, c.y);
            uint8_t before = CharacterCount;
            SpawnQuestCharacter(4);
            ASSERT_EQ(before + 1, CharacterCount) << c.name;
            const CharacterRecord& ana = *Last();
            EXPECT_EQ("Ana", ana.FirstName) << c.name;
            // He is added at the end of the list, and the grid's occupant at his cell is that
            // index.
            EXPECT_EQ(CharacterCount - 1, WalkingMap[ana.X][ana.Y].Occupant) << c.name;
            if (c.ownCell) {
                EXPECT_EQ(c.x, ana.X) << c.name;
                EXPECT_EQ(c.y, ana.Y) << c.name;
            } else {
                // Room A is all in the player's sight and room H is never drawn, so every fallback
                // lands in room B.
                EXPECT_EQ('B', WalkingMap[ana.X][ana.Y].Kind) << c.name << " seed " << seed;
                EXPECT_EQ(250, WalkingMap[ana.X][ana.Y].Glyph) << c.name;
            }
            // Only the chair case marks the chair taken; any other cell leaves it free.
            EXPECT_EQ(c.x == 10 && c.y == 10, Chairs[1].Taken) << c.name;
            EXPECT_EQ(9, Characters[1].X) << "the one on the taken cell stays";
        }
    }
}

TEST_F(Spawn, OnlyCellsOutOfPlainSightOrUnderSmokeAreDrawn) {
    // Without room B the only floor of his kinds is room A, where the player
    // stands; area H is never drawn.
    struct Case {
        const char* name;
        char playerArea, previousArea, neighbourArea;
        bool smoke;
        bool placed;
    } cases[] = {
        {"his own area, all in sight", 'A', 'A', 'Y', false, false},
        {"a smoked cell of it", 'A', 'A', 'Y', true, true},
        {"the area he came from while in a doorway", 'Y', 'A', 'Y', false, false},
        {"an area bordering his cell", 'C', 'C', 'A', false, false},
        {"an area he sees but is not in nor beside", 'C', 'A', 'Y', false, true},
    };
    // Each case reloads without room B, then overrides the three areas Enter set.
    for (const Case& c : cases) {
        Enter(Rooms(false));
        PlayerArea = c.playerArea;
        PreviousPlayerArea = c.previousArea;
        NeighbourArea = c.neighbourArea;
        // The cell is checked visible first, so the smoke case shows smoke itself letting a seen
        // cell in.
        ASSERT_TRUE(IsCellVisible(12, 12));
        if (c.smoke) {
            // One smoke entry over (12, 12), with SmokeCount set to match it.
            Smoke.push_back({12, 12, 7, 20, OnTheBase, NoShipTag, false});
            SmokeCount = 1;
        }
        Quester(1, 1, "Ana");
        SpawnQuestCharacter(1);
        // Two people means the player and Ana; one means no cell qualified and nobody came.
        ASSERT_EQ(c.placed ? 2 : 1, CharacterCount) << c.name;
        if (!c.placed) continue;
        EXPECT_EQ('A', WalkingMap[Last()->X][Last()->Y].Kind) << c.name;
        if (c.smoke) {
            // With all of room A seen, the smoked cell is the only one open to him, so he lands
            // exactly there.
            EXPECT_EQ(12, Last()->X) << c.name;
            EXPECT_EQ(12, Last()->Y) << c.name;
        }
    }
}

TEST_F(Spawn, AReservedOrTakenCellIsNeverDrawn) {
    // Room B holds one cell left free; the search (draws, then the scan) finds it.
    MapFixture map = Rooms();
    // Room B is filled with cells none of which are drawn, then three in a row are set back: (33,
    // 4) to be reserved, (34, 4) for Bo and (35, 4) left open.
    map.Fill(30, 2, 40, 10, ':', 'i', 'B');
    map.Set(33, 4, 250, 'i', 'B');
    map.Set(34, 4, 250, 'i', 'B');
    map.Set(35, 4, 250, 'i', 'B');
    Enter(map);
    // A reserved cell is refused even though nobody stands on it.
    ReservedCells.push_back({33, 4});
    Other("Bo", "Tull", 34, 4);
    Quester(1, 1, "Ana");
    SpawnQuestCharacter(1);
    // The player, Bo and Ana.
    ASSERT_EQ(3, CharacterCount);
    EXPECT_EQ(35, Last()->X);
    EXPECT_EQ(4, Last()->Y);
    // With that one taken too, nobody comes.
    SpawnQuestCharacter(1);
    // (35, 4) now holds the first Ana, room A is in sight and H is never drawn, so the count stays
    // at three.
    EXPECT_EQ(3, CharacterCount);
}

TEST_F(Spawn, HeTakesHisOrderAndIsHostileOnlyWhenSentAtThePlayer) {
    // Target 0 is the player's index and 1 is Bo's; PROTECT fills the guarded slot instead of the
    // target, an unmatched target or unknown order leaves state 0 with nobody named, and only
    // ATTACK at the player sets Hostile.
    struct Case {
        const char* order;
        const char* target;
        uint8_t state;
        uint16_t target_;
        uint8_t guarded;
        bool hostile;
    } cases[] = {
        {"ATTACK", "PLAYER", 11, 0, NoCharacter, true},
        {"TALK", "PLAYER", 19, 0, NoCharacter, false},
        {"ATTACK", "BO TULL", 11, 1, NoCharacter, false},
        {"TALK", "BO TULL", 19, 1, NoCharacter, false},
        {"PROTECT", "BO TULL", 0, NoCharacter, 1, false},
        {"ATTACK", "Bo Tull", 0, NoCharacter, NoCharacter, false},  // the target is matched as stored
        {"ATTACK", "NOBODY", 0, NoCharacter, NoCharacter, false},
        {"ATTACK", "ANA QUILL", 0, NoCharacter, NoCharacter, false},  // never himself
        {"NONE", "PLAYER", 0, NoCharacter, NoCharacter, false},
        {"", "PLAYER", 0, NoCharacter, NoCharacter, false},
    };
    for (const Case& c : cases) {
        Enter(Rooms());
        // Bo is made first so he takes index 1.
        Other("Bo", "Tull", 9, 9);
        QuestCharacterRecord& r = Quester(1, 1, "Ana");
        // Order and target go in after Quester, which clears them.
        r.Order = c.order;
        r.OrderTarget = c.target;
        SpawnQuestCharacter(1);
        // Bo and Ana join the player in every case, so the order never decides whether he comes.
        ASSERT_EQ(3, CharacterCount) << c.order << " " << c.target;
        const CharacterRecord& ana = *Last();
        std::string name = std::string(c.order) + " " + c.target;
        EXPECT_EQ(c.state, ana.State) << name;
        EXPECT_EQ(c.target_, ana.Target) << name;
        EXPECT_EQ(c.guarded, ana.GuardedCharacter) << name;
        EXPECT_EQ(c.hostile, ana.Hostile) << name;
    }
}

TEST_F(Spawn, HeComesAsHisRecordKeepsHim) {
    // Record 1 is made for template 3 and then moved to 5, so it cannot answer the call; record 2
    // is then the first of template 3, ahead of record 3.
    Quester(1, 3, "Wrong");
    QuestCharacters[1].Template = 5;
    QuestCharacterRecord& r = Quester(2, 3, "Ana", 8, 8);
    Quester(3, 3, "Later", 9, 9);  // the first of the template is called
    r.Colour = 13;
    r.IsMale = false;
    r.Stance = 7;
    r.Faction = 4;
    r.TotalHealth = 61;
    r.LeftArm = 11, r.RightArm = 12, r.Head = 13, r.Torso = 14, r.LeftLeg = 15, r.RightLeg = 16;
    // Only slots 5 and 8 are filled; the loop below checks all eight, the empty ones too.
    r.Equipment[5] = {40, 3};
    r.Equipment[8] = {52, 7};
    r.Fingers[4] = false;
    r.Eyes[2] = false;
    r.Nose = false;
    r.Bleeding = 5, r.Blinded = 6, r.Drunk = 7, r.Unconscious = 8, r.Poisoned = 9, r.Stunned = 10;
    r.Precision = 120, r.Speed = 100, r.Strength = 90, r.TimeBudget = 777;
    r.InCombat = true;
    // Called by template 3, record 2 comes at its own free cell (8, 8).
    SpawnQuestCharacter(3);
    ASSERT_EQ(2, CharacterCount);
    // The player holds index 0, so the newcomer is index 1.
    const CharacterRecord& c = Characters[1];
    EXPECT_TRUE(c.Present);
    EXPECT_EQ("Ana", c.FirstName);
    EXPECT_EQ("Quill", c.LastName);
    EXPECT_EQ(8, c.X);
    EXPECT_EQ(13, c.Colour);
    EXPECT_FALSE(c.IsMale);
    EXPECT_EQ(7, c.Stance);
    // These four are not taken from the record: no default state, willing to talk and both name
    // tags 1.
    EXPECT_EQ(NoDefaultState, c.DefaultState);
    EXPECT_TRUE(c.WillTalk);
    EXPECT_EQ(1, c.NameTag1);
    EXPECT_EQ(1, c.NameTag2);
    // Health comes from the record's TotalHealth.
    EXPECT_EQ(61, c.Health);
    EXPECT_EQ((std::vector<int>{11, 12, 13, 14, 15, 16}),
              (std::vector<int>{c.LeftArm, c.RightArm, c.Head, c.Torso, c.LeftLeg, c.RightLeg}));
    for (int slot = 1; slot <= 8; slot++) EXPECT_EQ(r.Equipment[slot], c.Equipment[slot]) << "slot " << slot;
    EXPECT_FALSE(c.Fingers[4]);
    // Only the finger cleared in the record is missing; the next stays whole.
    EXPECT_TRUE(c.Fingers[5]);
    EXPECT_FALSE(c.Eyes[2]);
    EXPECT_FALSE(c.Nose);
    EXPECT_EQ((std::vector<int>{5, 6, 7, 8, 9, 10}),
              (std::vector<int>{c.Bleeding, c.Blinded, c.Drunk, c.Unconscious, c.Poisoned, c.Stunned}));
    EXPECT_EQ((std::vector<int>{120, 100, 90, 777}), (std::vector<int>{c.Precision, c.Speed, c.Strength, c.TimeBudget}));
    EXPECT_TRUE(c.InCombat);
    EXPECT_EQ(OnTheBase, c.ShipIndex);
}

TEST_F(Spawn, NobodyComesWhereHeCannot) {
    struct Case {
        const char* name;
        void (*prepare)();
    } cases[] = {
        {"no character of the template", [] { QuestCharacters[1].Template = 2; }},
        {"template 0", [] { QuestCharacters[1].Template = 0; }},
        {"dead", [] { QuestCharacters[1].TotalHealth = 0; }},
        {"in flight", [] { OnBase = false; }},
        {"the player aboard his ship on the base", [] { Characters[0].ShipIndex = PlayerShipPlace; }},
        {"a full list of people",
         [] {
             while (CharacterCount < MaxCharacters) AllocCharacter();
         }},
    };
    for (const Case& c : cases) {
        Enter(Rooms());
        Quester(1, 1, "Ana", 8, 8);
        // prepare runs after Enter and Quester, so each case changes one thing in a setup that
        // otherwise brings Ana to (8, 8); in the first case her record moves to template 2 while
        // template 1 is called.
        c.prepare();
        uint8_t before = CharacterCount;
        // The template 0 case asks for template 0 itself, so 0 is refused even with a matching
        // record; every other case calls template 1.
        SpawnQuestCharacter(QuestCharacters[1].Template == 0 ? 0 : 1);
        EXPECT_EQ(before, CharacterCount) << c.name;
        // His cell stays empty, so nothing of him was left on the grid.
        EXPECT_EQ(NoOccupant, WalkingMap[8][8].Occupant) << c.name;
    }
}

}  // namespace
