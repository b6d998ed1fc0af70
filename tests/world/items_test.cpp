// The on-foot item catalogue and its label rule.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "world/items.h"
#include "world/characters.h"
#include "world/onfootobjects.h"
#include "world/questrecords.h"

namespace {

// One catalogue row, in the field order of the Expected entries. DefaultLoad is what
// DefaultItemLoad must return.
struct Row {
    const char* Label;
    uint16_t Weight, Price, UseTime, DamageMin, DamageMax;
    uint8_t DefaultLoad;
};

// Every code of the catalogue; every other code is empty and zero.
const std::map<int, Row> Expected = {
    {1, {"Aramid Vest", 20000, 1000, 0, 0, 0, 0}},
    {2, {"Titanium Vest", 35000, 2000, 0, 0, 0, 0}},
    {3, {"NanoComp Vest", 10000, 3000, 0, 0, 0, 0}},
    {11, {"Plasteel Helmet", 10000, 800, 0, 0, 0, 0}},
    {51, {"C-47 Assault Rifle", 5000, 500, 400, 25, 35, 6}},
    {52, {"C-244 Pistol", 2000, 300, 250, 10, 30, 10}},
    {53, {"M-42 Machine Pistol", 4000, 550, 300, 10, 30, 12}},
    {54, {"MPR-27 Pulse Gun", 5000, 800, 250, 15, 35, 8}},
    {55, {"MPR-481 Pulse Rifle", 8000, 1400, 500, 40, 50, 4}},
    {56, {"Crossbow", 5000, 350, 500, 20, 35, 1}},
    {57, {"Blowgun", 1000, 50, 600, 5, 10, 1}},
    {58, {"Grathuun Gun", 8000, 4000, 300, 25, 35, 16}},
    {59, {"Grathuun Rifle", 12000, 6000, 400, 40, 50, 10}},
    {99, {"M-47 SemiAuto Laser Gun", 2000, 350, 300, 10, 20, 0}},
    {100, {"M-39 Laser Rifle", 3000, 600, 400, 20, 30, 0}},
    {101, {"Knife", 200, 100, 300, 25, 40, 0}},
    {102, {"Stunrod", 700, 400, 250, 0, 4, 0}},
    {103, {"Vibroblade", 500, 350, 400, 25, 40, 0}},
    {104, {"Quarter-Staff", 1, 150, 400, 15, 25, 0}},
    {105, {"Sword", 2, 400, 400, 20, 40, 0}},
    {106, {"Battleaxe", 6, 800, 600, 10, 50, 0}},
    {107, {"Fire Axe", 4, 0, 475, 20, 35, 0}},
    {108, {"Wrench", 1, 0, 250, 10, 25, 0}},
    {109, {"Metal Pipe", 1, 0, 250, 8, 20, 0}},
    {110, {"Pepper Spray", 200, 250, 400, 0, 3, 20}},
    {151, {"C-47 Clip", 300, 25, 0, 0, 0, 6}},
    {152, {"C-244 Clip", 400, 25, 0, 0, 0, 10}},
    {153, {"M-42 Clip", 500, 40, 0, 0, 0, 12}},
    {154, {"MPR-27 Clip", 700, 200, 0, 0, 0, 8}},
    {155, {"MPR-481 Clip", 800, 350, 0, 0, 0, 4}},
    {156, {"Arrows", 100, 0, 0, 0, 0, 1}},
    {157, {"Poisoned Darts", 100, 0, 0, 0, 0, 1}},
    {158, {"Grathuun Gun Clip", 1000, 600, 0, 0, 0, 16}},
    {159, {"Grathuun Rifle Clip", 1200, 1000, 0, 0, 0, 10}},
    {201, {"Hand Grenade", 700, 200, 300, 0, 0, 0}},
    {202, {"Smoke Grenade", 500, 100, 300, 0, 0, 0}},
    {203, {"Pallix5000", 0, 2500, 0, 0, 0, 0}},
    {204, {"Lumeric Ampule", 200, 4000, 400, 0, 0, 3}},
    {205, {"Refined Zephrane", 200, 9000, 200, 0, 0, 4}},
    {206, {"ElectroCuffs", 800, 150, 550, 0, 0, 0}},
    {250, {"Credits", 0, 0, 0, 0, 0, 0}},
};

}  // namespace

// Walks all 256 codes. Any code not in Expected must give an empty label and zero weight, price,
// use time and load.
TEST(ItemCatalogue, EveryCodeHasItsRowOrNothing) {
    for (int code = 0; code <= 255; code++) {
        auto found = Expected.find(code);
        Row row = found != Expected.end() ? found->second : Row{"", 0, 0, 0, 0, 0, 0};
        uint8_t c = static_cast<uint8_t>(code);
        SCOPED_TRACE(code);
        EXPECT_EQ(row.Label, ItemLabel(true, c, 0));
        EXPECT_EQ(row.Weight, ItemWeight(c));
        EXPECT_EQ(row.Price, ItemPrice(c));
        EXPECT_EQ(row.UseTime, ItemUseTime(c));
        EXPECT_EQ(row.DefaultLoad, DefaultItemLoad(c));
        // A weapon sets its range; anything else leaves the previous one.
        WeaponDamageMin = 777;
        WeaponDamageMax = 888;
        LoadWeaponDamageRange(c);
        bool ranged = row.DamageMax > 0;
        EXPECT_EQ(ranged ? row.DamageMin : 777, WeaponDamageMin);
        EXPECT_EQ(ranged ? row.DamageMax : 888, WeaponDamageMax);
    }
}

