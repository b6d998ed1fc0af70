// What lies on a cell, putting held things away or down, thefts seen and the days
// of a ban from the base.
#include <gtest/gtest.h>

#include <string>

#include "onfoot/groundobjects.h"
#include "onfoot/onfootworld.h"
#include "onfoot/sight.h"
#include "platform/random.h"
#include "world/baseprofiles.h"
#include "world/characters.h"
#include "world/gamestate.h"
#include "world/items.h"
#include "world/onfootobjects.h"
#include "world/playerstate.h"
#include "world/starmap.h"
#include "world/textlines.h"
#include "world/walkingmap.h"

namespace {

// Fixture and tests for what lies on a ground cell, for stowing or dropping a held item, for
// thefts that witnesses report, and for days of a ban from a base. SetUp puts the player,
// character 0, on the base at (10, 10) and clears the on-foot lists, fines, offences and bans.
// Person adds more characters on the base. Each test then calls one game routine
// (ListThingsUnderCharacter, StowOrDropHeldItem with FreeEquipmentSlot, ReportOffenceIfSeen after
// UpdateSightAndDoors, or AddBanDays) and checks the globals it changes. TearDown clears that
// state again and reseeds the random generator from the clock.
struct GroundObjectsTest : ::testing::Test {
    void SetUp() override {
        ResetCharactersToPlayer();
        // Replaces the player record with defaults, so equipment or flags set by an earlier test
        // cannot carry over.
        Characters[0] = CharacterRecord{};
        Characters[0].Present = true;
        Characters[0].X = PlayerX = 10;
        Characters[0].Y = PlayerY = 10;
        Characters[0].ShipIndex = OnTheBase;
        ClearOnFootLists();
        PlayerOnFoot = false;
        DockedShip = NoWalkedShip;
        // A known starting load, so a drop can be checked as exactly 10000 minus the dropped
        // item's loaded weight.
        CarriedWeight = 10000;
        OutstandingFines = 0;
        CriminalOffences.Fill(0);
        BannedFromBase.Fill(0);
        ViewOriginX = ViewOriginY = 0;
    }
    void TearDown() override {
        ResetCharactersToPlayer();
        ClearOnFootLists();
        BannedFromBase.Fill(0);
        OutstandingFines = 0;
        CriminalOffences.Fill(0);
        PlayerOnFoot = false;
        SeedRandomFromClock();
    }
    // Sets only the name, position and base placement. Callers set Present, Dead or Blinded
    // themselves where a case needs them.
    static uint8_t Person(const std::string& first, const std::string& last, int x, int y) {
        uint8_t i = AllocCharacter();
        CharacterRecord& c = Characters[i];
        c.FirstName = first;
        c.LastName = last;
        c.X = static_cast<uint8_t>(x);
        c.Y = static_cast<uint8_t>(y);
        c.ShipIndex = OnTheBase;
        return i;
    }
};

TEST_F(GroundObjectsTest, TheListOfACellHoldsPeopleCorpsesAndThingsOfThisPlace) {
    Person("Police Officer", "", 10, 10);
    uint8_t dead = Person("Anastasia-Josephine", "Kowalczyk-Montgomery", 10, 10);
    Characters[dead].Dead = true;
    Person("Elsewhere", "", 11, 10);
    GroundObjects.push_back({101, 0, 10, 10, OnTheBase, NoShipTag, false});
    GroundObjects.push_back({101, 0, 10, 10, 0, NoShipTag, false});  // aboard the ship, not here
    GroundObjects.push_back({0, 0, 10, 10, OnTheBase, NoShipTag, false});  // a free record
    GroundObjects.push_back({52, 0, 10, 10, OnTheBase, NoShipTag, false});
    ListThingsUnderCharacter(0);
    // Four lines: the officer, the corpse and ground objects 0 and 3. The player himself, the
    // person at (11, 10), the record aboard ship 0 and the free record with item 0 are all left
    // out.
    EXPECT_EQ(4, ListLineCount);
    EXPECT_EQ(2, ListedGroundObjects);
    EXPECT_EQ("Police Officer", ListLines[1]);
    EXPECT_EQ(CharacterLineCode, ListLineCodes[1]);
    // A corpse's line is cut to 43 characters.
    EXPECT_EQ(std::string("Corpse of Anastasia-Josephine Kowalczyk-Montgomery").substr(0, 43), ListLines[2]);
    // An object line's code is its GroundObjects index plus one, so index 0 gives code 1 and index
    // 3 gives code 4.
    EXPECT_EQ(1, ListLineCodes[3]);
    EXPECT_EQ(4, ListLineCodes[4]);
    // At most 90 lines.
    for (int n = 0; n < 100; n++) GroundObjects.push_back({101, 0, 10, 10, OnTheBase, NoShipTag, false});
    ListThingsUnderCharacter(0);
    // With 100 more objects on the cell, the two character lines stay and objects fill the
    // remaining 88 of the 90 lines.
    EXPECT_EQ(90, ListLineCount);
    EXPECT_EQ(88, ListedGroundObjects);
}

TEST_F(GroundObjectsTest, AHeldThingGoesToAFreeSlotOrOntoTheFloor) {
    CharacterRecord& me = Characters[0];
    me.Equipment[LeftHandSlot] = {52, 12};
    StowOrDropHeldItem(0, LeftHandSlot);
    EXPECT_EQ(52, me.Equipment[RightHandSlot].Item) << "the empty right hand first";
    EXPECT_EQ(0, me.Equipment[LeftHandSlot].Item);
    // The item stays on the person, so the carried weight does not change.
    EXPECT_EQ(10000, CarriedWeight);
    for (uint8_t s = FirstCarrySlot; s <= RightHandSlot; s++) me.Equipment[s] = {101, 0};
    // With every carry slot filled, FreeEquipmentSlot returns 0, meaning no slot is free.
    EXPECT_EQ(0, FreeEquipmentSlot(0));
    me.Equipment[LeftHandSlot] = {52, 12};
    StowOrDropHeldItem(0, LeftHandSlot);
    ASSERT_EQ(1, GroundObjectCount);
    const ObjectRecord& o = GroundObjects[0];
    EXPECT_EQ(52, o.Item);
    EXPECT_EQ(12, o.Load);
    EXPECT_EQ(10, o.X);
    EXPECT_EQ(OnTheBase, o.ShipIndex);
    // Dropping to the floor subtracts the item's loaded weight from the player's load.
    EXPECT_EQ(10000 - ItemWeightLoaded(52, 12), CarriedWeight);
    // Someone else's drop leaves the player's load alone; aboard his ship it lies there.
    uint8_t mate = Person("Mate", "", 50, 40);
    for (uint8_t s = FirstCarrySlot; s <= RightHandSlot; s++) Characters[mate].Equipment[s] = {52, 12};
    // While PlayerOnFoot is set, a dropped item lies aboard ship 0 and not on the base.
    PlayerOnFoot = true;
    StowOrDropHeldItem(mate, 4);
    EXPECT_EQ(10000 - ItemWeightLoaded(52, 12), CarriedWeight);
    EXPECT_EQ(0, GroundObjects[1].ShipIndex);
    EXPECT_EQ(0, Characters[mate].Equipment[4].Item);
    // A full list keeps the item in the hand.
    GroundObjects.resize(MaxGroundObjects, ObjectRecord{101, 0, 1, 1, OnTheBase, NoShipTag, false});
    // The count is forced to the limit, so no record is free for the drop.
    GroundObjectCount = MaxGroundObjects;
    int32_t weight = CarriedWeight;
    me.Equipment[LeftHandSlot] = {101, 0};
    StowOrDropHeldItem(0, 3);
    EXPECT_EQ(101, me.Equipment[3].Item);
    EXPECT_EQ(weight, CarriedWeight);
    SwapEquipmentSlots(0, 1, 8);
    EXPECT_EQ(101, me.Equipment[1].Item);
    EXPECT_EQ(0, me.Equipment[8].Item);
}

TEST_F(GroundObjectsTest, ATheftCostsAFineWhenSomebodySawIt) {
    // Walkable cells over the whole area, so the witness two cells away can see the player.
    for (int x = 1; x <= 30; x++)
        for (int y = 1; y <= 30; y++) WalkingMap[x][y] = BaseFieldRecord{'A', 250, 8, true, true, false, NoOccupant};
    struct Case {
        const char* name;
        const char* who;
        uint8_t blinded, baseClass;
        bool aboard, victim;
        int fined;
    } cases[] = {
        {"a police officer always", "Police Officer", 0, 2, false, false, 3000},
        {"a blind officer sees nothing", "Police Officer", 91, 2, false, false, 0},
        {"nobody minds on a pirate base", "Police Officer", 0, 5, false, false, 0},
        {"nor aboard a ship", "Police Officer", 0, 2, true, false, 0},
        {"the victim is no witness", "Police Officer", 0, 2, false, true, 0},
    };
    for (const Case& c : cases) {
        // Each case starts from a fresh state. BaseClass and PlayerOnFoot come from the case.
        SetUp();
        uint8_t w = Person(c.who, "", 12, 10);
        Characters[w].Present = true;
        Characters[w].Blinded = c.blinded;
        BaseClass = c.baseClass;
        PlayerOnFoot = c.aboard;
        UpdateSightAndDoors();
        // The argument names the victim, who is never taken as a witness. Passing 0 names the
        // player.
        ReportOffenceIfSeen(c.victim ? w : 0);
        EXPECT_EQ(c.fined, OutstandingFines) << c.name;
        // A theft that is seen costs 3000 and counts one theft offence.
        EXPECT_EQ(c.fined ? 1 : 0, CriminalOffences[TheftOffence]) << c.name;
    }
    // Anyone else sees it two times in three.
    int seen = 0;
    // With 300 trials, the expected count is about 200. The bounds 150 and 250 leave room for
    // chance.
    for (int n = 0; n < 300; n++) {
        SetUp();
        Person("Bystander", "", 12, 10);
        BaseClass = 2;
        UpdateSightAndDoors();
        ReportOffenceIfSeen(0);
        seen += OutstandingFines > 0;
    }
    EXPECT_GT(seen, 150);
    EXPECT_LT(seen, 250);
    // Adding 3000 would overflow, so the fine saturates at 2147483647. The offence count is not
    // raised past 250.
    OutstandingFines = 2147483000;
    Person("Police Officer", "", 12, 10);
    CriminalOffences[TheftOffence] = 250;
    ReportOffenceIfSeen(0);
    EXPECT_EQ(2147483647, OutstandingFines);
    EXPECT_EQ(250, CriminalOffences[TheftOffence]);
}

TEST_F(GroundObjectsTest, BanDaysByClassAndKind) {
    // Fixed entries of the table, by base (its class and security) and kind.
    struct Case {
        uint8_t base, kind;
        int days;
    } cases[] = {{4, 1, 1}, {4, 6, 4}, {4, 3, 0}, {4, 7, 0}};
    for (const Case& c : cases) {
        CurrentBase = c.base;
        BannedFromBase.Fill(0);
        AddBanDays(c.kind);
        EXPECT_EQ(c.days, BannedFromBase[c.base]) << "base " << int(c.base) << " kind " << int(c.kind);
    }
    for (uint8_t base = 1; base <= 46; base++) {
        CurrentBase = base;
        BannedFromBase.Fill(252);
        // Starting from 252, any class in the table reaches the cap of 255. Other bases keep 252.
        AddBanDays(6);
        // The profile is loaded only to learn the base's class for the expected value.
        LoadBaseProfile(base);
        bool listed = BaseClass <= 4 || BaseClass == 9 || BaseClass == 10 || BaseClass == 11;
        EXPECT_EQ(listed ? 255 : 252, BannedFromBase[base]) << "base " << int(base) << " saturates at 255";
    }
}

}  // namespace