// Armour shows its load as a percentage, firearms, sprays, clips and ampules as a count, and
// Credits as 100 times the load (12 shows 1200). A grenade shows one digit: 203 shows 3 and 105
// shows 5. Higher fuses (209, 215, 110, 130) show 9, while 150 and 99 show 0, and only a Hand
// Grenade at load 0 drops the suffix.
TEST(ItemCatalogue, LabelsShowTheLoadByBand) {
    struct Case {
        uint8_t Code, Load;
        const char* Label;
    } cases[] = {
        {1, 37, "Aramid Vest (37%)"},
        {11, 100, "Plasteel Helmet (100%)"},
        {3, 0, "NanoComp Vest (0%)"},
        {51, 6, "C-47 Assault Rifle (6)"},
        {55, 0, "MPR-481 Pulse Rifle (0)"},
        {58, 16, "Grathuun Gun (16)"},
        {110, 20, "Pepper Spray (20)"},
        {151, 30, "C-47 Clip (30)"},
        {159, 10, "Grathuun Rifle Clip (10)"},
        {204, 3, "Lumeric Ampule (3)"},
        {205, 255, "Refined Zephrane (255)"},
        {250, 12, "Credits (1200)"},
        {250, 255, "Credits (25500)"},
        {250, 0, "Credits (0)"},
        // The fuse of a grenade, in both of its forms.
        {201, 0, "Hand Grenade"},
        {201, 203, "Hand Grenade (3)"},
        {201, 200, "Hand Grenade (0)"},
        {201, 209, "Hand Grenade (9)"},
        {201, 215, "Hand Grenade (9)"},
        {202, 105, "Smoke Grenade (5)"},
        {202, 110, "Smoke Grenade (9)"},
        {202, 130, "Smoke Grenade (9)"},
        {202, 150, "Smoke Grenade (0)"},
        {202, 99, "Smoke Grenade (0)"},
        // Shown by name alone.
        {56, 1, "Crossbow"},
        {57, 1, "Blowgun"},
        {99, 12, "M-47 SemiAuto Laser Gun"},
        {101, 3, "Knife"},
        {156, 1, "Arrows"},
        {203, 9, "Pallix5000"},
        {206, 1, "ElectroCuffs"},
        // Codes with no item have no label, whatever the load.
        {0, 5, ""},
        {20, 50, ""},
        {60, 4, ""},
        {160, 4, ""},
        {255, 4, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.Label, ItemLabel(false, c.Code, c.Load)) << int(c.Code) << " load " << int(c.Load);
        // With true as the first argument the label is the plain name, so it must equal the load-0
        // label for any load.
        EXPECT_EQ(ItemLabel(true, c.Code, 0), ItemLabel(true, c.Code, c.Load)) << "plain never shows the load";
    }
}

// A loaded firearm adds one clip's weight, not one per round: the C-47 at 6 rounds gains 300, and
// the Grathuun Rifle at 1 round gains its 1200 clip. Load 0 adds nothing. Armour, clips and lasers
// weigh the same at any load, and code 70 holds no item.
TEST(ItemCatalogue, LoadedFirearmsWeighTheirClip) {
    EXPECT_EQ(5300, ItemWeightLoaded(51, 6));
    EXPECT_EQ(5000, ItemWeightLoaded(51, 0));
    EXPECT_EQ(13200, ItemWeightLoaded(59, 1));
    EXPECT_EQ(5100, ItemWeightLoaded(56, 1)) << "a loaded crossbow carries its arrow";
    EXPECT_EQ(2000, ItemWeightLoaded(99, 12)) << "a laser has no clip";
    EXPECT_EQ(20000, ItemWeightLoaded(1, 100));
    EXPECT_EQ(300, ItemWeightLoaded(151, 6));
    EXPECT_EQ(0, ItemWeightLoaded(70, 3));
}

// The classes the stores, the aimed shot and the quests sort items by, at their edges.
TEST(ItemCatalogue, FirearmsWithClipsAndQuestItemsByCode) {
    // Firearms with clips run from 51 to 75 and quest items from 251 to 254; each edge is checked
    // from both sides.
    struct { uint8_t code; bool clip, quest; } cases[] = {
        {50, false, false}, {51, true, false},  {75, true, false},   {76, false, false},
        {99, false, false}, {250, false, false}, {251, false, true}, {254, false, true},
        {255, false, false},
    };
    for (auto c : cases) {
        EXPECT_EQ(c.clip, IsFirearmWithClip(c.code)) << int(c.code);
        EXPECT_EQ(c.quest, IsQuestItem(c.code)) << int(c.code);
    }
}

TEST(ItemCatalogue, QuestItemsAreNamedAndWeighedByTheirQuest) {
    // Code 252 reads QuestItems[2], so its name and weight come from that record and no load is
    // shown. Codes 251 and 254 read empty records. The record is cleared at the end so later tests
    // see none.
    QuestItems[2].Name = "Data Core";
    QuestItems[2].Weight = 1500;
    EXPECT_EQ("Data Core", ItemLabel(false, 252, 9)) << "a quest item shows no load";
    EXPECT_EQ(1500, ItemWeight(252));
    EXPECT_EQ(1500, ItemWeightLoaded(252, 9));
    EXPECT_EQ("", ItemLabel(false, 251, 0));
    EXPECT_EQ(0, ItemWeight(254));
    QuestItems[2] = {};
}

namespace {

// The player with two slots filled, one more character, and two ground objects.
struct Holders : ::testing::Test {
    // The player wears the vest at 80% in slot 2 and the C-47 loaded with 6 in slot 8. The next
    // allocated character, index 1 in the cases below, holds Credits with load 12 in slot 7. Each
    // count is set beside its vector.
    void SetUp() override {
        ResetCharactersToPlayer();
        Characters[0].Equipment.Fill({});
        Characters[0].Equipment[2] = {AramidVest, 80};
        Characters[0].Equipment[8] = {51, 6};
        uint8_t other = AllocCharacter();
        Characters[other].Equipment[7] = {250, 12};
        GroundObjects.clear();
        GroundObjects.push_back({201, 203});
        GroundObjects.push_back({151, 30});
        GroundObjectCount = 2;
        Backpack.clear();
        BackpackCount = 0;
    }
    // Empties every holder again so no global state reaches other tests.
    void TearDown() override {
        ResetCharactersToPlayer();
        Characters[0].Equipment.Fill({});
        GroundObjects.clear();
        GroundObjectCount = 0;
        Backpack.clear();
        BackpackCount = 0;
    }
};

}  // namespace

// With CodeGiven false, the index is slot 1..8 of the character, or a 0-based ground object when
// Ground is set, and the label shows the load. With CodeGiven true, the index is an item code
// named plainly whatever the character and ground flag; 300 is no code.
TEST_F(Holders, EquippedItemLabelOfSlotsGroundObjectsAndCodes) {
    struct Case {
        bool CodeGiven;
        uint16_t CodeOrIndex, Character;
        bool Ground;
        const char* Label;
    } cases[] = {
        {false, 2, 0, false, "Aramid Vest (80%)"},
        {false, 8, 0, false, "C-47 Assault Rifle (6)"},
        {false, 7, 1, false, "Credits (1200)"},
        {false, 1, 0, false, ""},  // an empty slot
        {false, 0, 0, false, ""},  // slots run 1..8
        {false, 9, 0, false, ""},
        {false, 7, 2, false, ""},  // no such character
        {false, 7, 250, false, ""},
        {false, 0, 0, true, "Hand Grenade (3)"},
        {false, 1, 0, true, "C-47 Clip (30)"},
        {false, 2, 0, true, ""},  // past the ground objects
        {false, 65000, 0, true, ""},
        {true, 151, 0, false, "C-47 Clip"},
        {true, 250, 7, true, "Credits"},
        {true, 300, 0, false, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.Label, EquippedItemLabel(c.CodeGiven, c.CodeOrIndex, c.Character, c.Ground))
            << c.CodeOrIndex << " of " << c.Character << (c.Ground ? " on the ground" : "");
}

TEST_F(Holders, CarriedWeightCountsSlotsAndStacks) {
    // Vest 20000, loaded rifle 5000 + 300.
    EXPECT_EQ(25300u, ComputeCarriedWeight());
    // Each stack of code, load and count weighs its loaded item weight times the count: 3 * 400 =
    // 1200, 2 * 2000 = 4000, and 1 * (4000 + 500).
    Backpack.push_back({152, 10, 3});  // three pistol clips of 400
    Backpack.push_back({52, 0, 2});    // two empty pistols of 2000
    Backpack.push_back({53, 12, 1});   // a loaded machine pistol: 4000 + 500
    Backpack.push_back({0, 0, 9});     // an empty stack weighs nothing
    BackpackCount = 4;
    EXPECT_EQ(25300u + 1200u + 4000u + 4500u, ComputeCarriedWeight());
    // The stack adds 35000 * 3000 = 105,000,000 grams. It is counted even though BackpackCount
    // stays at 4.
    Backpack.push_back({2, 100, 3000});  // more than a word of grams
    EXPECT_EQ(25300u + 1200u + 4000u + 4500u + 35000u * 3000u, ComputeCarriedWeight());
}
